// The log river's rooms and registration.
#include "districts/home/log_river/log_river.h"

#include "core/talk.h"
#include "districts/home/log_river/art.h"
#include "districts/home/log_river/course.h"
#include "districts/home/log_river/home11.h"
#include "districts/home/log_river/log_hero.h"

namespace coinville {

namespace {
// Both points are room coordinates: the boat's are used in home11, the bank's in the room `log`.
constexpr double drifting_boat_x = 196, drifting_boat_y = 262;  // on the river behind the wall
constexpr double bank_x = 400, bank_y = 85;                      // the bank, from the top edge
}  // namespace

void define_log_river(engine::GameDef& def) {
  define_course(def);
  define_log_hero(def);
  define_home11(def);
  river_art::define_course_art(def);
  river_art::define_log_hero_art(def);
  river_art::define_home11_art(def);
  river_art::define_boat_art(def);
}

// Only the control object and the grass bank are placed; no log, ripple or hero belongs to the
// layout.
engine::RoomDef log_room() {
  engine::RoomDef room{.name = "log", .background = river_art::paint_river};
  room.place<logcontrol_object>(0, 0);
  room.place<loggrass_object>(bank_x, bank_y);
  return room;
}

// Works on a room that is already built: the background is overwritten, so setting it again later
// would undo this.
void dress_home11(engine::RoomDef& home11) {
  home11.background = river_art::home11_backdrop();
  home11.place<boyboat_object>(boy_x, boy_y);
  home11.place<toyboat_object>(drifting_boat_x, drifting_boat_y);
  // Shares boy_zone_x with the stop of the return walk, so changing the constant moves both the
  // zone and the place where the hero halts.
  home11.place<block2_object>(boy_zone_x, 260);
}

}  // namespace coinville

// The pier's rooms and registration.
#include "core/kinds.h"
#include "core/scenery_before_clouds.h"
#include "districts/carnival/pier/pier.h"

namespace coinville {

namespace {
// paint_sign draws the board's top edge at 296 - 128 = 168, and the perched gull's feet reach 11
// below its origin: 156 + 11 = 167.
constexpr double sign_gull_x = 640, sign_gull_y = 156;  // on top of the sign board
}  // namespace

void define_pier(engine::GameDef& def) {
  // A base with a protected constructor, so it goes in as a group; only its three birds are kinds.
  def.kinds.add_group<flock_seagull>();
  add_kinds<seagull1_object, seagull2_object, seagull3_object, seagullcoin_object,
            seagullsign_object, manpier_object, carnival03control_object, fisherman_object,
            bottlecan_object, fishermansitdown_object, fishermanwin_object,
            herofishingstart_object, carnival04control_object>(def.kinds);
  define_pier_art(def);
}

void dress_carnival03(engine::RoomDef& room) {
  room.background = carnival03_backdrop();
  scenery_before_clouds(room, pier_sky());
  room.place<seagullsign_object>(sign_gull_x, sign_gull_y);
}

void dress_carnival04(engine::RoomDef& room) {
  room.background = carnival04_backdrop();
  scenery_before_clouds(room, pier_sky());
  // fishermansitdown_object puts him back at seat_y too, so he sits at one height before and after
  // a talk.
  room.place<fisherman_object>(fisherman_object::seat_x, fisherman_object::seat_y);
}

}  // namespace coinville

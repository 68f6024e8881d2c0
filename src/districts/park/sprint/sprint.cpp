// The sprint's kinds, its rooms and where its people stand.
#include "core/kinds.h"
#include "districts/park/art.h"
#include "districts/park/sprint/course.h"
#include "districts/park/sprint/show.h"
#include "districts/park/sprint/sprint_art.h"

namespace coinville {

namespace {
// The crowd picture is 800 wide with its origin at (400, 56), so standing it at (400, 236) covers
// the room from x 0 to 800 and puts its front row at y 240. The 330 is repeated in show_art.cpp as
// the point the audience faces; move both together.
constexpr double host_x = 330, cameraman_x = 560, crowd_x = 400, crowd_y = 236;
constexpr double hedge_y = 270, trees_y = 262;
}  // namespace

void define_sprint_show(engine::GameDef& def) {
  add_kinds<park08control_object, host_object, hosttalk_object, crowd_object, crowdman1_object,
            crowdman2_object, crowdman3_object, cameraman_object, contestant_object,
            herochaseintro_object, herochasestart_object, herochasefinish_object>(def.kinds);
  sprint_art::define_show_art(def);
}

void define_sprint_course(engine::GameDef& def) {
  // The two balls and the running hero are left out here because they are added below together
  // with their touch lists.
  add_kinds<chasecontrol_object, chasebegin_object, chaseherobegin_object, chaseherostart_object,
            chaseintro_object, chaseend_object, chaseherowin_object, chaseherofall_object,
            chaseherowater_object, chaseherodry_object, dropsmallleft_object,
            dropsmallright_object, gap1_object, gap2_object, redblock_object, chaseline_object,
            hedge_object, smalltrees_object>(def.kinds);
  def.kinds.add_group<sprint_gap>();
  def.kinds.add_group<sprint_ball>();
  def.kinds.add<ball1_object>().touch<sprint_gap>();
  def.kinds.add<ball2_object>().touch<sprint_gap>();
  // The hero's pairs are declared from his side: gaps, balls and red blocks. The balls are paired
  // with gaps alone.
  def.kinds.add<chasehero_object>().touch<sprint_gap>().touch<sprint_ball>().touch<redblock_object>();
  sprint_art::define_course_art(def);
}

void dress_park08(engine::RoomDef& park08) {
  // The old painter moves into the new one, which runs it first and then paints the stage on top.
  // Dressing the room twice would stack a second stage and a second cast.
  park08.background = sprint_art::stage_backdrop(std::move(park08.background));
  park08.place<crowd_object>(crowd_x, crowd_y);
  // The three men fill spaces left in the painted front row: 26 is left of the person at 80, 226
  // lies between 130 and 280, and 654 between 590 and 720.
  park08.place<crowdman1_object>(26, 240);
  park08.place<crowdman2_object>(226, 240);
  park08.place<crowdman3_object>(654, 244);
  park08.place<cameraman_object>(cameraman_x, 256);
  park08.place<host_object>(host_x, 256);
  park08.place<block2_object>(park08control_object::talk_place_x, 260);
}

// No controller and nothing kept: every run starts afresh from the walk-in and the first
// strips of scenery.
engine::RoomDef chase_room() {
  engine::RoomDef room{.name = "chase", .background = sprint_art::course_backdrop()};
  room.place<chasebegin_object>(0, 0);
  room.place<smalltrees_object>(0, trees_y);
  room.place<hedge_object>(0, hedge_y);
  return room;
}

}  // namespace coinville

// The building's kinds and its eleven rooms: the lobby and the ten floors, each laid out from
// its hazards, its lifts on alternating sides and, at the top, the terminal.
#include "core/kinds.h"
#include "districts/city/security/building_layout.h"
#include "districts/city/security/security.h"
#include "districts/city/security/security_art.h"

namespace coinville {

namespace building {


// Indexed by floor number. The table is built on the first call and lives on, so the returned
// reference stays valid. An entry without a y stands on the ground at 256. A droid's x must lie a
// whole number of its own steps from where it turns: the fast one at 200 on floor 4 is 94 steps of
// 5 from 670.
const std::array<std::vector<hazard>, floor_count + 1>& hazards() {
  static const std::array<std::vector<hazard>, floor_count + 1> table = {{
      /* lobby */ {{"droidright_object", 300}},
      /* 1 */ {{"beamvertical1_object", 420, beam_y}},
      /* 2 */ {{"net1_object", 300, net_y}, {"droidleft_object", 560}},
      /* 3 */ {{"beamvertical1_object", 560, beam_y}, {"beamvertical2_object", 260, beam_y}},
      /* 4 */ {{"droidfastright_object", 200}, {"net1_object", 600, net_y}},
      /* 5 */ {{"beamhorizontal_object", 460, low_beam_y}, {"net1_object", 240, net_y}},
      /* 6 */ {{"droidright_object", 200}, {"droidleft_object", 600}},
      /* 7 */ {{"net1_object", 560, net_y}, {"beamvertical2_object", 380, beam_y}, {"net1_object", 200, net_y}},
      /* 8 */ {{"droidfastright_object", 150}, {"droidfastleft_object", 650}, {"beamvertical1_object", 400, beam_y}},
      /* 9 */ {{"beamhorizontal_object", 560, low_beam_y}, {"droidleft_object", 300}},
      /* 10 */ {{"droidright_object", 260}, {"net1_object", 560, net_y}},
  }};
  return table;
}

// The floor must be 0 to 10, as the index is not checked. The views point at literals and so never
// expire.
std::string_view room_name(int floor) {
  static const char* const names[] = {"elevatorentry", "elevator01", "elevator02", "elevator03",
                                      "elevator04",    "elevator05", "elevator06", "elevator07",
                                      "elevator08",    "elevator09", "elevator10"};
  return names[floor];
}

}  // namespace building

namespace {

using namespace building;

engine::RoomDef floor_room(int floor) {
  engine::RoomDef room;
  room.name = std::string(room_name(floor));
  // The floor number is captured by value, since the painter outlives this call.
  room.background = [floor](engine::Image& img) { security_art::paint_floor(img, floor); };
  // Even floors are left on the right and odd ones on the left. Floor 2 is left on the right, so
  // floor 3 is entered on the right and left on the left.
  const bool leaves_right = floor % 2 == 0;
  if (floor == 0) {
    // The lobby has no arrival lift. Its one lift is on the right, which fits floor 1, where the
    // hero arrives on the right.
    room.place<elevatorborders_object>(400, 200);
    room.place<elevatorbegin_object>(0, 0);
    room.place<elevatorright_object>(right_lift_x, ground_y);
  } else {
    // The arrival lift with the hero in it, on the side the floor below was left by.
    const bool arrives_right = !leaves_right;
    if (arrives_right) {
      room.place<elevatorright_object>(right_lift_x, ground_y);
      room.place<elevatorheronext_object>(right_arrival_x, arrival_y);
    } else {
      room.place<elevatorleft_object>(left_lift_x, ground_y);
      room.place<elevatorheronext_object>(left_arrival_x, arrival_y);
    }
    // The terminal takes the place of the way out and shares its x of 740 with the right lift.
    // This works because the top floor is even and is entered on the left; with an odd floor_count
    // the terminal would stand on the arrival lift.
    if (floor == floor_count) room.place<terminal_object>(terminal_x, ground_y);
    else if (leaves_right) room.place<elevatorright_object>(right_lift_x, ground_y);
    else room.place<elevatorleft_object>(left_lift_x, ground_y);
  }
  // The kinds are given by name here, so a misspelt one in the table is not caught by the
  // compiler.
  for (const hazard& h : hazards()[size_t(floor)])
    room.placed.push_back({std::string(h.kind), h.x, h.y, {}});
  return room;
}

}  // namespace

// The groups are the base classes of the kinds below. They let one touch entry, such as the one
// for patrol_droid, stand for a whole family.
void define_security_building(engine::GameDef& def) {
  def.kinds.add_group<patrol_droid>();
  def.kinds.add_group<droid_carrier>();
  def.kinds.add_group<security_beam>();
  def.kinds.add_group<lift_base>();
  def.kinds.add_group<lift_walkin>();
  def.kinds.add_group<inventor_walkup>();
  add_kinds<city06control_object, inventor_object, officedoors_object, inventorwalkup_object,
            inventorwalkupend_object, officeherostart_object, officeherofinish_object,
            elevatorbegin_object, elevatorherobegin_object, elevatorherostart_object,
            elevatorcontrol_object, elevatorintro_object, elevatorborders_object,
            elevatorright_object, elevatorleft_object, elevatorheroright_object,
            elevatorheroleft_object, elevatorintermissionbordersright_object,
            elevatorintermissionbordersleft_object, elevatorintermissioncolour_object,
            elevatorintermission_object, elevatorheronext_object, droidright_object,
            droidleft_object, droidfastright_object, droidfastleft_object, droidheroright_object,
            droidheroleft_object, droidfastheroright_object, droidfastheroleft_object,
            droidstill_object, droidfaststill_object, beamvertical1_object, beamvertical2_object,
            beamhorizontal_object, net2_object, elevatorheronetjump_object, alarm_object,
            terminal_object, elevatorheroterminal_object, terminalcontrol_object,
            terminalselect_object, terminalbig_object, terminalborder_object,
            elevatorherowin_object, elevatorend_object>(def.kinds);
  // These touches go with the branches of elevatorhero_object::on_touch. A new kind of hazard
  // needs an entry here, unless its group is listed, and a branch there.
  def.kinds.add<elevatorhero_object>()
      .touch<lift_base>()
      .touch<terminal_object>()
      .touch<patrol_droid>()
      .touch<security_beam>()
      .touch<net1_object>();
  def.kinds.add<net1_object>();
  def.kinds.add<elevatorherocaught_object>().touch<net1_object>().touch<net2_object>();
  def.kinds.add<elevatorheronet_object>().touch<net1_object>().touch<net2_object>();
  security_art::define_pictures(def);
}

void lay_out_city06(engine::RoomDef& room) {
  // The capture copies the street's painter before the assignment replaces it. The street is
  // painted first and the office front over it; an empty painter is skipped.
  room.background = [street = room.background](engine::Image& img) {
    if (street) street(img);
    security_art::paint_office_front(img);
  };
  // The doors share their x of 400 with door_x in city06.cpp, where the hero comes back out. The
  // block at 424 stands between them and the inventor at 464.
  room.place<officedoors_object>(400, 296);
  room.place<inventor_object>(464, 256);
  room.place<block2_object>(424, 260);
}

std::vector<engine::RoomDef> security_building_rooms() {
  std::vector<engine::RoomDef> rooms;
  // The upper bound is included, which gives eleven rooms in the order of room_name, lobby first.
  for (int floor = 0; floor <= floor_count; ++floor) rooms.push_back(floor_room(floor));
  return rooms;
}

}  // namespace coinville

/*
 * Sets up the city district in two parts: define_city registers its kinds, room facts and
 * pictures, and city_rooms builds its list of rooms. Both work from the same strip table, so a
 * street's anchor, doors and walls are stated once. The street rooms are made from that table
 * first, then looked up by name and furnished, and the rooms off the street are appended last.
 * Objects may be placed by the name of their kind, so the names used in the rooms must match kinds
 * that get registered.
 */
#include <utility>

#include "core/bus/bus.h"
#include "core/kinds.h"
#include "core/town_rooms.h"
#include "districts/city/controllers.h"
#include "districts/city/mail_round/mail_round.h"
#include "districts/city/streets/street_art.h"
#include "districts/city/window_cleaner/window_cleaner.h"

namespace coinville {

namespace {

// The district's strip, left to right as the room order has it. The dojo's doors stand in the
// middle of city10.
const RoomFacts strip[] = {
    {.room = "city11", .anchor = city11control_object::kind_name, .walls = {.left = 480}},
    {.room = "city10", .anchor = city10control_object::kind_name,
     .doors = {{.x = 400, .pulse = Pulse::up, .to_room = "dojo", .open_when = "dojodoors_object"}},
     .clouds = Clouds::make, .makes_hero = true},
    {.room = "city09", .anchor = city09control_object::kind_name},
    {.room = "city08", .anchor = city08control_object::kind_name, .clouds = Clouds::make},
    {.room = "city01", .anchor = city01control_object::kind_name},
    {.room = "city02", .anchor = city02control_object::kind_name},
    {.room = "city03", .anchor = city03control_object::kind_name, .clouds = Clouds::make},
    {.room = "city04", .anchor = city04control_object::kind_name, .clouds = Clouds::make},
    {.room = "city05", .anchor = city05control_object::kind_name},
    {.room = "city06", .anchor = city06control_object::kind_name, .clouds = Clouds::make},
    {.room = "city07", .anchor = city07control_object::kind_name, .walls = {.right = 340}},
};

}  // namespace

void define_city(engine::GameDef& def) {
  // Other controllers are registered by the define functions below. city06control_object comes
  // from define_security_building, so without that call the anchor of city06 in the strip would
  // have no kind.
  add_kinds<city10control_object, city09control_object>(def.kinds);
  add_room_facts(strip);
  define_mail_round(def);
  define_street_traffic(def);
  define_bus_stop_square(def);
  define_theatre_goers(def);
  define_shopping_street(def);
  define_lantern_puzzle(def);
  define_road_site(def);
  define_detective_call(def);
  define_trainee(def);
  define_window_cleaner(def);
  street_art::define_street_pictures(def);
  street_art::define_people_pictures(def);
  street_art::define_scene_pictures(def);
  define_security_building(def);
  define_theatre(def);
}

std::vector<engine::RoomDef> city_rooms() {
  // This has to come first: the layouts add to rooms that already exist, and lay_out_city06 wraps
  // the background its room has by then.
  std::vector<engine::RoomDef> rooms = street_rooms(strip, Scenery::city);
  place_bus_stop(rooms, "city01");
  lay_out_city01(room_named(rooms, "city01"));
  lay_out_city02(room_named(rooms, "city02"));
  lay_out_city03(room_named(rooms, "city03"));
  lay_out_city04(room_named(rooms, "city04"));
  lay_out_city05(room_named(rooms, "city05"));
  lay_out_city06(room_named(rooms, "city06"));
  lay_out_city07(room_named(rooms, "city07"));
  lay_out_city11(room_named(rooms, "city11"));
  // The dojo's sliding doors, the bottom of their doorway on the pavement at the door.
  room_named(rooms, "city10").placed.push_back({"dojodoors_object", 400, 296, {}});
  lay_out_city09(room_named(rooms, "city09"));
  // Appending can move the whole vector, which would leave a reference from room_named dangling,
  // so the rooms are added after the layouts are done. The floors are taken by non-const reference
  // so that they can be moved.
  for (engine::RoomDef& floor : security_building_rooms()) rooms.push_back(std::move(floor));
  rooms.push_back(magic_room());
  return rooms;
}

}  // namespace coinville

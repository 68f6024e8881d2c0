/*
 * Registers the carnival's kinds and builds its list of rooms. One table, the strip, feeds both
 * halves: define_carnival hands it over as room facts, and carnival_rooms turns it into street
 * rooms. Those rooms are then looked up by name and furnished in place, so a name used there has
 * to match an entry in the table.
 */
#include "core/bus/bus.h"
#include "core/kinds.h"
#include "core/scenery/barrel.h"
#include "core/town_rooms.h"
#include "districts/carnival/controllers.h"
#include "districts/carnival/fishing/fishing.h"

namespace coinville {

namespace {

// The district's strip, left to right as the room order has it.
const RoomFacts strip[] = {
    {.room = "carnival08", .anchor = carnival08control_object::kind_name,
     .walls = {.left = 88}},
    {.room = "carnival07", .anchor = carnival07control_object::kind_name},
    {.room = "carnival06", .anchor = carnival06control_object::kind_name},
    {.room = "carnival05", .anchor = carnival05control_object::kind_name},
    {.room = "carnival01", .anchor = carnival01control_object::kind_name},
    {.room = "carnival02", .anchor = carnival02control_object::kind_name},
    {.room = "carnival03", .anchor = carnival03control_object::kind_name},
    {.room = "carnival04", .anchor = carnival04control_object::kind_name,
     .walls = {.right = 380}},
};

}  // namespace

void define_carnival(engine::GameDef& def) {
  define_streets(def);
  define_carousel(def);
  define_pier(def);
  define_fishing(def);
  add_room_facts(strip);
  define_target_throwing(def);
  define_strength_tester(def);
}

std::vector<engine::RoomDef> carnival_rooms() {
  std::vector<engine::RoomDef> rooms = street_rooms(strip, Scenery::carnival);
  place_bus_stop(rooms, "carnival01");
  lay_out_carnival08(room_named(rooms, "carnival08"));
  lay_out_carnival06(room_named(rooms, "carnival06"));
  place_barrel(room_named(rooms, "carnival05"), 560);  // with a coin hidden inside
  dress_carnival01(room_named(rooms, "carnival01"));
  dress_carnival02(room_named(rooms, "carnival02"));
  dress_carnival05(room_named(rooms, "carnival05"));
  dress_carnival07(room_named(rooms, "carnival07"));
  dress_carnival03(room_named(rooms, "carnival03"));
  dress_carnival04(room_named(rooms, "carnival04"));
  // The fishing room stands outside the strip and joins the list ready-made. Adding it may move
  // the vector's elements, so a reference got from room_named must not be kept across this line;
  // above, each is used up within its own statement.
  rooms.push_back(fishing_room());
  return rooms;
}

}  // namespace coinville

#include "core/kinds.h"
#include "core/town_rooms.h"
#include "districts/zoo/animals/animals.h"
#include "districts/zoo/controllers.h"
#include "districts/zoo/seal_contest/seal_contest.h"
#include "districts/zoo/visitors/visitors.h"
#include "districts/zoo/vine_climb/keeper.h"
#include "districts/zoo/vine_climb/screens.h"

namespace coinville {

namespace {

constexpr double keeper_walking_x = 620;

// The district's strip, left to right as the room order has it. The gate's way back down to the
// home street stands in the middle of zoo01.
const RoomFacts strip[] = {
    {.room = "zoo05", .anchor = zoo05control_object::kind_name,
     .walls = {.left = 438}, .clouds = Clouds::make},
    {.room = "zoo04", .anchor = zoo04control_object::kind_name},
    {.room = "zoo01", .anchor = zoo01control_object::kind_name,
     .doors = {{.x = 400, .pulse = Pulse::down, .walker = "herozoohome_object"}}},
    {.room = "zoo02", .anchor = zoo02control_object::kind_name},
    {.room = "zoo03", .anchor = zoo03control_object::kind_name, .walls = {.right = 380}},
};

}  // namespace

void define_zoo(engine::GameDef& def) {
  add_kinds<zoo04control_object>(def.kinds);
  define_vine_climb(def);
  define_seal_contest(def);
  define_zoo_visitors(def);
  define_zoo_animals(def);
  add_room_facts(strip);
}

std::vector<engine::RoomDef> zoo_rooms() {
  std::vector<engine::RoomDef> rooms = street_rooms(strip, Scenery::zoo);
  engine::RoomDef& zoo05 = room_named(rooms, "zoo05");
  climb::dress_zoo05(zoo05);
  place_keeper(zoo05);
  house_zoo05_koalas(zoo05);
  engine::RoomDef& zoo04 = room_named(rooms, "zoo04");
  house_zoo04_animals(zoo04);
  // On the first visit a keeper is on his way to zoo05, ahead of the hero.
  zoo04.place<zookeeperintro_object>(keeper_walking_x, 256);
  dress_zoo02(room_named(rooms, "zoo02"));
  dress_zoo03(room_named(rooms, "zoo03"));
  for (engine::RoomDef& room : climb::climb_rooms()) rooms.push_back(std::move(room));
  return rooms;
}

}  // namespace coinville

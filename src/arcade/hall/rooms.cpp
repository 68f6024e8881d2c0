#include "arcade/hall/cabinets.h"
#include "arcade/hall/controllers.h"
#include "arcade/hall/doors.h"
#include "arcade/hall/hall_art.h"
#include "arcade/hall/owner_speech.h"
#include "core/kinds.h"
#include "core/town_rooms.h"

namespace coinville {

namespace {

// Both halls hold the hero between their end walls; the door back to the street stands
// where he came in through the sliding doors.
const RoomFacts halls[] = {
    {.room = "arcade", .anchor = arcadecontrol_object::kind_name,
     .walls = {.left = 94, .right = 706},
     .doors = {{.x = 400, .pulse = Pulse::down, .to_room = "beach02"}},
     .clouds = Clouds::remove, .keeps_walk = false},
    {.room = "arcade1", .anchor = arcadecontrol1_object::kind_name,
     .walls = {.left = 94, .right = 706},
     .doors = {{.x = 400, .pulse = Pulse::down, .to_room = "home12"}},
     .clouds = Clouds::remove, .keeps_walk = false},
};

constexpr double cabinet_y = 256;
constexpr double light_y = 14;

template <class Cabinet>
void place_cabinet(engine::RoomDef& room) {
  room.place<Cabinet>(seat_of(Cabinet::cabinet_number).seat_x, cabinet_y);
}

// The first hall: the four cabinets in front, and four townspeople at the machines along
// the back wall.
engine::RoomDef first_hall(const RoomFacts& facts) {
  engine::RoomDef room = town_room(
      facts, hall_art::hall_backdrop({400}, {{40, true}, {330, true}, {570, true}, {760, true}}));
  place_cabinet<arcadecabinet1_object>(room);
  place_cabinet<arcadecabinet2_object>(room);
  place_cabinet<arcadecabinet3_object>(room);
  place_cabinet<arcadecabinet4_object>(room);
  room.place<arcadeplayer1_object>(40, 250);
  room.place<arcadeplayer2_object>(330, 252);
  room.place<arcadeplayer3_object>(570, 250);
  room.place<arcadeplayer4_object>(760, 252);
  for (double x : {40.0, 330.0, 570.0, 760.0}) room.place<screenflash_object>(x, 207);
  for (double x : {190.0, 610.0}) room.place<arcadelight_object>(x, light_y);
  return room;
}

// The second hall: one cabinet; its other machines are busy or out of order.
engine::RoomDef second_hall(const RoomFacts& facts) {
  engine::RoomDef room = town_room(
      facts, hall_art::hall_backdrop({400}, {{254, true}, {486, false}, {680, true}}));
  place_cabinet<arcadecabinet1_object>(room);
  room.place<arcadeplayer1_object>(254, 252);
  room.place<arcadeplayer3_object>(680, 250);
  for (double x : {254.0, 680.0}) room.place<screenflash_object>(x, 207);
  room.place<arcadelight_object>(400, light_y);
  return room;
}

}  // namespace

void define_arcade_halls(engine::GameDef& def) {
  add_kinds<arcadecontrol_object, arcadecontrol1_object>(def.kinds);
  add_room_facts(halls);
  define_cabinets(def);
  define_hall_doors(def);
  define_owner_speech(def);
  hall_art::define_pictures(def);
}

std::vector<engine::RoomDef> arcade_hall_rooms() { return {first_hall(halls[0]), second_hall(halls[1])}; }

}  // namespace coinville

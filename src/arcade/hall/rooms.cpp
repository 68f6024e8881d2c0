#include "arcade/hall/controllers.h"
#include "core/kinds.h"
#include "core/town_rooms.h"

namespace coinville {

namespace {

// The ways out stand where the hero comes in through the sliding doors of the street.
// The second hall has no walls: the hero may walk out of it by either edge.
const RoomFacts halls[] = {
    {.room = "arcade", .anchor = arcadecontrol_object::kind_name,
     .walls = {.left = 94, .right = 706},
     .doors = {{.x = 400, .pulse = Pulse::down, .to_room = "beach02"}},
     .clouds = Clouds::remove, .keeps_walk = false},
    {.room = "arcade1", .anchor = arcadecontrol1_object::kind_name,
     .doors = {{.x = 400, .pulse = Pulse::down, .to_room = "home12"}},
     .clouds = Clouds::remove, .keeps_walk = false},
};

}  // namespace

void define_arcade_halls(engine::GameDef& def) {
  add_kinds<arcadecontrol_object, arcadecontrol1_object>(def.kinds);
  add_room_facts(halls);
}

std::vector<engine::RoomDef> arcade_hall_rooms() {
  std::vector<engine::RoomDef> rooms;
  for (const RoomFacts& hall : halls) rooms.push_back(indoor_room(hall, Interior::arcade));
  return rooms;
}

}  // namespace coinville

#include "core/kinds.h"
#include "core/town_rooms.h"
#include "districts/zoo/controllers.h"

namespace coinville {

namespace {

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
  add_kinds<zoo05control_object, zoo04control_object, zoo01control_object, zoo02control_object,
            zoo03control_object>(def.kinds);
  add_room_facts(strip);
}

std::vector<engine::RoomDef> zoo_rooms() { return street_rooms(strip, Scenery::zoo); }

}  // namespace coinville

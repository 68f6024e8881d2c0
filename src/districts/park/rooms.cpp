#include "core/bus/bus.h"
#include "core/kinds.h"
#include "core/scenery/balloon.h"
#include "core/scenery/football.h"
#include "core/scenery/looping.h"
#include "core/scenery/squirrel.h"
#include "core/town_rooms.h"
#include "districts/park/controllers.h"

namespace coinville {

namespace {

// The district's strip, left to right as the room order has it.
const RoomFacts strip[] = {
    {.room = "park09", .anchor = park09control_object::kind_name,
     .walls = {.left = 532}, .clouds = Clouds::make},
    {.room = "park08", .anchor = park08control_object::kind_name, .clouds = Clouds::remove},
    {.room = "park07", .anchor = park07control_object::kind_name, .clouds = Clouds::remove},
    {.room = "park01", .anchor = park01control_object::kind_name, .clouds = Clouds::remove},
    {.room = "park02", .anchor = park02control_object::kind_name, .clouds = Clouds::make},
    {.room = "park03", .anchor = park03control_object::kind_name},
    {.room = "park04", .anchor = park04control_object::kind_name, .clouds = Clouds::make},
    {.room = "park05", .anchor = park05control_object::kind_name, .clouds = Clouds::remove},
    {.room = "park06", .anchor = park06control_object::kind_name,
     .walls = {.right = 356}, .clouds = Clouds::make},
};

}  // namespace

void define_park(engine::GameDef& def) {
  add_kinds<park09control_object, park08control_object, park07control_object, park01control_object,
            park02control_object, park03control_object, park04control_object, park05control_object,
            park06control_object>(def.kinds);
  add_room_facts(strip);
}

std::vector<engine::RoomDef> park_rooms() {
  std::vector<engine::RoomDef> rooms = street_rooms(strip, Scenery::park);
  place_bus_stop(rooms, "park01");
  // A windy field beyond park09's wall, where the hero cannot go.
  place_windmill(room_named(rooms, "park09"), 170);
  place_kite(room_named(rooms, "park09"), 330);
  // The small balloon rises over the bus stop as the bus comes in.
  room_named(rooms, "park01").place<balloonsmall_object>(-30, 200);
  place_squirrel(room_named(rooms, "park03"), 150, 640);
  place_football(room_named(rooms, "park05"), 250);
  return rooms;
}

}  // namespace coinville

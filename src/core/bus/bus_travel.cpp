// The bus's kinds and rooms.
#include "core/bus/bus.h"
#include "core/bus/bus_art.h"
#include "core/kinds.h"

namespace coinville {

std::vector<engine::RoomDef> bus_rooms() {
  engine::RoomDef map{.name = "busmap", .background = bus_map_backdrop()};
  map.place<busmapcontrol_object>(0, 0);
  engine::RoomDef ride{.name = "busscene", .background = bus_ride_backdrop()};
  // Only the controller is placed; it creates the bus after a delay and, half of the time, a car.
  ride.place<busscenecontrol_object>(0, 0);
  // The map comes before the ride because the cursor leaves it with goto_next(), which names no
  // room.
  return {std::move(map), std::move(ride)};
}

void define_bus(engine::GameDef& def) {
  add_kinds<busstop_object, busstoptext_object, buscontrol_object, bus_object, busmapcontrol_object,
            busmapselect_object, busscenecontrol_object, busscene_object, car1, car2, car3, car4>(
      def.kinds);
  define_bus_pictures(def);
  define_bus_sounds(def);
}

}  // namespace coinville

#include "core/bus/bus.h"
#include "core/kinds.h"
#include "core/scenery/frisbee.h"
#include "core/scenery/looping.h"
#include "core/scenery/radio.h"
#include "core/town_rooms.h"
#include "districts/beach/art_kit.h"
#include "districts/beach/controllers.h"
#include "districts/beach/dinghy_pump/dinghy_pump.h"
#include "districts/beach/sand_sculptures/sand_sculptures.h"
#include "districts/beach/streets/streets.h"
#include "districts/beach/volcano_dive/volcano_dive.h"

namespace coinville {

namespace {

// The district's strip, left to right as the room order has it. The arcade's sliding doors stand in
// the middle of beach02.
const RoomFacts strip[] = {
    {.room = "beach07", .anchor = beach07control_object::kind_name,
     .walls = {.left = 252}, .clouds = Clouds::make},
    {.room = "beach06", .anchor = beach06control_object::kind_name},
    {.room = "beach01", .anchor = beach01control_object::kind_name},
    {.room = "beach02", .anchor = beach02control_object::kind_name,
     .doors = {{.x = 400, .pulse = Pulse::up, .to_room = "arcade",
                .open_when = "slidingdoors_object"}},
     .clouds = Clouds::make},
    {.room = "beach03", .anchor = beach03control_object::kind_name, .clouds = Clouds::make},
    {.room = "beach04", .anchor = beach04control_object::kind_name},
    {.room = "beach05", .anchor = beach05control_object::kind_name, .walls = {.right = 548}},
};

}  // namespace

void define_beach(engine::GameDef& def) {
  beach_art::define_crab_pictures(def);
  define_dinghy_pump(def);
  define_sand_sculptures(def);
  define_volcano_dive(def);
  define_beach_streets(def);
  add_room_facts(strip);
}

std::vector<engine::RoomDef> beach_rooms() {
  std::vector<engine::RoomDef> rooms = street_rooms(strip, Scenery::beach);
  place_bus_stop(rooms, "beach01");
  // A couple dancing to the radio on the promenade, a game of frisbee on the sand.
  place_dancers(room_named(rooms, "beach04"), 520);
  place_radio(room_named(rooms, "beach04"), 600);
  place_frisbee(room_named(rooms, "beach06"), 250, 560);
  lay_out_beach03(room_named(rooms, "beach03"));
  lay_out_beach05(room_named(rooms, "beach05"));
  lay_out_beach06(room_named(rooms, "beach06"));
  lay_out_beach07(room_named(rooms, "beach07"));
  // The shore below beach07's promenade, and the volcano's three rooms.
  rooms.push_back(sand_room());
  for (engine::RoomDef& room : dive_rooms()) rooms.push_back(std::move(room));
  return rooms;
}

}  // namespace coinville

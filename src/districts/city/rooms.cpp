#include <utility>

#include "core/bus/bus.h"
#include "core/kinds.h"
#include "core/town_rooms.h"
#include "districts/city/controllers.h"
#include "districts/city/mail_round/mail_round.h"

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
  add_kinds<city11control_object, city10control_object, city09control_object, city01control_object,
            city02control_object, city03control_object, city04control_object, city05control_object,
            city07control_object>(def.kinds);
  add_room_facts(strip);
  define_mail_round(def);
  define_security_building(def);
}

std::vector<engine::RoomDef> city_rooms() {
  std::vector<engine::RoomDef> rooms = street_rooms(strip, Scenery::city);
  place_bus_stop(rooms, "city01");
  lay_out_city06(room_named(rooms, "city06"));
  for (engine::RoomDef& floor : security_building_rooms()) rooms.push_back(std::move(floor));
  return rooms;
}

}  // namespace coinville

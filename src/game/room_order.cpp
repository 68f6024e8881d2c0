#include "game/room_order.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "arcade/alien_maze/alien_maze.h"
#include "arcade/castle_defence/castle_defence.h"
#include "arcade/hall/controllers.h"
#include "arcade/hall/owner_speech.h"
#include "arcade/platformer/platformer.h"
#include "arcade/road_race/road_race.h"
#include "arcade/robot_flight/robot_flight.h"
#include "core/bus/bus.h"
#include "districts/beach/controllers.h"
#include "districts/carnival/controllers.h"
#include "districts/city/controllers.h"
#include "districts/city_challenges/controllers.h"
#include "districts/home/controllers.h"
#include "districts/home/log_river/log_river.h"
#include "districts/park/controllers.h"
#include "districts/zoo/controllers.h"

namespace coinville {

const std::vector<const char*>& town_room_order() {
  static const std::vector<const char*> order = {
      // The home street, left to right; home12, with the second hall's doors, between
      // home02 and the bus stop.
      "home11", "home10", "home09", "home08", "home01", "home02", "home12", "home03", "home04",
      "home05", "home06", "home07",
      // The halls, behind the doors of home12 and beach02; their walls keep the hero inside.
      "arcade1", "arcade",
      // Behind the doors of the home street.
      "house", "diner",
      "park09", "park08", "park07", "park01", "park02", "park03", "park04", "park05", "park06",
      "beach07", "beach06", "beach01", "beach02", "beach03", "beach04", "beach05",
      "carnival08", "carnival07", "carnival06", "carnival05", "carnival01", "carnival02",
      "carnival03", "carnival04",
      "zoo05", "zoo04", "zoo01", "zoo02", "zoo03",
      "city11", "city10", "city09", "city08", "city01", "city02", "city03", "city04", "city05",
      "city06", "city07",
      // Behind the doors of city10.
      "dojo",
  };
  return order;
}

// The rooms of challenges played away from their hosts, after the town's rooms. A room that
// a challenge reaches only as the next one stands directly after the room it follows.
const std::vector<const char*>& challenge_room_order() {
  static const std::vector<const char*> order = {
      "maze01", "maze02", "maze03", "maze04", "maze05", "maze06",  // the bird maze, entered
      "maze07", "maze08", "maze09", "maze10", "maze11", "maze12",  // by name at its edges
      "dinergame", "dinerresult",  // waiting tables, and its result room
      "fishing",                   // the river clean-up
      "sand",                      // the sand sculptures, below beach07
      "diveintro", "diveshaft", "divetreasure",  // the volcano dive, in this order
      // The security building: its lobby, then its floors, each ride going to the next.
      "elevatorentry", "elevator01", "elevator02", "elevator03", "elevator04", "elevator05",
      "elevator06", "elevator07", "elevator08", "elevator09", "elevator10",
      // The vine climb's six screens, bottom to top, and the drop below them.
      "climb01", "climb02", "climb03", "climb04", "climb05", "climb06", "climbfall",
      "skate",  // the mail round and the cone run
      "chase",  // the sprint show's obstacle course
      "magic",  // the magic show, behind the theatre's door
      "balloon",  // the balloon flight from park06
  };
  return order;
}

// The cabinet games of the halls, each game's rooms in the order it plays them.
const std::vector<const char*>& arcade_game_room_order() {
  static const std::vector<const char*> order = {
      "vgknighttitle", "vgknightstory", "vgknightgame", "vgknightending",  // castle defence
      "vgknighttheend",
      "vgrobottitle", "vgrobotgame", "vgrobotending",  // robot flight
      "vgracetitle", "vgracebegin", "vgracegame", "vgraceending",  // road race
      // The alien maze chase: title and story, then each world's intermission, three levels
      // and boss room, then the four ending scenes.
      "vgalientitle", "vgalienstory",
      "vgalienworld1", "vgalienlevel11", "vgalienlevel12", "vgalienlevel13", "vgalienboss1",
      "vgalienworld2", "vgalienlevel21", "vgalienlevel22", "vgalienlevel23", "vgalienboss2",
      "vgalienworld3", "vgalienlevel31", "vgalienlevel32", "vgalienlevel33", "vgalienboss3",
      "vgaliencleared", "vgalientakeoff", "vgalientheend", "vgalienlast",
  };
  return order;
}

void define_room_order(engine::GameDef& def) {
  std::vector<engine::RoomDef> rooms;
  for (auto&& part : {home_rooms(), arcade_hall_rooms(), robot_flight_rooms(), road_race_rooms(),
                      alien_maze_rooms(), castle_defence_rooms(), park_rooms(), beach_rooms(),
                      carnival_rooms(), zoo_rooms(), city_rooms(), city_challenge_rooms()})
    std::move(part.begin(), part.end(), std::back_inserter(rooms));
  for (const auto* order : {&town_room_order(), &arcade_game_room_order(), &challenge_room_order()})
    for (std::string_view name : *order) {
      auto room = std::find_if(rooms.begin(), rooms.end(), [&](auto& r) { return r.name == name; });
      if (room != rooms.end()) def.rooms.add(std::move(*room));
    }
  // The bus's map, and the ride that follows it.
  for (engine::RoomDef& room : bus_rooms()) def.rooms.add(std::move(room));
  // The log river below home11, entered by name.
  def.rooms.add(log_room());
  // The arcade owner's speech, entered by name when every video game is won.
  def.rooms.add(owner_speech_room());
  // The second hall's platformer: its screens and levels follow one another.
  for (engine::RoomDef& room : platformer_rooms()) def.rooms.add(std::move(room));
}

}  // namespace coinville

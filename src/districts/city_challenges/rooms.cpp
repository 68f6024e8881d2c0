#include "core/town_rooms.h"
#include "districts/city_challenges/controllers.h"
#include "districts/city_challenges/skate/skate.h"

namespace coinville {

namespace {

// The way out stands where the hero comes in from the doors of city10.
const RoomFacts dojo = {
    .room = "dojo", .anchor = dojocontrol_object::kind_name,
    .walls = {.left = 120, .right = 680},
    .doors = {{.x = 400, .pulse = Pulse::down, .to_room = "city10"}},
    .clouds = Clouds::remove, .keeps_walk = false};

}  // namespace

void define_city_challenges(engine::GameDef& def) {
  define_dojo(def);
  add_room_facts(dojo);
  define_skate(def);
}

std::vector<engine::RoomDef> city_challenge_rooms() {
  engine::RoomDef dojo_room = indoor_room(dojo, Interior::dojo);
  lay_out_dojo(dojo_room);
  return {dojo_room, skate_room()};
}

}  // namespace coinville

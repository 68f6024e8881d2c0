// The rooms next to a challenge's host, where the hero's presence sets the challenge's
// flags back to 0 every step, so that the challenge can be offered again.
#include <string_view>

#include "core/game_state.h"
#include "core/hero.h"

namespace coinville {

namespace {

using Flag = double control_object::*;

// One rule: while the hero is in this room, both fields of control_object are cleared. Pointers to
// members let a single loop serve every challenge.
struct NeighbourReset {
  std::string_view room;
  Flag play, result;
};

// A room may have several rows: park05 clears the balloon and the maze pair. A challenge may also
// stand under two rooms, as the maze does under park03 and park05, and is then cleared in both.
const NeighbourReset neighbour_resets[] = {
    {"home03", &control_object::catchplay, &control_object::gamecatch},
    {"home10", &control_object::logplay, &control_object::gamelog},
    {"park03", &control_object::mazeplay, &control_object::gamemaze},
    {"park05", &control_object::balloonplay, &control_object::gameballoon},
    {"park05", &control_object::mazeplay, &control_object::gamemaze},
    {"park07", &control_object::chaseplay, &control_object::gamechase},
    {"park09", &control_object::chaseplay, &control_object::gamechase},
    {"beach02", &control_object::diveplay, &control_object::gamedive},
    {"beach04", &control_object::pumpplay, &control_object::gamepump},
    {"carnival03", &control_object::fishingplay, &control_object::gamefishing},
    {"carnival07", &control_object::throwplay, &control_object::gamethrow},
    {"zoo02", &control_object::sealplay, &control_object::gameseal},
    {"zoo04", &control_object::climbplay, &control_object::gameclimb},
    {"city05", &control_object::elevatorplay, &control_object::gameelevator},
    {"city07", &control_object::elevatorplay, &control_object::gameelevator},
    {"city07", &control_object::skateplay, &control_object::gameskate},
    {"city09", &control_object::skateplay, &control_object::gameskate},
    {"city10", &control_object::dojoplay, &control_object::gamedojo},
};

}  // namespace

// Called last in on_step, so a flag raised in a listed room is back at 0 after the hero's next
// step there.
void hero_object::reset_neighbour_flags() {
  const std::string_view room = world().room().name;
  for (const NeighbourReset& r : neighbour_resets) {
    // The loop goes on after a match, because a later row can name the same room, as with city07.
    if (r.room != room) continue;
    write(r.play, 0);
    write(r.result, 0);
  }
}

}  // namespace coinville

#pragma once
// A busy game for the benchmarks: kept rooms of 200 animated instances that move, bounce
// off the edges and touch one another.
#include <string>

#include "engine/world.h"

namespace bench {

inline constexpr int movers_per_room = 200;
inline constexpr int bench_rooms = 21;

std::string bench_room_name(int index);
engine::GameDef& bench_game();

// A world in room 0 with every room of the game visited once, so that all rooms but the
// current one are stored.
void visit_every_room(engine::World& world);

}  // namespace bench

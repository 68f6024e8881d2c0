#pragma once
#include <vector>

#include "engine/world.h"

namespace coinville {

// Adds the town's rooms to the room order: the district strips, each closed by walls at
// both ends, and the rooms behind the doors; then the challenges' own rooms.
void define_room_order(engine::GameDef& def);

// The town's room names in their order (for checks that every room is reachable).
const std::vector<const char*>& town_room_order();
// The cabinet games' rooms, each game's in its order, after the town's.
const std::vector<const char*>& arcade_game_room_order();
// The rooms of challenges played away from their hosts, in their order after the town's.
const std::vector<const char*>& challenge_room_order();

}  // namespace coinville

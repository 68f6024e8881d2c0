#pragma once
// Building a district's rooms from its table of facts.
#include <span>
#include <vector>

#include "core/art/backdrops.h"
#include "core/room_facts.h"

namespace coinville {

void add_room_facts(std::span<const RoomFacts> table);

// Kept street rooms with the district's scenery, each a little different.
std::vector<engine::RoomDef> street_rooms(std::span<const RoomFacts> table, Scenery scenery);
engine::RoomDef indoor_room(const RoomFacts& facts, Interior interior);

}  // namespace coinville

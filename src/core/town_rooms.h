#pragma once
// Building a district's rooms from its table of facts.
#include <span>
#include <string_view>
#include <vector>

#include "core/art/backdrops.h"
#include "core/room_facts.h"

namespace coinville {

void add_room_facts(std::span<const RoomFacts> table);

// Kept street rooms with the district's scenery, each a little different.
std::vector<engine::RoomDef> street_rooms(std::span<const RoomFacts> table, Scenery scenery);
engine::RoomDef indoor_room(const RoomFacts& facts, Interior interior);

// The room of that name among a district's rooms, to place things in (a name that is not
// there is a fault of the district's tables, found at start-up).
engine::RoomDef& room_named(std::vector<engine::RoomDef>& rooms, std::string_view name);

}  // namespace coinville

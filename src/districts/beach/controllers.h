#pragma once
// The beach district: its registration and its rooms. The rooms' controllers stand with
// their scenes and challenges in the folders below.
#include <vector>

#include "engine/room.h"
#include "engine/world.h"

namespace coinville {

void define_beach(engine::GameDef& def);
std::vector<engine::RoomDef> beach_rooms();

}  // namespace coinville

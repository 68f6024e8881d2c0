#pragma once
// The log river of the home street: the boy of home11, his offer, and the river room `log`.
#include "engine/world.h"

namespace coinville {

// Registers the river's kinds, pictures and sounds.
void define_log_river(engine::GameDef& def);
// Room `log`, the river seen from above, built afresh on every visit.
engine::RoomDef log_room();
// Puts the boy, his drifting boat and his talk zone into home11, by the river.
void dress_home11(engine::RoomDef& home11);

}  // namespace coinville

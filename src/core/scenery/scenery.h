#pragma once
// The town's scenery: pieces placed in street rooms that move on their own, touching
// nothing of the game but the barrel's coin and the balloon's flag.
#include "engine/world.h"

namespace coinville {

// Registers the scenery's kinds, pictures and sounds.
void define_scenery(engine::GameDef& def);

}  // namespace coinville

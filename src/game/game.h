#pragma once
#include "engine/world.h"

namespace coinville {

// Defines the whole game: its kinds, its rooms in the one room order, its pictures, fonts
// and sounds.
void define_game(engine::GameDef& def);

// The game's definition for this program, made once.
engine::GameDef& game();

}  // namespace coinville

#pragma once
// The scenery's pictures, each family next to the code that draws it.
#include "engine/world.h"

namespace coinville {

void define_dancers_and_kite_art(engine::GameDef& def);  // dancers_art.cpp
void define_players_art(engine::GameDef& def);           // players_art.cpp
void define_props_art(engine::GameDef& def);             // props_art.cpp
void define_squirrel_art(engine::GameDef& def);          // squirrel_art.cpp

}  // namespace coinville

#pragma once
// The home street's own pictures and sounds, next to the code that shows them.
#include <string_view>
#include <vector>

#include "engine/world.h"

namespace coinville::home_art {

void define_passer_pictures(engine::GameDef& def);     // the two men
void define_animal_pictures(engine::GameDef& def);     // pigeon, giraffe, elephant, fish
void define_television_pictures(engine::GameDef& def);  // the set, its programmes, static

// The background of a home street room, with its doors drawn at the given x.
engine::BackgroundPainter street_backdrop(std::string_view room, std::vector<double> doors);

}  // namespace coinville::home_art

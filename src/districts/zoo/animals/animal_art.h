#pragma once
// The pictures of the zoo's animals.
#include "engine/image.h"
#include "engine/world.h"

namespace coinville::zoo_art {

// The koalas' two trees in zoo05's picture.
void paint_koala_trees(engine::Image& img);
void define_animal_art(engine::GameDef& def);

}  // namespace coinville::zoo_art

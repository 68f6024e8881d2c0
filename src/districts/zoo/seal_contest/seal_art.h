#pragma once
// The pictures of the seal contest and of zoo03's keeper.
#include "engine/image.h"
#include "engine/world.h"

namespace coinville::seal_art {

// The pool with the seal's rock, laid over the zoo street of zoo03.
void paint_seal_pool(engine::Image& img);
void define_seal_art(engine::GameDef& def);

}  // namespace coinville::seal_art

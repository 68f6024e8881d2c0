#pragma once
// The cabinet games' big blocky title letters, on a grid of 5 by 7 cells.
#include <string_view>

#include "core/art/sketch.h"

namespace coinville {

// A word centred on x `centre_x` with its cells `cell` px square, the top of its letters at
// `top`: each cell a shaded block, the blocks of one letter ringed together.
void paint_block_word(art::Sketch& k, std::string_view word, double cell, double top,
                      const palette::Shades& m, double centre_x = 0);

}  // namespace coinville

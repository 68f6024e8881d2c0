#pragma once
#include "engine/font.h"
#include "engine/world.h"

namespace coinville::art {

// `game_font`: bold rounded white capitals, digits, punctuation and lower case, 7 by 10
// pixels on a fixed advance of 9 (a blank too), with a 1-pixel dark shadow.
engine::Font paint_game_font();
// `font5`: a small font (5 pixels high) for the version line of the title screen.
engine::Font paint_font5();

void define_fonts(engine::GameDef& def);

}  // namespace coinville::art

#pragma once
// Text of the game's own, drawn in game_font.
#include <string_view>

#include "engine/world.h"

namespace coinville {

void draw_game_text(engine::Canvas& c, const engine::Instance& by, double x, double y,
                    std::string_view text, engine::Color colour = engine::white,
                    engine::Align align = engine::Align::left);

}  // namespace coinville

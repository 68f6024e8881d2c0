#pragma once
#include <string>
#include <string_view>

#include "engine/world.h"

namespace coinville {

// Draws a text of the game in `game_font`. While the font is not defined the text is
// still recorded, drawn invisibly, so that the game never depends on its art to run.
void draw_text(engine::Canvas& c, const engine::Instance& self, double x, double y,
               std::string_view text, engine::Color color = engine::white,
               engine::Align align = engine::Align::left);

// The same in another of the game's fonts, by name.
void draw_text_in(engine::Canvas& c, const engine::Instance& self, std::string_view font, double x,
                  double y, std::string_view text, engine::Color color = engine::white,
                  engine::Align align = engine::Align::left);

// A banner or prompt that stands over scenery: `game_font` with a dark ring round every
// letter, so that it reads on a wall, a sky or a tree of any colour.
void draw_outlined_text(engine::Canvas& c, const engine::Instance& self, double x, double y,
                        std::string_view text, engine::Color color = engine::white,
                        engine::Align align = engine::Align::left);

// A whole number as the game writes it ("12", "-3").
std::string number_text(double value);

}  // namespace coinville

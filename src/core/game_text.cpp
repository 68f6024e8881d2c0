/*
 * Draws text in game_font, looking the font up by name in the world's definition at every call.
 */
#include "core/game_text.h"

namespace coinville {

void draw_game_text(engine::Canvas& c, const engine::Instance& by, double x, double y,
                    std::string_view text, engine::Color colour, engine::Align align) {
  engine::FontBank& fonts = by.world().def().fonts;
  c.text(fonts.get(fonts.find("game_font")), x, y, text, colour, align);
}

}  // namespace coinville

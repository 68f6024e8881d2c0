/*
 * Draws text in a font found by name in the world's font bank, draw_text being draw_text_in fixed
 * to game_font, and writes numbers as whole ones.
 */
#include "core/text.h"

#include <cmath>
#include <string>

namespace coinville {

void draw_text(engine::Canvas& c, const engine::Instance& self, double x, double y,
               std::string_view text, engine::Color color, engine::Align align) {
  draw_text_in(c, self, "game_font", x, y, text, color, align);
}

void draw_text_in(engine::Canvas& c, const engine::Instance& self, std::string_view font, double x,
                  double y, std::string_view text, engine::Color color, engine::Align align) {
  engine::FontBank& fonts = self.world().def().fonts;
  const engine::FontId id = fonts.resolve(font);
  if (id != engine::no_font) return c.text(fonts.get(id), x, y, text, color, align);
  engine::Font invisible;
  invisible.name = std::string(font);
  c.text(invisible, x, y, text, color, align);
}

// llround takes halves away from zero: 2.5 gives "3", -2.5 gives "-3".
std::string number_text(double value) { return std::to_string(std::llround(value)); }

}  // namespace coinville

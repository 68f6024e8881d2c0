#include "core/text.h"

#include <cmath>
#include <string>

namespace coinville {

namespace {

// The font of that name, or, where it is unknown (reported by resolve), an invisible one
// of that name.
template <class Draw>
void with_font(const engine::Instance& self, std::string_view font, Draw draw) {
  engine::FontBank& fonts = self.world().def().fonts;
  const engine::FontId id = fonts.resolve(font);
  if (id != engine::no_font) return draw(fonts.get(id));
  engine::Font invisible;
  invisible.name = std::string(font);
  draw(invisible);
}

}  // namespace

void draw_text(engine::Canvas& c, const engine::Instance& self, double x, double y,
               std::string_view text, engine::Color color, engine::Align align) {
  draw_text_in(c, self, "game_font", x, y, text, color, align);
}

void draw_text_in(engine::Canvas& c, const engine::Instance& self, std::string_view font, double x,
                  double y, std::string_view text, engine::Color color, engine::Align align) {
  with_font(self, font, [&](const engine::Font& f) { c.text(f, x, y, text, color, align); });
}

void draw_outlined_text(engine::Canvas& c, const engine::Instance& self, double x, double y,
                        std::string_view text, engine::Color color, engine::Align align) {
  with_font(self, "game_font",
            [&](const engine::Font& f) { c.outlined_text(f, x, y, text, color, align); });
}

std::string number_text(double value) { return std::to_string(std::llround(value)); }

}  // namespace coinville

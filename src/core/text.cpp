#include "core/text.h"

#include <cmath>
#include <string>

namespace coinville {

void draw_text(engine::Canvas& c, const engine::Instance& self, double x, double y,
               std::string_view text, engine::Color color, engine::Align align) {
  engine::FontBank& fonts = self.world().def().fonts;
  const engine::FontId id = fonts.find("game_font");
  static const engine::Font invisible = [] {
    engine::Font f;
    f.name = "game_font";
    return f;
  }();
  c.text(id == engine::no_font ? invisible : fonts.get(id), x, y, text, color, align);
}

std::string number_text(double value) { return std::to_string(std::llround(value)); }

}  // namespace coinville

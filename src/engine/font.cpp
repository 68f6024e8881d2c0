/*
 * Measures text on a fixed character grid and keeps a bank of fonts, each registered with a
 * painter that runs when the font is first fetched.
 */
#include "engine/font.h"

#include <algorithm>

#include "engine/lines.h"
#include "engine/named_bank.h"

namespace engine {

int Font::text_width(std::string_view text) const {
  size_t widest = 0;
  for_each_line(text, [&](std::string_view line, int) { widest = std::max(widest, line.size()); });
  return int(widest) * advance;
}

// Counts line breaks plus one, so empty text is one line high and a trailing break adds a line:
// "a\n" measures 20 at the default line height.
int Font::text_height(std::string_view text) const {
  return int(std::count(text.begin(), text.end(), '\n') + 1) * line_height;
}

FontId FontBank::define(std::string name, FontPainter painter) {
  return named_bank::define(entries_, by_name_, std::move(name), std::move(painter), "font");
}

FontId FontBank::find(std::string_view name) const { return named_bank::find(by_name_, name); }

FontId FontBank::resolve(std::string_view name) const {
  return named_bank::resolve(by_name_, name, "font");
}

const std::string& FontBank::name(FontId id) const { return named_bank::name(entries_, id); }

const Font& FontBank::get(FontId id) {
  static const Font none;
  return named_bank::get(entries_, id, none, [](const Entry& e) {
    auto font = std::make_unique<Font>(e.painter ? e.painter() : Font{});
    // Set after painting, so the registered name replaces any the painter gave.
    font->name = e.name;
    return font;
  });
}

}  // namespace engine

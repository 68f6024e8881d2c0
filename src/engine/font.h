#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/image.h"

namespace engine {

using FontId = int;
inline constexpr FontId no_font = -1;

// A bitmap font: one picture per character on a fixed advance. Glyphs are painted white
// (with dark shadow pixels where the font has them) and tinted by the text colour.
struct Font {
  std::string name;
  int advance = 9;       // pixels from one character to the next; a blank too
  int line_height = 10;  // pixels from one line to the next
  std::array<Image, 128> glyphs;  // by ASCII code; an empty image draws nothing

  int text_width(std::string_view text) const;  // widest line
  int text_height(std::string_view text) const;
};

using FontPainter = std::function<Font()>;

class FontBank {
 public:
  FontId define(std::string name, FontPainter painter);
  FontId find(std::string_view name) const;  // no_font when unknown
  // A name the game uses: an unknown one is reported (engine/names.h), then no_font.
  FontId resolve(std::string_view name) const;
  const std::string& name(FontId id) const;
  const Font& get(FontId id);  // painted the first time

 private:
  struct Entry {
    std::string name;
    FontPainter painter;
    std::unique_ptr<Font> built;
  };
  std::vector<Entry> entries_;
  std::unordered_map<std::string, FontId> by_name_;
};

}  // namespace engine

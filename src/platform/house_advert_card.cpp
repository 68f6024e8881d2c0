// The house advert card: a sunny sky over green hills, a white card with the game's name in
// large block letters, three coins, a line that says this is a short break and one that says
// how to play on, and a close mark in the corner.
#include <array>
#include <string_view>

#include "platform/house_advert.h"

namespace platform {

namespace {

using engine::Color;
using engine::Image;

constexpr Color ink = Color::rgb(0x1a1c2c);
constexpr Color sky = Color::rgb(0x41a6f6);
constexpr Color sky_light = Color::rgb(0x73eff7);
constexpr Color cloud = Color::rgb(0xf4f4f4);
constexpr Color leaf_dark = Color::rgb(0x257179);
constexpr Color leaf = Color::rgb(0x38b764);
constexpr Color leaf_light = Color::rgb(0xa7f070);
constexpr Color sun = Color::rgb(0xffcd75);
constexpr Color orange = Color::rgb(0xef7d57);

// Block letters of 5 by 7 cells, only those the card writes.
struct Glyph {
  char letter;
  std::array<std::string_view, 7> rows;
};

constexpr Glyph glyphs[] = {
    {'A', {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {'B', {"####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."}},
    {'C', {".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."}},
    {'E', {"#####", "#....", "#....", "####.", "#....", "#....", "#####"}},
    {'F', {"#####", "#....", "#....", "####.", "#....", "#....", "#...."}},
    {'G', {".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".###."}},
    {'H', {"#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {'I', {".###.", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."}},
    {'K', {"#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"}},
    {'L', {"#....", "#....", "#....", "#....", "#....", "#....", "#####"}},
    {'N', {"#...#", "##..#", "#.#.#", "#.#.#", "#..##", "#...#", "#...#"}},
    {'O', {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'P', {"####.", "#...#", "#...#", "####.", "#....", "#....", "#...."}},
    {'R', {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"}},
    {'S', {".####", "#....", "#....", ".###.", "....#", "....#", "####."}},
    {'T', {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."}},
    {'V', {"#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."}},
    {'X', {"#...#", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "#...#"}},
    {'Y', {"#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#.."}},
};

// A character without a glyph is drawn as a gap, not reported, so new wording on the card needs
// its letters added to the table.
const Glyph* glyph_for(char c) {
  for (const Glyph& g : glyphs)
    if (g.letter == c) return &g;
  return nullptr;  // a blank
}

// Each letter takes five cells and a gap of one, with no gap after the last: "COINVILLE" at scale
// 8 is 9 * 48 - 8 = 424 pixels wide.
int text_width(std::string_view text, int scale) { return int(text.size()) * 6 * scale - scale; }

void letters(Image& img, std::string_view text, int x, int y, int scale, Color c) {
  for (char ch : text) {
    if (const Glyph* g = glyph_for(ch))
      for (int row = 0; row < 7; ++row)
        for (int col = 0; col < 5; ++col)
          if (g->rows[size_t(row)][size_t(col)] == '#')
            img.fill_rect(x + col * scale, y + row * scale, scale, scale, c);
    // Blanks advance too, which is what makes a space as wide as a letter.
    x += 6 * scale;
  }
}

// On a card 800 wide, the 424 pixels of "COINVILLE" start at x = 188. Text wider than the image
// would give a negative x.
int centred_x(const Image& img, std::string_view text, int scale) {
  return (img.width() - text_width(text, scale)) / 2;
}

// Centred text with an ink outline `outline` pixels thick.
void outlined_text(Image& img, std::string_view text, int y, int scale, Color c, int outline) {
  const int x = centred_x(img, text, scale);
  // Stamps the text in ink at nine offsets, -3, 0 and 3 each way for an outline of 3. The outline
  // must be above zero, as it is also the loop's step, and no larger than the scale, or gaps open
  // between the copies.
  for (int dy = -outline; dy <= outline; dy += outline)
    for (int dx = -outline; dx <= outline; dx += outline) letters(img, text, x + dx, y + dy, scale, ink);
  // Drawn last, so that the colour covers the ink inside the letters.
  letters(img, text, x, y, scale, c);
}

// Fills every pixel no further than r from the centre, 2 * r + 1 across, so 35 for a radius of 17.
// Nothing is clipped here: points outside the image are handed to put() as well.
void disc(Image& img, int cx, int cy, int r, Color c) {
  for (int y = -r; y <= r; ++y)
    for (int x = -r; x <= r; ++x)
      if (x * x + y * y <= r * r) img.put(cx + x, cy + y, c);
}

void coin(Image& img, int cx, int cy) {
  // Painted from the outside in. The ink shows as a rim 2 pixels wide, and the shifted top disc
  // leaves 1 pixel of orange at the left and 3 at the right, which reads as shade.
  disc(img, cx, cy, 17, ink);
  disc(img, cx, cy, 15, orange);
  disc(img, cx - 1, cy - 1, 13, sun);
  img.fill_rect(cx - 2, cy - 8, 4, 16, orange);  // the coin's stamp
}

// A panel with a thick ink border and notched corners.
void panel(Image& img, int x, int y, int w, int h, int border, Color fill) {
  // The two ink rectangles cross and leave a border-sized square bare at each corner, which makes
  // the notches. With a border of 4, a panel of 520 by 240 keeps a fill of 512 by 232.
  img.fill_rect(x + border, y, w - 2 * border, h, ink);
  img.fill_rect(x, y + border, w, h - 2 * border, ink);
  img.fill_rect(x + border, y + border, w - 2 * border, h - 2 * border, fill);
}

}  // namespace

// Later shapes cover earlier ones, so the order runs from sky to text. Many positions are fixed
// pixels that suit the 800 by 400 that card() asks for; another size needs them checked.
Image paint_house_advert_card(int width, int height) {
  Image img(width, height, sky);
  img.fill_rect(0, height * 2 / 5, width, height, sky_light);
  disc(img, 90, 70, 38, sun);
  // Both hills are discs centred below the picture, with their tops at height - 110, so 30 pixels
  // of them rise above the grass strip painted next.
  disc(img, 170, height + 120, 230, leaf_dark);
  disc(img, 660, height + 150, 260, leaf_dark);
  img.fill_rect(0, height - 80, width, 80, leaf);
  img.fill_rect(0, height - 80, width, 4, leaf_light);

  panel(img, width / 2 - 260, 60, 520, 240, 4, cloud);
  outlined_text(img, "COINVILLE", 92, 8, orange, 3);
  // The coins sit at x = 340, 400 and 460 on a card 800 wide, between the name, which ends at y =
  // 150 with its outline, and the next line, which starts at 226.
  for (int i = -1; i <= 1; ++i) coin(img, width / 2 + i * 60, 194);
  outlined_text(img, "A  SHORT  BREAK", 228, 3, sun, 2);
  const std::string_view play_on = "PRESS  A  KEY  TO  PLAY  ON";
  letters(img, play_on, centred_x(img, play_on, 2), 268, 2, ink);

  // The close mark, top right.
  panel(img, width - 52, 12, 40, 40, 3, orange);
  // The letter is 20 by 28 pixels at scale 4, so offsets of 10 and 6 centre it in the 40-pixel
  // square.
  letters(img, "X", width - 52 + 10, 12 + 6, 4, cloud);
  return img;
}

}  // namespace platform

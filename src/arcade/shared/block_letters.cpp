// The cabinet games' big blocky title letters.
#include "arcade/shared/block_letters.h"

namespace coinville {

namespace {

// The logo's letters on a grid of 5 by 7 cells, row by row from the top.
struct glyph {
  char letter;
  const char* rows[7];
};
// Only these twelve capitals can be drawn. Each row must hold five characters, as the painter
// reads columns 0 to 4 without checking the length.
constexpr glyph glyphs[] = {
    {'R', {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"}},
    {'A', {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {'V', {"#...#", "#...#", "#...#", "#...#", ".#.#.", ".#.#.", "..#.."}},
    {'O', {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'Z', {"#####", "....#", "...#.", "..#..", ".#...", "#....", "#####"}},
    {'I', {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "#####"}},
    {'T', {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."}},
    {'H', {"#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {'E', {"#####", "#....", "#....", "####.", "#....", "#....", "#####"}},
    {'N', {"#...#", "##..#", "#.#.#", "#.#.#", "#..##", "#...#", "#...#"}},
    {'U', {"#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'D', {"####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."}},
};

const glyph* glyph_of(char c) {
  for (const glyph& g : glyphs)
    if (g.letter == c) return &g;
  // The painter skips a letter that has no glyph, but its place in the word stays empty, since
  // positions come from the index.
  return nullptr;
}

}  // namespace

void paint_block_word(art::Sketch& k, std::string_view word, double cell, double top,
                      const palette::Shades& m, double centre_x) {
  const double advance = cell * 6;
  // The sixth column of each advance is the gap between letters, and the last letter's gap is
  // taken off so that the word centres exactly. Four letters with a cell of 10 run from -115 to
  // 115 around a centre of 0.
  const double left = centre_x - (advance * double(word.size()) - cell) / 2;
  for (size_t i = 0; i < word.size(); ++i) {
    const glyph* g = glyph_of(word[i]);
    if (!g) continue;
    // A new layer for each letter keeps its ring apart from its neighbours'. The shadow width is
    // cut to whole pixels, so a cell of 10 gives 2.
    k.layer({.outline = true, .shadow_width = int(cell / 4)});
    for (int row = 0; row < 7; ++row)
      for (int col = 0; col < 5; ++col)
        if (g->rows[row][col] == '#') {
          const double x = left + double(i) * advance + col * cell, y = top + row * cell;
          k.rect(x, y, x + cell, y + cell, m);
        }
  }
}

}  // namespace coinville

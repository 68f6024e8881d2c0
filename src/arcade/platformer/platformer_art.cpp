/*
 * Draws the platformer's pictures, backdrops and sounds from data held in the code, and registers
 * them with a GameDef by name. Pictures start as rows of letters; colour_of turns a letter into a
 * colour, paint_map paints the rows, and pixel_picture wraps this in a painter that does the work
 * when it is called. define_pictures and define_sounds hand such painters to the definition, so
 * the closures carry copies of their data. Backdrops go another way: screen_backdrop and
 * level_backdrop return functions that paint a Scene straight into an image they are given. The
 * name strings are the link to the player and screen code, which asks for pictures and sounds by
 * the same spelling.
 */
#include "arcade/platformer/platformer_art.h"

#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/art/palette.h"

namespace coinville::platformer_art {

namespace {

using engine::Color;
using engine::Image;
using namespace palette;

// This scales the pixel maps and the stars, and sets the column width of the hills. The origins
// passed in define_pictures are already in town pixels, so they would have to change by hand along
// with it.
constexpr int dot = 2;  // every pixel of the little game is two of the town's

// Colours by letter for the pixel maps below; a blank is see-through.
Color colour_of(char ch) {
  // Case matters: 'g', 'G' and 'L' are three different greens. A letter without a case comes back
  // with zero alpha, so a mistyped letter raises no error.
  switch (ch) {
    case 'k': return ink;
    case 'n': return night;
    case 'u': return dusk;
    case 's': return sky;
    case 'l': return sky_light;
    case 'w': return cloud;
    case '1': return grey1;
    case '2': return grey2;
    case '3': return grey3;
    case 'g': return leaf_dark;
    case 'G': return leaf;
    case 'L': return leaf_light;
    case 'y': return sun;
    case 'o': return orange;
    case 'r': return red;
    case 'v': return wine;
    case 'f': return skin1;
    case 'b': return wood;
    case 'd': return wood_dark;
    default: return Color{0, 0, 0, 0};
  }
}

using PixelMap = std::vector<std::string>;

// Needs at least one row, and every row at least as long as the first, since the first row alone
// sets the width and the others are indexed up to it unchecked. A 12 by 16 map gives a 24 by 32
// image.
Image paint_map(const PixelMap& map, bool mirrored) {
  const int h = int(map.size()), w = int(map.front().size());
  Image img(w * dot, h * dot, Color{0, 0, 0, 0});
  for (int r = 0; r < h; ++r)
    for (int c = 0; c < w; ++c) {
      // Mirroring reads the row from its far end: in a row of 12, column 0 takes letter 11. The
      // image keeps its size, so an origin in the middle serves both facings.
      const char ch = map[size_t(r)][size_t(mirrored ? w - 1 - c : c)];
      if (ch != ' ') img.fill_rect(c * dot, r * dot, dot, dot, colour_of(ch));
    }
  return img;
}

// A picture from pixel maps, one a frame, with its origin in town pixels.
engine::SpritePainter pixel_picture(std::vector<PixelMap> frames, int origin_x, int origin_y,
                                    bool mirrored = false) {
  // The capture is by value because the painter can be called long after the caller's vectors are
  // gone. The maps are painted afresh at each call.
  return [=] {
    engine::SpriteFrames out;
    for (const PixelMap& f : frames) out.frames.push_back(paint_map(f, mirrored));
    out.origin_x = origin_x;
    out.origin_y = origin_y;
    return out;
  };
}

// ---------------------------------------------------------------- GORVANTH (12 by 16)

const PixelMap stand = {
    "   kkkkk    ", "  kyyyyyk   ", "  kyfkfkyk  ", "  kyffffk   ", "   kffrk    ",
    "  kssssssk  ", " kfssyssfk  ", " kfssyssfk  ", " k ssssss k ", "   kssssk   ",
    "   kuuuuk   ", "   kuk kuk  ", "   kuk kuk  ", "   kuk kuk  ", "  kbbk kbbk ",
    "  kkkk kkkk "};
// The stride is one map of the walk cycle; define_pictures puts the standing pose between the two
// strides. The maps keep the same 12 by 16 size so that one origin fits the whole cycle.
const PixelMap walk1 = {
    "   kkkkk    ", "  kyyyyyk   ", "  kyfkfkyk  ", "  kyffffk   ", "   kffrk    ",
    "  kssssssk  ", " kfssyssfk  ", "  kssyssk f ", "   ssssss   ", "   kssssk   ",
    "   kuuuuk   ", "  kuk  kuk  ", " kuk    kuk ", " kuk     kbk", "kbbk     kk ",
    "kkk         "};
// The blank row at the top sets head and body one row lower than in the standing pose, which makes
// him bob by 2 town pixels as he walks.
const PixelMap walk2 = {
    "            ", "   kkkkk    ", "  kyyyyyk   ", "  kyfkfkyk  ", "  kyffffk   ",
    "   kffrk    ", "  kssssssk  ", " kfssyssfk  ", "  fssyssk   ", "   kssssk   ",
    "   kuuuuk   ", "    kuuk    ", "    kuuk    ", "   kuk kuk  ", "   kbbkkbbk ",
    "   kkk kkk  "};
// The blank last row keeps the map at 16 rows while the feet end 2 town pixels above the origin.
const PixelMap jump = {
    "   kkkkk  f ", "  kyyyyyk kk", "  kyfkfkykk ", "  kyffffks  ", " f kffrkss  ",
    " kssssssss  ", "  kssyssk   ", "   ssyss    ", "   ssssss   ", "   kssssk   ",
    "   kuuuuk   ", "  kuk  kuk  ", " kuk    kuk ", "kbbk    kbbk", "kkk      kkk",
    "            "};
// He stands with closed eyes, sinks, topples and lies flat. The later frames are padded with blank
// rows on top, so he falls towards the ground line instead of shrinking about his head.
// obj_playerdead waits for the end of this animation before it destroys itself and restarts the
// room, so adding or removing frames also changes that wait.
const std::vector<PixelMap> dying = {
    {"   kkkkk    ", "  kyyyyyk   ", "  kykkkkyk  ", "  kyffffk   ", "   kffrk    ",
     "  kssssssk  ", " kfssyssfk  ", " kfssyssfk  ", " k ssssss k ", "   kssssk   ",
     "   kuuuuk   ", "   kuk kuk  ", "   kuk kuk  ", "   kuk kuk  ", "  kbbk kbbk ",
     "  kkkk kkkk "},
    {"            ", "            ", "            ", "   kkkkk    ", "  kyyyyyk   ",
     "  kykkkkyk  ", "  kyffffk   ", " kfssssssfk ", " k ssyyss k ", "   kssssk   ",
     "   kuuuuk   ", "  kuk  kuk  ", "  kuk  kuk  ", " kbbk  kbbk ", " kkkk  kkkk ",
     "            "},
    {"            ", "            ", "            ", "            ", "            ",
     "            ", "            ", "            ", "      kkkkk ", "  kk kyyyyyk",
     " kbbkssskkky", " kuuussssffk", " kuuussssrk ", " kbbkssssk  ", "  kk kkkk   ",
     "            "},
    {"            ", "            ", "            ", "            ", "            ",
     "            ", "            ", "            ", "            ", "            ",
     "            ", "            ", "  r    r    ", " kbbkssskkkk", " kuuussssyyk",
     " kkkkkkkkkkk"},
};
// The standing figure inside a pale outline of 'l'. It is a single frame, and obj_playerfrozen
// holds it still with an image speed of 0 until its timer runs out.
const PixelMap frozen = {
    " lllllllll  ", " lkkkkkkkl  ", " lkyyyyykl  ", " lkylklkyl  ", " lkyffffkl  ",
    " llkffrkll  ", " lkssssssl  ", " lfssyssfl  ", " lfssyssfl  ", " l ssssss l ",
    " l kssssk l ", " l kuuuuk l ", " l kuk kukl ", " l kuk kukl ", " lkbbk kbbl ",
    " lllllllll  "};
const PixelMap life = {"  kk kk ", " krrkrrk", " krrrrrk", "  krrrk ", "   krk  ", "    k   "};

// ---------------------------------------------------------------- monsters (16 by 16)

// A walking monster in its body and eye colours, in two steps.
std::vector<PixelMap> walker(char body, char eye) {
  // 'B' and 'E' are placeholders for body and eye, not colours: colour_of has no case for them, so
  // they must be replaced before painting. These 13 rows and the 3 rows of feet make up the 16.
  const PixelMap top = {
      "                ", "    kk    kk    ", "   kBBk  kBBk   ", "   kBBBBBBBBk   ",
      "  kBBBBBBBBBBk  ", "  kBBkEBBkEBBk  ", "  kBBkkBBkkBBk  ", "  kBBBBBBBBBBk  ",
      "  kBBwkwkwkBBk  ", " kBBBBBBBBBBBBk ", " kBBBBBBBBBBBBk ", " kBBBBBBBBBBBBk ",
      "  kBBBBBBBBBBk  "};
  // Just the feet differ between the two steps. The second pair stands closer together, so
  // swapping the frames reads as walking.
  const PixelMap feet[2] = {{"  kBBk   kBBk   ", "  kBBk   kBBk   ", "  kkkk   kkkk   "},
                            {"   kBBk kBBk    ", "   kBBk kBBk    ", "   kkkk kkkk    "}};
  std::vector<PixelMap> frames;
  for (const PixelMap& step : feet) {
    PixelMap frame = top;
    frame.insert(frame.end(), step.begin(), step.end());
    // Each letter is tested once against the template, so a substituted body colour is not looked
    // at again. For the goblin, 'B' becomes 'G' and 'E' becomes 'y', while outline and teeth stay
    // as drawn.
    for (std::string& row : frame)
      for (char& ch : row) ch = ch == 'B' ? body : ch == 'E' ? eye : ch;
    frames.push_back(frame);
  }
  return frames;
}

// Drawn out in full instead of through walker, because the arms and legs both move between its two
// frames.
const std::vector<PixelMap> skeleton = {
    {"     kkkkk      ", "    kwwwwwk     ", "    kwkwkwk     ", "    kwwwwwk     ",
     "     kwkwk      ", "      kwk       ", "    kwwwwwk     ", "   kw kwk wk    ",
     "   kw kwk wk    ", "      kwk       ", "     kwkwk      ", "    kw   wk     ",
     "    kw   wk     ", "    kw   wk     ", "   kwwk kwwk    ", "   kkkk kkkk    "},
    {"     kkkkk      ", "    kwwwwwk     ", "    kwkwkwk     ", "    kwwwwwk     ",
     "     kwkwk      ", "      kwk       ", "    kwwwwwk     ", "   kw kwk  wk   ",
     "  kw  kwk   k   ", "      kwk       ", "     kwkwk      ", "     kw kw      ",
     "    kw   kw     ", "   kw     kw    ", "  kwwk   kwwk   ", "  kkkk   kkkk   "}};

// Half the height of the walking monsters: 8 rows, so 32 by 16 town pixels. The wings are up in
// the first frame and down in the second, with blank rows above to keep both frames the same size.
const std::vector<PixelMap> bat = {
    {"k              k", "kvk          kvk", "kvvk  k  k  kvvk", "kvvvkkvkkvkkvvvk",
     " kvvvvvvvvvvvvk ", "  kvvvrvvrvvvk  ", "   kvvvvvvvvk   ", "    kkvkkvkk    "},
    {"                ", "                ", "      k  k      ", "   kkkvkkvkkk   ",
     "  kvvvvvvvvvvk  ", " kvvvvrvvrvvvvk ", "kvvk kvvvvk kvvk", "kk    kkkk    kk"}};

// Ten by ten cells, or 20 by 20 town pixels. The hot core stays put and the upper edge flickers
// between the frames.
const std::vector<PixelMap> fireball = {
    {"    yy    ", "   yooy   ", "  yoooy   ", "  yorroy  ", " yorrrroy ", " yorwwroy ",
     " yorwwroy ", "  yorroy  ", "   yooy   ", "    yy    "},
    {"   y      ", "   yoy    ", "  yoooy   ", " yoorroy  ", " yorrrroy ", " yorwwroy ",
     " yorwwroy ", "  yorroy  ", "   yooy   ", "    yy    "}};

// The teeth hang down from a solid top edge. The same map serves both spr_spike1 and
// spr_spikefalling, so an edit here changes both.
const PixelMap spike = {"kkkkkkkkkkkkkkkk", "k1112111211121k ", " k112k112k112k  ",
                        " k11k k11k k11k ", "  k1k  k1k  k1k ", "  k1k  k1k  k1k ",
                        "   kk   kk   kk ", "    k    k    k "};

// The outline stays nearly the same while the light letters 'l' and 'w' move across the face,
// which gives the glint.
const std::vector<PixelMap> diamond = {
    {"    kk    ", "   klsk   ", "  klwssk  ", " klwssssk ", "klsssssuuk", " kssssuuk ",
     "  ksssuk  ", "   ksuk   ", "    kk    "},
    {"    kk    ", "   ksuk   ", "  ksssuk  ", " kwssssuk ", "kwlssssuuk", " kssssuuk ",
     "  ksssuk  ", "   ksuk   ", "    kk    "},
    {"    kk    ", "   kslk   ", "  ksslwk  ", " ksssslwk ", "kuusssssuk", " kussssk  ",
     "  kussk   ", "   kusk   ", "    kk    "}};

// The two frames are the same drawing in 'L' and in 'G', so the badge pulses between light and
// darker green. A change to the shape must be made in both.
const std::vector<PixelMap> one_up = {
    {"  kkkkkkk   ", " kLLLLLLLk  ", "kLLkLLLLLLk ", "kLkkLkLkLkL ", "kLLkLkLkkLLk",
     "kLLkLkLkLLLk", "kLkkkLkLLLLk", " kLLLLLLLLk ", "  kkkkkkkk  "},
    {"  kkkkkkk   ", " kGGGGGGGk  ", "kGGkGGGGGGk ", "kGkkGkGkGkG ", "kGGkGkGkkGGk",
     "kGGkGkGkGGGk", "kGkkkGkGGGGk", " kGGGGGGGGk ", "  kkkkkkkk  "}};

const std::vector<PixelMap> amulet = {
    {"   kkkkkk   ", "  ky    yk  ", "  ky    yk  ", "   kyyyyk   ", "  kyyrryyk  ",
     " kyyrwrryyk ", " kyrrrrrryk ", " kyyrrrryyk ", "  kyyrryyk  ", "   kyyyyk   ",
     "    kkkk    "},
    {"   kkkkkk   ", "  ky    yk  ", "  ky    yk  ", "   kyyyyk   ", "  kyyrryyk  ",
     " kyyrrwryyk ", " kyrrrrrryk ", " kyyrrrryyk ", "  kyyrryyk  ", "   kyyyyk   ",
     "    kkkk    "},
    {"   kkkkkk   ", "  ky    yk  ", "  ky    yk  ", "   kwwwwk   ", "  kwyrrywk  ",
     " kyyrrrryyk ", " kyrrrrrryk ", " kyyrrrryyk ", "  kyyrryyk  ", "   kyyyyk   ",
     "    kkkk    "}};

// The pole is fixed at the left edge and the cloth shifts between the frames, so the flag waves
// without its pole moving.
const std::vector<PixelMap> goal = {
    {"kk              ", "kbkrrrrrrrr     ", "kbkrrrrrrrrrr   ", "kbkrrwwwrrrrrr  ",
     "kbkrrrrrrrrrr   ", "kbkrrrrrrrr     ", "kbk             ", "kbk             ",
     "kbk             ", "kbk             ", "kbk             ", "kbk             ",
     "kbk             ", "kbk             ", "kbk             ", "kkkk            "},
    {"kk              ", "kbk rrrrrrrr    ", "kbkrrrrrrrrrrr  ", "kbkrrrwwwrrrrrr ",
     "kbk rrrrrrrrrr  ", "kbk  rrrrrrr    ", "kbk             ", "kbk             ",
     "kbk             ", "kbk             ", "kbk             ", "kbk             ",
     "kbk             ", "kbk             ", "kbk             ", "kkkk            "}};

// ---------------------------------------------------------------- building blocks (16 by 16)

// A block of earth or stone: its top, its face and the cracks of its shade.
PixelMap block(char top, char face, char shade) {
  // Later tests overwrite earlier ones, so the order decides who wins: the shade on the right and
  // bottom edges cuts through the top band as well. At row 0, columns 0 to 14 are top colour and
  // column 15 is shade.
  PixelMap map;
  for (int r = 0; r < 16; ++r) {
    std::string row(16, face);
    for (int c = 0; c < 16; ++c) {
      if (r < 3) row[size_t(c)] = top;
      if (r == 15 || c == 15) row[size_t(c)] = shade;
      // One joint runs across at row 8. The upright joint sits at column 7 above it and at column
      // 12 below it, staggered like laid bricks, and the upper one starts under the three rows of
      // top colour.
      if ((r == 8 && c < 15) || (c == 7 && r > 2 && r < 8) || (c == 12 && r > 8 && r < 15))
        row[size_t(c)] = shade;
    }
    map.push_back(row);
  }
  return map;
}

// The level timer's eight faces: a bar that empties, green, then yellow, then red.
std::vector<PixelMap> timer_faces() {
  // Face 0 is the full bar and face 7 the nearly empty one, so the frame number rises as the time
  // runs down.
  std::vector<PixelMap> faces;
  for (int face = 0; face < 8; ++face) {
    PixelMap map;
    for (int r = 0; r < 10; ++r) {
      std::string row(40, 'n');
      for (int c = 0; c < 40; ++c) {
        const bool edge = r == 0 || r == 9 || c == 0 || c == 39;
        // The fill lies inside a one-cell margin, which leaves 36 columns. Multiplying before
        // dividing keeps the steps even to within a cell: the faces show 36, 32, 27, 23, 18, 14, 9
        // and 5 columns. The last face is therefore short but not empty.
        const bool left = c > 1 && c < 38 && r > 1 && r < 8 && c - 2 < 36 - face * 36 / 8;
        // Faces 0 to 4 are green, 5 and 6 yellow, and 7 red. Cells that are neither edge nor fill
        // keep the 'n' they started with.
        if (edge) row[size_t(c)] = 'k';
        else if (left) row[size_t(c)] = face < 5 ? 'L' : face < 7 ? 'y' : 'r';
      }
      map.push_back(row);
    }
    faces.push_back(map);
  }
  return faces;
}

// ---------------------------------------------------------------- words

// Big block letters for the screens: each letter 5 by 7 cells.
const std::map<char, std::vector<std::string>> letters = {
    {'A', {" kkk ", "k   k", "k   k", "kkkkk", "k   k", "k   k", "k   k"}},
    {'C', {" kkkk", "k    ", "k    ", "k    ", "k    ", "k    ", " kkkk"}},
    {'D', {"kkkk ", "k   k", "k   k", "k   k", "k   k", "k   k", "kkkk "}},
    {'E', {"kkkkk", "k    ", "k    ", "kkkk ", "k    ", "k    ", "kkkkk"}},
    {'I', {"kkkkk", "  k  ", "  k  ", "  k  ", "  k  ", "  k  ", "kkkkk"}},
    {'K', {"k   k", "k  k ", "k k  ", "kk   ", "k k  ", "k  k ", "k   k"}},
    {'L', {"k    ", "k    ", "k    ", "k    ", "k    ", "k    ", "kkkkk"}},
    {'N', {"k   k", "kk  k", "k k k", "k  kk", "k   k", "k   k", "k   k"}},
    {'O', {" kkk ", "k   k", "k   k", "k   k", "k   k", "k   k", " kkk "}},
    {'R', {"kkkk ", "k   k", "k   k", "kkkk ", "k k  ", "k  k ", "k   k"}},
    {'T', {"kkkkk", "  k  ", "  k  ", "  k  ", "  k  ", "  k  ", "  k  "}},
    {'V', {"k   k", "k   k", "k   k", "k   k", "k   k", " k k ", "  k  "}},
    {'Y', {"k   k", "k   k", " k k ", "  k  ", "  k  ", "  k  ", "  k  "}},
};

// A word in block letters, `size` town pixels a cell, in `fill` with a darker drop.
Image block_word(std::string_view word, int size, Color fill, Color drop) {
  // A letter takes 6 cells, 5 for its strokes and 1 for the gap, and one more cell is added at the
  // end. RAVOK at size 10 gives 5 * 60 + 10 = 310 wide and 80 high, with room at the right and
  // below for the drop.
  const int w = int(word.size()) * 6 * size + size, h = 8 * size;
  Image img(w, h, Color{0, 0, 0, 0});
  // The first pass lays the drop, half a cell right and down, and the second lays the fill over
  // it. In the reverse order the drop would cover part of the letters.
  for (int pass = 0; pass < 2; ++pass)
    for (size_t i = 0; i < word.size(); ++i) {
      auto it = letters.find(word[i]);
      // A character missing from the table is skipped but still takes up its place, because the
      // position comes from its index. lit_word relies on this to hide letters with blanks; a new
      // word needs its letters added to the table or it will show holes.
      if (it == letters.end()) continue;
      for (int r = 0; r < 7; ++r)
        for (int c = 0; c < 5; ++c)
          if (it->second[size_t(r)][size_t(c)] == 'k')
            img.fill_rect(int(i) * 6 * size + c * size + (pass == 0 ? size / 2 : 0),
                          r * size + (pass == 0 ? size / 2 : 0), size, size, pass == 0 ? drop : fill);
    }
  return img;
}

// A word that lights up letter by letter over its frames, then flashes.
engine::SpritePainter lit_word(std::string_view word, int size, Color fill, Color drop, int frames) {
  // A string_view does not own its characters, so the text is copied before the painter captures
  // it.
  const std::string text(word);
  return [=] {
    engine::SpriteFrames out;
    for (int f = 0; f < frames; ++f) {
      // Frame 0 already shows one letter, and the count stops at the length of the word. For
      // RAVOK, frames 0 to 4 build the word and frames 5 to 11 show it whole.
      const size_t shown = std::min(text.size(), size_t(f + 1));
      // Flashing starts once the whole word has had a frame in its own colour, and falls on odd
      // frames. RAVOK with 12 frames flashes at 5, 7, 9 and 11; VICTORY with 10 flashes at 7 and
      // 9.
      const bool flash = f >= int(text.size()) && f % 2;
      // Padding with blanks keeps the frames equally wide, so the word does not shift as it grows.
      std::string part = text.substr(0, shown) + std::string(text.size() - shown, ' ');
      out.frames.push_back(block_word(part, size, flash ? cloud : fill, drop));
    }
    // The origin is the middle of the first frame, which fits the others because they share its
    // size. This needs a frame count of at least 1.
    out.origin_x = out.frames.front().width() / 2;
    out.origin_y = out.frames.front().height() / 2;
    return out;
  };
}

// ---------------------------------------------------------------- backdrops

void stars(Image& img, int width, int height, unsigned seed) {
  // The number of stars follows the width, about one to 12 pixels: an 800-pixel screen gets 66.
  // Height must not be 0, as it is used as a divisor.
  for (int i = 0; i < width / 12; ++i) {
    // A small generator of its own, relying on unsigned arithmetic wrapping round. The same seed,
    // width and height give the same sky at every painting; a different width moves the stars as
    // well as changing their number.
    seed = seed * 1103515245u + 12345u;
    // The shifts discard the low bits, which repeat quickly in this kind of generator, and leave
    // values small enough to stay positive as int. A negative value would give a negative
    // remainder and a place off the picture.
    const int x = int(seed >> 8) % width, y = int(seed >> 18) % height;
    img.fill_rect(x, y, dot, dot, i % 5 ? grey2 : cloud);
  }
}

void hills(Image& img, int width, int base, Color colour, int period) {
  for (int x = 0; x < width; x += dot) {
    // A triangle wave: the rise climbs by one a pixel to half the period, then falls back. With a
    // period of 240 it peaks at 120, and a third of that lifts the ridge 40 pixels, so a base of
    // 260 peaks at y = 220.
    const int phase = x % period, rise = phase < period / 2 ? phase : period - phase;
    const int top = base - rise / 3;
    // Columns run down to 400, the height the scenes are painted to, so ranges drawn later cover
    // the feet of those behind.
    img.fill_rect(x, top, dot, 400 - top, colour);
  }
}

void paint_scene(Image& img, Scene scene, int width) {
  // The switch has no default, so a new Scene without a case would leave the image untouched.
  // Within a case, later fills cover earlier ones and the order is from back to front.
  switch (scene) {
    case Scene::meadow:
      img.fill_rect(0, 0, width, 400, night);
      img.fill_rect(0, 150, width, 250, dusk);
      // The stars are kept to the top 150 pixels, the dark part of the sky, and the hills come
      // after them, far range before near.
      stars(img, width, 150, 7);
      hills(img, width, 260, leaf_dark, 240);
      hills(img, width, 310, night, 180);
      return;
    case Scene::caves:
      img.fill_rect(0, 0, width, 400, ink);
      for (int x = 0; x < width; x += 96) img.fill_rect(x + 20, 80, 6, 300, grey3);
      // The specks are scattered over the full height after the pillars, so some of them fall on
      // the pillars too.
      stars(img, width, 400, 3);
      return;
    case Scene::temple:
      img.fill_rect(0, 0, width, 400, wine);
      for (int x = 0; x < width; x += 128) {
        img.fill_rect(x + 40, 90, 28, 290, red);
        // The cap is drawn over the head of its pillar and is 36 wide against 28, so it juts out 4
        // pixels on either side.
        img.fill_rect(x + 36, 90, 36, 8, orange);
      }
      return;
    case Scene::attract:
    case Scene::title:
      img.fill_rect(0, 0, width, 400, night);
      stars(img, width, 240, 11);
      hills(img, width, 280, wine, 200);
      // Covers the lowest 40 pixels of the hills with a flat dark ground.
      img.fill_rect(0, 360, width, 40, ink);
      return;
    case Scene::logo:
    case Scene::gameover:
      img.fill_rect(0, 0, width, 400, ink);
      return;
    case Scene::victory:
      img.fill_rect(0, 0, width, 400, night);
      stars(img, width, 400, 5);
      img.fill_rect(0, 312, width, 88, leaf_dark);
      return;
  }
}

// The cabinet's bezel: a dark rounded frame around the picture, with a sheen of glass.
engine::SpriteFrames bezel() {
  // The middle stays see-through because border_object draws this picture over the screen from its
  // top left corner. An opaque start would hide the game.
  Image img(800, 400, Color{0, 0, 0, 0});
  // Six one-pixel rectangles, one inside the other: rings 0 to 3 are dark and rings 4 and 5 grey.
  // Ring i starts at (i, i) and is 2 * i shorter each way, so ring 5 is 790 by 390.
  for (int i = 0; i < 6; ++i) {
    const Color c = i < 4 ? ink : grey3;
    img.fill_rect(i, i, 800 - 2 * i, 1, c);
    img.fill_rect(i, 399 - i, 800 - 2 * i, 1, c);
    img.fill_rect(i, i, 1, 400 - 2 * i, c);
    img.fill_rect(799 - i, i, 1, 400 - 2 * i, c);
  }
  img.fill_rect(12, 12, 40, 2, grey2);
  engine::SpriteFrames out;
  out.frames.push_back(std::move(img));
  return out;
}

}  // namespace

engine::BackgroundPainter screen_backdrop(Scene scene) {
  // The width is read from the image at painting time, so the scene fills whatever it is given.
  return [scene](Image& img) { paint_scene(img, scene, img.width()); };
}

engine::BackgroundPainter level_backdrop(Scene scene, int width) {
  // Here the caller fixes the width, which also decides the number and places of the stars.
  return [scene, width](Image& img) { paint_scene(img, scene, width); };
}

void define_pictures(engine::GameDef& def) {
  auto both = [&](const std::string& name, std::vector<PixelMap> frames, int ox, int oy) {
    // The endings "right" and "left" are part of the names obj_player passes to pose. The maps are
    // drawn facing right and the left picture is their mirror image.
    def.sprites.define(name + "right", pixel_picture(frames, ox, oy));
    def.sprites.define(name + "left", pixel_picture(frames, ox, oy, true));
  };
  // The player stands on his feet: the origin at the middle of his soles.
  both("spr_player", {stand}, 12, 32);
  // The standing pose appears twice, so the legs pass through the middle between the strides.
  both("spr_playerwalk", {walk1, stand, walk2, stand}, 12, 32);
  both("spr_playerjump", {jump}, 12, 32);
  def.sprites.define("spr_playerdead", pixel_picture(dying, 12, 32));
  def.sprites.define("spr_playerfrozen", pixel_picture({frozen}, 12, 32));
  // The player's fixed touching shape, which obj_player sets as his mask so that a change of pose
  // does not change what he bumps into. It is 16 by 30 against the picture's 24 by 32, and its
  // origin is again the middle of the bottom edge, so picture and mask share the same ground line.
  def.sprites.define("spr_playermask", [] {
    engine::SpriteFrames out;
    out.frames.emplace_back(16, 30, cloud);
    out.origin_x = 8;
    out.origin_y = 30;
    return out;
  });
  def.sprites.define("spr_life", pixel_picture({life}, 0, 0));
  both("spr_bear", walker('b', 'k'), 16, 32);
  both("spr_goblin", walker('G', 'y'), 16, 32);
  both("spr_ogre", walker('v', 'r'), 16, 32);
  def.sprites.define("spr_skeleton", pixel_picture(skeleton, 16, 32));
  def.sprites.define("spr_bat", pixel_picture(bat, 0, 0));
  def.sprites.define("spr_fireball", pixel_picture(fireball, 0, 0));
  def.sprites.define("spr_spike1", pixel_picture({spike}, 0, 0));
  def.sprites.define("spr_spikefalling", pixel_picture({spike}, 0, 0));
  // A negative origin moves the picture right and down from the instance's position. The gem is 20
  // wide, so 6 + 20 + 6 centres it across a 32-pixel block.
  def.sprites.define("spr_diamond", pixel_picture(diamond, -6, -6));
  def.sprites.define("spr_1up", pixel_picture(one_up, -4, -6));
  // The amulet is 22 high, so an offset of 10 brings its lower edge to 32, level with the bottom
  // of a block.
  def.sprites.define("spr_amulet", pixel_picture(amulet, -4, -10));
  def.sprites.define("spr_goal", pixel_picture(goal, 0, 0));
  def.sprites.define("spr_wall", pixel_picture({block('G', 'b', 'd')}, 0, 0));
  def.sprites.define("spr_walltemp", pixel_picture({block('o', 'y', 'b')}, 0, 0));
  // Blanks throughout, so nothing is seen, yet the picture still measures 32 by 32.
  def.sprites.define("spr_turn", pixel_picture({PixelMap(16, "                ")}, 0, 0));
  const PixelMap plank = {"1111111111111111111111111111111k", "2222222222222222222222222222222k",
                          "kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk", " k                            k "};
  def.sprites.define("spr_lifthoriz", pixel_picture({plank}, 0, 0));
  def.sprites.define("spr_liftvert", pixel_picture({plank}, 0, 0));
  def.sprites.define("spr_timer", pixel_picture(timer_faces(), 0, 0));
  def.sprites.define("spr_cloud", pixel_picture({{"   wwww     ", " wwwwwwwww  ", "wwwwwwwwwwww",
                                                  " 1111111111 "}}, 0, 0));
  def.sprites.define("spr_ancientlandtext", lit_word("RAVOK", 10, orange, red, 12));
  def.sprites.define("spr_victorytext", lit_word("VICTORY", 8, sun, orange, 10));
  def.sprites.define("spr_border", bezel);
  def.sprites.define("spr_status", [] {
    Image band(800, 40, ink);
    band.fill_rect(0, 38, 800, 2, dusk);
    engine::SpriteFrames out;
    out.frames.push_back(std::move(band));
    // Places the band 16 pixels above the position it is drawn at.
    out.origin_y = 16;
    return out;
  });
}

void define_sounds(engine::GameDef& def) {
  using engine::Tone;
  using engine::Wave;
  // The tones are copied into the closure, since the argument lists are gone by the time it runs.
  // Short effects take the default of 4 copies; the longer pieces pass 1.
  auto sound = [&](const char* name, std::vector<Tone> tones, int copies = 4) {
    def.sounds.define(name, [tones, copies] { return engine::SoundSpec{tones, 0.4, copies}; });
  };
  sound("sound_jump", {{.wave = Wave::square, .freq = 330, .freq_end = 880, .sustain = 0.06, .duty = 0.25}});
  sound("sound_bonus2", {{.wave = Wave::square, .freq = 988, .sustain = 0.04},
                         {.wave = Wave::square, .start = 0.05, .freq = 1319, .sustain = 0.08}});
  // The notes start 0.06 apart and are held for 0.05, so the rising C major chord is heard as
  // separate notes. Tone fields left out keep their defaults, and those named must follow the
  // order in which Tone declares them.
  sound("sound_bonus", {{.wave = Wave::square, .freq = 523, .sustain = 0.05},
                        {.wave = Wave::square, .start = 0.06, .freq = 659, .sustain = 0.05},
                        {.wave = Wave::square, .start = 0.12, .freq = 784, .sustain = 0.05},
                        {.wave = Wave::square, .start = 0.18, .freq = 1047, .sustain = 0.1}});
  sound("sound_fall", {{.wave = Wave::triangle, .freq = 1200, .freq_end = 300, .sustain = 0.25}});
  sound("sound_destroy", {{.wave = Wave::noise, .freq = 800, .sustain = 0.12, .decay = 0.1, .volume = 0.6}});
  sound("sound_playerdead", {{.wave = Wave::square, .freq = 440, .freq_end = 110, .sustain = 0.5,
                              .duty = 0.5, .vibrato_rate = 12, .vibrato_depth = 0.05}}, 1);
  sound("sound_logo", {{.wave = Wave::triangle, .freq = 392, .sustain = 0.15},
                       {.wave = Wave::triangle, .start = 0.18, .freq = 523, .sustain = 0.15},
                       {.wave = Wave::triangle, .start = 0.36, .freq = 784, .sustain = 0.4}}, 1);
  // The hero's theme: a little fanfare in A minor.
  std::vector<Tone> theme;
  // The loop below counts to 12 by hand, so it must change with the number of notes. They start
  // 0.18 apart, which puts the last at 11 * 0.18 = 1.98.
  const double notes[] = {220, 262, 330, 440, 392, 330, 349, 294, 330, 262, 247, 220};
  for (int i = 0; i < 12; ++i)
    theme.push_back({.wave = Wave::square, .start = i * 0.18, .freq = notes[i], .sustain = 0.14,
                     .duty = 0.25});
  sound("sound_Gorvanth", theme, 1);
  std::vector<Tone> victory;
  // Six notes, matched by the loop's limit, start 0.14 apart, with the last at 0.7. They climb to
  // 1047, dip to 784 and return to the top.
  const double rising[] = {523, 659, 784, 1047, 784, 1047};
  for (int i = 0; i < 6; ++i)
    victory.push_back({.wave = Wave::square, .start = i * 0.14, .freq = rising[i], .sustain = 0.1,
                       .duty = 0.25});
  sound("sound_victory", victory, 1);
}

}  // namespace coinville::platformer_art

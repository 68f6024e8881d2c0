// The river seen from above: water in bands of turquoise and dusk, logs with bark and a
// cut end, the ripples, the splash drops and the grassy bank the hero walks down.
#include <cmath>

#include "core/art/palette.h"
#include "core/frame_art.h"
#include "districts/home/street_paint.h"
#include "districts/home/log_river/art.h"

namespace coinville::river_art {

namespace {

using namespace palette;
using engine::Image;
using engine::SpriteFrames;
namespace material = palette::material;

// A fixed sequence, so that the river is painted the same on every run.
using home_art::Dice;

// ---------------------------------------------------------------- the water

constexpr int river_width = 800, river_height = 400;

}  // namespace

// Broad bands of deeper water every 100 px (one row of the course), with light streaks of
// the current drawn across them.
void paint_river(Image& img) {
  img.fill_rect(0, 0, river_width, river_height, sky);
  for (int y = 0; y < river_height; ++y) {
    const int band = y % 100;
    if (band >= 58 && band < 86)
      for (int x = 0; x < river_width; ++x) img.put(x, y, band < 62 || band >= 82 ? ((x + y) % 2 ? sky : dusk) : dusk);
  }
  Dice dice(7);
  for (int streak = 0; streak < 260; ++streak) {
    const int x = dice.below(river_width), y = dice.below(river_height);
    const int length = 6 + dice.below(14);
    const bool deep = y % 100 >= 58 && y % 100 < 86;
    img.fill_rect(x, y, length, 1, deep ? sky : sky_light);
    if (!deep && dice.below(3) == 0) img.fill_rect(x + length / 3, y + 1, length / 2, 1, cloud);
  }
}

namespace {

// ---------------------------------------------------------------- logs

constexpr int log_frames = 4;
const Shades bark = material::brown;
const Shades cut_wood{sun, sun, orange};

struct log_size {
  int length, thickness;
};
constexpr log_size big_log{288, 26}, medium_log{208, 24}, small_log{128, 22};

// A log lying across the river, its middle on the origin: bark with grooves and knots, the
// cut end to the right showing its rings, a stub of a branch on the longer ones, and the
// water lapping along its lower side, moving on from frame to frame.
void paint_log(art::Sketch& k, log_size size, int frame) {
  const double half = size.length / 2.0, r = size.thickness / 2.0;
  k.capsule({-half + r, 0}, {half - r, 0}, r, bark);
  Dice dice(uint32_t(size.length));
  for (int groove = 0; groove < size.length / 9; ++groove) {
    const double gx = -half + r + dice.below(int(size.length - 2 * r - 12));
    const double gy = -r + 4 + dice.below(int(2 * r - 8));
    k.dots(gx, gy, gx + 5 + dice.below(8), gy + 1, wood_dark);
  }
  for (int knot = 0; knot < size.length / 70; ++knot) {
    const double kx = -half + 2 * r + dice.below(int(size.length - 5 * r));
    k.dots(kx, -2, kx + 3, 1, wood_dark);
    k.dot(kx + 1, -2, orange);
  }
  if (size.length > small_log.length) {  // a branch stub, up and to the left
    k.layer();
    k.capsule({-half / 3, -r + 3}, {-half / 3 - 6, -r - 2}, 2.5, bark);
    k.ellipse(-half / 3 - 8, -r - 4, 3, 2, material::leaves);
  }
  k.layer();
  k.ellipse(half - r * 0.55, 0, r * 0.5, r - 1.5, cut_wood);
  k.dots(half - r * 0.55, -r / 3, half - r * 0.55 + 1, r / 3, wood);
  k.dots(half - r * 0.55 - 1, 0, half - r * 0.55 + 2, 1, wood);
  k.layer({.outline = false, .shade = false});
  for (double wx = -half + r + 3 * (frame % log_frames); wx < half - r; wx += 12)
    k.dots(wx, r + 1, wx + 4, r + 2, frame % 2 ? sky_light : cloud);
}

engine::SpritePainter log_picture(log_size size) {
  return [size] {
    const int w = size.length + 8, h = size.thickness + 16;
    return sketched_frames(log_frames, w, h, w / 2, h / 2,
                           [size](art::Sketch& k, int f) { paint_log(k, size, f); });
  };
}

// ---------------------------------------------------------------- ripples

constexpr int ripple_frames = 11;  // frame 10 is the resting ripple
constexpr int ripple_w = 40, ripple_h = 12;

// A ring spreading over the water and fading: bright first, then turquoise, then broken;
// at rest a short light dash.
Image ripple_frame(int frame) {
  Image img(ripple_w, ripple_h);
  const int cx = ripple_w / 2, cy = ripple_h / 2;
  if (frame == ripple_frames - 1) {
    img.fill_rect(cx - 3, cy, 6, 1, sky_light);
    return img;
  }
  const double rx = 3 + 1.6 * frame, ry = 1 + 0.45 * frame;
  const engine::Color c = frame < 3 ? cloud : sky_light;
  for (int step = 0; step < 64; ++step) {
    if (frame >= 7 && step % 4 >= 2) continue;  // a fading ring breaks up
    const double a = step * 6.283185307179586 / 64;
    img.put(cx + int(std::lround(rx * std::cos(a))), cy + int(std::lround(ry * std::sin(a))), c);
  }
  return img;
}

SpriteFrames ripple_picture() {
  SpriteFrames out;
  for (int f = 0; f < ripple_frames; ++f) out.frames.push_back(ripple_frame(f));
  out.origin_x = ripple_w / 2;
  out.origin_y = ripple_h / 2;
  return out;
}

// ---------------------------------------------------------------- splash drops

const art::LayerStyle water_style{.outline_color = dusk};
const Shades drop_water{cloud, sky_light, sky};

// A drop rising (frame 0, its point up) or falling (frame 1, its point down), leaning to the
// side it flies to.
engine::SpritePainter drop_picture(double lean) {
  return [lean] {
    return sketched_frames(2, 14, 16, 7, 8, [lean](art::Sketch& k, int f) {
      k.layer(water_style);
      const double way = f == 0 ? -1 : 1;  // where the point is: up while rising
      k.ellipse(0, -way * 1.5, 3.5, 3.5, drop_water);
      k.polygon({{-3.2, -way * 1.5}, {3.2, -way * 1.5}, {lean * way, way * 6}}, drop_water);
    });
  };
}

// ---------------------------------------------------------------- the bank

constexpr int bank_w = 800, bank_h = 170;
constexpr int path_left = 378, path_right = 422;

// The bank seen from above, the top 170 px of the room at the start: grass with tufts and
// flowers, a trodden path down the middle, a sandy edge with pebbles and the wet line and
// shade where it meets the water.
Image bank_picture_image() {
  Image img(bank_w, bank_h);
  Dice dice(11);
  for (int x = 0; x < bank_w; ++x) {
    const int edge = 148 + int(std::lround(5 * std::sin(x / 37.0) + 3 * std::sin(x / 11.0 + 1)));
    img.fill_rect(x, 0, 1, edge - 12, leaf);
    img.fill_rect(x, edge - 12, 1, 2, leaf_dark);
    img.fill_rect(x, edge - 10, 1, 10, sun);
    img.fill_rect(x, edge, 1, 2, wood);
    for (int y = edge + 2; y < std::min(bank_h, edge + 6); ++y)
      if ((x + y) % 2 == 0) img.put(x, y, dusk);
  }
  for (int tuft = 0; tuft < 420; ++tuft) {
    const int x = dice.below(bank_w), y = dice.below(128);
    if (x > path_left - 4 && x < path_right + 4) continue;
    img.fill_rect(x, y, 1, 2, leaf_light);
    img.put(x + 1, y + 1, leaf_light);
    img.put(x, y + 2, leaf_dark);
  }
  for (int flower = 0; flower < 30; ++flower) {
    const int x = dice.below(bank_w), y = 8 + dice.below(112);
    if (x > path_left - 8 && x < path_right + 8) continue;
    const engine::Color petal = flower % 3 ? cloud : sun;
    img.put(x - 1, y, petal), img.put(x + 1, y, petal), img.put(x, y - 1, petal), img.put(x, y + 1, petal);
    img.put(x, y, flower % 2 ? orange : red);
  }
  for (int y = 0; y < bank_h - 28; ++y) {  // the path, its edges a little ragged
    const int wobble = dice.below(3) - 1;
    img.fill_rect(path_left + wobble, y, path_right - path_left - 2 * wobble, 1, sun);
    img.put(path_left + wobble, y, wood);
    img.put(path_right - wobble - 1, y, wood);
  }
  for (int pebble = 0; pebble < 60; ++pebble) {
    const int x = dice.below(bank_w), y = 136 + dice.below(12);
    img.fill_rect(x, y, 2, 1, grey1);
    img.put(x + 1, y + 1, grey2);
  }
  return img;
}

SpriteFrames bank_picture() {
  SpriteFrames out;
  out.frames.push_back(bank_picture_image());
  out.origin_x = bank_w / 2;
  out.origin_y = bank_h / 2;
  return out;
}

}  // namespace

void define_course_art(engine::GameDef& def) {
  def.sprites.define("logbig_sprite", log_picture(big_log));
  def.sprites.define("logmedium_sprite", log_picture(medium_log));
  def.sprites.define("logsmall_sprite", log_picture(small_log));
  def.sprites.define("logwater_sprite", ripple_picture);
  def.sprites.define("dropright_sprite", drop_picture(2));
  def.sprites.define("dropleft_sprite", drop_picture(-2));
  def.sprites.define("dropmiddle_sprite", drop_picture(0));
  def.sprites.define("loggrass_sprite", bank_picture);
}

}  // namespace coinville::river_art

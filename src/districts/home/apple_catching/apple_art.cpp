// The pictures and sounds of the apple catch, and the tree.
#include "districts/home/apple_catching/apple_art.h"

#include <cstdint>
#include <vector>

#include "core/art/amy.h"
#include "core/art/figure.h"
#include "core/art/hero.h"
#include "core/frame_art.h"

namespace coinville {

using engine::SoundSpec;
using engine::Tone;
using engine::Wave;

namespace {

namespace material = palette::material;
using art::amy;
using art::Facing;
using art::FigureLook;
using art::Pose;
using art::Sketch;

// A wicker basket held before the carrier's waist, its rim just under his hands: drawn in
// the carrier's own frame, so the two stand at one point.
engine::SpriteFrames basket_picture() {
  Sketch k(art::figure_width, art::figure_height, art::figure_origin_x, art::figure_origin_y);
  const palette::Shades wicker = material::brown;
  k.layer();
  k.polygon({{-15, -1}, {15, -1}, {11, 13}, {-11, 13}}, wicker);
  k.layer({.shade = false});
  k.rect(-16, -2, 16, 1, material::yellow_cloth);  // the rim
  for (double y = 3; y < 12; y += 3)
    for (double x = -12 + (int(y) % 2) * 2; x < 12; x += 4) k.dot(x, y, palette::wood_dark);
  return one_frame(k.render(), art::figure_origin_x, art::figure_origin_y);
}

// A ripe red-orange apple with a stem and a leaf, bright against the brick behind it; frame 1 is its blink, a flash of light before it drops.
engine::SpriteFrames apple_picture() {
  engine::SpriteFrames out;
  for (int f = 0; f < 2; ++f) {
    Sketch k(16, 16, 8, 8);
    const palette::Shades skin = f == 0 ? material::orange_cloth : material::yellow_cloth;
    k.layer();
    k.ellipse(-1.5, 1, 4, 4.5, skin);
    k.ellipse(1.5, 1, 4, 4.5, skin);
    k.dot(-2, -1, palette::cloud);
    k.layer();
    k.rect(-0.5, -6, 0.5, -2.5, material::dark_brown);
    k.ellipse(2.5, -5, 2, 1, material::leaves);
    out.frames.push_back(k.render());
  }
  out.origin_x = out.origin_y = 8;
  return out;
}

// ---------------------------------------------------------------- sounds

// A twinkle as an apple lights up: two high notes close together.
SoundSpec blink_sound() {
  return {.tones = {{.wave = Wave::triangle, .freq = 1568, .attack = 0.002, .sustain = 0.03,
                     .decay = 0.04},
                    {.wave = Wave::triangle, .start = 0.05, .freq = 2093, .attack = 0.002,
                     .sustain = 0.03, .decay = 0.08}},
          .volume = 0.35};
}

// A soft whistle sliding down as something drops.
SoundSpec fall_sound() {
  return {.tones = {{.wave = Wave::triangle, .freq = 1100, .freq_end = 420, .attack = 0.01,
                     .sustain = 0.28, .decay = 0.08, .vibrato_rate = 9, .vibrato_depth = 0.01}},
          .volume = 0.25};
}

// Something caught: a quick bright run up a major chord.
SoundSpec collect_sound() {
  auto note = [](double start, double freq, double sustain) {
    return Tone{.wave = Wave::square, .start = start, .freq = freq, .attack = 0.002,
                .sustain = sustain, .decay = 0.05, .duty = 0.125};
  };
  return {.tones = {note(0, 659, 0.035), note(0.04, 831, 0.035), note(0.08, 988, 0.08),
                    {.wave = Wave::triangle, .start = 0.08, .freq = 494, .attack = 0.002,
                     .sustain = 0.08, .decay = 0.06, .volume = 0.5}},
          .volume = 0.21};
}

// ---------------------------------------------------------------- the tree

struct Clump {
  double x, y, rx, ry;
};

// The crown's outline: the apples hang well inside it.
constexpr double crown_x = 405, crown_y = 94, crown_rx = 262, crown_ry = 70;

// Leaf clumps over the crown on a staggered grid, nudged by a fixed sequence so the edge is
// irregular; `shrink` keeps a layer within a smaller part of the crown.
std::vector<Clump> crown_clumps(double spacing, double radius, double shrink, uint32_t seed) {
  std::vector<Clump> out;
  auto next = [&seed](int n) {
    seed = seed * 1664525u + 1013904223u;
    return int((seed >> 8) % uint32_t(n));
  };
  for (double y = crown_y - crown_ry; y <= crown_y + crown_ry; y += spacing * 0.7)
    for (double x = crown_x - crown_rx + (int(y / (spacing * 0.7)) % 2) * spacing / 2;
         x <= crown_x + crown_rx; x += spacing) {
      const double dx = (x - crown_x) / (crown_rx * shrink), dy = (y - crown_y) / (crown_ry * shrink);
      if (dx * dx + dy * dy > 1) continue;
      const double r = radius + next(7) - 3;
      out.push_back({x + next(9) - 4, y + next(7) - 3, r, r * 0.8});
    }
  return out;
}

// Small leaves drawn into a clump: lit ones towards its upper left, shaded ones towards its
// lower right, so the crown reads as foliage rather than as flat shapes.
void leaf_marks(Sketch& k, const Clump& c, bool dim) {
  const engine::Color lit = dim ? palette::leaf : palette::leaf_light;
  for (double y = c.y - c.ry + 4; y < c.y + c.ry - 3; y += 5)
    for (double x = c.x - c.rx + 4 + (int(y) / 5 % 2) * 3; x < c.x + c.rx - 4; x += 7) {
      const double dx = (x - c.x) / c.rx, dy = (y - c.y) / c.ry;
      if (dx * dx + dy * dy > 0.7) continue;
      const bool towards_light = dx + dy < -0.3, away = dx + dy > 0.35;
      if (!towards_light && !away) continue;
      const engine::Color mark = towards_light ? lit : palette::leaf_dark;
      k.dots(x, y, x + 2, y + 1, mark);
      k.dot(x + (towards_light ? -1 : 2), y + 1, mark);
    }
}

// One layer of clumps, each catching the light on its top and shaded on its lower right.
void clump_layer(Sketch& k, const std::vector<Clump>& clumps, bool dim) {
  k.layer({.outline = false, .shadow_width = 3, .dim = dim});
  for (const Clump& c : clumps) k.ellipse(c.x, c.y, c.rx, c.ry, material::leaves);
  for (const Clump& c : clumps) leaf_marks(k, c, dim);
}

}  // namespace

void paint_apple_tree(engine::Image& background) {
  // Painted in a picture the size of the tree, in room positions, and laid over the street.
  constexpr int left = 120, top = 10, right = 690, bottom = 300;
  Sketch k(right - left, bottom - top, -left, -top);
  k.layer({.outline = false, .shadow_width = 3});
  k.polygon({{386, 296}, {414, 296}, {408, 240}, {407, 140}, {393, 140}, {392, 240}}, material::dark_brown);
  k.capsule({398, 170}, {300, 110}, 6, material::dark_brown);
  k.capsule({402, 165}, {520, 108}, 6, material::dark_brown);
  k.capsule({400, 150}, {405, 70}, 7, material::dark_brown);
  clump_layer(k, crown_clumps(34, 26, 1.0, 7), true);
  clump_layer(k, crown_clumps(38, 22, 0.92, 11), false);
  clump_layer(k, crown_clumps(46, 17, 0.8, 23), false);
  background.blit(k.render(), left, top);
}

void define_apple_art(engine::GameDef& def) {
  def.sprites.define("womancatchwalkleft_sprite", art::figure_painter(amy, Pose::walk, Facing::left));
  def.sprites.define("womancatchstandleft_sprite", art::figure_painter(amy, Pose::stand, Facing::left));
  def.sprites.define("womancatchwalkright_sprite", art::figure_painter(amy, Pose::walk, Facing::right));
  def.sprites.define("womancatchstandright_sprite", art::figure_painter(amy, Pose::stand, Facing::right));
  def.sprites.define("basketwalk_sprite", art::figure_painter(art::hero_look(), Pose::carry_basket, Facing::down));
  def.sprites.define("basket_sprite", basket_picture);
  def.sprites.define("apple_sprite", apple_picture);
  def.sounds.define("blink_sound", blink_sound);
  def.sounds.define("fall_sound", fall_sound);
  def.sounds.define("collect_sound", collect_sound);
}

}  // namespace coinville

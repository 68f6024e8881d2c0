// The coins' kinds, the spinning gold coin and the coin sounds.
#include <cmath>
#include <numbers>

#include "core/coins.h"
#include "core/art/palette.h"
#include "core/pixel_art.h"

namespace coinville {

using engine::SoundSpec;
using engine::Wave;

namespace {

constexpr int coin_frames = 8;  // half a turn: both faces look alike
constexpr int coin_size = 16;

// A gold coin turned by frame * 180 / coin_frames degrees from facing the viewer.
engine::Image coin_frame(int frame) {
  engine::Image img(coin_size, coin_size);
  const double centre = coin_size / 2.0, radius = 6.5;
  const double face = std::fabs(std::cos(frame * std::numbers::pi / coin_frames)) * radius;
  if (face < 1.5) {
    img.fill_rect(int(centre) - 1, 2, 2, coin_size - 4, palette::orange);  // seen edge on
  } else {
    fill_ellipse(img, centre, centre, face, radius, palette::sun);
    shade_edge(img, palette::orange, 1, 1);
    if (face > 3) img.fill_rect(int(centre), 5, 1, coin_size - 10, palette::orange);
  }
  outline(img, palette::ink);
  return img;
}

engine::SpriteFrames coin_picture() {
  engine::SpriteFrames out;
  for (int f = 0; f < coin_frames; ++f) out.frames.push_back(coin_frame(f));
  out.origin_x = out.origin_y = coin_size / 2;
  return out;
}

// Bright and rising: two quick notes up a fourth.
SoundSpec coin_sound() {
  return {.tones = {{.wave = Wave::square, .freq = 988, .attack = 0.002, .sustain = 0.05,
                     .decay = 0.01, .duty = 0.25},
                    {.wave = Wave::square, .start = 0.06, .freq = 1319, .attack = 0.002,
                     .sustain = 0.09, .decay = 0.12, .duty = 0.25}},
          .volume = 0.4};
}

// A light tick each time a coin bounces.
SoundSpec coinbounce_sound() {
  return {.tones = {{.wave = Wave::triangle, .freq = 1760, .freq_end = 1100, .attack = 0.001,
                     .sustain = 0.01, .decay = 0.03}},
          .volume = 0.3};
}

}  // namespace

void define_coins(engine::GameDef& def) {
  def.kinds.add_group<coin_base>();
  def.kinds.add<coin_object>();
  def.kinds.add<coinwell_object>();
  def.kinds.add<coinbarrel_object>();
  def.kinds.add<coinsprint_object>();
  def.kinds.add<coinfountain_object>();
  def.kinds.add<cointhrow_object>();
  def.kinds.add<coinseagull_object>();
  def.kinds.add<coindojo_object>();
  def.kinds.add<coinlantern_object>();
  def.kinds.add<coinmagicleft_object>();
  def.kinds.add<coinmagicright_object>();
  def.sprites.define("coin_sprite", coin_picture);
  def.sounds.define("coin_sound", coin_sound);
  def.sounds.define("coinbounce_sound", coinbounce_sound);
}

}  // namespace coinville

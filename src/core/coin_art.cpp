// The coins' kinds, the spinning gold coin and the coin sounds.
#include <cmath>
#include <numbers>

#include "core/coins.h"
#include "core/art/palette.h"
#include "core/frame_art.h"

namespace coinville {

using engine::SoundSpec;
using engine::Wave;

namespace {

constexpr int coin_frames = 8;  // half a turn: both faces look alike
constexpr int coin_size = 16;

// A gold coin turned by frame * 180 / coin_frames degrees from facing the viewer.
void paint_coin(art::Sketch& k, int frame) {
  constexpr double radius = 6.5;
  const double face = std::fabs(std::cos(frame * std::numbers::pi / coin_frames)) * radius;
  if (face < 1.5) {
    k.rect(-1, -radius, 1, radius, palette::material::orange_cloth);  // seen edge on
    return;
  }
  k.ellipse(0, 0, face, radius, palette::material::yellow_cloth);
  if (face > 3) k.dots(0, -3, 1, 3, palette::orange);  // the stamp
}

engine::SpriteFrames coin_picture() {
  return sketched_frames(coin_frames, coin_size, coin_size, coin_size / 2, coin_size / 2,
                         paint_coin);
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

// The castle defence's sounds: a cabinet's square-wave voice for the knight, noise for blows
// and crashes, and a dark buzz for the swordsman's magic.
#include "arcade/castle_defence/castle_defence.h"
#include "arcade/shared/arcade_game.h"
#include "core/shared_sounds.h"

namespace coinville {

using engine::SoundSpec;
using engine::Tone;
using engine::Wave;

namespace {

// A quick square blip sliding from one pitch to another.
SoundSpec blip(double from, double to, double length, double volume = 0.3) {
  return {.tones = {{.wave = Wave::square, .freq = from, .freq_end = to, .attack = 0.003,
                     .sustain = length, .decay = 0.04, .duty = 0.25}},
          .volume = volume};
}

SoundSpec knight_fire() {
  return {.tones = {{.wave = Wave::noise, .freq = 1800, .freq_end = 900, .attack = 0.02,
                     .sustain = 1.2, .decay = 0.2, .vibrato_rate = 12, .vibrato_depth = 0.2}},
          .volume = 0.16, .max_copies = 3};
}

SoundSpec skull() {
  return {.tones = {{.wave = Wave::triangle, .freq = 220, .freq_end = 110, .attack = 0.02,
                     .sustain = 0.3, .decay = 0.15, .vibrato_rate = 8, .vibrato_depth = 0.1},
                    {.wave = Wave::square, .freq = 233, .freq_end = 117, .attack = 0.02,
                     .sustain = 0.3, .decay = 0.15, .volume = 0.4, .duty = 0.2}},
          .volume = 0.3, .max_copies = 3};
}

}  // namespace

void define_castle_defence_sounds(engine::GameDef& def) {
  auto& s = def.sounds;
  s.define("knightdrop_sound", [] { return blip(700, 260, 0.08); });
  s.define("knightdefend_sound", [] { return blip(1200, 1000, 0.05, 0.25); });
  s.define("knightslash_sound", [] { return noise_burst(9000, 3000, 1400, 500, 0.06, 0.25); });
  s.define("knightfire_sound", knight_fire);
  s.define("wallhit_sound", [] { return noise_burst(1500, 400, 160, 90, 0.08, 0.35); });
  s.define("skull_sound", skull);
}

}  // namespace coinville

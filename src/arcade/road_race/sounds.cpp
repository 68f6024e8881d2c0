// The road race's sounds: a cabinet's buzzy engine and chirping tyres.
#include "arcade/road_race/control.h"
#include "arcade/road_race/road_race.h"
#include "arcade/shared/arcade_game.h"

namespace coinville {

using engine::SoundSpec;
using engine::Tone;
using engine::Wave;

namespace {

// The engine: a low square-wave drone with a quick throb, looped while a car drives.
SoundSpec engine_drone() {
  return {.tones = {{.wave = Wave::square, .freq = 82, .attack = 0.01, .sustain = 0.5, .decay = 0.01,
                     .volume = 0.7, .duty = 0.3, .vibrato_rate = 28, .vibrato_depth = 0.06},
                    {.wave = Wave::saw, .freq = 41, .attack = 0.01, .sustain = 0.5, .decay = 0.01,
                     .volume = 0.4}},
          .volume = 0.12, .max_copies = 1};
}

// Tyres skidding on ice: a wavering squeal sliding down.
SoundSpec slip_sound() {
  return {.tones = {{.wave = Wave::square, .freq = 1500, .freq_end = 900, .attack = 0.01,
                     .sustain = 0.5, .decay = 0.25, .duty = 0.2, .vibrato_rate = 18,
                     .vibrato_depth = 0.08}},
          .volume = 0.2, .max_copies = 1};
}

// Off the ramp: a rising whoosh.
SoundSpec jump_sound() {
  return {.tones = {{.wave = Wave::triangle, .freq = 220, .freq_end = 880, .attack = 0.01,
                     .sustain = 0.3, .decay = 0.2},
                    {.wave = Wave::noise, .freq = 2000, .freq_end = 4000, .attack = 0.05,
                     .sustain = 0.2, .decay = 0.2, .volume = 0.3}},
          .volume = 0.3, .max_copies = 1};
}

// The start lights: two low beeps, then a high one for the go.
SoundSpec light_beep(double freq, double length) {
  return {.tones = {{.wave = Wave::square, .freq = freq, .attack = 0.005, .sustain = length,
                     .decay = 0.05, .duty = 0.5}},
          .volume = 0.3, .max_copies = 1};
}

}  // namespace

void define_road_race_sounds(engine::GameDef& def) {
  def.sounds.define(engine_sound, engine_drone);
  def.sounds.define("carslip_sound", slip_sound);
  def.sounds.define("carjump_sound", jump_sound);
  def.sounds.define("trafficlight1_sound", [] { return light_beep(440, 0.25); });
  def.sounds.define("trafficlight2_sound", [] { return light_beep(880, 0.6); });
}

}  // namespace coinville

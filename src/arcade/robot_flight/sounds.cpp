// The robot flight's sounds: a cabinet's square-wave voice, and its looping tune.
#include <vector>

#include "arcade/robot_flight/control.h"
#include "arcade/robot_flight/robot_flight.h"
#include "arcade/shared/arcade_game.h"

namespace coinville {

using engine::SoundSpec;
using engine::Tone;
using engine::Wave;

namespace {

// A mosquito's whine, wavering, for as long as it chases.
SoundSpec mosquito_sound() {
  return {.tones = {{.wave = Wave::saw, .freq = 620, .attack = 0.05, .sustain = 2.2, .decay = 0.3,
                     .vibrato_rate = 22, .vibrato_depth = 0.04}},
          .volume = 0.12, .max_copies = 3};
}

// The mosquito struck down: its whine dropping away.
SoundSpec mosquitofall_sound() {
  return {.tones = {{.wave = Wave::saw, .freq = 700, .freq_end = 120, .attack = 0.005,
                     .sustain = 0.35, .decay = 0.1}},
          .volume = 0.2};
}

// The dragon's breath: a roar of noise over a falling growl.
SoundSpec dragonfire_sound() {
  return {.tones = {{.wave = Wave::noise, .freq = 3000, .freq_end = 500, .attack = 0.01,
                     .sustain = 0.18, .decay = 0.15, .volume = 0.8},
                    {.wave = Wave::square, .freq = 160, .freq_end = 70, .attack = 0.01,
                     .sustain = 0.15, .decay = 0.12, .volume = 0.5, .duty = 0.3}},
          .volume = 0.35};
}

// The play room's tune: a driving bass of eighths under a square-wave lead, four bars in A
// minor that come round again.
SoundSpec robot_tune() {
  constexpr double eighth = 60.0 / 150 / 2;
  // Bass roots per bar (Hz) and the lead's eight eighths per bar (0 rests).
  constexpr double bass[4] = {110, 87.31, 130.81, 98};
  constexpr double lead[4][8] = {
      {440, 0, 523.25, 440, 659.25, 0, 587.33, 523.25},
      {349.23, 0, 440, 349.23, 523.25, 0, 493.88, 440},
      {523.25, 0, 659.25, 523.25, 783.99, 0, 659.25, 587.33},
      {493.88, 0, 587.33, 493.88, 392, 440, 493.88, 0},
  };
  SoundSpec tune{.volume = 0.22, .max_copies = 1};
  for (int bar = 0; bar < 4; ++bar)
    for (int n = 0; n < 8; ++n) {
      const double start = (bar * 8 + n) * eighth;
      const double root = bass[bar] * (n % 2 == 0 ? 1 : 2);
      tune.tones.push_back({.wave = Wave::triangle, .start = start, .freq = root, .attack = 0.004,
                            .sustain = eighth * 0.6, .decay = eighth * 0.3});
      if (lead[bar][n] > 0)
        tune.tones.push_back({.wave = Wave::square, .start = start, .freq = lead[bar][n],
                              .attack = 0.004, .sustain = eighth * 0.55, .decay = eighth * 0.35,
                              .volume = 0.45, .duty = 0.25});
    }
  return tune;
}

}  // namespace

void define_robot_flight_sounds(engine::GameDef& def) {
  def.sounds.define("mosquito_sound", mosquito_sound);
  def.sounds.define("mosquitofall_sound", mosquitofall_sound);
  def.sounds.define(robot_music, robot_tune);
  def.sounds.define("dragonfire_sound", dragonfire_sound);
}

}  // namespace coinville

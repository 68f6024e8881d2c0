// The alien maze chase's sounds: bleeps and zaps of a cabinet's voice, and its five tunes
// (the story's, one per world, the bosses').
#include <initializer_list>
#include <vector>

#include "arcade/alien_maze/alien_maze.h"
#include "arcade/alien_maze/maze.h"
#include "arcade/shared/arcade_game.h"

namespace coinville {

using engine::SoundSpec;
using engine::Tone;
using engine::Wave;

namespace {

SoundSpec blip(Wave wave, double from, double to, double length, double volume = 0.3) {
  return {.tones = {{.wave = wave, .freq = from, .freq_end = to, .attack = 0.003,
                     .sustain = length, .decay = length / 2}},
          .volume = volume};
}

// A short tick of the alien's feet; the bite of a dot.
SoundSpec step() { return blip(Wave::triangle, 220, 180, 0.025, 0.2); }
SoundSpec collect() {
  return {.tones = {{.wave = Wave::square, .freq = 988, .attack = 0.002, .sustain = 0.03,
                     .decay = 0.02, .duty = 0.25},
                    {.wave = Wave::square, .start = 0.035, .freq = 1319, .attack = 0.002,
                     .sustain = 0.03, .decay = 0.03, .duty = 0.25}},
          .volume = 0.18, .max_copies = 2};
}

SoundSpec laser() {
  std::vector<Tone> zaps;
  for (int i = 0; i < 3; ++i)
    zaps.push_back({.wave = Wave::square, .start = i * 0.06, .freq = 1800, .freq_end = 300,
                    .attack = 0.002, .sustain = 0.05, .decay = 0.02, .duty = 0.3});
  return {.tones = zaps, .volume = 0.28};
}

SoundSpec whoosh(double from, double to, double length) {
  return {.tones = {{.wave = Wave::noise, .freq = from, .freq_end = to, .attack = 0.05,
                     .sustain = length, .decay = 0.2}},
          .volume = 0.25};
}

// The split: a wobbling rise, twice.
SoundSpec clone() {
  return {.tones = {{.wave = Wave::sine, .freq = 300, .freq_end = 900, .attack = 0.01,
                     .sustain = 0.2, .decay = 0.05, .vibrato_rate = 18, .vibrato_depth = 0.08},
                    {.wave = Wave::sine, .start = 0.18, .freq = 320, .freq_end = 1000,
                     .attack = 0.01, .sustain = 0.2, .decay = 0.1, .vibrato_rate = 18,
                     .vibrato_depth = 0.08}},
          .volume = 0.3};
}

// The saucer's hum while it comes down, and its rising whine as it goes.
SoundSpec ufo(double from, double to) {
  return {.tones = {{.wave = Wave::sine, .freq = from, .freq_end = to, .attack = 0.1,
                     .sustain = 1.6, .decay = 0.4, .vibrato_rate = 7, .vibrato_depth = 0.05}},
          .volume = 0.3, .max_copies = 1};
}

SoundSpec door() {
  return {.tones = {{.wave = Wave::saw, .freq = 70, .freq_end = 90, .attack = 0.05,
                     .sustain = 0.7, .decay = 0.1, .volume = 0.6},
                    {.wave = Wave::noise, .freq = 900, .attack = 0.05, .sustain = 0.7,
                     .decay = 0.1, .volume = 0.3}},
          .volume = 0.25};
}

// A looping tune: a bass note per beat and a lead line of eighths (0 rests), bar by bar.
SoundSpec tune(double beats_per_minute, std::initializer_list<double> bass,
               std::initializer_list<double> lead, Wave lead_wave) {
  const double eighth = 60.0 / beats_per_minute / 2;
  SoundSpec out{.volume = 0.2, .max_copies = 1};
  int n = 0;
  for (double b : bass) {
    out.tones.push_back({.wave = Wave::triangle, .start = n * 2 * eighth, .freq = b,
                         .attack = 0.005, .sustain = eighth * 1.2, .decay = eighth * 0.5});
    ++n;
  }
  n = 0;
  for (double note : lead) {
    if (note > 0)
      out.tones.push_back({.wave = lead_wave, .start = n * eighth, .freq = note, .attack = 0.004,
                           .sustain = eighth * 0.55, .decay = eighth * 0.3, .volume = 0.45,
                           .duty = 0.25});
    ++n;
  }
  return out;
}

// World 1: a light, bouncing line in C.
SoundSpec world1_tune() {
  return tune(132, {130.8, 130.8, 174.6, 174.6, 196, 196, 130.8, 130.8},
              {523, 0, 659, 523, 784, 0, 659, 0, 698, 0, 880, 698, 784, 0, 659, 587,
               523, 587, 659, 0, 784, 0, 1047, 0},
              Wave::square);
}

// World 2: hotter, in D minor, a little quicker.
SoundSpec world2_tune() {
  return tune(144, {146.8, 146.8, 116.5, 116.5, 130.8, 130.8, 110, 110},
              {587, 698, 880, 0, 698, 587, 0, 440, 466, 587, 698, 0, 587, 466, 0, 392,
               523, 659, 784, 0, 659, 523, 440, 0, 554, 0, 659, 0, 880, 0, 0, 0},
              Wave::square);
}

// World 3: a driving run in E minor.
SoundSpec world3_tune() {
  return tune(156, {164.8, 164.8, 130.8, 130.8, 146.8, 146.8, 123.5, 123.5},
              {659, 784, 988, 784, 659, 784, 988, 1175, 523, 659, 784, 659, 523, 659, 784, 988,
               587, 740, 880, 740, 587, 740, 880, 988, 494, 622, 740, 622, 988, 0, 0, 0},
              Wave::saw);
}

// The bosses: low and menacing, in half steps.
SoundSpec boss_music() {
  return tune(120, {82.4, 87.3, 82.4, 87.3, 82.4, 87.3, 98, 92.5},
              {330, 0, 349, 0, 330, 0, 311, 0, 330, 0, 349, 0, 392, 370, 349, 330},
              Wave::saw);
}

// The story's tune: slow and curious.
SoundSpec story_music() {
  return tune(96, {110, 110, 98, 98, 87.3, 87.3, 98, 98},
              {440, 0, 523, 0, 494, 0, 392, 0, 349, 0, 440, 0, 392, 0, 0, 0},
              Wave::triangle);
}

}  // namespace

void define_alien_maze_sounds(engine::GameDef& def) {
  auto& s = def.sounds;
  s.define("mazestep_sound", step);
  s.define("mazecollect_sound", collect);
  s.define("laser_sound", laser);
  s.define("takeoff_sound", [] { return whoosh(400, 2400, 0.6); });
  s.define("landing_sound", [] { return whoosh(2400, 300, 0.8); });
  s.define("fly_sound", [] { return whoosh(1200, 3000, 0.5); });
  s.define("clone_sound", clone);
  s.define("ufolanding_sound", [] { return ufo(500, 180); });
  s.define("ufotakeoff_sound", [] { return ufo(180, 900); });
  s.define("door_sound", door);
  s.define(alien_maze::world_tunes[0], world1_tune);
  s.define(alien_maze::world_tunes[1], world2_tune);
  s.define(alien_maze::world_tunes[2], world3_tune);
  s.define(alien_maze::boss_tune, boss_music);
  s.define("vgalienstory_sound", story_music);
}

}  // namespace coinville

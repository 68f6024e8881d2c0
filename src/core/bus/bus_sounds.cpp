// The bus's sounds: its engine and doors low, noise-based and quiet, so that they never cover
// the tune. The map's choices use the game's interface sounds, select1_sound and
// select2_sound.
#include "core/bus/bus_art.h"

namespace coinville {

namespace {

using engine::SoundSpec;
using engine::Tone;
using engine::Wave;

// A diesel's rumble: low held noise over a throbbing low triangle, `from` to `to` Hz.
void engine_rumble(SoundSpec& s, double start, double length, double from, double to) {
  const double swell = length / 3;
  s.tones.push_back({.wave = Wave::noise, .start = start, .freq = from * 2, .freq_end = to * 2,
                     .attack = swell, .sustain = length - 2 * swell, .decay = swell,
                     .volume = 0.55});
  s.tones.push_back({.wave = Wave::triangle, .start = start, .freq = from / 2, .freq_end = to / 2,
                     .attack = swell, .sustain = length - 2 * swell, .decay = swell,
                     .volume = 0.45, .vibrato_rate = 9, .vibrato_depth = 0.08});
}

// Air let out of the brakes or the door: a soft high hiss.
Tone hiss(double start, double length) {
  return {.wave = Wave::noise, .start = start, .freq = 7000, .freq_end = 4000, .attack = 0.02,
          .sustain = length * 0.3, .decay = length * 0.7, .volume = 0.35};
}

// The empty bus comes in from the left, slows and stops with a sigh of its brakes.
SoundSpec bus_arriving() {
  SoundSpec s;
  engine_rumble(s, 0, 2.3, 140, 90);
  s.tones.push_back(hiss(2.1, 0.45));
  s.volume = 0.22;
  s.max_copies = 1;
  return s;
}

// The doors fold shut with a hiss and a thud, and the engine pulls away.
SoundSpec bus_leaving() {
  SoundSpec s;
  s.tones.push_back(hiss(0, 0.3));
  s.tones.push_back({.wave = Wave::triangle, .start = 0.28, .freq = 120, .freq_end = 70,
                     .attack = 0.003, .sustain = 0.02, .decay = 0.08, .volume = 0.6});
  engine_rumble(s, 0.35, 1.8, 90, 170);
  s.volume = 0.22;
  s.max_copies = 1;
  return s;
}

// A vehicle passing on the open road: a rising and falling rush of the engine.
SoundSpec vehicle_passing() {
  SoundSpec s;
  engine_rumble(s, 0, 1.2, 110, 180);
  engine_rumble(s, 1.1, 1.3, 180, 100);
  s.volume = 0.18;
  s.max_copies = 2;
  return s;
}

}  // namespace

void define_bus_sounds(engine::GameDef& def) {
  def.sounds.define("bus1_sound", bus_arriving);
  def.sounds.define("bus2_sound", bus_leaving);
  def.sounds.define("bus3_sound", vehicle_passing);
}

}  // namespace coinville

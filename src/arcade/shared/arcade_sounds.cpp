/*
 * Defines three sounds for the arcade under fixed names, each built by a small function from tones
 * or a shared noise burst. Calling `define_arcade_sounds` registers them all.
 */
#include "arcade/shared/arcade_sounds.h"

#include "core/shared_sounds.h"

namespace coinville {

namespace {

using engine::SoundSpec;
using engine::Wave;

// A falling buzz.
SoundSpec beam() {
  // Attack, sustain and decay add up to 0.51 seconds, and at most three copies may sound together.
  return {.tones = {{.wave = Wave::saw, .freq = 900, .freq_end = 300, .attack = 0.01,
                     .sustain = 0.4, .decay = 0.1, .vibrato_rate = 30, .vibrato_depth = 0.05}},
          .volume = 0.2, .max_copies = 3};
}

// A bang that dies away slowly.
SoundSpec explosion() { return noise_burst(3000, 200, 200, 40, 0.35, 0.45); }

// A bright crackle over a rising chime.
SoundSpec title_flash() {
  // The chime climbs from 1320 to 1760 Hz, a fourth, while the noise sinks.
  return {.tones = {{.wave = Wave::noise, .freq = 8000, .freq_end = 2000, .attack = 0.002,
                     .sustain = 0.15, .decay = 0.4},
                    {.wave = Wave::triangle, .freq = 1320, .freq_end = 1760, .attack = 0.002,
                     .sustain = 0.2, .decay = 0.4, .volume = 0.6}},
          .volume = 0.35};
}

}  // namespace

void define_arcade_sounds(engine::GameDef& def) {
  def.sounds.define("beam_sound", beam);
  def.sounds.define("explosion_sound", explosion);
  def.sounds.define("flash_sound", title_flash);
}

}  // namespace coinville

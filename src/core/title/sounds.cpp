// The sounds of the title screen and the introduction.
#include "core/title/title.h"

namespace coinville {
namespace {

// An interface sound: short and high, two quick rising blips; also the game's "chosen".
engine::SoundSpec select2_sound() {
  engine::SoundSpec s;
  s.tones.push_back({.wave = engine::Wave::square, .freq = 1567.98, .attack = 0.002, .sustain = 0.025,
                     .decay = 0.015, .volume = 0.8, .duty = 0.25});
  s.tones.push_back({.wave = engine::Wave::square, .start = 0.045, .freq = 2093.0, .attack = 0.002,
                     .sustain = 0.04, .decay = 0.06, .volume = 0.8, .duty = 0.25});
  s.volume = 0.35;
  s.max_copies = 2;
  return s;
}

}  // namespace

void define_title_sounds(engine::GameDef& def) { def.sounds.define("select2_sound", select2_sound); }

}  // namespace coinville

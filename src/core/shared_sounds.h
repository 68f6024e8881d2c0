#pragma once
// The sounds that several parts of the game play.
#include "engine/world.h"

namespace coinville {

// applause_sound, bat_sound, bird1_sound, crash_sound, footstep2_sound, hit_sound,
// knightjump_sound, knightshield_sound, letter_sound, sadface_sound, splash_sound,
// throw_sound, warning_sound.
void define_shared_sounds(engine::GameDef& def);

}  // namespace coinville

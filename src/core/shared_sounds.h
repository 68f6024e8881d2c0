#pragma once
// The sounds that several parts of the game play.
#include "engine/world.h"

namespace coinville {

// applause_sound, bat_sound, bird1_sound, crash_sound, footstep2_sound, hit_sound,
// knighthit_sound, knightjump_sound, knightshield_sound, letter_sound, sadface_sound, splash_sound,
// throw_sound, warning_sound.
void define_shared_sounds(engine::GameDef& def);

// A burst of noise over a falling tone: blows, crashes and splashes.
engine::SoundSpec noise_burst(double noise_from, double noise_to, double tone_from,
                              double tone_to, double length, double volume);

}  // namespace coinville

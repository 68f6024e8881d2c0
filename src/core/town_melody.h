#pragma once
// The town's one tune: 32 notes on the nine note sounds music1_sound..music9_sound, one
// note every 20 steps, looping. Every player of the tune (the closing pictures, the radio,
// the street musician) keeps its own position, 0..31, as one of its variables, and plays
// each note once without stopping the one before.
#include <string>

#include "engine/world.h"

namespace coinville::town_melody {

inline constexpr int length = 32;
inline constexpr double steps_per_note = 20;

// The note sound's number, 1..9, at a position of the tune (wrapped into 0..31).
int note_at(int position);
// The note sound's name at a position ("music4_sound").
std::string sound_at(int position);

// Plays the note at `position` as `player` and moves `position` on, from 31 back to 0.
void play_next(const engine::Instance& player, double& position);

// Defines the nine note sounds.
void define_sounds(engine::GameDef& def);

}  // namespace coinville::town_melody

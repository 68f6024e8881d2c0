#include "core/town_melody.h"

#include <array>

#include "engine/numbers.h"

namespace coinville::town_melody {

namespace {

// Two phrases: a walk up the scale and back, twice; then the same swing around the
// tonic, twice, ending at home.
constexpr std::array<int, length> notes = {1, 2, 3, 4, 5, 4, 3, 2, 1, 2, 3, 4, 5, 4, 3, 2,
                                           7, 4, 6, 8, 9, 8, 6, 4, 7, 4, 6, 8, 9, 8, 6, 4};

// The pitches of the nine note sounds, in Hz: F major from the C below its tonic (1) up to
// the D above (9), so note 4 is home and the second phrase swings between its IV and I.
constexpr std::array<double, 9> pitches = {261.63, 293.66, 329.63, 349.23, 392.00,
                                           440.00, 466.16, 523.25, 587.33};

// A warm voice: a triangle carrying the note, a quiet narrow square an octave up for
// brightness, a soft attack and a ring that outlasts the 20 steps to the next note.
engine::SoundSpec note_sound(double freq) {
  engine::SoundSpec s;
  s.volume = 0.45;
  s.max_copies = 3;
  s.tones.push_back({.wave = engine::Wave::triangle, .freq = freq, .attack = 0.012,
                     .sustain = 0.08, .decay = 0.34, .volume = 0.8, .vibrato_rate = 5,
                     .vibrato_depth = 0.003});
  s.tones.push_back({.wave = engine::Wave::square, .freq = freq * 2, .attack = 0.008,
                     .sustain = 0.04, .decay = 0.16, .volume = 0.18, .duty = 0.25});
  return s;
}

}  // namespace

int note_at(int position) { return notes[size_t(engine::wrapped(position, length))]; }

std::string sound_at(int position) { return "music" + std::to_string(note_at(position)) + "_sound"; }

void play_next(const engine::Instance& player, double& position) {
  const int at = engine::wrapped(engine::whole(position), length);
  player.play(sound_at(at));
  position = (at + 1) % length;
}

void define_sounds(engine::GameDef& def) {
  for (int n = 1; n <= int(pitches.size()); ++n) {
    const double freq = pitches[size_t(n - 1)];
    def.sounds.define("music" + std::to_string(n) + "_sound", [freq] { return note_sound(freq); });
  }
}

}  // namespace coinville::town_melody

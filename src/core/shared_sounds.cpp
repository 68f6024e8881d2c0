/*
 * Builds the shared sounds from short synthesized tones, with no recordings. Each maker returns a
 * spec whose tones overlap or follow one another by their start times, and define_shared_sounds
 * ties the makers to the names they are played by. noise_burst is also open to other files.
 */
#include "core/shared_sounds.h"

namespace coinville {

namespace {

using engine::SoundSpec;
using engine::Tone;
using engine::Wave;

// A crowd clapping: sixty claps that thin out towards the end.
SoundSpec applause() {
  SoundSpec s{.volume = 0.3, .max_copies = 1};
  // Claps come in uneven groups of three: the starts run 0, 0.053, 0.106, then 0.12, so the beat
  // doesn't sound mechanical. The pitch cycles through five values from 1500 to 2700. Up to clap
  // 45 the volume is 0.8, then it drops by 0.05 a clap to 0.1 at the last one, number 59. With
  // more than 62 claps it would fall below zero.
  for (int i = 0; i < 60; ++i)
    s.tones.push_back({.wave = Wave::noise, .start = i * 0.04 + (i % 3) * 0.013,
                       .freq = 1500.0 + (i % 5) * 300, .attack = 0.002, .sustain = 0.01,
                       .decay = 0.03, .volume = i < 45 ? 0.8 : 0.8 - (i - 45) * 0.05});
  return s;
}

// Two high squeaks.
SoundSpec bat() {
  // The first squeak's stages add up to 0.062, so the second, starting at 0.07, follows after a
  // tiny gap. It is the same sweep, 200 higher.
  return {.tones = {{.wave = Wave::square, .freq = 2200, .freq_end = 3000, .attack = 0.002,
                     .sustain = 0.03, .decay = 0.03, .duty = 0.25},
                    {.wave = Wave::square, .start = 0.07, .freq = 2400, .freq_end = 3200,
                     .attack = 0.002, .sustain = 0.03, .decay = 0.03, .duty = 0.25}},
          .volume = 0.3};
}

// Three rising chirps.
SoundSpec bird_chirp() {
  SoundSpec s{.volume = 0.3, .max_copies = 2};
  // A chirp lasts 0.005 + 0.03 + 0.03 = 0.065 and the next starts after 0.09, which keeps the
  // three apart. Each one rises over the same range.
  for (int i = 0; i < 3; ++i)
    s.tones.push_back({.wave = Wave::sine, .start = i * 0.09, .freq = 2400, .freq_end = 3400,
                       .attack = 0.005, .sustain = 0.03, .decay = 0.03});
  return s;
}

// A bang, then air hissing out.
SoundSpec crash() {
  // The hiss starts at 0.1, while the bang is still dying away (it ends at 0.202), so no silence
  // falls between them. Its slow attack lets it swell up from under the bang, and it lasts until
  // 0.85. The square tone drops two octaves, from 220 to 55, to give the bang weight.
  return {.tones = {{.wave = Wave::noise, .freq = 3000, .freq_end = 200, .attack = 0.002,
                     .sustain = 0.05, .decay = 0.15},
                    {.wave = Wave::noise, .start = 0.1, .freq = 6000, .freq_end = 4000,
                     .attack = 0.05, .sustain = 0.4, .decay = 0.3, .volume = 0.3},
                    {.wave = Wave::square, .freq = 220, .freq_end = 55, .attack = 0.002,
                     .sustain = 0.05, .decay = 0.2, .volume = 0.5}},
          .volume = 0.5};
}

// A soft step.
SoundSpec footstep2() {
  return {.tones = {{.wave = Wave::noise, .freq = 1500, .freq_end = 600, .attack = 0.002,
                     .sustain = 0.01, .decay = 0.03, .volume = 0.6}},
          .volume = 0.15, .max_copies = 2};
}

// A thump with a falling tone.
SoundSpec hit() {
  // The noise is over after 0.092, while the tone runs on to 0.202, so the fall in pitch is heard
  // by itself at the end.
  return {.tones = {{.wave = Wave::noise, .freq = 900, .attack = 0.002, .sustain = 0.03,
                     .decay = 0.06, .volume = 0.8},
                    {.wave = Wave::square, .freq = 520, .freq_end = 180, .attack = 0.002,
                     .sustain = 0.12, .decay = 0.08, .volume = 0.6, .duty = 0.25}},
          .volume = 0.35};
}

// A blow on armour.
SoundSpec knighthit() { return noise_burst(4000, 600, 500, 120, 0.1, 0.35); }

// A springy rise.
SoundSpec knightjump() {
  return {.tones = {{.wave = Wave::square, .freq = 300, .freq_end = 700, .attack = 0.005,
                     .sustain = 0.06, .decay = 0.06, .duty = 0.3}},
          .volume = 0.35};
}

// A clang on metal.
SoundSpec knightshield() {
  // The triangle is a fifth above the square's starting pitch (1320 * 1.5 = 1980) and rings
  // longest; the very short noise is the strike itself.
  return {.tones = {{.wave = Wave::square, .freq = 1320, .freq_end = 1180, .attack = 0.002,
                     .sustain = 0.03, .decay = 0.16, .volume = 0.5, .duty = 0.25},
                    {.wave = Wave::triangle, .freq = 1980, .attack = 0.002, .sustain = 0.02,
                     .decay = 0.2, .volume = 0.5},
                    {.wave = Wave::noise, .freq = 6000, .attack = 0.001, .sustain = 0.01,
                     .decay = 0.03, .volume = 0.3}},
          .volume = 0.35};
}

// A paper flick.
SoundSpec letter() {
  return {.tones = {{.wave = Wave::noise, .freq = 2400, .freq_end = 5200, .attack = 0.002,
                     .sustain = 0.03, .decay = 0.05, .volume = 0.5}},
          .volume = 0.3};
}

// A sigh falling from G to C.
SoundSpec sadface() {
  // 392 and 262 are G4 and middle C in hertz; the vibrato makes the fall waver.
  return {.tones = {{.wave = Wave::triangle, .freq = 392, .freq_end = 262, .attack = 0.003,
                     .sustain = 0.22, .decay = 0.03, .duty = 0.25, .vibrato_rate = 7,
                     .vibrato_depth = 0.02}},
          .volume = 0.4};
}

// Water thrown up, with a low plop.
SoundSpec splash() {
  // Both tones start together, but the plop ends at 0.203 and the spray goes on to 0.393.
  return {.tones = {{.wave = Wave::noise, .freq = 6000, .freq_end = 900, .attack = 0.003,
                     .sustain = 0.04, .decay = 0.35, .volume = 0.8},
                    {.wave = Wave::triangle, .freq = 260, .freq_end = 90, .attack = 0.003,
                     .sustain = 0.05, .decay = 0.15, .volume = 0.6}},
          .volume = 0.4};
}

// A quick rising whoosh.
SoundSpec throw_whoosh() {
  return {.tones = {{.wave = Wave::triangle, .freq = 1400, .freq_end = 2200, .attack = 0.002,
                     .sustain = 0.05, .decay = 0.04}},
          .volume = 0.2};
}

// Two short beeps.
SoundSpec warning() {
  const Tone beep{.wave = Wave::square, .freq = 1175, .attack = 0.003, .sustain = 0.035,
                  .decay = 0.03, .duty = 0.25};
  // The copy keeps pitch and length, so the two beeps stay alike when the first is changed. A beep
  // lasts 0.068, and a start at 0.08 leaves a short break; a longer beep needs a later start here.
  Tone again = beep;
  again.start = 0.08;
  return {.tones = {beep, again}, .volume = 0.28};
}

}  // namespace

// `length` sets both the sustain and the decay, so the whole burst lasts about twice as long: with
// 0.1, as in knighthit, the noise takes 0.202 and the tone 0.182. `volume` is that of the whole
// sound, while the tone stays at 0.6 beside the noise.
SoundSpec noise_burst(double noise_from, double noise_to, double tone_from, double tone_to,
                      double length, double volume) {
  return {.tones = {{.wave = Wave::noise, .freq = noise_from, .freq_end = noise_to,
                     .attack = 0.002, .sustain = length, .decay = length},
                    {.wave = Wave::square, .freq = tone_from, .freq_end = tone_to,
                     .attack = 0.002, .sustain = length, .decay = length * 0.8, .volume = 0.6,
                     .duty = 0.3}},
          .volume = volume};
}

void define_shared_sounds(engine::GameDef& def) {
  // The makers are handed over uncalled. The name is what players of a sound ask for, and it need
  // not match the function's: bird_chirp is "bird1_sound" and throw_whoosh is "throw_sound".
  def.sounds.define("applause_sound", applause);
  def.sounds.define("bat_sound", bat);
  def.sounds.define("bird1_sound", bird_chirp);
  def.sounds.define("crash_sound", crash);
  def.sounds.define("footstep2_sound", footstep2);
  def.sounds.define("hit_sound", hit);
  def.sounds.define("knighthit_sound", knighthit);
  def.sounds.define("knightjump_sound", knightjump);
  def.sounds.define("knightshield_sound", knightshield);
  def.sounds.define("letter_sound", letter);
  def.sounds.define("sadface_sound", sadface);
  def.sounds.define("splash_sound", splash);
  def.sounds.define("throw_sound", throw_whoosh);
  def.sounds.define("warning_sound", warning);
}

}  // namespace coinville

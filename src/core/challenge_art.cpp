// The challenge frame's time bar picture and its banner sounds.
#include "core/challenge.h"
#include "core/art/palette.h"
#include "core/frame_art.h"

namespace coinville {

using engine::SoundSpec;
using engine::Tone;
using engine::Wave;

namespace {

constexpr int bar_frames = 61;  // frame 0 full, frame 60 empty
constexpr int bar_left = 48, bar_right = 796, bar_top = 361, bar_bottom = 373;

// From x 48 to 796 beside the "TIME" label at (2,362), level with its line: a dark track
// ringed in ink, green over the part of the time that is left.
void paint_bar(art::Sketch& k, int frame) {
  const double x0 = bar_left + 1 - challenge_timebar::at_x, x1 = bar_right - 1 - challenge_timebar::at_x;
  const double y0 = bar_top + 1 - challenge_timebar::at_y, y1 = bar_bottom - 1 - challenge_timebar::at_y;
  k.rect(x0, y0, x1, y1, palette::material::dark_cloth);
  k.layer({.outline = false});
  const double left = (x1 - x0) * (bar_frames - 1 - frame) / (bar_frames - 1);
  if (left > 0) k.rect(x0, y0, x0 + left, y1, palette::material::leaves);
}

engine::SpriteFrames bar_picture() {
  return sketched_frames(bar_frames, bar_right - bar_left, bar_bottom - bar_top,
                         int(challenge_timebar::at_x) - bar_left,
                         int(challenge_timebar::at_y) - bar_top, paint_bar);
}

// A note of a banner tune.
Tone note(double start, double freq, double length, Wave wave = Wave::square, double volume = 1) {
  return {.wave = wave, .start = start, .freq = freq, .attack = 0.004, .sustain = length,
          .decay = 0.05, .volume = volume, .duty = 0.5};
}

// "GET  READY": three rising notes.
SoundSpec challengestart_sound() {
  return {.tones = {note(0, 523, 0.08), note(0.12, 659, 0.08), note(0.24, 784, 0.16)},
          .volume = 0.4};
}

// A win: a bright major arpeggio ending on a chord, as loud as the town's other rewards
// (the chord's two voices share the level of one note).
SoundSpec challengewin_sound() {
  return {.tones = {note(0, 523, 0.07), note(0.09, 659, 0.07), note(0.18, 784, 0.07),
                    note(0.27, 1047, 0.3, Wave::square, 0.6), note(0.27, 659, 0.3, Wave::triangle, 0.4)},
          .volume = 0.33};
}

// A loss: soft notes falling away, each fading under the next.
SoundSpec challengelose_sound() {
  Tone fall = note(0, 440, 0.12, Wave::triangle);
  fall.freq_end = 415;
  Tone last = note(0.18, 330, 0.3, Wave::triangle, 0.8);
  last.freq_end = 247;
  return {.tones = {fall, note(0.14, 370, 0.1, Wave::triangle, 0.6), last}, .volume = 0.35};
}

}  // namespace

void define_challenge_frame(engine::GameDef& def) {
  def.sprites.define("bar_sprite", bar_picture);
  def.sounds.define("challengestart_sound", challengestart_sound);
  def.sounds.define("challengewin_sound", challengewin_sound);
  def.sounds.define("challengelose_sound", challengelose_sound);
}

}  // namespace coinville

// The challenge frame's time bar picture and its banner sounds.
#include "core/challenge.h"
#include "core/art/palette.h"
#include "core/pixel_art.h"

namespace coinville {

using engine::SoundSpec;
using engine::Tone;
using engine::Wave;

namespace {

constexpr int bar_frames = 61;  // frame 0 full, frame 60 empty
constexpr int bar_width = 748, bar_height = 12;

// From x 48 to 796 beside the "TIME" label at (2,362), level with its line.
engine::SpriteFrames bar_picture() {
  engine::SpriteFrames out;
  const int inner = bar_width - 2;
  for (int f = 0; f < bar_frames; ++f) {
    engine::Image img(bar_width, bar_height);
    img.fill_rect(1, 1, inner, bar_height - 2, palette::grey3);
    const int left = inner * (bar_frames - 1 - f) / (bar_frames - 1);
    if (left > 0) {
      img.fill_rect(1, 1, left, bar_height - 2, palette::leaf);
      img.fill_rect(1, 1, left, 2, palette::leaf_light);
      img.fill_rect(1, bar_height - 4, left, 3, palette::leaf_dark);
    }
    for (int x = 0; x < bar_width; ++x) img.at(x, 0) = img.at(x, bar_height - 1) = palette::ink;
    for (int y = 0; y < bar_height; ++y) img.at(0, y) = img.at(bar_width - 1, y) = palette::ink;
    out.frames.push_back(img);
  }
  out.origin_x = int(challenge_timebar::at_x) - 48;
  out.origin_y = int(challenge_timebar::at_y) - 361;
  return out;
}

// A note of a banner tune.
Tone note(double start, double freq, double length, Wave wave = Wave::square) {
  return {.wave = wave, .start = start, .freq = freq, .attack = 0.004, .sustain = length,
          .decay = 0.05, .duty = 0.5};
}

// "GET  READY": three rising notes.
SoundSpec challengestart_sound() {
  return {.tones = {note(0, 523, 0.08), note(0.12, 659, 0.08), note(0.24, 784, 0.16)},
          .volume = 0.4};
}

// A win: a bright major arpeggio ending on a chord.
SoundSpec challengewin_sound() {
  return {.tones = {note(0, 523, 0.07), note(0.09, 659, 0.07), note(0.18, 784, 0.07),
                    note(0.27, 1047, 0.3), note(0.27, 659, 0.3, Wave::triangle)},
          .volume = 0.45};
}

// A loss: soft notes falling away.
SoundSpec challengelose_sound() {
  Tone fall = note(0, 440, 0.12, Wave::triangle);
  fall.freq_end = 415;
  Tone last = note(0.18, 330, 0.3, Wave::triangle);
  last.freq_end = 247;
  return {.tones = {fall, note(0.14, 370, 0.1, Wave::triangle), last}, .volume = 0.45};
}

}  // namespace

void define_challenge_frame(engine::GameDef& def) {
  def.sprites.define("bar_sprite", bar_picture);
  def.sounds.define("challengestart_sound", challengestart_sound);
  def.sounds.define("challengewin_sound", challengewin_sound);
  def.sounds.define("challengelose_sound", challengelose_sound);
}

}  // namespace coinville

// The talk frame's kinds, its arrows' pictures and its interface sounds.
#include "core/art/town_colours.h"
#include "core/pixel_art.h"
#include "core/talk.h"

namespace coinville {

using engine::Image;
using engine::SoundSpec;
using engine::SpriteFrames;
using engine::Tone;
using engine::Wave;

namespace {

// A white triangle with an ink outline, pointing right (+1) or left (-1), its tip at
// (tip_x, mid_y), `length` long and 2 * half_height + 1 high.
void paint_pointer(Image& img, int tip_x, int mid_y, int length, int half_height, int way) {
  for (int i = 0; i < length; ++i) {
    const int reach = half_height * (length - i) / length;  // narrower towards the tip
    const int x = tip_x - way * i;
    for (int dy = -reach; dy <= reach; ++dy) img.put(x, mid_y + dy, town_colours::cloud);
  }
}

// The arrow that invites the next press: pointing down, bobbing by a pixel or two.
SpriteFrames talkarrow_picture() {
  SpriteFrames out;
  for (int bob : {0, 1, 2, 1}) {
    Image img(13, 12);
    for (int i = 0; i < 6; ++i)
      for (int dx = -(5 - i); dx <= 5 - i; ++dx) img.put(6 + dx, 2 + bob + i, town_colours::cloud);
    shade_edge(img, town_colours::grey_1, 1, 1);
    outline(img, town_colours::ink);
    out.frames.push_back(img);
  }
  out.origin_x = 6;
  out.origin_y = 6;
  return out;
}

// The YES/NO pointer, level with the line of text above its position.
SpriteFrames pointer_picture() {
  Image img(12, 13);
  paint_pointer(img, 10, 6, 9, 5, +1);
  shade_edge(img, town_colours::grey_1, 1, 1);
  outline(img, town_colours::ink);
  SpriteFrames out;
  out.frames.push_back(img);
  out.origin_x = 6;
  out.origin_y = 19;  // its middle at y - 13, the middle of a line drawn at y - 18
  return out;
}

// The arrows on either side of a number being chosen, pulsing outwards.
SpriteFrames choice_arrows_picture() {
  SpriteFrames out;
  for (int spread : {0, 1, 2, 1}) {
    Image img(76, 13);
    paint_pointer(img, 38 - 14 - spread - 8, 6, 9, 5, -1);
    paint_pointer(img, 38 + 14 + spread + 8, 6, 9, 5, +1);
    shade_edge(img, town_colours::grey_1, 1, 1);
    outline(img, town_colours::ink);
    out.frames.push_back(img);
  }
  out.origin_x = 38;
  out.origin_y = 19;
  return out;
}

// A short, high blip for each line of a talk.
SoundSpec talk_sound() {
  return {.tones = {{.wave = Wave::square, .freq = 1320, .attack = 0.002, .sustain = 0.025,
                     .decay = 0.03, .duty = 0.25}},
          .volume = 0.35};
}

// A quick upward chirp as a pointer moves to the other choice.
SoundSpec select1_sound() {
  return {.tones = {{.wave = Wave::triangle, .freq = 990, .freq_end = 1480, .attack = 0.002,
                     .sustain = 0.03, .decay = 0.02}},
          .volume = 0.4};
}

}  // namespace

void define_talk(engine::GameDef& def) {
  def.kinds.add<block2_object>();
  def.kinds.add<talkarrow1_object>();
  def.kinds.add<talkarrow2_object>();
  def.kinds.add<arrow_object>();
  def.kinds.add<arrows_object>();
  def.sprites.define("talkarrow_sprite", talkarrow_picture);
  def.sprites.define("arrow_sprite", pointer_picture);
  def.sprites.define("arrows_sprite", choice_arrows_picture);
  def.sounds.define("talk_sound", talk_sound);
  def.sounds.define("select1_sound", select1_sound);
}

}  // namespace coinville

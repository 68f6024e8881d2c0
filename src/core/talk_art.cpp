// The talk frame's kinds, its arrows' pictures and its interface sounds.
#include <initializer_list>

#include "core/art/palette.h"
#include "core/pixel_art.h"
#include "core/talk.h"

namespace coinville {

using engine::Image;
using engine::SoundSpec;
using engine::SpriteFrames;
using engine::Wave;

namespace {

// A white arrowhead pointing along (way_x, way_y), its tip at (tip_x, tip_y), `length` long
// and widening to half_width on either side.
void paint_arrowhead(Image& img, int tip_x, int tip_y, int way_x, int way_y, int length,
                     int half_width) {
  for (int i = 0; i < length; ++i) {
    const int reach = half_width * (i + 1) / length;
    const int x = tip_x - way_x * i, y = tip_y - way_y * i;
    for (int d = -reach; d <= reach; ++d) img.put(x + d * way_y, y + d * way_x, palette::cloud);
  }
}

// The frames of an arrow picture, one per offset given to the painter, each shaded away
// from the light and outlined.
template <class Paint>
SpriteFrames arrow_frames(std::initializer_list<int> offsets, int origin_x, int origin_y,
                          Paint paint) {
  SpriteFrames out;
  for (int offset : offsets) {
    Image img = paint(offset);
    shade_edge(img, palette::grey1, 1, 1);
    outline(img, palette::ink);
    out.frames.push_back(img);
  }
  out.origin_x = origin_x;
  out.origin_y = origin_y;
  return out;
}

// The arrow that invites the next press: pointing down, bobbing by a pixel or two.
SpriteFrames talkarrow_picture() {
  return arrow_frames({0, 1, 2, 1}, 6, 6, [](int bob) {
    Image img(13, 12);
    paint_arrowhead(img, 6, 7 + bob, 0, 1, 6, 5);
    return img;
  });
}

// The YES/NO pointer, pointing right at its choice, level with the line of text: its
// middle 13 px above its position, where a line drawn 18 px higher has its middle.
SpriteFrames pointer_picture() {
  return arrow_frames({0}, 6, 19, [](int) {
    Image img(12, 13);
    paint_arrowhead(img, 10, 6, 1, 0, 9, 5);
    return img;
  });
}

// The arrows on either side of a number being chosen, pulsing outwards.
SpriteFrames choice_arrows_picture() {
  return arrow_frames({0, 1, 2, 1}, 38, 19, [](int spread) {
    Image img(76, 13);
    paint_arrowhead(img, 16 - spread, 6, -1, 0, 9, 5);
    paint_arrowhead(img, 60 + spread, 6, 1, 0, 9, 5);
    return img;
  });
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

// The talk frame's kinds, its arrows' pictures and its interface sounds.
#include "core/art/palette.h"
#include "core/frame_art.h"
#include "core/talk.h"

namespace coinville {

using engine::SoundSpec;
using engine::SpriteFrames;
using engine::Wave;

namespace {

using art::Point;

// A white arrowhead pointing along (way_x, way_y) with its tip at `tip`, `length` long and
// half_width wide on either side at its back.
void arrowhead(art::Sketch& k, Point tip, double way_x, double way_y, double length,
               double half_width) {
  const Point back{tip.x - way_x * length, tip.y - way_y * length};
  k.polygon({tip, {back.x + way_y * half_width, back.y + way_x * half_width},
             {back.x - way_y * half_width, back.y - way_x * half_width}},
            palette::material::white_cloth);
}

// How far the animated arrows move out in each of their frames.
constexpr int swing[] = {0, 1, 2, 1};

// The arrow that invites the next press: pointing down, bobbing by a pixel or two.
SpriteFrames talkarrow_picture() {
  return sketched_frames(4, 15, 14, 7, 7, [](art::Sketch& k, int f) {
    arrowhead(k, {0, 3.0 + swing[f]}, 0, 1, 7, 5.5);
  });
}

// The YES/NO pointer, pointing right at its choice, level with the line of text: its
// middle 13 px above its position, where a line drawn 18 px higher has its middle.
SpriteFrames pointer_picture() {
  return sketched_frames(1, 14, 15, 7, 20, [](art::Sketch& k, int) {
    arrowhead(k, {5, -13}, 1, 0, 10, 5.5);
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

SpriteFrames choice_arrows_picture(int reach) {
  const int half_width = reach + 16;
  return sketched_frames(4, 2 * half_width, 15, half_width, 20, [reach](art::Sketch& k, int f) {
    arrowhead(k, {-double(reach) - swing[f], -13}, -1, 0, 10, 5.5);
    arrowhead(k, {double(reach) + swing[f], -13}, 1, 0, 10, 5.5);
  });
}

void define_talk(engine::GameDef& def) {
  def.kinds.add<block2_object>();
  def.kinds.add<talkarrow1_object>();
  def.kinds.add<talkarrow2_object>();
  def.kinds.add<arrow_object>();
  def.kinds.add<arrows_object>();
  def.sprites.define("talkarrow_sprite", talkarrow_picture);
  def.sprites.define("arrow_sprite", pointer_picture);
  def.sprites.define("arrows_sprite", [] { return choice_arrows_picture(24); });
  def.sounds.define("talk_sound", talk_sound);
  def.sounds.define("select1_sound", select1_sound);
}

}  // namespace coinville

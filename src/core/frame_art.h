#pragma once
// How the frame's pictures are put together from the town's sketches.
#include "core/art/sketch.h"
#include "engine/sprite.h"

namespace coinville {

// A picture of `frames` frames, each painted by paint(sketch, frame) on a sketch of width by
// height with its origin at (origin_x, origin_y).
// The two arrows on either side of a choice, their tips `reach` px left and right of the
// middle and level with a line of text 18 px above the picture's position, pulsing outwards
// over four frames.
engine::SpriteFrames choice_arrows_picture(int reach);

template <class Paint>
engine::SpriteFrames sketched_frames(int frames, int width, int height, int origin_x,
                                     int origin_y, Paint paint) {
  engine::SpriteFrames out;
  for (int frame = 0; frame < frames; ++frame) {
    art::Sketch sketch(width, height, origin_x, origin_y);
    paint(sketch, frame);
    out.frames.push_back(sketch.render());
  }
  out.origin_x = origin_x;
  out.origin_y = origin_y;
  return out;
}

}  // namespace coinville

/*
 * Wraps a per-frame paint callback in a sprite painter that draws nothing until it is called, then
 * renders the frames in order.
 */
#include "districts/home/art_kit.h"

namespace coinville::home_art {

engine::SpritePainter sketched_picture(SketchFrame size, int frames, bool mirrored,
                                       FramePainter paint) {
  // Captured by copy, because the returned painter outlives these parameters.
  return [=] {
    engine::SpriteFrames out;
    out.origin_x = size.origin_x;
    out.origin_y = size.origin_y;
    for (int f = 0; f < frames; ++f) {
      art::Sketch k(size.width, size.height, size.origin_x, size.origin_y);
      k.set_mirrored(mirrored);
      paint(k, f);
      out.frames.push_back(k.render());
    }
    return out;
  };
}

}  // namespace coinville::home_art

#pragma once
// Small pieces the home street's pictures share.
#include <functional>

#include "core/art/sketch.h"
#include "engine/sprite.h"

namespace coinville::home_art {

// The size of a sketch and its origin.
struct SketchFrame {
  int width, height, origin_x, origin_y;
};

// Paints one frame of a picture into its sketch.
using FramePainter = std::function<void(art::Sketch&, int frame)>;

// A picture of `frames` frames, each painted into a fresh sketch (mirrored: the picture
// faces the other way, the light still from the upper left).
engine::SpritePainter sketched_picture(SketchFrame size, int frames, bool mirrored,
                                       FramePainter paint);

}  // namespace coinville::home_art

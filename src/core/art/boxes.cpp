/*
 * Builds a one-frame white box with its origin at half its size, rounded down.
 */
#include "core/art/boxes.h"

namespace coinville {

engine::SpriteFrames centred_box(int width, int height) {
  engine::SpriteFrames f;
  f.frames.emplace_back(width, height, engine::white);
  f.origin_x = width / 2;
  f.origin_y = height / 2;
  return f;
}

}  // namespace coinville

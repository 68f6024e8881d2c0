#pragma once
#include "engine/sprite.h"

namespace coinville {

// A one-frame opaque box with its origin in the middle: the collision shape of things
// that are never seen (door zones) or that keep one shape whatever they show (the hero).
engine::SpriteFrames centred_box(int width, int height);

}  // namespace coinville

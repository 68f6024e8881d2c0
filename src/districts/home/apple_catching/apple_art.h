#pragma once
#include "core/art/figure.h"
#include "engine/image.h"
#include "engine/world.h"

namespace coinville {

// AMY, the basket carrier and his basket, the apple, and the sounds of the catch.
void define_apple_art(engine::GameDef& def);

// The apple tree of home04, painted over the street behind it: a broad crown over the
// fifteen points where its apples hang, on a trunk that stands behind AMY.
void paint_apple_tree(engine::Image& background);

}  // namespace coinville

#pragma once
// Pictures that several parts of the town share.
#include "engine/sprite.h"
#include "engine/world.h"

namespace coinville::art {

// The hot-air balloon, its basket bottom 96 pixels below the origin: frame 0 flying with
// its pilot, 1 the same squashed on touching down, 2 empty, 3 with the hero aboard.
engine::SpriteFrames paint_balloon();

// balloon_sprite.
void define_shared_props(engine::GameDef& def);

}  // namespace coinville::art

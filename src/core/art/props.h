#pragma once
// Pictures that several parts of the town share.
#include "engine/sprite.h"
#include "engine/world.h"

namespace coinville::art {

// The hot-air balloon, its basket bottom 96 pixels below the origin: frame 0 flying with
// its pilot, 1 the same squashed on touching down, 2 empty, 3 with the hero aboard.
engine::SpriteFrames paint_balloon();

// The diner's items, small enough to stand on the waiter's tray: their lowest pixel is 6
// below the origin.
enum class DinerItem { cake, coffee, ice_cream, juice };
engine::SpriteFrames paint_diner_item(DinerItem item);

// balloon_sprite, dinercake_sprite, dinercoffee_sprite, dinericecream_sprite, dinerjuice_sprite.
void define_shared_props(engine::GameDef& def);

}  // namespace coinville::art

#pragma once
// Pictures that several parts of the town share.
#include "engine/sprite.h"
#include "engine/world.h"

namespace coinville::art {

// The hot-air balloon, its basket bottom 96 pixels below the origin: frame 0 flying with
// its pilot, 1 the same squashed on touching down, 2 empty, 3 with the hero aboard.
engine::SpriteFrames paint_balloon();

// The trash can: frame 0 still, frames 1 to 3 its lid rattling.
engine::SpriteFrames paint_trash_can();

// Glass doors that slide open over frames 0 to 8 and shut again over 9 to 15; the origin is
// the middle of the threshold.
engine::SpriteFrames paint_sliding_doors();

// The giraffe and the elephant, facing right and left, their origins placed so that the
// giraffe's hooves are 80 px and the elephant's feet 50 px below it. The giraffe lowers its
// head on frame 1; the elephant rests its trunk on frame 0, lifts it on 1, sprays on 2 and
// lowers it on 3.
void define_big_animals(engine::GameDef& def);

// balloon_sprite, trashcan_sprite, slidingdoors_sprite and the big animals.
void define_shared_props(engine::GameDef& def);

}  // namespace coinville::art

#pragma once
// The title screen's own pictures.
#include "engine/sprite.h"

namespace coinville {

engine::SpriteFrames paint_title_stage_front();  // drawn at (0, 0) over the scenes
engine::SpriteFrames paint_title_marquee();      // the title picture, its bulbs chasing
engine::SpriteFrames paint_small_cabinet();
engine::SpriteFrames paint_cabinet_flash();
engine::SpriteFrames paint_title_bench();
engine::SpriteFrames paint_vine();

}  // namespace coinville

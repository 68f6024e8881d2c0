#pragma once
// The castle defence's look: a night-time cabinet game, bright armoured figures on dark
// fields, drawn with the town's sketches and palette. Each file defines one family of pictures.
#include "core/art/sketch.h"
#include "core/frame_art.h"
#include "engine/world.h"

namespace coinville::castle_art {

using art::Point;
using art::Sketch;
namespace material = palette::material;

// Figures of the lanes are 64 by 64 with the origin in the middle; their bodies stay within
// 14 px of it sideways and 26 px up and down, so that figures on neighbouring lanes never
// touch.
inline constexpr int figure_size = 64;

void define_figure_pictures(engine::GameDef& def);
void define_field_pictures(engine::GameDef& def);
void define_scene_pictures(engine::GameDef& def);

// A picture whose frames fade in from the feet up (`appearing`) or out from the head down:
// frame f shows the part of the figure that `shown(f)` (0 to 1) leaves standing.
engine::SpriteFrames revealed_frames(int frames, int width, int height,
                                     void (*paint)(Sketch&), double (*shown)(int));

}  // namespace coinville::castle_art

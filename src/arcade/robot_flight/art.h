#pragma once
// The robot flight's look: a retro cabinet game, bright sprites on dark caves, drawn with the
// town's sketches and palette. Each file defines the pictures of one part of the game.
#include "core/art/sketch.h"
#include "core/frame_art.h"
#include "engine/world.h"

namespace coinville::robot_art {

using art::Point;
using art::Sketch;
namespace material = palette::material;

void define_robot_pictures(engine::GameDef& def);
void define_course_pictures(engine::GameDef& def);
void define_dragon_pictures(engine::GameDef& def);
void define_scene_pictures(engine::GameDef& def);

}  // namespace coinville::robot_art

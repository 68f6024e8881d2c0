#pragma once
// The alien maze chase's look: a neon maze floating in deep space, a round green alien with
// one big eye, space bandits in red suits and bubble helmets, and their chief, a hulking
// purple robot. Drawn with the town's sketches and palette, each file one part of the game.
#include "arcade/alien_maze/maze.h"
#include "core/art/sketch.h"
#include "core/frame_art.h"
#include "engine/world.h"

namespace coinville {

void paint_maze_backdrop(engine::Image& img);
void paint_intermission_backdrop(engine::Image& img);
void paint_alien_title_backdrop(engine::Image& img);
void paint_planet_backdrop(engine::Image& img);
void paint_space_backdrop(engine::Image& img);

namespace alien_art {

using art::Point;
using art::Sketch;
namespace material = palette::material;
using palette::Shades;

void define_field_pictures(engine::GameDef& def);
void define_figure_pictures(engine::GameDef& def);
void define_scene_pictures(engine::GameDef& def);

}  // namespace alien_art
}  // namespace coinville

#pragma once
// The road race's look: a top-down cabinet racer in the town's palette — grey asphalt with
// white lane dashes over bright grass, sand, autumn fields and snow; chunky little cars
// with dark outlines. Each file defines the pictures of one part of the game.
#include "core/art/sketch.h"
#include "engine/world.h"

namespace coinville::race_art {

using art::Point;
using art::Sketch;
namespace material = palette::material;

void define_vehicle_pictures(engine::GameDef& def);
void define_road_pictures(engine::GameDef& def);
void define_scenery_pictures(engine::GameDef& def);
void define_display_pictures(engine::GameDef& def);

// Frames of one size painted as a sprite with this origin.
engine::SpriteFrames frames_of(std::vector<engine::Image> frames, int origin_x, int origin_y,
                               bool precise = false);

}  // namespace coinville::race_art

namespace coinville::race_art {

// Pictures the start-lights room's backdrop shares with the race.
engine::Image grass_image(int theme);  // 800 by 800, themes 1 to 4
engine::Image intro_road_image();      // the opening stretch, 800 by 560
engine::Image intro_lines_image();

}  // namespace coinville::race_art

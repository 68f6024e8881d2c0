#pragma once
// The pictures and sounds of the city's streets and their people.
#include "engine/image.h"
#include "engine/world.h"

namespace coinville::street_art {

void define_street_pictures(engine::GameDef& def);  // the lanterns' glow, the phone booths
void define_people_pictures(engine::GameDef& def);
void define_scene_pictures(engine::GameDef& def);   // doors, signs, the drill

// Scenes painted over a street's background.
void paint_lanterns(engine::Image& img);  // city05's four lanterns and its manhole
void paint_bench(engine::Image& img, double left, double right);
void paint_supermarket(engine::Image& img);  // around its doorway at (400,222)
void paint_road_site(engine::Image& img);

}  // namespace coinville::street_art

#pragma once
// The pictures and sounds of the vine climb and of zoo05's people.
#include "engine/room.h"
#include "engine/world.h"

namespace coinville::climb_art {

// The jungle of screen 1..6, the water below the first one.
engine::BackgroundPainter screen_backdrop(int screen);
// The last stretch of jungle above the water, passed in a fall from a higher screen.
engine::BackgroundPainter fall_backdrop();
// The tree over the left of zoo05 from which its vines hang, laid over the zoo street.
void paint_zoo05_canopy(engine::Image& img);

void define_climb_art(engine::GameDef& def);

}  // namespace coinville::climb_art

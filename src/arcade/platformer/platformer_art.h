#pragma once
// RAVOK's look: a little screen game of chunky two-by-two pixels in bright colours on dark
// skies, with sounds of its own.
#include "engine/world.h"

namespace coinville::platformer_art {

enum class Scene { attract, logo, title, meadow, caves, temple, victory, gameover };

engine::BackgroundPainter screen_backdrop(Scene scene);
engine::BackgroundPainter level_backdrop(Scene scene, int width);

void define_pictures(engine::GameDef& def);
void define_sounds(engine::GameDef& def);

}  // namespace coinville::platformer_art

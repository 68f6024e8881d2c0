#pragma once
// The sprint's pictures and sounds: the show's stage and people (show_art.cpp), the course
// and its runner (course_art.cpp).
#include "engine/room.h"
#include "engine/world.h"

namespace coinville::sprint_art {

void define_show_art(engine::GameDef& def);
void define_course_art(engine::GameDef& def);

// park08's own backdrop with the show's stage painted over it.
engine::BackgroundPainter stage_backdrop(engine::BackgroundPainter park08);
engine::BackgroundPainter course_backdrop();

}  // namespace coinville::sprint_art

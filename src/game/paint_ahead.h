#pragma once
#include "engine/world.h"

namespace coinville {

// Names the pictures that take long to paint and that rooms show from their first step, so
// that the engine paints them ahead while the player is in a neighbouring room.
void plan_paint_ahead(engine::GameDef& def);

}  // namespace coinville

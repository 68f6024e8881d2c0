#pragma once
#include "engine/image.h"
#include "engine/world.h"

namespace coinville {

// The well man, the thrower, the aiming arrow, the distant balloon and the throw's sound.
void define_well_art(engine::GameDef& def);

// The old stone well of home07 with its opening where a good throw drops in, and the post of
// the sign that the controller letters "WELL", painted over the street behind them.
void paint_well(engine::Image& background);

}  // namespace coinville

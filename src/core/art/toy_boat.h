#pragma once
// The toy boat of the home street's river and of the park's fountain pond, drawn into a
// sketch: a red hull with a white stripe, a mast and a white sail, a little orange flag.
#include "core/art/sketch.h"

namespace coinville::art {

inline constexpr double toy_boat_hull_height = 8;  // the hull under the sails

// The toy boat seen from the side, the bottom of its hull at (x, y); `frame` waves its flag.
void draw_toy_boat(Sketch& k, double x, double y, int frame = 0);

}  // namespace coinville::art

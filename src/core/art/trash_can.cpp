// The town's trash can: frame 0 stands still, frames 1 to 3 rattle its lid.
#include <cmath>

#include "core/art/props.h"
#include "core/frame_art.h"

namespace coinville::art {

engine::SpriteFrames paint_trash_can() {
  namespace material = palette::material;
  return sketched_frames(4, 28, 34, 14, 17, [](Sketch& k, int frame) {
    static constexpr double rattle[4] = {0, -1, 1, -1};
    k.layer({.shadow_width = 2});
    k.rect(-9, -8, 9, 14, material::green_cloth);
    k.layer({.outline = false, .shade = false});
    // The half-open bounds give each stripe one column: -5.5 to -4.5 takes only the pixels centred
    // at -5.5.
    for (double x = -5; x <= 5; x += 5) k.rect(x - 0.5, -5, x + 0.5, 12, flat(palette::leaf_dark));
    k.layer({.shadow_width = 1});
    // The bottom edge stays at -8 while the top drops: a rattle of -1 spans x -12 to 10, 3 px high
    // instead of 4.
    k.rect(-11 + rattle[frame], -12 + std::fabs(rattle[frame]), 11 + rattle[frame], -8, material::grey_cloth);
  });
}

}  // namespace coinville::art

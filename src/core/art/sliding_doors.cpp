// The town's automatic glass doors, as wide and tall as a doorway for one person.
#include <algorithm>

#include "core/art/props.h"
#include "core/frame_art.h"

namespace coinville::art {

engine::SpriteFrames paint_sliding_doors() {
  namespace material = palette::material;
  constexpr int width = 48, height = 84;
  return sketched_frames(16, width, height, width / 2, height, [](Sketch& s, int frame) {
    const int open = frame <= 8 ? frame : 16 - frame;  // 0 shut .. 8 wide open
    const double gap = open * 2.75;                      // each leaf slides 22 px
    s.layer(plain_layer());
    s.rect(-24, -84, 24, 0, flat(palette::night));  // the dark room behind
    s.rect(-24, -84, 24, -80, flat(palette::grey3));
    s.layer(unringed_layer(1));
    for (int side : {-1, 1}) {
      const double inner = side * gap, outer = side * (gap + 24);
      s.rect(std::min(inner, outer), -80, std::max(inner, outer), 0, material::glass);
    }
    s.layer(plain_layer());
    for (int side : {-1, 1}) {
      const double handle = side * (gap + 3);
      s.dots(handle - 1, -44, handle + 1, -34, palette::grey2);
    }
  });
}

}  // namespace coinville::art

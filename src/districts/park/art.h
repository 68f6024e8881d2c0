#pragma once
// The park's own pictures and sounds, next to the code that shows them.
#include <string_view>

#include "core/frame_art.h"
#include "engine/image.h"
#include "engine/world.h"

namespace coinville::park_art {

void define_animal_pictures(engine::GameDef& def);  // animals/animal_art.cpp
void define_people_pictures(engine::GameDef& def);  // people_art.cpp
void define_prop_pictures(engine::GameDef& def);    // prop_art.cpp

// A picture of `frames` frames of w by h, origin (ox, oy), each painted by paint(sketch,
// frame) facing right; the left-facing one is the mirrored sketch, lit as ever from the left.
template <class Paint>
engine::SpritePainter facing(int frames, int w, int h, int ox, int oy, bool left, Paint paint) {
  return [=] {
    return sketched_frames(frames, w, h, ox, oy, [&](art::Sketch& k, int f) {
      k.set_mirrored(left);
      paint(k, f);
    });
  };
}

// The backgrounds of the park's street rooms (backdrop.cpp).
engine::BackgroundPainter park_backdrop(std::string_view room);

// A one-frame box that is never seen: the collision shape of a thing whose picture is larger
// than the part of it that touches. Its origin at (origin_x, origin_y) of the box.
engine::SpriteFrames touch_box(int width, int height, int origin_x, int origin_y);

}  // namespace coinville::park_art

#pragma once
// The on-screen pad of five touch keys: where each lies on the 800 by 400 layer over the
// screen, the key it holds and its two pictures.
#include "engine/world.h"

namespace coinville {

struct PadKey {
  engine::Key key;
  double x, y, width, height;  // the area that holds the key
  const char* idle;
  const char* pressed;
  double picture_x, picture_y;
};

inline constexpr PadKey pad_keys[] = {
    {engine::Key::left, 10, 250, 70, 70, "L", "L1", 10, 250},
    {engine::Key::right, 120, 250, 70, 70, "R", "R1", 120, 250},
    {engine::Key::up, 65, 200, 70, 70, "SU", "SU1", 65, 200},
    {engine::Key::down, 65, 300, 70, 70, "GIU", "GIU1", 65, 300},
    {engine::Key::fire, 700, 230, 80, 80, "ent", "fire1", 710, 230},
};

// Draws each key's picture, the pressed one while its key is held (by touch or keyboard).
void draw_touch_pad(engine::Canvas& c, const engine::Instance& self);

}  // namespace coinville

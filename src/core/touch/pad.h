#pragma once
// The on-screen pad of five touch keys that act as Left, Right, Up, Down and fire: where each
// lies on the 800 by 400 layer over the screen, the key it holds and its two pictures. The
// hero and the pad `controllo` draw it with the one routine below.
#include "engine/world.h"

namespace coinville {

struct PadKey {
  engine::Key key;
  double x, y, width, height;  // the area that holds the key
  const char* idle;
  const char* pressed;
  double picture_x, picture_y;
};

// The four arrows make a diamond on the left whose areas overlap at their corners (a touch
// there holds both keys); fire stands alone on the right.
inline constexpr PadKey pad_keys[] = {
    {engine::Key::left, 10, 250, 70, 70, "L", "L1", 10, 250},
    {engine::Key::right, 120, 250, 70, 70, "R", "R1", 120, 250},
    {engine::Key::up, 65, 200, 70, 70, "SU", "SU1", 65, 200},
    {engine::Key::down, 65, 300, 70, 70, "GIU", "GIU1", 65, 300},
    {engine::Key::fire, 700, 230, 80, 80, "ent", "fire1", 710, 230},
};

// The pad shows where the platform says so (a touch screen, or the player's setting); a
// run without a platform shows none.
bool touch_pad_shown(const engine::World& world);

// Draws each key's picture, the pressed one while its key is held (by touch or keyboard),
// where the pad shows.
void draw_touch_pad(engine::Canvas& c, const engine::Instance& self);

// The pad, made by every new hero. It registers the touch keys the first time (the
// runtime keeps them for the rest of the program), and travels with the game so the pad
// also shows in the rooms where no hero walks; there it draws the pad itself, since the
// hero draws it wherever he is. One pad is enough: a new one replaces the last.
class controllo : public engine::Instance {
  COINVILLE_KIND(controllo)

 public:
  controllo() { persistent = true; }

  double gui_width = 800, gui_height = 400;  // the layer the pad is drawn on

  void on_create() override;
  void on_draw_screen(engine::Canvas& c) override;
  void bind(engine::VarVisitor& v) override;
};

void define_touch_pad(engine::GameDef& def);

}  // namespace coinville

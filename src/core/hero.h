#pragma once
#include "engine/world.h"

namespace coinville {

struct Door;

// The town hero: walks left and right on the ground line at y 256, carried through
// every room change; produces one-step pulses of Up, Down and fire that controllers,
// doors and interactive things read; picks up coins and clears the challenge flags of
// the rooms next to a host.
class hero_object : public engine::Instance {
  COINVILLE_KIND(hero_object)

 public:
  hero_object() { persistent = true; }

  double freeze = 0;     // 1 while a talk or a scene holds him
  double heromove = 0;   // last direction accepted: 1 right, 2 left, 3 down, 4 up
  double pressup = 0;    // 1 during the step in which Up was pressed
  double pressdown = 0;  // 1 during the step in which Down was pressed
  double pressfire = 0;  // 1 during the step in which fire was pressed
  double heroright = 0;  // 1 from the first move right until Right is released
  double heroleft = 0;   // 1 from the first move left until Left is released
  double gui_width = 800, gui_height = 400;  // the over-the-screen layer he draws on

  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;
  void on_key_held(engine::Key k) override;
  void on_key_pressed(engine::Key k) override;
  void on_key_released(engine::Key k) override;
  void on_no_key() override;
  void on_touch(engine::Instance& other) override;
  void on_draw_screen(engine::Canvas& c) override;
  void bind(engine::VarVisitor& v) override;

 private:
  void walk(int direction, bool press);  // direction +1 right, -1 left
  void stand_if_walking(int direction);
  void pulse(double hero_object::*which);
  void use_debug_key(engine::Key k);
  void travel_by_edge();
  void reset_neighbour_flags();
  void use_door();
  void go_through(const Door& door);
  void board_bus(engine::Instance& bus);
  void pick_up(engine::Instance& coin);
};

// The walk's hand-over between rooms: on its creation it repeats the hero's last
// sideways step as a fed press and release, so a walk goes on across the seam.
class movecontrol_object : public engine::Instance {
  COINVILLE_KIND(movecontrol_object)

 public:
  void on_create() override;
};

// Registers the hero's kinds, pictures and sounds.
void define_hero(engine::GameDef& def);
// Lets the hero touch the things of every subsystem; called once all kinds are defined.
void define_hero_touches(engine::GameDef& def);

}  // namespace coinville

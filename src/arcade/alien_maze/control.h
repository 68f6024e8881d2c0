#pragma once
// The alien maze chase's game state, which lives from the title screen's fire through every
// room of the game, and the screens around the play: the title, the intermission of each
// world, the boss room's marker and GAME OVER.
#include "arcade/shared/arcade_game.h"
#include "core/var_names.h"
#include "engine/world.h"

namespace coinville {

class vgaliencontrol_object : public engine::Instance {
  COINVILLE_KIND(vgaliencontrol_object)

 public:
  double alienlife = 2;  // lives in reserve; the game is over when it drops below 0
  double bosslevel = 0;  // 0 world 1, 1 its boss, 2 world 2 ... 6 after the third boss

  vgaliencontrol_object() {
    persistent = true;
    visible = false;
  }
  void bind(engine::VarVisitor& v) override { v(NAMED(alienlife))(NAMED(bosslevel)); }
};

// Placed in every boss room: its presence makes the room a boss room.
class vgbosslevelcontrol_object : public engine::Instance {
  COINVILLE_KIND(vgbosslevelcontrol_object)

 public:
  double robolife = 5;  // hits the boss can still take, less one

  vgbosslevelcontrol_object() { visible = false; }
  void on_create() override { robolife = 5; }
  void bind(engine::VarVisitor& v) override { v(NAMED(robolife)); }
};

class vgalientitle_object : public engine::Instance {
  COINVILLE_KIND(vgalientitle_object)

 public:
  double blink = 0;  // 1 while the prompt shows

  void on_create() override;
  void on_timer(int n) override;
  void on_draw(engine::Canvas& c) override;
  void on_key_pressed(engine::Key k) override;
  void bind(engine::VarVisitor& v) override { v(NAMED(blink)); }
};

// The boss's threat to the alien before each world.
class vgintermissioncontrol_object : public engine::Instance {
  COINVILLE_KIND(vgintermissioncontrol_object)

 public:
  void on_create() override { timer[0] = 300; }
  void on_timer(int) override { world().goto_next(); }
  void on_key_pressed(engine::Key k) override;
  void on_draw(engine::Canvas& c) override;
};

// The boss on the intermission screen, blinking now and then.
class vgintermission_object : public engine::Instance {
  COINVILLE_KIND(vgintermission_object)

 public:
  void on_create() override;
  void on_timer(int n) override;
};

class vgaliengameover_object : public arcade_banner {
  COINVILLE_KIND(vgaliengameover_object)

 public:
  vgaliengameover_object() : arcade_banner("GAME  OVER", "challengelose_sound") {}

 protected:
  void on_start() override;
  void on_end() override;
};

}  // namespace coinville

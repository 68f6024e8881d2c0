#pragma once
// The alien: his walk from cell to cell, the push of an orb, eating the dots, and the two
// ways he leaves a level: the fall when something deadly touches him, and the jump when
// the level is cleared. Also the surround guards' target two cells ahead of him.
#include "arcade/alien_maze/maze.h"
#include "core/var_names.h"
#include "engine/world.h"

namespace coinville {

class vgalien_object : public engine::Instance {
  COINVILLE_KIND(vgalien_object)

 public:
  double mazeheromove = 0;  // 1 while a move or a push is under way
  double rightpress = 0, leftpress = 0, uppress = 0, downpress = 0;  // arrows held

  vgalien_object() { depth = alien_maze::alien_depth; }
  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;
  void on_key_held(engine::Key k) override;
  void on_key_released(engine::Key k) override;
  void on_no_key() override;
  void on_key_pressed(engine::Key k) override;
  void on_touch(engine::Instance& other) override;
  void bind(engine::VarVisitor& v) override {
    v(NAMED(mazeheromove))(NAMED(rightpress))(NAMED(leftpress))(NAMED(uppress))(NAMED(downpress));
  }

 private:
  double& press_flag(alien_maze::heading h);
  void start_move(alien_maze::heading h);
  void stand(alien_maze::heading h);
  void push();
  void level_cleared();
  void lose();
};

class vgalienfall_object : public engine::Instance {
  COINVILLE_KIND(vgalienfall_object)

 public:
  vgalienfall_object() { depth = alien_maze::alien_depth; }
  void on_create() override;
  void on_timer(int n) override;
};

class vgalienjump_object : public engine::Instance {
  COINVILLE_KIND(vgalienjump_object)

 public:
  vgalienjump_object() { depth = alien_maze::alien_depth; }
  void on_create() override;
  void on_timer(int n) override;
};

// The surround guards' target: two cells ahead of the alien, the way he faces.
class vgblockalien_object : public engine::Instance {
  COINVILLE_KIND(vgblockalien_object)

 public:
  vgblockalien_object() { visible = false; }
  void on_step() override;
};

// The push marker, in the pushed orb's cell for one step.
class vgblockinvisible_object : public engine::Instance {
  COINVILLE_KIND(vgblockinvisible_object)

 public:
  vgblockinvisible_object() { visible = false; }
  void on_create() override;
  void on_timer(int) override { destroy(); }
};

// The alien's facing by his look (standing, walking or pushing), none while he is gone.
alien_maze::heading alien_facing(const engine::Instance& by);
// The direction of his push, none unless he shows a pushing look.
alien_maze::heading alien_push(const engine::Instance& by);

}  // namespace coinville

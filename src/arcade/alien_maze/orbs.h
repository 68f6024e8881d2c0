#pragma once
// The orbs and their lightning: a pushed charged orb fires a beam down the corridor behind
// it, one piece per free cell, made all in one step and gone 20 steps later; the orb then
// recharges for 401 steps.
#include "arcade/alien_maze/maze.h"
#include "core/var_names.h"
#include "engine/world.h"

namespace coinville {

class vgorb_object : public engine::Instance, public alien_maze::maze_solid {
  COINVILLE_KIND(vgorb_object)

 public:
  double orbshoot = 0;  // 1 while fired and recharging

  vgorb_object() { depth = alien_maze::piece_depth; }
  void on_create() override;
  void on_touch(engine::Instance& marker) override;  // the push marker
  void on_timer(int n) override;
  void bind(engine::VarVisitor& v) override { v(NAMED(orbshoot)); }

  // Charged again at once, without flash or sound (a restart, a cleared level).
  void recharge();
};

class vglightning_object : public engine::Instance {
  COINVILLE_KIND(vglightning_object)

 public:
  vglightning_object() { depth = alien_maze::beam_depth; }
  void on_create() override;
  void on_timer(int) override { destroy(); }
};

// The beam's caps: at the orb's side of a sideways beam, and at its far end.
class beam_cap : public engine::Instance {
 public:
  void on_create() override;
  void on_timer(int) override { destroy(); }

 protected:
  // The look's name ends "short" at the orb, "shortend" at the far end.
  explicit beam_cap(const char* tail) : tail_(tail) { depth = alien_maze::beam_depth; }

 private:
  const char* tail_;
};

class vglightningshort_object : public beam_cap {
  COINVILLE_KIND(vglightningshort_object)

 public:
  vglightningshort_object() : beam_cap("short") {}
};

class vglightningshortend_object : public beam_cap {
  COINVILLE_KIND(vglightningshortend_object)

 public:
  vglightningshortend_object() : beam_cap("shortend") {}
};

class vgorbflash_object : public engine::Instance {
  COINVILLE_KIND(vgorbflash_object)

 public:
  vgorbflash_object() { depth = alien_maze::beam_depth; }
  void on_create() override;
  void on_timer(int) override { destroy(); }
};

void recharge_orbs(const engine::Instance& by);

// The direction a beam piece travels, by its look.
alien_maze::heading beam_heading(const engine::Instance& piece);

}  // namespace coinville

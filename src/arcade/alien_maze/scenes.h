#pragma once
// The story before the first level (the space bandits carry off their plunder, the alien's
// ship lands and he walks off after them) and the four ending scenes after the third boss.
#include "core/var_names.h"
#include "engine/world.h"

namespace coinville {

// ---------------------------------------------------------------- the story

class vgalienintroduction_object : public engine::Instance {
  COINVILLE_KIND(vgalienintroduction_object)

 public:
  double textappear = 1;     // the line shown: 1 the first, 0 none, 2 the second
  double guardposition = 0;  // read by each bandit as it is made: 1 the one heard walking

  vgalienintroduction_object() { depth = -1000; }
  void on_create() override;
  void on_timer(int n) override;
  void on_key_pressed(engine::Key k) override;
  void on_draw(engine::Canvas& c) override;
  void bind(engine::VarVisitor& v) override { v(NAMED(textappear))(NAMED(guardposition)); }
};

// The hangar door at the right, which slides open for the bandits.
class vgdoor_object : public engine::Instance {
  COINVILLE_KIND(vgdoor_object)

 public:
  vgdoor_object() { depth = 10; }
  void on_create() override;
  void on_timer(int n) override;
};

// A bandit carrying a bag of plunder off to the right.
class vgguardstart_object : public engine::Instance {
  COINVILLE_KIND(vgguardstart_object)

 public:
  double stepsound = 0;  // 1 for the bandit whose steps are heard

  void on_create() override;
  void on_step() override;
  void bind(engine::VarVisitor& v) override { v(NAMED(stepsound)); }
};

// The alien's ship: it lands in the story and takes off in the ending.
class vgspaceship_object : public engine::Instance {
  COINVILLE_KIND(vgspaceship_object)

 public:
  double shipmove = 0;  // in the story: 1 once landed

  vgspaceship_object() { depth = 5; }
  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;
  void on_animation_end() override;
  void bind(engine::VarVisitor& v) override { v(NAMED(shipmove)); }
};

class vgalienstart_object : public engine::Instance {
  COINVILLE_KIND(vgalienstart_object)

 public:
  void on_create() override;
  void on_step() override;
};

// ---------------------------------------------------------------- the ending

class vgalienending_object : public engine::Instance {
  COINVILLE_KIND(vgalienending_object)

 public:
  double blink = 0;  // 1 while "ALL  LEVELS  CLEARED" shows

  void on_create() override;
  void on_timer(int n) override;
  void on_draw(engine::Canvas& c) override;
  void bind(engine::VarVisitor& v) override { v(NAMED(blink)); }
};

// The captured bandits and the boss, sitting in the ship's hold.
class vgguardending_object : public engine::Instance {
  COINVILLE_KIND(vgguardending_object)

 public:
  void on_create() override;
};

class vgroboguardending_object : public engine::Instance {
  COINVILLE_KIND(vgroboguardending_object)

 public:
  void on_create() override;
};

// THE END uncovered letter by letter by the rising ship.
class vgalienendingfinal_object : public engine::Instance {
  COINVILLE_KIND(vgalienendingfinal_object)

 public:
  void on_create() override;
  void on_timer(int) override { world().goto_next(); }
  void on_draw(engine::Canvas& c) override;
};

class vgspaceshipending_object : public engine::Instance {
  COINVILLE_KIND(vgspaceshipending_object)

 public:
  void on_create() override;
};

// The alien's last picture; then the result, and back to the hall.
class vgalienblink_object : public engine::Instance {
  COINVILLE_KIND(vgalienblink_object)

 public:
  void on_create() override;
  void on_timer(int n) override;
};

}  // namespace coinville

#pragma once
// The castle gate with its strength, the pieces it crashes into, and the splash that every
// falling body makes when it drops out of the bottom of the picture.
#include "arcade/castle_defence/lanes.h"
#include "core/splash_drop.h"

namespace coinville {

class vggate_object : public engine::Instance {
  COINVILLE_KIND(vggate_object)

 public:
  double wallstrength = 6;

  vggate_object() { depth = 20; }  // behind everything on the field
  void on_create() override;
  void on_step() override;  // the crash, before the step's contacts
  void on_timer(int n) override;
  void on_touch(engine::Instance& other) override;
  void bind(engine::VarVisitor& v) override { v(NAMED(wallstrength)); }

  // A hit of 1; true while the gate still stands after it (it then shows the hit).
  bool take_hit();
  void show_hit();
};

class vggatepiece_object : public engine::Instance {
  COINVILLE_KIND(vggatepiece_object)

 public:
  void on_create() override;
  void on_step() override;
};

// The three drops of a splash: thrown up at 12 px per step against 0.6 gravity, so that they
// rise some 115 px back into the picture, then fall out of it.
inline constexpr splash_throw castle_drop{.rise = 12, .gravity = 0.6, .drift = 0,
                                          .turn_steps = 17, .gone_below = 600};

class vgdropright_object : public splash_drop {
  COINVILLE_KIND(vgdropright_object)

 public:
  vgdropright_object() : splash_drop("vgdropright_sprite", with_drift(castle_drop, 2)) {}
};

class vgdropleft_object : public splash_drop {
  COINVILLE_KIND(vgdropleft_object)

 public:
  vgdropleft_object() : splash_drop("vgdropleft_sprite", with_drift(castle_drop, -2)) {}
};

class vgdropmiddle_object : public splash_drop {
  COINVILLE_KIND(vgdropmiddle_object)

 public:
  vgdropmiddle_object() : splash_drop("vgdropmiddle_sprite", castle_drop) {}
};

void fall_splash(const engine::Instance& by, double x, double y);

}  // namespace coinville

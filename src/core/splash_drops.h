#pragma once
// The splash drops thrown up where someone falls into the water (the park sprint's gaps,
// the zoo vine climb's falls): right, left and straight up, gone far below the screen.
#include "core/splash_drop.h"

namespace coinville {

inline constexpr splash_throw park_splash{.rise = 15, .gravity = 0.6, .drift = 0,
                                          .turn_steps = 25, .gone_below = 600};

class dropright_object : public splash_drop {
  COINVILLE_KIND(dropright_object)

 public:
  dropright_object() : splash_drop("dropright_sprite", with_drift(park_splash, 2)) {}
};

class dropleft_object : public splash_drop {
  COINVILLE_KIND(dropleft_object)

 public:
  dropleft_object() : splash_drop("dropleft_sprite", with_drift(park_splash, -2)) {}
};

class dropmiddle_object : public splash_drop {
  COINVILLE_KIND(dropmiddle_object)

 public:
  dropmiddle_object() : splash_drop("dropmiddle_sprite", park_splash) {}
};

void define_splash_drops(engine::GameDef& def);

}  // namespace coinville

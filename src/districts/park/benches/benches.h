#pragma once
// The park's benches (park02 and park07): "PRESS  E  TO  INTERACT" while the hero stands at
// one with a seat, fire seats him (the hero's own rule, hero_things.cpp), and the seated
// figure rests, leans back after a while and stands up again on the next press.
#include "engine/world.h"

namespace coinville {

// The benches write interactitem of the game state in every step. The right bench of park02
// has no seat.
class park_bench : public engine::Instance {
 public:
  static constexpr double bench_y = 256;

  void on_create() override;
  void on_step() override;

 protected:
  park_bench() { depth = 20; }
  virtual bool offers_seat() const = 0;
  virtual bool hero_at_other_bench() const = 0;
};

class benchleft_object : public park_bench {
  COINVILLE_KIND(benchleft_object)

 protected:
  bool offers_seat() const override { return true; }
  bool hero_at_other_bench() const override;
};

class benchright_object : public park_bench {
  COINVILLE_KIND(benchright_object)

 protected:
  bool offers_seat() const override;
  bool hero_at_other_bench() const override;
};

// The hero seated on a bench, in the hero's place while no hero_object exists.
class herobench_object : public engine::Instance {
  COINVILLE_KIND(herobench_object)

 public:
  static constexpr int lean_back_timer = 0;

  herobench_object() { depth = 10; }
  void on_create() override;
  void on_timer(int n) override;
  void on_animation_end() override;
  void on_key_pressed(engine::Key k) override;
};

}  // namespace coinville

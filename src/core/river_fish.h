#pragma once
// A fish that now and then leaps out of the water and dives back in with a splash: in the
// river of home10 and in the pond of park06, at random times while the hero stays.
#include "engine/world.h"

namespace coinville {

// A fish leaping from the water line at y 240, right or left; back in the water, it splashes,
// sets its room's next leap and is gone.
class jumpfish_object : public engine::Instance {
  COINVILLE_KIND(jumpfish_object)

 public:
  static constexpr double water_y = 240;
  static constexpr int next_leap_timer = 0;  // of the room's controller

  double fishchoice = 0;  // 1 leaps right, 2 leaps left

  jumpfish_object() { depth = 40; }  // behind the people in the street
  void on_create() override;
  void on_step() override;
  void bind(engine::VarVisitor& v) override;
};

// The drops of the splash, one thrown each way; each falls back in 30 steps.
class jumpfish_drop : public engine::Instance {
  COINVILLE_KIND(jumpfish_drop)

 public:
  void on_create() override;
  void on_timer(int n) override;

 protected:
  explicit jumpfish_drop(double way) : way_(way) { depth = 39; }

 private:
  double way_;
};

class jumpfishdropright_object : public jumpfish_drop {
  COINVILLE_KIND(jumpfishdropright_object)

 public:
  jumpfishdropright_object() : jumpfish_drop(1) {}
};

class jumpfishdropleft_object : public jumpfish_drop {
  COINVILLE_KIND(jumpfishdropleft_object)

 public:
  jumpfishdropleft_object() : jumpfish_drop(-1) {}
};

// A fish's leap out of the water at a random x from 100 up to 700.
void send_leaping_fish(const engine::Instance& by);

void define_river_fish(engine::GameDef& def);

}  // namespace coinville

#pragma once
// home10, by the river: now and then a fish leaps out of the water and dives back in with
// a splash, at random times while the hero stays.
#include "core/room_controller.h"

namespace coinville {

class home10control_object : public room_controller {
  COINVILLE_KIND(home10control_object)

 public:
  void on_create() override;  // the first leap, 300 to 600 steps away
  void on_timer(int n) override;
};

// A fish leaping from the water line at y 240, right or left; back in the water, it splashes,
// sets the river's next leap and is gone.
class jumpfish_object : public engine::Instance {
  COINVILLE_KIND(jumpfish_object)

 public:
  static constexpr double water_y = 240;

  jumpfish_object() { depth = 40; }  // behind the people in the street
  void on_create() override;
  void on_step() override;
};

// A drop of the splash: thrown up, it falls back into the river.
class jumpfishsplash_object : public engine::Instance {
  COINVILLE_KIND(jumpfishsplash_object)

 public:
  jumpfishsplash_object() { depth = 39; }
  void on_create() override;
  void on_step() override;
};

void define_river_fish(engine::GameDef& def);

}  // namespace coinville

#pragma once
// A barrel on the pavement that the hero knocks over: it tips onto its side and a coin that
// was hidden in it rolls out, once.
#include "core/scenery/depth.h"
#include "engine/world.h"

namespace coinville {

class barrel_object : public engine::Instance {
  COINVILLE_KIND(barrel_object)

 public:
  barrel_object() { depth = scenery_depth; }

  double barrelfall = 0;  // 0 standing, 1 tipped

  void on_create() override;
  void on_touch(engine::Instance& other) override;  // the hero
  void on_animation_end() override;
  void bind(engine::VarVisitor& v) override;
};

// Standing on the pavement line at `x`.
void place_barrel(engine::RoomDef& room, double x);

void define_barrel_sound(engine::GameDef& def);

}  // namespace coinville

#pragma once
#include "engine/world.h"

namespace coinville {

// A door zone: an invisible box in front of a drawn door. Where it leads is the room's
// facts; the hero tests his Up and Down pulses while he touches it.
class door_object : public engine::Instance {
  COINVILLE_KIND(door_object)

 public:
  door_object() { visible = false; }
  void on_create() override;
};

inline constexpr double door_y = 256;  // door zones stand on the ground line, like the hero

void define_doors(engine::GameDef& def);

}  // namespace coinville

#pragma once
// The pictures of the halls: cabinets, the seated hero, the town's players, the doors, the
// signs and lights, the halls' back walls with their machines, and the owner.
#include <vector>

#include "engine/world.h"

namespace coinville::hall_art {

void define_pictures(engine::GameDef& def);

// Where a machine stands against a hall's back wall, lit or out of order.
struct BackMachine {
  double x;
  bool lit;
};
engine::BackgroundPainter hall_backdrop(std::vector<double> doors, std::vector<BackMachine> machines);

}  // namespace coinville::hall_art

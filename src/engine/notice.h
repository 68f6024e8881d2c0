#pragma once
#include <cstdint>
#include <string>

#include "engine/color.h"

namespace engine {

// A line that the runtime shows over the room for a while: word of the program itself (a
// save that failed, a restart about to happen). It lives outside the game's state, so a
// saved game never holds one and a load keeps the one showing; a new game drops it.
struct Notice {
  std::string text;
  std::string font;  // by name
  Color color = white;
  double x = 0, y = 0;  // the top centre of the line, on the screen layer
  int64_t steps = 0;    // how many steps it shows, the step it was shown in first
};

}  // namespace engine

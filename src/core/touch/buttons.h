#pragma once
// The two touch buttons of the title screen (the mouse's left button works them too).
#include "engine/world.h"

namespace coinville {

// Starts the game as fire does on the title screen, when a touch ends over it: a press that
// slides off before it ends does nothing.
class Play : public engine::Instance {
  COINVILLE_KIND(Play)

 public:
  Play() { depth = -300; }  // in front of the title's stage and picture

  void on_create() override;
  void on_screen_released() override;
};

// Opens the game's page in the store (its address is a setting) when a touch begins over it.
class rate : public engine::Instance {
  COINVILLE_KIND(rate)

 public:
  rate() { depth = -300; }

  void on_create() override;
  void on_screen_pressed() override;
};

}  // namespace coinville

#pragma once
#include <array>
#include <map>

#include <SDL.h>

#include "engine/input.h"
#include "platform/key_holders.h"

namespace platform {

// Game controllers, plugged in and out while the game runs. The left stick's and the
// d-pad's left and right and the first face button (A) reach the game as its controller
// input; up and down on either hold the Up and Down keys.
class Controllers {
 public:
  static constexpr double dead_zone = 0.35;  // of the stick's full travel

  Controllers(engine::Input& input, KeyHolders& keys);
  ~Controllers();
  Controllers(const Controllers&) = delete;
  Controllers& operator=(const Controllers&) = delete;

  // Plug and unplug events; true when the event was one of them.
  bool handle(const SDL_Event& event);
  // Reads every controller and tells the game what went down or up.
  void update();

 private:
  static constexpr int source = -1;  // the key holder id of the controllers
  // What all controllers together hold: the controller's own inputs, then Up and Down.
  struct Reading {
    std::array<bool, engine::pad_count> pad{};
    bool up = false, down = false;
  };
  Reading read_all() const;

  engine::Input& input_;
  KeyHolders& holders_;
  bool available_ = false;
  std::map<SDL_JoystickID, SDL_GameController*> pads_;
  std::array<bool, engine::pad_count> pad_held_{};  // what the game was last told
};

}  // namespace platform

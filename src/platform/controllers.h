#pragma once
#include <array>
#include <map>

#include <SDL.h>

#include "platform/key_holders.h"

namespace platform {

// Game controllers, plugged in and out while the game runs: the left stick and the d-pad
// hold the arrow keys, the first face button (A) holds fire.
class Controllers {
 public:
  static constexpr double dead_zone = 0.35;  // of the stick's full travel

  explicit Controllers(KeyHolders& keys);
  ~Controllers();
  Controllers(const Controllers&) = delete;
  Controllers& operator=(const Controllers&) = delete;

  // Plug and unplug events; true when the event was one of them.
  bool handle(const SDL_Event& event);
  // Reads every controller and holds or lets go of the keys it stands for.
  void update();
  // What was pressed since the last update counts only after it has been let go (a press
  // that closed the advert card is not also a press in the game); what the game already
  // saw held stays held.
  void hold_back_held();

 private:
  static constexpr int source = -1;  // the key holder id of the controllers
  static constexpr std::array<engine::Key, 5> keys = {engine::Key::left, engine::Key::up,
                                                      engine::Key::right, engine::Key::down,
                                                      engine::Key::fire};
  std::array<bool, keys.size()> read_all() const;

  KeyHolders& holders_;
  bool available_ = false;
  std::map<SDL_JoystickID, SDL_GameController*> pads_;
  std::array<bool, keys.size()> applied_{};    // what the game sees held
  std::array<bool, keys.size()> held_back_{};  // held, but ignored until let go
};

}  // namespace platform

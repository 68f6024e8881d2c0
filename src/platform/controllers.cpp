#include "platform/controllers.h"

namespace platform {

Controllers::Controllers(KeyHolders& keys) : holders_(keys) {
  // Controllers already plugged in arrive as plug events once the subsystem is up.
  available_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
}

Controllers::~Controllers() {
  for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad);
  if (available_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool Controllers::handle(const SDL_Event& event) {
  if (event.type == SDL_CONTROLLERDEVICEADDED) {
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(event.cdevice.which);
    if (id >= 0 && !pads_.count(id))
      if (SDL_GameController* pad = SDL_GameControllerOpen(event.cdevice.which)) pads_[id] = pad;
    return true;
  }
  if (event.type == SDL_CONTROLLERDEVICEREMOVED) {
    auto it = pads_.find(event.cdevice.which);
    if (it != pads_.end()) {
      SDL_GameControllerClose(it->second);
      pads_.erase(it);
    }
    return true;
  }
  return false;
}

std::array<bool, Controllers::keys.size()> Controllers::read_all() const {
  const auto tilt = int(dead_zone * 32767);
  std::array<bool, keys.size()> held{};
  for (const auto& [id, pad] : pads_) {
    auto button = [pad](SDL_GameControllerButton b) { return SDL_GameControllerGetButton(pad, b) != 0; };
    const int x = SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTX);
    const int y = SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTY);
    held[0] = held[0] || x < -tilt || button(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    held[1] = held[1] || y < -tilt || button(SDL_CONTROLLER_BUTTON_DPAD_UP);
    held[2] = held[2] || x > tilt || button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    held[3] = held[3] || y > tilt || button(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    held[4] = held[4] || button(SDL_CONTROLLER_BUTTON_A);
  }
  return held;
}

void Controllers::update() {
  const auto held = read_all();
  for (size_t i = 0; i < keys.size(); ++i) {
    if (!held[i]) held_back_[i] = false;
    applied_[i] = held[i] && !held_back_[i];
    holders_.set(keys[i], source, applied_[i]);
  }
}

void Controllers::hold_back_held() {
  const auto held = read_all();
  for (size_t i = 0; i < keys.size(); ++i) held_back_[i] = held[i] && !applied_[i];
}

}  // namespace platform

/*
 * Merges all open controllers into one reading and tells the game only what changed. handle()
 * keeps the map of open pads in step with plug events, and update() compares a fresh reading with
 * the last one reported. Up and down go through the shared key holders, the rest straight to the
 * input.
 */
#include "platform/controllers.h"

namespace platform {

Controllers::Controllers(engine::Input& input, KeyHolders& keys) : input_(input), holders_(keys) {
  // Controllers already plugged in arrive as plug events once the subsystem is up.
  available_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
}

Controllers::~Controllers() {
  // The pads are closed while their subsystem is still up.
  for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad);
  if (available_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool Controllers::handle(const SDL_Event& event) {
  if (event.type == SDL_CONTROLLERDEVICEADDED) {
    // An added event carries a device index, which can shift as devices come and go, so the map is
    // keyed by the lasting instance id.
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(event.cdevice.which);
    if (id >= 0 && !pads_.count(id))
      if (SDL_GameController* pad = SDL_GameControllerOpen(event.cdevice.which)) pads_[id] = pad;
    return true;
  }
  if (event.type == SDL_CONTROLLERDEVICEREMOVED) {
    // Here `which` is already the instance id. Inputs held on this pad need no release here: the
    // next reading lacks them, and update() sends the change.
    auto it = pads_.find(event.cdevice.which);
    if (it != pads_.end()) {
      SDL_GameControllerClose(it->second);
      pads_.erase(it);
    }
    return true;
  }
  return false;
}

Controllers::Reading Controllers::read_all() const {
  // 0.35 * 32767 is cut to 11468, so an axis at 11468 still rests and 11469 counts as pushed.
  const auto tilt = int(dead_zone * 32767);
  Reading held;
  // The binding needs exactly three pads, in engine::Pad's order, because update() casts the index
  // to that type.
  auto& [left, right, button] = held.pad;
  for (const auto& [id, pad] : pads_) {
    auto pushed = [pad](SDL_GameControllerButton b) { return SDL_GameControllerGetButton(pad, b) != 0; };
    const int x = SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTX);
    const int y = SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTY);
    left = left || x < -tilt || pushed(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    right = right || x > tilt || pushed(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    button = button || pushed(SDL_CONTROLLER_BUTTON_A);
    held.up = held.up || y < -tilt || pushed(SDL_CONTROLLER_BUTTON_DPAD_UP);
    held.down = held.down || y > tilt || pushed(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
  }
  return held;
}

void Controllers::update() {
  const Reading held = read_all();
  for (int p = 0; p < engine::pad_count; ++p) {
    if (held.pad[size_t(p)] == pad_held_[size_t(p)]) continue;
    pad_held_[size_t(p)] = held.pad[size_t(p)];
    if (held.pad[size_t(p)])
      input_.pad_down(engine::Pad(p));
    else
      input_.pad_up(engine::Pad(p));
  }
  // Sent on every update, since KeyHolders passes on only real changes.
  holders_.set(engine::Key::up, source, held.up);
  holders_.set(engine::Key::down, source, held.down);
}

}  // namespace platform

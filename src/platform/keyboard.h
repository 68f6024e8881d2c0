#pragma once
#include <optional>

#include <SDL.h>

#include "engine/input.h"

namespace platform {

// The game key a keyboard key stands for, by the key's label (so Z is Z on any layout);
// none for keys the game does not read.
std::optional<engine::Key> game_key(SDL_Keycode key);

// Alt+Enter: the window and full-screen switch players expect.
bool is_fullscreen_chord(const SDL_KeyboardEvent& key);

}  // namespace platform

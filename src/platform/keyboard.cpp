/*
 * Translates SDL keycodes through a fixed switch, in which twin keys such as both Ctrls share one
 * game key, and recognises the full-screen chord. game_key() sees no modifiers, so Return still
 * maps to enter while Alt is held.
 */
#include "platform/keyboard.h"

namespace platform {

using engine::Key;

std::optional<Key> game_key(SDL_Keycode key) {
  switch (key) {
    case SDLK_LEFT: return Key::left;
    case SDLK_UP: return Key::up;
    case SDLK_RIGHT: return Key::right;
    case SDLK_DOWN: return Key::down;
    case SDLK_LCTRL:
    case SDLK_RCTRL: return Key::fire;
    case SDLK_SPACE: return Key::space;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::enter;
    case SDLK_LALT:
    case SDLK_RALT: return Key::alt;
    case SDLK_z: return Key::z;
    case SDLK_x: return Key::x;
    case SDLK_e: return Key::e;
    case SDLK_c: return Key::c;
    case SDLK_r: return Key::r;
    case SDLK_ESCAPE: return Key::escape;
    case SDLK_F11: return Key::f11;
    default: return std::nullopt;
  }
}

bool is_fullscreen_chord(const SDL_KeyboardEvent& key) {
  const SDL_Keycode k = key.keysym.sym;
  // KMOD_ALT covers both Alt keys, and further modifiers such as Shift do not prevent a match.
  return (k == SDLK_RETURN || k == SDLK_KP_ENTER) && (key.keysym.mod & KMOD_ALT) != 0;
}

}  // namespace platform

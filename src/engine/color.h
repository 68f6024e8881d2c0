#pragma once
#include <cstdint>

namespace engine {

// An RGBA colour. The game gives colours as one blue-green-red number (255 red, 65535
// yellow, 16777215 white); the palette gives them as RGB hex.
struct Color {
  uint8_t r = 0, g = 0, b = 0, a = 255;

  static constexpr Color bgr(int v) {
    return {uint8_t(v & 255), uint8_t((v >> 8) & 255), uint8_t((v >> 16) & 255), 255};
  }
  static constexpr Color rgb(int v) {
    return {uint8_t((v >> 16) & 255), uint8_t((v >> 8) & 255), uint8_t(v & 255), 255};
  }
  constexpr int to_bgr() const { return r | (g << 8) | (b << 16); }
  constexpr Color with_alpha(uint8_t alpha) const { return {r, g, b, alpha}; }
  constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color white = Color::bgr(16777215);
inline constexpr Color black = Color::bgr(0);
inline constexpr Color red = Color::bgr(255);
inline constexpr Color yellow = Color::bgr(65535);
inline constexpr Color transparent = {0, 0, 0, 0};

}  // namespace engine

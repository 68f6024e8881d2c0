#pragma once
// Pixel arithmetic shared by every drawing routine: tinting and "over" blending.
#include "engine/color.h"

namespace engine {

// a * b / 255, rounded: the product of two 0..255 shares.
inline constexpr uint8_t mul255(int a, int b) { return uint8_t((a * b + 127) / 255); }

// A source pixel tinted: its colour multiplied by `tint`, its alpha by `alpha` (0..255).
inline constexpr Color shade(Color s, Color tint, int alpha) {
  return {mul255(s.r, tint.r), mul255(s.g, tint.g), mul255(s.b, tint.b), mul255(s.a, alpha)};
}

// Lays `s` over `d` (straight alpha). Opaque and fully transparent sources, and opaque
// destinations like the canvas, take the short ways.
inline void blend_over(Color& d, Color s) {
  if (s.a == 255) {
    d = s;
    return;
  }
  if (s.a == 0) return;
  int keep = 255 - s.a;
  if (d.a == 255) {
    d = {uint8_t((s.r * s.a + d.r * keep + 127) / 255), uint8_t((s.g * s.a + d.g * keep + 127) / 255),
         uint8_t((s.b * s.a + d.b * keep + 127) / 255), 255};
    return;
  }
  int src_weight = s.a * 255, dst_weight = d.a * keep, total = src_weight + dst_weight;
  auto mix = [&](int sc, int dc) { return uint8_t((sc * src_weight + dc * dst_weight + total / 2) / total); };
  d = {mix(s.r, d.r), mix(s.g, d.g), mix(s.b, d.b), uint8_t((total + 127) / 255)};
}

}  // namespace engine

#pragma once
// Helpers for canvas tests: which pixels a draw changed.
#include "engine/canvas.h"

namespace engine::probe {

struct Painted {
  Box box;        // of the pixels that differ from the background
  int count = 0;  // how many differ
};

inline Painted painted(const Image& img, Color background = black) {
  Painted p{{img.width(), img.height(), -1, -1}, 0};
  for (int y = 0; y < img.height(); ++y) {
    for (int x = 0; x < img.width(); ++x) {
      if (img.at(x, y) == background) continue;
      ++p.count;
      p.box = {std::min(p.box.left, x), std::min(p.box.top, y), std::max(p.box.right, x), std::max(p.box.bottom, y)};
    }
  }
  return p;
}

inline bool same_box(const Box& a, const Box& b) {
  return (a.empty() && b.empty()) ||
         (a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom);
}

// A one-frame sprite of a plain colour, its origin where asked.
inline Sprite plain_sprite(int w, int h, Color c, int origin_x = 0, int origin_y = 0) {
  Sprite s;
  s.name = "plain_sprite";
  s.frames = {Image(w, h, c)};
  s.width = w;
  s.height = h;
  s.origin_x = origin_x;
  s.origin_y = origin_y;
  return s;
}

}  // namespace engine::probe

#define EXPECT_BOX(actual, l, t, r, b) \
  EXPECT_TRUE(::engine::probe::same_box((actual), ::engine::Box{l, t, r, b})) \
      << "box " << (actual).left << "," << (actual).top << " .. " << (actual).right << "," << (actual).bottom

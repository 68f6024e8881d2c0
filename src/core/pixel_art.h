#pragma once
// Small painting steps for the frame's pictures: flat shapes, a shaded edge, an outline.
#include "engine/image.h"

namespace coinville {

// The palette colours the frame's pictures use.
namespace colours {
inline constexpr engine::Color ink = engine::Color::rgb(0x1a1c2c);
inline constexpr engine::Color grey3 = engine::Color::rgb(0x333c57);
inline constexpr engine::Color grey1 = engine::Color::rgb(0x94b0c2);
inline constexpr engine::Color cloud = engine::Color::rgb(0xf4f4f4);
inline constexpr engine::Color sun = engine::Color::rgb(0xffcd75);
inline constexpr engine::Color orange = engine::Color::rgb(0xef7d57);
inline constexpr engine::Color wood = engine::Color::rgb(0x9c6b43);
inline constexpr engine::Color leaf_dark = engine::Color::rgb(0x257179);
inline constexpr engine::Color leaf = engine::Color::rgb(0x38b764);
inline constexpr engine::Color leaf_light = engine::Color::rgb(0xa7f070);
}  // namespace colours

// Fills the ellipse centred on (cx, cy) with half-axes rx, ry (pixel centres inside it).
void fill_ellipse(engine::Image& img, double cx, double cy, double rx, double ry, engine::Color c);

// Recolours the shape's pixels whose neighbour at (dx, dy) is empty: the edge turned away
// from the light (dx, dy 1 for the lower right).
void shade_edge(engine::Image& img, engine::Color c, int dx, int dy);

// Gives every empty pixel next to the shape (left, right, above, below) the colour `c`.
void outline(engine::Image& img, engine::Color c);

}  // namespace coinville

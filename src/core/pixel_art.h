#pragma once
// Small painting steps for the frame's pictures: flat shapes, a shaded edge, an outline.
#include "engine/image.h"

namespace coinville {

// Fills the ellipse centred on (cx, cy) with half-axes rx, ry (pixel centres inside it).
void fill_ellipse(engine::Image& img, double cx, double cy, double rx, double ry, engine::Color c);

// Recolours the shape's pixels whose neighbour at (dx, dy) is empty: the edge turned away
// from the light (dx, dy 1 for the lower right).
void shade_edge(engine::Image& img, engine::Color c, int dx, int dy);

// Gives every empty pixel next to the shape (left, right, above, below) the colour `c`.
void outline(engine::Image& img, engine::Color c);

}  // namespace coinville

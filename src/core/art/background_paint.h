#pragma once
// Painting steps for backgrounds of the town's streets and parks: flat and lit boxes, a
// sketch laid onto the picture, and a leafy tree on the pavement line. Flat fills in the
// town's palette, lit from the upper left, without outlines.
#include "core/art/palette.h"
#include "core/art/sketch.h"
#include "engine/image.h"

namespace coinville::art {

inline constexpr int pavement_top = 296;  // where the street's actors stand

// A box lit from the upper left: its top row light, its right column and bottom row shadow.
void shaded_box(engine::Image& img, int x, int y, int w, int h, const palette::Shades& m);
// A flat box in one colour.
void flat_box(engine::Image& img, int x, int y, int w, int h, engine::Color c);

// Paints a sketch onto the background, its origin at (x, y).
void paint_sketch(engine::Image& img, const Sketch& k, int x, int y);

// A round crown of leaves on a trunk that stands on the pavement line.
void leafy_tree(engine::Image& img, int x, int crown_y, int radius);

}  // namespace coinville::art

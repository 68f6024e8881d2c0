#pragma once
#include <cstdint>
#include <vector>

#include "core/art/palette.h"
#include "engine/image.h"

namespace coinville::art {

using palette::Shades;

struct Point {
  double x = 0, y = 0;
};

// The corners of a five-pointed star standing on two points, for `Sketch::polygon`.
std::vector<Point> star_corners(Point centre, double outer, double inner);

// How a layer of a sketch is finished.
struct LayerStyle {
  bool outline = true;                 // a 1-pixel ring around the layer's shapes
  engine::Color outline_color = palette::ink;
  bool shade = true;                   // light on the top edge, shadow on the right and bottom
  int shadow_width = 1;                // how deep the shadow reaches in from those edges
  bool dim = false;                    // one shade darker throughout (things further away)
};

// One colour in all three shades: for backgrounds and small details.
constexpr Shades flat(engine::Color c) { return {c, c, c}; }

// A layer painted as it is, with neither ring nor shading (backgrounds have no outlines).
inline LayerStyle plain_layer() {
  LayerStyle s;
  s.outline = false;
  s.shade = false;
  return s;
}
// A layer one shade darker, for what stands behind: the far limbs of a figure or an animal.
inline LayerStyle dimmed_layer() {
  LayerStyle s;
  s.dim = true;
  return s;
}
// A layer shaded but not ringed, its shadow `shadow_width` deep.
inline LayerStyle unringed_layer(int shadow_width) {
  LayerStyle s;
  s.outline = false;
  s.shadow_width = shadow_width;
  return s;
}

// A picture built from flat shapes in layers, the way all of the town's actors and props are
// drawn: each layer is shaded with the light from the upper left, ringed in ink and painted
// over the layers before it, so a front arm stands out from the body behind it.
// Shapes are given in pixels relative to the origin; a pixel belongs to a shape when its
// centre lies inside. A mirrored sketch flips every shape left to right while the light
// stays on the upper left.
class Sketch {
 public:
  Sketch(int width, int height, int origin_x, int origin_y);

  void set_mirrored(bool on) { mirrored_ = on; }
  bool mirrored() const { return mirrored_; }

  // Starts a new layer over the previous ones.
  void layer(LayerStyle style = {});

  // Shapes in the current layer, in a material; later shapes cover earlier ones.
  void rect(double x0, double y0, double x1, double y1, const Shades& m);  // [x0, x1) by [y0, y1)
  void ellipse(double cx, double cy, double rx, double ry, const Shades& m);
  void capsule(Point a, Point b, double radius, const Shades& m);  // a thick line, round ends
  void polygon(const std::vector<Point>& corners, const Shades& m);
  // Takes pixels out of the current layer again (a gap between two legs).
  void cut_rect(double x0, double y0, double x1, double y1);
  // One pixel of detail (an eye, a button) painted over the current layer after its shading:
  // the pixel whose top left corner is at (floor x, floor y).
  void dot(double x, double y, engine::Color c);
  void dots(double x0, double y0, double x1, double y1, engine::Color c);  // a block of them

  // All layers composed onto a transparent picture.
  engine::Image render() const;
  // The same, moved down by `dy` pixels (used to stand a figure on its ground line).
  engine::Image render_shifted(int dy) const;
  // The lowest row (picture coordinates) that render() paints, -1 when empty.
  int lowest_row() const;

 private:
  struct Layer {
    LayerStyle style;
    std::vector<int16_t> material;  // per pixel, -1 empty
    int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;  // the pixels touched, inclusive
    struct Detail {
      int x, y;
      engine::Color c;
    };
    std::vector<Detail> details;
  };
  int material_index(const Shades& m);
  Layer& current();
  template <class Inside>
  void fill(double x0, double y0, double x1, double y1, int material, Inside inside);
  bool in(const Layer& l, int x, int y) const;
  double sx(int px) const;  // shape-space x of a pixel column's centre
  double sy(int py) const;

  int width_, height_, origin_x_, origin_y_;
  bool mirrored_ = false;
  std::vector<Shades> materials_;
  std::vector<Layer> layers_;
};

}  // namespace coinville::art

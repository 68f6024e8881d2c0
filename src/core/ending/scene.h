#pragma once
// A small illustration assembled in layers, the way the closing pictures are painted: a
// flat background without outlines, then props and people, each drawn as a sketch in the
// town's style and laid over what is already there. All positions are scene pixels.
#include <functional>

#include "core/art/figure.h"
#include "core/art/palette.h"
#include "core/art/sketch.h"
#include "engine/image.h"

namespace coinville::scene {

namespace material = palette::material;
using art::Facing;
using art::Point;
using art::Pose;
using art::Sketch;
using engine::Color;
using palette::Shades;

// One colour as a material, for flat layers and small details.
constexpr Shades plain(Color c) { return {c, c, c}; }

// A layer style for backgrounds: flat, no outline.
inline constexpr art::LayerStyle flat{.outline = false, .shade = false};
// Soft things (clouds, smoke, water shine): shaded but not outlined in ink.
inline constexpr art::LayerStyle soft{.outline = false};

class Scene {
 public:
  Scene(int width, int height);

  int width() const { return image_.width(); }
  int height() const { return image_.height(); }
  const engine::Image& image() const { return image_; }

  // Flat background colour: a rectangle [x0, x1) by [y0, y1), and full-width bands.
  void fill(int x0, int y0, int x1, int y1, Color c);
  void band(int y0, int y1, Color c) { fill(0, y0, width(), y1, c); }

  // Draws something in the region [left, left + w) by [top, top + h) into a sketch whose
  // shapes are given in scene pixels, and lays it over the scene.
  void piece(int left, int top, int w, int h, const std::function<void(Sketch&)>& draw);
  // A person of the town with the figure's origin at (x, y); `with` draws what the person
  // holds in the same sketch, in coordinates relative to the origin, on top of the figure.
  void figure(const art::FigureLook& look, art::Pose pose, art::Facing facing, int frame,
              double x, double y, const std::function<void(Sketch&)>& with = {});

  // ---- things many pictures share
  void sky(int horizon);                             // two bands of sky down to the horizon
  void water(int y0, int y1, Color base, Color ripple);  // a band of water with ripples
  void cloud(double cx, double cy, double size);
  void sparkle(double cx, double cy);  // the glint of something won
  void grass(int y0, int y1);          // lit grass with a few tufts

 private:
  engine::Image image_;
};

// The y of a figure's origin so that it stands on `ground`.
inline double standing_on(double ground) { return ground - art::feet_row - 1; }

}  // namespace coinville::scene

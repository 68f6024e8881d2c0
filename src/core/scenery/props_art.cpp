// The windmill, the radio and its notes, the barrel and the small balloon.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "core/art/figure_rig.h"  // the arithmetic of points
#include "core/art/palette.h"
#include "core/frame_art.h"
#include "core/scenery/scenery_art.h"

namespace coinville {

namespace {

using art::Point;
using art::Sketch;
namespace material = palette::material;

constexpr double pi = std::numbers::pi;

Point turned(Point p, double a) {
  return {p.x * std::cos(a) - p.y * std::sin(a), p.x * std::sin(a) + p.y * std::cos(a)};
}

// ---- windmill: a white tower with a red cap; the sails turn a quarter round in 8 frames.

constexpr int sail_frames = 8;
constexpr Point hub{0, -112};

void draw_sail(Sketch& k, double a) {
  auto at = [&](double along, double across) { return hub + turned({across, -along}, a); };
  k.capsule(at(4, 0), at(62, 0), 1.4, material::dark_brown);
  k.polygon({at(14, 1.5), at(60, 1.5), at(60, 11), at(14, 11)}, material::white_cloth);
  // The lattice the cloth is stretched on.
  for (double along = 20; along <= 56; along += 9) k.capsule(at(along, 1.5), at(along, 10.5), 0.5, material::dark_brown);
}

void paint_windmill(Sketch& k, int f) {
  k.layer();
  k.polygon({{-22, 0}, {22, 0}, {14, -108}, {-14, -108}}, material::white_cloth);
  k.layer();
  k.rect(-6, -18, 6, 0, material::brown);
  k.rect(-4, -70, 4, -58, material::glass);
  k.layer();
  k.polygon({{-18, -106}, {18, -106}, {10, -122}, {0, -128}, {-10, -122}}, material::red_cloth);
  k.layer();
  for (int blade = 0; blade < 4; ++blade) draw_sail(k, f * (pi / 2) / sail_frames + blade * pi / 2);
  k.layer();
  k.ellipse(hub.x, hub.y, 4, 4, material::dark_brown);
}

// ---- radio

void paint_radio(Sketch& k, int) {
  k.layer();
  k.capsule({-9, -10}, {9, -10}, 1.3, material::dark_cloth);  // the handle
  k.rect(-9.5, -10, -7.5, -6, material::dark_cloth);
  k.rect(7.5, -10, 9.5, -6, material::dark_cloth);
  k.layer();
  k.rect(-17, -7, 17, 8, material::grey_cloth);
  k.layer();
  for (double cx : {-10.0, 10.0}) k.ellipse(cx, 1, 5, 5, material::dark_cloth);
  k.rect(-3, -4, 3, 1, material::glass);  // the dial
  k.dot(-10, 0, palette::grey1);
  k.dot(10, 0, palette::grey1);
  for (double bx : {-2.0, 0.0, 2.0}) k.dot(bx, 4, palette::red);  // the buttons
}

// ---- notes: a single note and a beamed pair, rocking between two frames

void paint_note(Sketch& k, int f, bool pair, const palette::Shades& colour) {
  const double lean = f == 0 ? 0 : 1;
  k.layer();
  auto note = [&](double x, double stem_top) {
    k.ellipse(x - 2, 4 - lean * 0.5, 2.6, 2, colour);
    k.rect(x, stem_top + lean, x + 1.2, 4, colour);
  };
  note(pair ? -3 : 0, -6);
  if (pair) {
    note(4, -7);
    k.polygon({{-3, -6 + lean}, {5.2, -7 + lean}, {5.2, -4.5 + lean}, {-3, -3.5 + lean}}, colour);
  } else {
    k.polygon({{0, -6 + lean}, {4, -3 + lean}, {4, -1 + lean}, {0, -4 + lean}}, colour);
  }
}

// ---- barrel: standing, tipping over to the right, lying with its open top to the right

constexpr int barrel_w = 64, barrel_h = 44, barrel_ox = 26, barrel_oy = 24;
constexpr double barrel_foot = 17;  // from its middle down to the pavement line

void paint_barrel(Sketch& k, int f) {
  const double a = f * pi / 4;  // 0, 45 and 90 degrees clockwise
  const std::vector<Point> outline = {{-11, -17}, {11, -17}, {13, -6}, {13, 6},
                                      {11, 17},   {-11, 17}, {-13, 6}, {-13, -6}};
  std::vector<Point> body;
  double lowest = -1e9;
  for (const Point& p : outline) {
    body.push_back(turned(p, a));
    lowest = std::max(lowest, body.back().y);
  }
  const Point shift{f == 1 ? 5.0 : 0.0, barrel_foot - lowest};  // it tips over its right foot
  auto at = [&](Point p) { return turned(p, a) + shift; };
  for (Point& p : body) p = p + shift;
  k.layer();
  k.polygon(body, material::brown);
  k.layer({.outline = false, .shade = false});
  for (double sx : {-6.0, 0.0, 6.0}) k.capsule(at({sx, -15}), at({sx, 15}), 0.5, material::dark_brown);
  k.layer();
  for (double hy : {-11.0, 11.0}) k.capsule(at({-12.5, hy}), at({12.5, hy}), 1.1, material::metal);
  if (f == 2) {
    // The open top, dark inside.
    k.layer();
    const Point mouth = at({0, -17});
    k.ellipse(mouth.x, mouth.y, 2.5, 10, {palette::wood_dark, palette::ink, palette::ink});
  }
}

// ---- the small balloon: a striped envelope far off, its basket hanging under it

void paint_balloon(Sketch& k, int) {
  k.layer();
  k.polygon({{-7, 1}, {7, 1}, {3, 9}, {-3, 9}}, material::red_cloth);
  k.ellipse(0, -5, 9, 10, material::red_cloth);
  k.layer({.outline = false, .shade = false});
  k.ellipse(0, -5, 5, 10, material::yellow_cloth);
  k.ellipse(0, -5, 1.6, 10, material::red_cloth);
  k.layer({.outline = false, .shade = false});
  k.dots(-3, 9, -2, 12, palette::wood_dark);
  k.dots(2, 9, 3, 12, palette::wood_dark);
  k.layer();
  k.rect(-3, 12, 3, 16, material::brown);
}

}  // namespace

void define_props_art(engine::GameDef& def) {
  def.sprites.define("windmill_sprite",
                     [] { return sketched_frames(sail_frames, 140, 196, 70, 192, paint_windmill); });
  def.sprites.define("radio_sprite", [] { return sketched_frames(1, 40, 24, 20, 14, paint_radio); });
  def.sprites.define("music1_sprite", [] {
    return sketched_frames(2, 16, 20, 8, 10, [](Sketch& k, int f) { paint_note(k, f, false, material::blue); });
  });
  def.sprites.define("music2_sprite", [] {
    return sketched_frames(2, 18, 20, 9, 10, [](Sketch& k, int f) { paint_note(k, f, true, material::red_cloth); });
  });
  def.sprites.define("barrel_sprite",
                     [] { return sketched_frames(3, barrel_w, barrel_h, barrel_ox, barrel_oy, paint_barrel); });
  def.sprites.define("balloonsmall_sprite", [] { return sketched_frames(1, 24, 36, 12, 18, paint_balloon); });
}

}  // namespace coinville

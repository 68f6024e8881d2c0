/*
 * Draws the balloon from separate parts on sketches of one size and origin, and puts them together
 * into four frames. The order is envelope, ropes, rider, basket: the basket must come last to hide
 * the rider's lower half. Frame 1 presses the envelope down, frame 2 has no rider, and frame 3
 * carries the hero instead of the pilot.
 */
#include "core/art/balloon.h"

#include <cmath>

#include "core/art/hero.h"
#include "core/art/props.h"

namespace coinville::art {

namespace balloon {

namespace material = palette::material;

Sketch sketch() { return Sketch(width, height, origin_x, origin_y); }

FigureLook pilot_look() {
  FigureLook look;
  look.skin = material::skin_medium;
  look.hair = Hair::long_hair;
  look.hair_colour = material::dark_brown;
  look.top = material::teal_cloth;
  look.bottom = Bottom::skirt;
  return look;
}

// The gores follow the envelope's roundness; the mouth narrows to the ropes.
void envelope(Sketch& k, double squash, const Shades& cloth, const Shades& gores) {
  // The middle drops by as much as the height radius shrinks, so the bottom stays at 24 while the
  // top sinks twice as far. A squash of 3 moves the top from -56 to -50.
  const double cy = -16 + squash, ry = 40 - squash, rx = 40 + squash * 0.6;
  LayerStyle style;
  style.shadow_width = 3;
  k.layer(style);
  k.polygon({{-28, cy + 24}, {28, cy + 24}, {11, 32}, {-11, 32}}, cloth);
  k.ellipse(0, cy, rx, ry, cloth);
  for (double g : {-0.62, 0.0, 0.62}) {
    // A yellow gore: a narrow ellipse in the middle, following the envelope's roundness.
    const double gx = g * rx * 0.78;
    // The outer gores are narrower and shorter than the middle one: 6.3 by 35 against 8 by 40
    // without squash.
    k.ellipse(gx, cy, rx * 0.2 * (1 - std::fabs(g) * 0.35), ry * (1 - std::fabs(g) * 0.2), gores);
  }
  k.polygon({{-5, cy + 30}, {5, cy + 30}, {4, 32}, {-4, 32}}, gores);
  k.rect(-12, 31, 12, 35, material::dark_brown);  // the band at the mouth
}

void ropes(Sketch& k) {
  // An outline or shading would thicken these half-pixel lines.
  LayerStyle thin;
  thin.outline = false;
  thin.shade = false;
  k.layer(thin);
  for (double side : {-1.0, 1.0}) {
    k.capsule({side * 10, 35}, {side * 15, basket_top}, 0.5, {palette::ink, palette::ink, palette::ink});
    k.capsule({side * 4, 35}, {side * 6, basket_top}, 0.5, {palette::ink, palette::ink, palette::ink});
  }
}

void basket(Sketch& k) {
  LayerStyle style;
  style.shadow_width = 2;
  k.layer(style);
  k.rect(-16, basket_top, 16, basket_bottom - 1, material::brown);
  k.rect(-17, basket_top - 1, 17, basket_top + 3, material::dark_brown);  // the rim
  for (double x = -12; x < 15; x += 6) k.dots(x, basket_top + 5, x + 1, basket_bottom - 3, palette::wood_dark);
  k.dots(-14, basket_top + 10, 14, basket_top + 11, palette::wood_dark);
}

void rider(Sketch& k, const FigureLook& look, Pose pose, int frame) {
  // The last argument lifts the figure, so the minus lowers it by 75 px into the basket.
  draw_figure(k, look, pose, Facing::down, frame, -rider_drop);
}

}  // namespace balloon

namespace {

engine::Image frame(int number) {
  using namespace balloon;
  Sketch k = sketch();
  envelope(k, number == 1 ? 3 : 0);
  ropes(k);
  if (number != 2) rider(k, number == 3 ? hero_look() : pilot_look());
  basket(k);
  return k.render();
}

}  // namespace

engine::SpriteFrames paint_balloon() {
  engine::SpriteFrames out;
  for (int f = 0; f < 4; ++f) out.frames.push_back(frame(f));
  out.origin_x = balloon::origin_x;
  out.origin_y = balloon::origin_y;
  return out;
}

}  // namespace coinville::art

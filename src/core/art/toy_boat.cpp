/*
 * Paints the boat back to front in four layers, so the hull covers the foot of the mast.
 */
#include "core/art/toy_boat.h"

namespace coinville::art {

using palette::Shades;
namespace material = palette::material;

namespace {
const Shades hull = material::red_cloth;
const Shades sail = material::white_cloth;
const Shades mast = material::dark_brown;
}  // namespace

// 30 px long.
void draw_toy_boat(Sketch& k, double x, double y, int frame) {
  k.layer();
  k.rect(x - 1, y - 23, x + 1, y - 7, mast);
  k.layer();
  // The 1-pixel gap beside the mast leaves room for the sail's ink ring.
  k.polygon({{x - 2, y - 21}, {x - 2, y - 9}, {x - 12, y - 9}}, sail);
  k.polygon({{x + 2, y - 18}, {x + 2, y - 9}, {x + 10, y - 9}}, sail);
  k.layer();
  const double deck = y - toy_boat_hull_height;
  k.polygon({{x - 15, deck}, {x + 15, deck}, {x + 10, y}, {x - 10, y}}, hull);
  k.dots(x - 12, y - 5, x + 12, y - 4, palette::cloud);
  k.layer({.outline = false, .shade = false});
  // Odd frames lower the flag one pixel: its top goes from y - 26 to y - 25.
  const double wave = frame % 2 ? 1 : 0;
  k.dots(x + 1, y - 26 + wave, x + 6, y - 24 + wave, palette::orange);
}

}  // namespace coinville::art

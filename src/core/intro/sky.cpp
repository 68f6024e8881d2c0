// The introduction's evening: the sky darkening towards the top, stars, and the city's
// skyline with lit windows along the bottom, the new game room's sign among them.
#include "core/art/palette.h"
#include "core/art/sketch.h"
#include "core/intro/intro.h"

namespace coinville {
namespace {

using art::Sketch;
using art::flat;
using art::plain_layer;

// The rows above a band's top take a sprinkling of its colour, so the bands melt together.
void band(Sketch& k, double top, engine::Color c) {
  k.rect(0, top, 800, 400, flat(c));
  for (int row = 1; row <= 4; ++row)
    for (double x = (row % 2) * 2; x < 800; x += row <= 2 ? 2 : 4) k.dot(x + (row > 2 ? row : 0), top - row, c);
}

void sky(Sketch& k) {
  k.layer(plain_layer());
  k.rect(0, 0, 800, 400, flat(palette::ink));
  band(k, 150, palette::night);
  band(k, 250, palette::wine);
  band(k, 300, palette::red);
  // Stars: a fixed scatter, a few of them bright.
  unsigned seed = 12345;
  for (int i = 0; i < 90; ++i) {
    seed = seed * 1103515245u + 12345u;
    const double x = (seed >> 8) % 800;
    seed = seed * 1103515245u + 12345u;
    const double y = (seed >> 8) % 240;
    k.dot(x, y, i % 7 == 0 ? palette::sun : y < 150 ? palette::grey1 : palette::grey2);
  }
  k.layer(plain_layer());
  k.ellipse(660, 70, 18, 18, flat(palette::cloud));  // the moon
  k.ellipse(669, 63, 16, 16, flat(palette::ink));
}

void skyline(Sketch& k) {
  struct Building {
    double x0, x1, top;
  };
  static constexpr Building far[] = {{0, 60, 320}, {60, 110, 296}, {150, 230, 306}, {260, 300, 284},
                                     {330, 420, 300}, {470, 520, 290}, {560, 640, 310}, {690, 760, 288}};
  static constexpr Building near[] = {{20, 100, 336}, {100, 150, 318}, {190, 280, 330}, {300, 370, 312},
                                      {420, 520, 326}, {540, 600, 316}, {620, 700, 334}, {720, 800, 322}};
  k.layer(plain_layer());
  for (const Building& b : far) k.rect(b.x0, b.top, b.x1, 400, flat(palette::grey3));
  k.layer(plain_layer());
  for (const Building& b : near) {
    k.rect(b.x0, b.top, b.x1, 400, flat(palette::ink));
    for (double y = b.top + 6; y < 396; y += 10)
      for (double x = b.x0 + 5; x < b.x1 - 6; x += 9)
        if ((int(x * 7 + y * 3) % 5) < 2) k.dots(x, y, x + 3, y + 4, palette::sun);
  }
  // The game room's sign on its roof: a joystick in lights.
  k.layer(plain_layer());
  k.rect(436, 292, 504, 324, flat(palette::wine));
  k.rect(439, 295, 501, 321, flat(palette::night));
  k.rect(467, 301, 473, 313, flat(palette::sky_light));
  k.ellipse(470, 301, 5, 5, flat(palette::orange));
  k.rect(455, 313, 485, 318, flat(palette::sky_light));
  k.ellipse(462, 310, 2, 2, flat(palette::leaf_light));
  k.ellipse(478, 310, 2, 2, flat(palette::sun));
  for (double x = 438; x < 504; x += 5) k.dot(x, 293, palette::sun), k.dot(x + 2, 322, palette::sun);
}

}  // namespace

void introduction_sky(engine::Image& image) {
  Sketch k(800, 400, 0, 0);
  sky(k);
  skyline(k);
  image = k.render();
}

}  // namespace coinville

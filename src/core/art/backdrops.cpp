/*
 * Paints the backgrounds of streets and indoor rooms pixel by pixel, for a picture 800 px wide and
 * 400 high. The two backdrop functions paint nothing themselves: they return painters that keep
 * copies of their arguments and do the work when called. A street is laid from back to front, with
 * sky, far shapes, scenery, entrance buildings and then the pavement and ground, so each step may
 * cover the one before. The entrances' spans are worked out first, and the scenery keeps clear of
 * them. One Dice runs through scenery and entrance buildings in turn, so an added or removed draw
 * changes what is painted after it.
 */
#include "core/art/backdrops.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/art/dice.h"
#include "core/art/palette.h"

namespace coinville {

namespace {

using namespace palette;
using art::Dice;
using engine::Image;

constexpr int horizon = 200;
constexpr int pavement_top = 296, pavement_bottom = 320;
constexpr double two_pi = 6.283185307179586;

void disc(Image& img, int cx, int cy, int r, engine::Color c) {
  for (int y = -r; y <= r; ++y)
    for (int x = -r; x <= r; ++x)
      if (x * x + y * y <= r * r) img.put(cx + x, cy + y, c);
}

// Light from the upper left: a lit cap, the base, a shaded lower right.
void shaded_disc(Image& img, int cx, int cy, int r, engine::Color light, engine::Color base,
                 engine::Color shade) {
  // The shade goes down first, 2 px to the lower right. The base is 1 px smaller in radius and
  // covers all but a crescent of it.
  disc(img, cx + 2, cy + 2, r, shade);
  disc(img, cx, cy, r - 1, base);
  disc(img, cx - r / 3, cy - r / 3, r / 3, light);
}

void sky_bands(Image& img) {
  img.fill_rect(0, 0, 800, 70, sky);
  // A checkerboard of the two sky colours blends the bands between rows 70 and 120.
  for (int y = 70; y < 120; ++y)
    for (int x = 0; x < 800; ++x) img.put(x, y, (x + y) % 2 ? sky : sky_light);
  img.fill_rect(0, 120, 800, pavement_top - 120, sky_light);
}

// Rolling hills that repeat every room width, so that they meet at every seam.
void hills(Image& img, engine::Color c, int height) {
  for (int x = 0; x < 800; ++x) {
    // One full turn spans the 800 px, and both waves below run a whole number of times in it. A
    // factor that isn't whole would break the match at the seam.
    const double t = two_pi * x / 800;
    // At x 0 with a height of 10 the waves give int(5.89) = 5, so the hilltop is at 200 - 10 - 5 =
    // 185.
    const int top = horizon - height - int(14 * std::sin(t) + 7 * std::sin(3 * t + 1));
    img.fill_rect(x, top, 1, pavement_top - top, c);
  }
}

void sea(Image& img) {
  img.fill_rect(0, horizon, 800, 6, dusk);
  img.fill_rect(0, horizon + 6, 800, pavement_top - horizon - 6, sky);
  // Each row of glints starts 4 px further right than the last, because 12 * 7 % 40 is 4: row 214
  // starts at x 18 and row 226 at 22.
  for (int y = horizon + 14; y < pavement_top - 8; y += 12)
    for (int x = (y * 7) % 40; x < 800; x += 40) img.fill_rect(x, y, 12, 1, sky_light);
}

void skyline(Image& img) {
  for (int x = 0; x < 800; x += 40) {
    // The factors 3 and 5 are whole so that the heights repeat every 800 px. At x 0 the top is 110
    // + 20 = 130.
    const int top =
        110 + int(30 * std::sin(two_pi * x / 800 * 3) + 20 * std::cos(two_pi * x / 800 * 5));
    img.fill_rect(x, top, 36, pavement_top - top, grey1);
  }
}

void house(Image& img, int left, int width, int height, Dice& dice) {
  const int top = pavement_top - height;
  img.fill_rect(left, top, width, height, red);
  for (int y = top + 6; y < pavement_top; y += 8) img.fill_rect(left, y, width, 1, wine);
  // Each strip is 1 px shorter at both ends and every second one moves up a row, which gives a
  // slope of one in two. A house 170 wide ends at i = 93, where the strip's width reaches 0.
  for (int i = 0; i <= width / 2 + 8; ++i)  // the roof
    img.fill_rect(left - 8 + i, top - i / 2, width + 16 - 2 * i, 1, i < 3 ? wood_dark : orange);
  // This draw happens only for a house that is really painted, so skipping one for an entrance
  // also changes the houses after it.
  const int windows = 2 + dice.below(2);
  for (int w = 0; w < windows; ++w) {
    // Multiplying before dividing keeps the spacing even. For a width of 170 and three windows the
    // offsets are 16, 62 and 108.
    const int wx = left + 16 + w * (width - 32) / windows;
    img.fill_rect(wx, top + 20, 24, 28, grey1);
    img.fill_rect(wx + 2, top + 22, 20, 24, sky_light);
    img.fill_rect(wx + 11, top + 22, 2, 24, grey1);
  }
  img.fill_rect(left - 4, pavement_top - 14, width + 8, 14, leaf);  // hedge
  img.fill_rect(left - 4, pavement_top - 14, width + 8, 3, leaf_light);
}

void tree(Image& img, int x, int size) {
  img.fill_rect(x - 5, pavement_top - 60, 10, 60, wood);
  img.fill_rect(x + 2, pavement_top - 60, 3, 60, wood_dark);
  // The crown is painted after the trunk and hangs over its top. With a size of 26 its middle is
  // at y 213, and the trunk starts at 236.
  shaded_disc(img, x, pavement_top - 70 - size / 2, size, leaf_light, leaf, leaf_dark);
}

void palm(Image& img, int x) {
  for (int i = 0; i < 90; ++i)
    img.fill_rect(x + i / 9, pavement_top - i, 8, 1, i % 10 < 2 ? wood_dark : wood);
  // The trunk leans 1 px to the right every 9 rows, so the fronds start 10 px right of its foot.
  const int tx = x + 10, ty = pavement_top - 92;
  // Each frond first rises by i / 4 and then droops as i * i / 60 takes over: at i = 8 it is 1 px
  // above its start, at i = 35 it is 12 px below.
  for (int leafs = -2; leafs <= 2; ++leafs)
    for (int i = 0; i < 36; ++i)
      img.fill_rect(tx + leafs * i / 2, ty + i * i / 60 - i / 4, 4, 3,
                    leafs % 2 ? leaf : leaf_dark);
}

void tent(Image& img, int left, int width) {
  const int top = pavement_top - 120;
  for (int x = 0; x < width; ++x)
    img.fill_rect(left + x, top + 30, 1, 90, (x / 16) % 2 ? red : sun);
  // The roof narrows to a point 30 px above the wall. The width must be at least 2, as half of it
  // is a divisor; the call here passes 160.
  for (int i = 0; i <= width / 2; ++i)
    img.fill_rect(left + i, top + 30 - i * 30 / (width / 2), width - 2 * i, 1,
                  (i / 6) % 2 ? red : sun);
  for (int x = left + 6; x < left + width; x += 14) disc(img, x, top + 34, 2, cloud);  // bulbs
}

void tower(Image& img, int left, int width, int height) {
  const int top = pavement_top - height;
  img.fill_rect(left, top, width, height, grey2);
  img.fill_rect(left + width - 4, top, 4, height, grey3);
  for (int y = top + 10; y < pavement_top - 30; y += 22)
    for (int x = left + 8; x < left + width - 16; x += 20) img.fill_rect(x, y, 12, 14, sky_light);
}

// The left edge belongs to the span and the right edge does not, as the fence's test shows.
struct Span {
  int left, right;
};

// A wooden fence along the street, open where an entrance stands.
void fence(Image& img, const std::vector<Span>& taken) {
  // Working column by column lets the fence stop exactly at the edges of an entrance. The rails
  // are painted after the post in each column and so cross in front of it.
  for (int x = 0; x < 800; ++x) {
    const bool open = std::any_of(taken.begin(), taken.end(),
                                  [x](const Span& t) { return x >= t.left && x < t.right; });
    if (open) continue;
    if (x % 24 >= 4 && x % 24 < 10) img.fill_rect(x, pavement_top - 50, 1, 50, wood);
    img.fill_rect(x, pavement_top - 42, 1, 5, wood_dark);
    img.fill_rect(x, pavement_top - 22, 1, 5, wood_dark);
  }
}

// The district's buildings or trees, along the street, clear of the entrances' buildings.
void buildings(Image& img, Scenery scenery, Dice& dice, const std::vector<Span>& taken) {
  // The 10 px margin leaves room for what sticks out of an entrance's span, such as the dojo's
  // roof at 10 px a side. Beside a span from 100 to 300, a piece ending at 90 is clear and one
  // ending at 91 is not.
  const auto clear = [&](int left, int right) {
    for (const Span& t : taken)
      if (left < t.right + 10 && right > t.left - 10) return false;
    return true;
  };
  switch (scenery) {
    case Scenery::home:
      // The step is at least 250, while the widest house takes 199 px plus 8 of roof on either
      // side, so houses can't overlap.
      for (int left = 30 + dice.below(30); left < 600; left += 250 + dice.below(40)) {
        const int width = 170 + dice.below(30), height = 110 + dice.below(40);
        if (clear(left - 8, left + width + 8)) house(img, left, width, height, dice);
      }
      return;
    case Scenery::park:
      for (int x = 60 + dice.below(40); x < 760; x += 110 + dice.below(80)) {
        // The size is drawn before the test, so a tree left out for an entrance doesn't shift the
        // ones after it.
        const int size = 26 + dice.below(14);
        if (clear(x - size - 2, x + size + 2)) tree(img, x, size);
      }
      return;
    case Scenery::beach:
      for (int x = 60 + dice.below(60); x < 740; x += 200 + dice.below(120))
        if (clear(x - 30, x + 40)) palm(img, x);
      return;
    case Scenery::carnival:
      for (int left = 40 + dice.below(40); left < 560; left += 260 + dice.below(40))
        if (clear(left, left + 160)) tent(img, left, 160);
      return;
    case Scenery::zoo:
      for (int x = 80 + dice.below(60); x < 760; x += 160 + dice.below(80))
        if (clear(x - 36, x + 36)) tree(img, x, 34);
      // The fence comes after the trees to stand in front of them.
      fence(img, taken);
      return;
    case Scenery::city:
      // A tower is at most 119 px wide and the step at least 130, which leaves a gap of 11 px or
      // more.
      for (int left = 20 + dice.below(20); left < 700; left += 130 + dice.below(40)) {
        const int width = 100 + dice.below(20), height = 170 + dice.below(90);
        if (clear(left, left + width)) tower(img, left, width, height);
      }
      return;
  }
}

void far_shapes(Image& img, Scenery scenery) {
  switch (scenery) {
    case Scenery::home: return hills(img, leaf_dark, 10);
    case Scenery::park: return hills(img, leaf_dark, 24);
    case Scenery::beach:
    case Scenery::carnival: return sea(img);
    case Scenery::zoo: return hills(img, leaf_dark, 50);
    case Scenery::city: return skyline(img);
  }
}

void door(Image& img, double x, engine::Color c) {
  // The fraction of x is dropped. The panel is 44 px wide, so the line at left + 21 straddles the
  // door's middle.
  const int left = int(x) - 22;
  img.fill_rect(left - 4, pavement_top - 84, 52, 84, grey3);
  img.fill_rect(left, pavement_top - 80, 44, 80, c);
  img.fill_rect(left + 21, pavement_top - 80, 2, 80, grey2);
}

void bulbs(Image& img, int left, int right, int y) {
  for (int x = left; x < right; x += 12) disc(img, x, y, 2, (x / 12) % 2 ? sun : cloud);
}

// Where an entrance's building stands, around its door.
Span frontage_span(const Entrance& e) {
  const int x = int(e.x);
  switch (e.front) {
    case Frontage::house: return {x - 100, x + 100};
    case Frontage::diner: return {x - 40, x + 320};
    case Frontage::arcade: return {x - 130, x + 130};
    case Frontage::dojo: return {x - 120, x + 120};
    case Frontage::zoo_gate: return {x - 70, x + 70};
  }
  return {x, x};
}

void frontage(Image& img, const Entrance& e, Dice& dice) {
  const Span s = frontage_span(e);
  const int width = s.right - s.left;
  switch (e.front) {
    case Frontage::house:
      house(img, s.left, width, 140, dice);
      // The door comes after the house so that it cuts through the hedge.
      return door(img, e.x, wood);
    case Frontage::diner:
      img.fill_rect(s.left, pavement_top - 150, width, 150, cloud);
      img.fill_rect(s.left, pavement_top - 150, width, 24, red);  // the sign band
      bulbs(img, s.left + 6, s.right, pavement_top - 138);
      // The window starts 30 px right of the door's middle, just past the frame, which ends at 26.
      img.fill_rect(s.left + 70, pavement_top - 112, width - 90, 70, grey2);  // the window
      img.fill_rect(s.left + 74, pavement_top - 108, width - 98, 62, sky_light);
      img.fill_rect(s.left, pavement_top - 20, width, 20, red);
      return door(img, e.x, wood);
    case Frontage::arcade:
      img.fill_rect(s.left, pavement_top - 170, width, 170, night);
      img.fill_rect(s.left, pavement_top - 170, width, 30, wine);  // the sign band
      bulbs(img, s.left + 6, s.right, pavement_top - 155);
      // Windows that would come within 30 px of the door's middle are left out.
      for (int x = s.left + 10; x < s.right - 20; x += 40)
        if (x + 24 < e.x - 30 || x > e.x + 30) img.fill_rect(x, pavement_top - 120, 24, 60, dusk);
      return door(img, e.x, sky_light);
    case Frontage::dojo:
      img.fill_rect(s.left + 10, pavement_top - 130, width - 20, 130, wood);
      for (int i = 0; i < 24; ++i)  // a wide roof with upturned eaves
        img.fill_rect(s.left - 10 + i, pavement_top - 150 + i / 2 - (i < 6 ? 6 - i : 0),
                      width + 20 - 2 * i, 1, wood_dark);
      return door(img, e.x, sky_light);
    case Frontage::zoo_gate:
      img.fill_rect(s.left, pavement_top - 130, 20, 130, wood);
      img.fill_rect(s.right - 20, pavement_top - 130, 20, 130, wood);
      img.fill_rect(s.left - 6, pavement_top - 150, width + 12, 24, leaf_dark);  // the sign
      img.fill_rect(s.left, pavement_top - 144, width, 12, leaf);
      return;
  }
}

void pavement(Image& img) {
  img.fill_rect(0, pavement_top, 800, pavement_bottom - pavement_top, grey1);
  // The slab joints are 32 px apart and 800 / 32 is 25, so the pattern carries on into the next
  // room.
  for (int x = 0; x < 800; x += 32)
    img.fill_rect(x, pavement_top, 1, pavement_bottom - pavement_top, grey2);
  img.fill_rect(0, pavement_bottom - 2, 800, 2, grey2);
}

engine::Color ground_colour(Scenery scenery) {
  switch (scenery) {
    case Scenery::park:
    case Scenery::zoo: return leaf;
    case Scenery::beach: return sun;
    case Scenery::carnival: return wood;
    case Scenery::home:
    case Scenery::city: break;
  }
  // Home and city streets get here and share the grey road.
  return grey3;
}

void walls(Image& img, Interior interior) {
  switch (interior) {
    case Interior::house:
      img.fill_rect(0, 0, 800, pavement_top, sun);
      for (int x = 20; x < 800; x += 40) img.fill_rect(x, 0, 4, pavement_top, orange);
      return;
    case Interior::diner:
      img.fill_rect(0, 0, 800, 180, cloud);
      for (int y = 0; y < 180; y += 20) img.fill_rect(0, y, 800, 1, grey1);
      img.fill_rect(0, 180, 800, pavement_top - 180, red);
      return;
    case Interior::arcade:
      img.fill_rect(0, 0, 800, pavement_top, night);
      for (int x = 0; x < 800; x += 64) img.fill_rect(x, 0, 16, pavement_top, dusk);
      return;
    case Interior::dojo:
      img.fill_rect(0, 0, 800, pavement_top, wood);
      for (int x = 0; x < 800; x += 100) img.fill_rect(x, 0, 10, pavement_top, wood_dark);
      img.fill_rect(0, 60, 800, 10, wood_dark);
      return;
  }
}

void floor(Image& img) {
  img.fill_rect(0, pavement_top - 6, 800, 6, wood_dark);  // skirting board
  img.fill_rect(0, pavement_top, 800, 400 - pavement_top, wood);
  for (int y = pavement_top + 20; y < 400; y += 24) img.fill_rect(0, y, 800, 1, wood_dark);
}

}  // namespace

void paint_street_sky(Image& img, Scenery scenery) {
  sky_bands(img);
  far_shapes(img, scenery);
}

void paint_street_ground(Image& img, Scenery scenery) {
  pavement(img);
  img.fill_rect(0, pavement_bottom, 800, 400 - pavement_bottom, ground_colour(scenery));
}

engine::BackgroundPainter street_backdrop(Scenery scenery, int variant,
                                         std::vector<Entrance> entrances) {
  // The entrances are captured by copy because the painter outlives this call.
  return [=](Image& img) {
    // The dice are seeded anew on each painting, so painting the same room again gives the same
    // picture.
    Dice dice(variant);
    std::vector<Span> taken;
    for (const Entrance& e : entrances) taken.push_back(frontage_span(e));
    paint_street_sky(img, scenery);
    buildings(img, scenery, dice, taken);
    for (const Entrance& e : entrances) frontage(img, e, dice);
    paint_street_ground(img, scenery);
  };
}

engine::BackgroundPainter indoor_backdrop(Interior interior, std::vector<double> doors) {
  return [=](Image& img) {
    walls(img, interior);
    for (double x : doors) door(img, x, interior == Interior::arcade ? sky_light : wood_dark);
    // The floor goes last, and its skirting board runs across the foot of the doors.
    floor(img);
  };
}

}  // namespace coinville

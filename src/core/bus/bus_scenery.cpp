// The backgrounds of the bus's two rooms: the map of the town with the bus line through its
// five stops, and the country road between the districts. Flat colours, no outlines.
#include <array>
#include <cmath>

#include "core/art/palette.h"
#include "core/bus/bus_art.h"
#include "core/bus/bus_stops.h"

namespace coinville {

namespace {

using namespace palette;
using engine::Image;

constexpr double two_pi = 6.283185307179586;

// Paints the pixels whose centre, at +0.5, lies inside the ellipse. The loops reach one pixel past
// the radii because int() cuts fractions off. A zero radius paints nothing, as the quotient is
// then infinite or NaN.
void disc(Image& img, double cx, double cy, double rx, double ry, engine::Color c) {
  for (int y = int(cy - ry) - 1; y <= int(cy + ry) + 1; ++y)
    for (int x = int(cx - rx) - 1; x <= int(cx + rx) + 1; ++x) {
      const double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
      if (dx * dx + dy * dy <= 1) img.put(x, y, c);
    }
}

// A triangle standing on [left, right) at `base`, its tip `height` above the middle.
void peak(Image& img, int left, int right, int base, int height, engine::Color c) {
  for (int row = 0; row < height; ++row) {
    // Half of the width lost by this row. A house roof 30 wide and 12 high starts at 30 px and
    // ends, at row 11 with inset 13, at 4 px.
    const int inset = (right - left) * row / (2 * height);
    img.fill_rect(left + inset, base - row, right - left - 2 * inset, 1, c);
  }
}

// ---------------------------------------------------------------- the map

constexpr int line_y = int(bus_map_y);

// The coast along the top: open sea over the beach and the pier, a shore elsewhere.
int north_coast(int x) {
  // A bell curve centred on x 330 pushes the coast up to 62 px down: there it lies at y 133, while
  // far from it only the wave of 8 px round y 64 is left.
  const double bay = std::exp(-std::pow((x - 330) / 120.0, 2));
  return 64 + int(8 * std::sin(two_pi * x / 260) + 62 * bay);
}
int south_coast(int x) { return 334 + int(6 * std::sin(two_pi * x / 190 + 1)); }

void land(Image& img) {
  img.fill(sky);
  // Each row of dashes starts 14 px further right than the one above (14 * 13 % 56), so the
  // pattern repeats every fourth row.
  for (int y = 6; y < 400; y += 14)
    for (int x = (y * 13) % 56; x < 800; x += 56) img.fill_rect(x, y, 10, 1, sky_light);
  // Sea covers the whole picture first; each column of land is then laid over it between the two
  // coasts.
  for (int x = 0; x < 800; ++x) {
    const int top = north_coast(x), bottom = south_coast(x);
    const bool sandy = x > 190 && x < 470;
    img.fill_rect(x, top, 1, bottom - top, leaf);
    img.fill_rect(x, top, 1, sandy ? 8 : 3, sandy ? sun : leaf_light);
    img.fill_rect(x, bottom - 3, 1, 3, leaf_dark);
  }
}

void house_icon(Image& img, int left, int base) {
  img.fill_rect(left, base - 18, 24, 18, red);
  img.fill_rect(left, base - 12, 24, 1, wine);
  img.fill_rect(left, base - 6, 24, 1, wine);
  peak(img, left - 3, left + 27, base - 18, 12, orange);
  img.fill_rect(left + 4, base - 15, 5, 5, sun);
  img.fill_rect(left + 15, base - 10, 5, 10, wood_dark);
}

// All parts scale with `size`. At 12 the crown's centre is 18 px above the base with radius 8.4,
// so it reaches down to 9.6 px and hides the trunk's top.
void tree_icon(Image& img, int x, int base, int size, engine::Color crown) {
  img.fill_rect(x - 1, base - size, 3, size, wood_dark);
  disc(img, x, base - size - size / 2, size * 0.7, size * 0.7, crown);
  disc(img, x - size * 0.25, base - size - size * 0.75, size * 0.25, size * 0.25, leaf_light);
}

void home_street(Image& img, int x) {
  house_icon(img, x - 42, line_y - 16);
  house_icon(img, x - 10, line_y - 22);
  house_icon(img, x + 22, line_y - 14);
}

void beach(Image& img, int x) {
  // Integer division leans the trunk: it moves one pixel right every six rows, ending at x - 15,
  // where the leaves below begin.
  for (int i = 0; i < 34; ++i) img.fill_rect(x - 20 + i / 6, line_y - 18 - i, 3, 1, wood);
  for (int leaf_dir : {-2, -1, 1, 2})
    for (int i = 0; i < 14; ++i)
      img.fill_rect(x - 15 + leaf_dir * i / 2, line_y - 52 + i * i / 30 - i / 5, 3, 2, leaf_dark);
  for (int i = 0; i < 12; ++i) {  // a parasol
    const int w = 24 - 2 * i;
    img.fill_rect(x + 22 - w / 2, line_y - 40 + i / 2, w, 1, (i / 3) % 2 ? cloud : red);
  }
  img.fill_rect(x + 21, line_y - 34, 2, 16, grey3);
}

void carnival(Image& img, int x) {
  for (int i = 0; i < 30; ++i)
    img.fill_rect(x - 34 + i, line_y - 42, 1, 26, (i / 5) % 2 ? red : sun);
  peak(img, x - 37, x - 1, line_y - 42, 14, red);
  img.fill_rect(x - 20, line_y - 60, 2, 6, wine);
  // The big wheel and, into the sea, the pier.
  disc(img, x + 22, line_y - 48, 20, 20, grey1);
  // A smaller disc in the land's colour leaves a ring 4 px wide, so the wheel has to stand on
  // plain grass.
  disc(img, x + 22, line_y - 48, 16, 16, leaf);
  for (int a = 0; a < 8; ++a) {
    const double t = two_pi * a / 8;
    for (int r = 0; r < 17; ++r)
      img.put(int(x + 22 + r * std::cos(t)), int(line_y - 48 + r * std::sin(t)), grey1);
    // Radius 18 puts the cabins on the middle of the rim, between 16 and 20.
    disc(img, x + 22 + 18 * std::cos(t), line_y - 48 + 18 * std::sin(t), 3, 3,
         a % 2 ? orange : sun);
  }
  img.fill_rect(x + 20, line_y - 28, 4, 12, grey2);
  // The pier follows the shore at its own middle column: with x 400 the coast there is at y 132,
  // so the planks start at y 96 and run just onto the land.
  for (int y = north_coast(x - 56) - 36; y < north_coast(x - 56) + 6; y += 3)
    img.fill_rect(x - 62, y, 12, 2, wood);
  img.fill_rect(x - 62, north_coast(x - 56) - 38, 2, 44, wood_dark);
  img.fill_rect(x - 52, north_coast(x - 56) - 38, 2, 44, wood_dark);
}

void city(Image& img, int x) {
  const int towers[][3] = {{-44, 16, 44}, {-26, 20, 70}, {-4, 14, 52}, {12, 20, 84}, {34, 14, 40}};
  for (const auto& t : towers) {
    const int left = x + t[0], width = t[1], height = t[2], top = line_y - 14 - height;
    img.fill_rect(left, top, width, height, grey1);
    img.fill_rect(left + width - 3, top, 3, height, grey2);
    // The limits keep each window inside its tower: the last one may end where the shaded strip of
    // 3 px begins, and a pixel of wall remains below.
    for (int wy = top + 4; wy < line_y - 18; wy += 7)
      for (int wx = left + 3; wx < left + width - 5; wx += 5)
        img.fill_rect(wx, wy, 3, 4, sky_light);
  }
}

void park(Image& img, int x) {
  // The larger dark disc shows round the smaller water disc as the pond's bank.
  disc(img, x + 18, line_y - 26, 24, 9, dusk);
  disc(img, x + 16, line_y - 28, 20, 6, sky);
  tree_icon(img, x - 34, line_y - 16, 12, leaf_dark);
  tree_icon(img, x - 14, line_y - 28, 14, leaf_dark);
  tree_icon(img, x + 44, line_y - 40, 11, leaf_dark);
}

// The zoo has no stop: a path leads down to it from the home street.
void zoo(Image& img) {
  const int left = 150, top = 254, right = 260, bottom = 316;
  // The path goes first, so that the enclosure's ground covers its end: the ninth tile, at 152,
  // 260, already lies inside.
  for (int i = 0; i < 9; ++i) img.fill_rect(128 + i * 3, line_y + 12 + i * 6, 3, 3, sun);
  img.fill_rect(left, top, right - left, bottom - top, leaf_light);
  for (int x = left; x < right; x += 6) {
    img.fill_rect(x, top, 2, 6, wood);
    img.fill_rect(x, bottom - 6, 2, 6, wood);
  }
  img.fill_rect(left, top + 2, right - left, 2, wood_dark);
  img.fill_rect(left, bottom - 4, right - left, 2, wood_dark);
  tree_icon(img, 176, 306, 12, leaf);
  tree_icon(img, 236, 300, 10, leaf);
  // A giraffe looking over the fence.
  img.fill_rect(200, 282, 16, 12, sun);
  img.fill_rect(211, 262, 4, 22, sun);
  img.fill_rect(209, 258, 9, 6, sun);
  for (int s = 0; s < 4; ++s) img.fill_rect(202 + s * 4, 285 + (s % 2) * 4, 2, 2, wood);
  for (int leg : {201, 213}) img.fill_rect(leg, 294, 2, 10, wood);
}

void bus_line(Image& img) {
  const int first = int(bus_stops[0].map_x) - 40;
  const int last = int(bus_stops[std::size(bus_stops) - 1].map_x) + 40;
  img.fill_rect(first, line_y - 7, last - first, 14, grey2);
  img.fill_rect(first, line_y + 5, last - first, 2, grey3);
  // Stopping 8 px early keeps the last dash from running past the road's end.
  for (int x = first + 4; x < last - 8; x += 16) img.fill_rect(x, line_y - 1, 8, 2, cloud);
  for (const BusStop& s : bus_stops) {
    // Back to front: a shadow shifted right and down, the red ring, the white face and the little
    // bus with its wheels.
    disc(img, s.map_x + 1, line_y + 2, 13, 13, grey3);
    disc(img, s.map_x, line_y, 13, 13, red);
    disc(img, s.map_x, line_y, 9, 9, cloud);
    img.fill_rect(int(s.map_x) - 5, line_y - 3, 10, 5, dusk);
    img.fill_rect(int(s.map_x) - 4, line_y + 2, 2, 2, ink);
    img.fill_rect(int(s.map_x) + 2, line_y + 2, 2, 2, ink);
  }
}

// Fields and copses away from the districts.
void countryside(Image& img) {
  const int fields[][4] = {
      {300, 240, 80, 40}, {420, 250, 70, 50}, {600, 236, 90, 36}, {40, 240, 70, 60}};
  for (const auto& f : fields) {
    img.fill_rect(f[0], f[1], f[2], f[3], leaf_light);
    // Lines of the land's colour every 5 px turn the light patch into furrows.
    for (int y = f[1] + 3; y < f[1] + f[3]; y += 5) img.fill_rect(f[0], y, f[2], 1, leaf);
  }
  // The remainder of x spreads the bases over three heights: 510 stands at 318, 730 at 312 and 320
  // at 306.
  for (int x : {320, 510, 560, 730, 760, 90}) tree_icon(img, x, 318 - (x % 3) * 6, 9, leaf_dark);
}

// ---------------------------------------------------------------- the ride

constexpr int horizon = 200, road_top = 290, road_middle = 331, road_bottom = 372;

void ride_sky(Image& img) {
  img.fill_rect(0, 0, 800, 80, sky);
  // A checkerboard of both blues softens the step from the upper sky to the lower one.
  for (int y = 80; y < 130; ++y)
    for (int x = 0; x < 800; ++x) img.put(x, y, (x + y) % 2 ? sky : sky_light);
  // Runs down to the road, so no gap can show above the hills, whose height varies by column.
  img.fill_rect(0, 130, 800, road_top - 130, sky_light);
  for (const auto [cx, cy, r] :
       {std::array{120, 56, 16}, std::array{520, 40, 20}, std::array{690, 76, 12}}) {
    disc(img, cx, cy, r * 2, r * 0.8, cloud);
    disc(img, cx - r, cy + 3, r, r * 0.6, cloud);
    disc(img, cx + r * 0.6, cy - r * 0.4, r, r * 0.8, cloud);
  }
}

void ride_land(Image& img) {
  for (int x = 0; x < 800; ++x) {
    const double t = two_pi * x / 800;
    // The far ridge stays above y 193 and the near one below y 197, so a strip of the far hills
    // shows in every column. Larger waves could let the near hill hide it. Whole multiples of t
    // make both ridges meet at the picture's left and right edges.
    const int far = horizon - 34 - int(18 * std::sin(2 * t) + 9 * std::sin(5 * t + 1));
    const int near = horizon + 10 - int(12 * std::sin(3 * t + 2));
    img.fill_rect(x, far, 1, road_top - far, leaf_dark);
    img.fill_rect(x, near, 1, road_top - near, leaf);
    img.fill_rect(x, near, 1, 2, leaf_light);
  }
  for (int x = 30; x < 800; x += 90) {  // a row of poplars along the road
    // With trees 90 px apart this alternates between 54 and 44. The crown's centre lies h / 2
    // above the trunk, so its lower edge rests on the trunk at either height.
    const int h = 44 + (x * 7) % 20;
    img.fill_rect(x - 1, road_top - 14, 3, 14, wood_dark);
    disc(img, x, road_top - 14 - h / 2, 9, h / 2, leaf_dark);
    disc(img, x - 3, road_top - 18 - h * 2 / 3, 3, h / 5, leaf);
  }
  // Drawn after the poplars, so the fence stands in front of their trunks.
  for (int x = 0; x < 800; x += 12) img.fill_rect(x, road_top - 10, 2, 10, wood);  // a fence
  img.fill_rect(0, road_top - 8, 800, 2, wood);
}

void ride_road(Image& img) {
  img.fill_rect(0, road_top, 800, 4, grey1);
  img.fill_rect(0, road_top + 4, 800, road_bottom - road_top - 4, grey3);
  for (int x = 8; x < 800; x += 48) img.fill_rect(x, road_middle - 1, 24, 3, cloud);
  img.fill_rect(0, road_bottom, 800, 4, grey1);
  img.fill_rect(0, road_bottom + 4, 800, 400 - road_bottom - 4, leaf);
  // Steps of 23 change x % 3 each time, so the tufts cycle through y 392, 387 and 382, all within
  // the grass strip that starts at 376.
  for (int x = 5; x < 800; x += 23)
    img.fill_rect(x, road_bottom + 10 + (x % 3) * 5, 3, 2, leaf_light);
}

}  // namespace

engine::BackgroundPainter bus_map_backdrop() {
  return [](Image& img) {
    // Land must come first, because it fills the whole picture. The landmarks come after the bus
    // line and would paint over its stops, so they keep at least 14 px above line_y, clear of the
    // discs of radius 13.
    land(img);
    countryside(img);
    zoo(img);
    bus_line(img);
    home_street(img, int(bus_stops[0].map_x));
    beach(img, int(bus_stops[1].map_x));
    carnival(img, int(bus_stops[2].map_x));
    city(img, int(bus_stops[3].map_x));
    park(img, int(bus_stops[4].map_x));
  };
}

engine::BackgroundPainter bus_ride_backdrop() {
  return [](Image& img) {
    // Back to front: the hills cover the lower sky, and the road's upper kerb starts where the
    // land ends, at road_top.
    ride_sky(img);
    ride_land(img);
    ride_road(img);
  };
}

}  // namespace coinville

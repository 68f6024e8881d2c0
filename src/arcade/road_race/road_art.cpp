// The road: its eight kinds of slice and their lane markings, the opening stretch, the
// water crossings with their road ends, ice, ramps and train tracks. A road picture holds
// the road surface alone, so that it is touched only where the road is.
#include <algorithm>
#include <cmath>
#include <functional>

#include "arcade/road_race/art.h"

namespace coinville::race_art {

namespace {

using engine::Color;
using engine::Image;

constexpr int width = 800, slice = 80, intro_height = 560;
constexpr double centre = 400, wide_half = 150, narrow_half = 66, kerb = 6;
constexpr double wide_divider = 46, narrow_divider = 18;
constexpr int dash = 20, dash_width = 3;

// How a slice's road runs: its centre and half width at a row, 0 at the top.
struct road_shape {
  double shift = 0;                   // where the top's centre stands from the bottom's
  double half_bottom = wide_half, half_top = wide_half;
  double at(int row, double bottom_value, double top_value) const {
    const double t = (row + 0.5) / slice;  // 0 top, 1 bottom
    return top_value + (bottom_value - top_value) * t;
  }
  double centre_at(int row) const { return at(row, centre, centre + shift); }
  double half_at(int row) const { return at(row, half_bottom, half_top); }
  double divider_at(int row) const {
    const auto divider = [](double half) { return half > 100 ? wide_divider : narrow_divider; };
    return at(row, divider(half_bottom), divider(half_top));
  }
};

const road_shape shapes[8] = {
    {0, wide_half, wide_half},        {80, wide_half, wide_half},     {-80, wide_half, wide_half},
    {0, narrow_half, narrow_half},    {80, narrow_half, narrow_half}, {-80, narrow_half, narrow_half},
    {0, wide_half, narrow_half},      {0, narrow_half, wide_half},
};

// Asphalt between red and white kerbs, on rows [top, bottom) of a picture `height` tall;
// `row_of` gives the slice row that decides the shape (the opening stretch is all one row).
Image paint_road(const road_shape& shape, int height, int top, int bottom,
                 const std::function<int(int)>& row_of = [](int y) { return y; }) {
  Image img(width, height);
  for (int y = top; y < bottom; ++y) {
    const int r = row_of(y);
    const double c = shape.centre_at(r), h = shape.half_at(r);
    const bool red_block = (y / 10) % 2 == 0;
    for (int x = int(std::floor(c - h)); x < int(std::ceil(c + h)); ++x) {
      const double from_edge = std::min(x + 0.5 - (c - h), c + h - (x + 0.5));
      Color col = palette::grey3;
      if (from_edge < kerb) col = red_block ? palette::red : palette::cloud;
      else if (from_edge < kerb + 2) col = palette::grey2;
      else if ((x * 7 + y * 13) % 29 == 0) col = palette::grey2;  // grit
      img.put(x, y, col);
    }
  }
  return img;
}

Image paint_lines(const road_shape& shape, int height, const std::function<int(int)>& row_of) {
  Image img(width, height);
  for (int y = 0; y < height; ++y) {
    if (y % (2 * dash) >= dash) continue;
    const int r = row_of(y);
    const double c = shape.centre_at(r), d = shape.divider_at(r);
    for (double side : {-1.0, 1.0}) {
      const int x0 = int(std::lround(c + side * d - dash_width / 2.0));
      for (int x = x0; x < x0 + dash_width; ++x) img.put(x, y, palette::cloud);
    }
  }
  return img;
}

int same_row(int y) { return y; }

engine::SpritePainter road_piece(int kind) {
  return [kind] { return frames_of({paint_road(shapes[kind], slice, 0, slice)}, 0, 0, true); };
}

engine::SpritePainter road_lines(int kind) {
  return [kind] { return frames_of({paint_lines(shapes[kind], slice, same_row)}, 0, 0); };
}

// The start line across the opening stretch, just ahead of the first car.
constexpr int start_line_row = 362, start_line_rows = 12;

// ---------------------------------------------------------------- water crossings

constexpr int bank_rows = 18, water_top = 20, water_bottom = 60;

struct water_look {
  Color bank, bank_edge, water, wave;
};
const water_look water_looks[4] = {
    {palette::leaf, palette::leaf_dark, palette::dusk, palette::sky},        // a lake
    {palette::sun, palette::orange, palette::sky, palette::sky_light},      // an oasis
    {palette::wood, palette::wood_dark, palette::night, palette::dusk},     // a dark river
    {palette::cloud, palette::grey1, palette::sky, palette::cloud},         // an icy stream
};

// Banks above and below, the water between them with its waves.
Image paint_water(const water_look& look) {
  Image img(width, slice);
  for (int y = 0; y < slice; ++y)
    for (int x = 0; x < width; ++x) {
      const int wobble = int(2 * std::sin(x / 23.0));
      Color c = look.bank;
      if (y >= bank_rows + wobble && y < slice - bank_rows + wobble) {
        c = look.water;
        if ((x + 3 * y) % 37 < 6 && y % 9 == 0) c = look.wave;
      } else if (y == bank_rows + wobble - 1 || y == slice - bank_rows + wobble) {
        c = look.bank_edge;
      }
      img.at(x, y) = c;
    }
  return img;
}

// What touches as water: the band between the banks.
Image paint_water_mask() {
  Image img(width, slice);
  img.fill_rect(0, water_top, width, water_bottom - water_top, palette::dusk);
  return img;
}

// The road running into the water (lower end) or coming out of it (upper end), with a
// concrete lip at the water's edge.
Image paint_water_end(double half, bool upper) {
  const road_shape shape{0, half, half};
  const int top = upper ? 0 : water_bottom - 4, bottom = upper ? water_top + 4 : slice;
  Image img = paint_road(shape, slice, top, bottom);
  const int lip = upper ? bottom - 3 : top;
  img.fill_rect(int(centre - half), lip, int(2 * half), 3, palette::grey1);
  return img;
}

// ---------------------------------------------------------------- ice, ramps, tracks

engine::SpriteFrames paint_ice() {
  Sketch k(60, 24, 30, 12);
  k.layer({.outline_color = palette::dusk});
  k.ellipse(0, 0, 28, 10, material::glass);
  k.layer({.outline = false, .shade = false});
  k.rect(-16, -4, -6, -2, art::flat(palette::cloud));
  k.rect(6, 2, 14, 4, art::flat(palette::cloud));
  return frames_of({k.render()}, 30, 12);
}

engine::SpriteFrames paint_ramp() {
  Sketch k(60, 30, 30, 15);
  k.layer({.shadow_width = 3});
  k.polygon({{-26, 12}, {26, 12}, {22, -12}, {-22, -12}}, material::yellow_cloth);
  k.layer({.outline = false});
  for (double x = -20; x < 20; x += 12)
    k.polygon({{x, 10}, {x + 6, 10}, {x + 10, -10}, {x + 4, -10}}, material::dark_cloth);
  return frames_of({k.render()}, 30, 15);
}

Image paint_tracks() {
  Image img(width, slice);
  img.fill_rect(0, 22, width, 36, palette::grey2);  // the gravel bed
  for (int x = 0; x < width; x += 16) img.fill_rect(x, 24, 8, 32, palette::wood);
  for (int rail : {29, 48}) {
    img.fill_rect(0, rail, width, 3, palette::grey1);
    img.fill_rect(0, rail + 3, width, 1, palette::ink);
  }
  return img;
}

}  // namespace

engine::Image intro_road_image() {
  Image img = paint_road(shapes[0], intro_height, 0, intro_height, [](int) { return slice / 2; });
  img.fill_rect(int(centre - wide_half + kerb + 2), start_line_row,
                int(2 * (wide_half - kerb - 2)), start_line_rows, palette::cloud);
  for (int x = int(centre - wide_half + kerb + 2); x < int(centre + wide_half - kerb - 2); x += 6)
    for (int row = 0; row < start_line_rows; row += 6)
      if ((x / 6 + row / 6) % 2 == 0) img.fill_rect(x, start_line_row + row, 6, 6, palette::ink);
  return img;
}

engine::Image intro_lines_image() {
  return paint_lines(shapes[0], intro_height, [](int) { return slice / 2; });
}

void define_road_pictures(engine::GameDef& def) {
  auto& s = def.sprites;
  constexpr const char* kinds[8][2] = {
      {"vgroadstraight1_sprite", "vgroadstraightline1_sprite"},
      {"vgroadright1_sprite", "vgroadrightline1_sprite"},
      {"vgroadleft1_sprite", "vgroadleftline1_sprite"},
      {"vgroadstraight2_sprite", "vgroadstraightline2_sprite"},
      {"vgroadright2_sprite", "vgroadrightline2_sprite"},
      {"vgroadleft2_sprite", "vgroadleftline2_sprite"},
      {"vgroadnarrow_sprite", "vgroadnarrowline_sprite"},
      {"vgroadwide_sprite", "vgroadwideline_sprite"},
  };
  for (int k = 0; k < 8; ++k) {
    s.define(kinds[k][0], road_piece(k));
    s.define(kinds[k][1], road_lines(k));
  }
  s.define("vgroadintro_sprite", [] { return frames_of({intro_road_image()}, 0, 0, true); });
  s.define("vgroadlineintro_sprite", [] { return frames_of({intro_lines_image()}, 0, 0); });
  for (int t = 0; t < 4; ++t)
    s.define("vgwater" + std::to_string(t + 1) + "_sprite",
             [t] { return frames_of({paint_water(water_looks[t])}, 0, 0); });
  s.define("vgwatermask_sprite", [] { return frames_of({paint_water_mask()}, 0, 0); });
  s.define("vgwaterroadwidedown_sprite",
           [] { return frames_of({paint_water_end(wide_half, false)}, 0, 0, true); });
  s.define("vgwaterroadwideup_sprite",
           [] { return frames_of({paint_water_end(wide_half, true)}, 0, 0, true); });
  s.define("vgwaterroadnarrowdown_sprite",
           [] { return frames_of({paint_water_end(narrow_half, false)}, 0, 0, true); });
  s.define("vgwaterroadnarrowup_sprite",
           [] { return frames_of({paint_water_end(narrow_half, true)}, 0, 0, true); });
  s.define("vgice_sprite", paint_ice);
  s.define("vgramp_sprite", paint_ramp);
  s.define("vgtraintracks_sprite", [] { return frames_of({paint_tracks()}, 0, 0); });
}

}  // namespace coinville::race_art

/*
 * Paints brick houses, gardens, a fence and street lamps into an image, back to front, so each
 * step covers part of what went before. The terrace first settles the whole list of plots, then
 * walks that list for trees, houses and gardens and lays the fence over everything. Heights are
 * measured up from pavement_top, with y growing downwards. Layout and decoration draw on one dice
 * in turn, so adding, dropping or moving a roll changes whatever is rolled after it. Lamps are
 * left to the caller.
 */
#include "districts/home/street_paint.h"

#include <algorithm>
#include <cmath>

namespace coinville::home_art {

namespace {

using namespace palette;
constexpr int eave = 8;  // how far a roof reaches past the walls

}  // namespace

// ---------------------------------------------------------------- houses

namespace {

constexpr int course = 6;  // a row of bricks with its mortar line

void brick_wall(Image& img, int x, int y, int w, int h) {
  flat_box(img, x, y, w, h, red);
  for (int row = 0; row < h; ++row) {
    const int at = y + row;
    if (row % course == course - 1) {
      flat_box(img, x, at, w, 1, wine);
      continue;
    }
    // Every other course shifts by half a 12 px brick: row 2 has its joints at 0, 12, 24, while
    // row 8, in the next course, has them at 6, 18, 30.
    const int offset = (row / course) % 2 * 6;
    for (int bx = offset; bx < w; bx += 12) {
      img.put(x + bx, at, wine);
      if (row % course == 0 && bx + 2 < w) img.put(x + bx + 2, at, orange);  // a lit brick edge
    }
  }
  // Both shadows go on last, as they must cover the joints and lit edges there.
  flat_box(img, x + w - 3, y, 3, h, wine);  // the wall's shadowed side
  flat_box(img, x, y, w, 4, wine);          // the shadow under the eaves
}

void sash_window(Image& img, int x, int y, int w, int h) {
  flat_box(img, x - 2, y - 4, w + 4, 3, grey1);       // lintel
  flat_box(img, x, y, w, h, cloud);                   // frame
  flat_box(img, x + 2, y + 2, w - 4, h - 4, sky_light);
  // Drawn before the curtains and sash bars, which cut the gleam into pieces where they cross it.
  for (int i = 0; i < std::min(w, h) / 2; ++i) img.put(x + 4 + i, y + h - 6 - i, cloud);  // a gleam
  flat_box(img, x + 2, y + 2, 3, h - 4, sun);         // curtains
  flat_box(img, x + w - 5, y + 2, 3, h - 4, sun);
  flat_box(img, x + w / 2 - 1, y + 2, 2, h - 4, cloud);  // the sash bars
  flat_box(img, x + 2, y + h / 2 - 1, w - 4, 2, cloud);
  flat_box(img, x - 3, y + h, w + 6, 3, grey1);       // sill
  flat_box(img, x - 3, y + h + 3, w + 6, 1, grey2);
}

void hip_roof(Image& img, int left, int right, int top, int height) {
  for (int i = 0; i < height; ++i) {
    // The inset shrinks from twice the height at the ridge to 2 px above the gutter. A 180 px
    // house with a 30 px roof gets a ridge of 180 + 2 * (8 - 60) = 76 px; a width of 104 or less
    // would leave none.
    const int inset = (height - i) * 2;
    const int x0 = left - eave + inset, x1 = right + eave - inset;
    const engine::Color tile = (height - i) % 5 == 0 ? red : orange;
    flat_box(img, x0, top + i, x1 - x0, 1, tile);
    flat_box(img, x1 - inset / 2 - 2, top + i, inset / 2 + 2, 1, red);  // the shadowed hip
  }
  const int ridge_inset = height * 2;
  flat_box(img, left - eave + ridge_inset, top, right - left + 2 * (eave - ridge_inset), 2, wood_dark);
  flat_box(img, left - eave, top + height, right - left + 2 * eave, 2, wood_dark);   // gutter
}

void gable_roof(Image& img, int left, int right, int top, int height) {
  const int mid = (left + right) / 2;
  for (int i = 0; i < height; ++i) {
    const int half = (right - left) / 2 + eave;
    // Multiplied before dividing, or whole-number division would give 0 on all rows but the last.
    // With half = 98 and height = 44 the reach grows from 2 to 98.
    const int reach = half * (i + 1) / height;
    const engine::Color lit = (height - i) % 5 == 0 ? red : orange;
    flat_box(img, mid - reach, top + i, reach, 1, lit);
    flat_box(img, mid, top + i, reach, 1, (height - i) % 5 == 0 ? wine : red);  // the far slope
  }
  flat_box(img, left - eave, top + height, right - left + 2 * eave, 2, wood_dark);
}

void chimney(Image& img, int x, int roof_top) {
  // The shaft runs from 14 px above roof_top to 8 px below it, so it must be painted after the
  // roof to overlap the tiles.
  brick_wall(img, x, roof_top - 14, 14, 22);
  shaded_box(img, x - 2, roof_top - 17, 18, 4, material::stone);
}

}  // namespace

// Any count other than 1 gets the taller facade, and house gives it a hip roof, but upstairs
// windows need exactly 2.
int facade_top(int storeys) { return pavement_top - (storeys == 1 ? 108 : 152); }

void front_door(Image& img, int x, const Shades& paint) {
  const int w = 36, h = 78, left = x - w / 2, top = pavement_top - h;
  flat_box(img, left - 4, top - 16, w + 8, h + 16, cloud);  // frame and fanlight
  flat_box(img, left, top - 12, w, 9, sky_light);
  flat_box(img, left + w / 2 - 1, top - 12, 2, 9, cloud);
  shaded_box(img, left, top, w, h, paint);
  for (int py : {top + 6, top + 42})  // the panels
    for (int px : {left + 5, left + w / 2 + 2}) {
      flat_box(img, px, py, w / 2 - 7, 28, paint.shadow);
      flat_box(img, px + 1, py + 1, w / 2 - 9, 26, paint.base);
    }
  // Painted after the panels, since its lowest row overlaps the lower right one.
  flat_box(img, left + w - 8, top + 40, 3, 3, sun);  // the knob
  flat_box(img, left + 10, top + 34, 16, 2, sun);    // the letter box
}

void house(Image& img, const HouseLook& look) {
  const int left = look.left, right = look.left + look.width, top = facade_top(look.storeys);
  brick_wall(img, left, top, look.width, pavement_top - top);
  if (look.storeys == 1)
    gable_roof(img, left, right, top - 44, 44);
  else
    hip_roof(img, left, right, top - 30, 30);
  if (look.chimney) chimney(img, right - 44, top - (look.storeys == 1 ? 30 : 22));
  // Windows: a row upstairs, and downstairs beside the door.
  const int columns = look.width >= 170 ? 3 : 2;
  const int win_w = 26, win_h = 34;
  for (int c = 0; c < columns; ++c) {
    // Windows are centred in equal columns: a width of 180 with three columns puts the middles at
    // 30, 90 and 150 from the left wall.
    const int wx = left + (look.width * (2 * c + 1)) / (2 * columns) - win_w / 2;
    if (look.storeys == 2) sash_window(img, wx, top + 16, win_w, win_h);
    const bool by_door = look.door_x >= 0 && std::abs(wx + win_w / 2 - look.door_x) < 34;
    if (!by_door) sash_window(img, wx, pavement_top - 82, win_w, win_h);
  }
  if (look.door_x >= 0) front_door(img, int(look.door_x), look.door_paint);
}

// ---------------------------------------------------------------- gardens

void garden(Image& img, int x0, int x1, Dice& dice) {
  if (x1 <= x0) return;
  flat_box(img, x0, fence_top, x1 - x0, pavement_top - fence_top, leaf);
  // The 6 px margin on both sides holds the hedge's round bumps, which can reach 5.5 px past the
  // end; painting at x0 - 6 brings the hedge back in line.
  art::Sketch k(x1 - x0 + 12, 40, 6, 40);
  k.layer(art::unringed_layer(2));
  k.rect(0, -26, x1 - x0, 0, material::leaves);
  for (int bx = 4; bx < x1 - x0; bx += 11) k.ellipse(bx, -26, 6.5, 5, material::leaves);
  paint_sketch(img, k, x0 - 6, pavement_top - 40);
  static constexpr engine::Color flowers[3] = {red, sun, cloud};
  for (int fx = x0 + 3; fx < x1 - 3; fx += 5 + dice.below(6)) {
    const int fy = pavement_top - 22 + dice.below(8);
    const engine::Color c = flowers[dice.below(3)];
    img.put(fx, fy, c);
    img.put(fx + 1, fy, c);
    img.put(fx, fy + 1, c);
  }
}

void picket_fence(Image& img, int x0, int x1, const std::vector<double>& gates) {
  auto open = [&](int x) {
    return std::any_of(gates.begin(), gates.end(), [&](double g) { return std::abs(x - g) < 26; });
  };
  for (int x = x0; x < x1; ++x) {
    if (open(x)) continue;
    for (int rail : {fence_top + 8, fence_top + 17}) {
      img.put(x, rail, cloud);
      img.put(x, rail + 1, grey1);
    }
  }
  // Pickets stand on multiples of 9 rather than counting from x0, so neighbouring stretches keep
  // one rhythm; x0 = 100 starts at 99.
  for (int px = x0 - x0 % 9; px < x1; px += 9) {
    // Both edges of the 5 px picket are tested, so none juts into a gate.
    if (open(px) || open(px + 4)) continue;
    for (int row = 0; row < pavement_top - fence_top; ++row) {
      const int inset = row < 2 ? 2 - row : 0;  // the pointed top
      // Row 0 is a single bright pixel at column 2, row 1 covers columns 1 to 3, and the rest are
      // full width; the right edge is grey below the tip.
      for (int c = inset; c < 5 - inset; ++c)
        img.put(px + c, fence_top + row, c == 4 || (row > 0 && c == 4 - inset) ? grey1 : cloud);
    }
  }
}

void street_lamp(Image& img, int x, int cap_top) {
  shaded_box(img, x - 5, cap_top, 11, 3, material::dark_cloth);    // the cap the birds like
  shaded_box(img, x - 3, cap_top + 3, 7, 2, material::dark_cloth);
  flat_box(img, x - 4, cap_top + 5, 9, 14, grey3);                  // the lantern
  flat_box(img, x - 3, cap_top + 6, 7, 12, sun);
  flat_box(img, x - 3, cap_top + 6, 2, 12, cloud);
  shaded_box(img, x - 3, cap_top + 19, 7, 3, material::dark_cloth);
  // The post takes up whatever height is left under the 22 px head, so cap_top must lie more than
  // 22 px above the pavement.
  flat_box(img, x - 1, cap_top + 22, 3, pavement_top - cap_top - 22, grey3);  // the post
  flat_box(img, x - 1, cap_top + 22, 1, pavement_top - cap_top - 22, grey2);
  shaded_box(img, x - 4, pavement_top - 8, 9, 8, material::dark_cloth);  // its foot
}

// ---------------------------------------------------------------- a row of houses

namespace {

struct Plot {
  int left, width;
  double door_x;
};

// Houses between a and b, as many as fit with a garden between them.
void fill_plots(std::vector<Plot>& plots, int a, int b, Dice& dice) {
  int x = a + 24 + dice.below(30);
  while (true) {
    const int width = 150 + dice.below(50);
    // The first house that does not fit ends the stretch, even if a narrower one might. At least
    // 24 + 150 + 24 = 198 px are needed for one house.
    if (x + width > b - 24) return;
    plots.push_back({x, width, -1});
    x += width + 50 + dice.below(60);
  }
}

}  // namespace

void terrace(Image& img, int x0, int x1, Dice& dice, const std::vector<double>& doors) {
  std::vector<Plot> plots;
  int free_from = x0;
  // Doors are expected in ascending order, because each house's right wall becomes the start of
  // the next free stretch.
  for (double d : doors) {
    if (d < x0 || d >= x1) continue;
    // At 180 px the house has three window columns with the door under the middle one, so that
    // downstairs window gives way.
    const int width = 180, left = int(d) - width / 2;
    fill_plots(plots, free_from, left, dice);
    plots.push_back({left, width, d});
    free_from = left + width;
  }
  fill_plots(plots, free_from, x1, dice);
  // Trees stand in the gardens between the houses, behind the fence.
  int garden_from = x0;
  for (const Plot& p : plots) {
    const int gap = p.left - garden_from;
    if (gap >= 60) leafy_tree(img, garden_from + gap / 2, 190 + dice.below(20), 24 + dice.below(8));
    garden_from = p.left + p.width;
  }
  if (x1 - garden_from >= 60) leafy_tree(img, (garden_from + x1) / 2, 196, 26);
  std::vector<double> gates;
  for (const Plot& p : plots) {
    // Braced initialisers run left to right, so the storeys are rolled before the chimney.
    house(img, {.left = p.left, .width = p.width, .storeys = 1 + dice.below(2), .door_x = p.door_x,
                .chimney = dice.below(3) > 0});
    if (p.door_x >= 0) gates.push_back(p.door_x);
  }
  garden_from = x0;
  for (const Plot& p : plots) {
    // A house reaching past x0 makes this span empty or negative, which garden skips.
    garden(img, garden_from, p.left, dice);
    garden_from = p.left + p.width;
  }
  garden(img, garden_from, x1, dice);
  picket_fence(img, x0, x1, gates);
}

}  // namespace coinville::home_art

// The rooms behind the diner's door: the diner with its counter wall, and the dining room
// where the hero waits tables. Warm walls and wood floors, like the town's other rooms.
#include "core/art/palette.h"
#include "districts/home/diner/diner.h"
#include "districts/home/diner/waiting_tables.h"

namespace coinville::diner_art {

using engine::Image;
using namespace palette;

namespace {

void lamp(Image& img, int x) {
  img.fill_rect(x, 0, 1, 30, grey3);
  for (int row = 0; row < 12; ++row) img.fill_rect(x - 6 - row / 2, 30 + row, 13 + row, 1, red);
  img.fill_rect(x - 11, 41, 23, 1, wine);
  img.fill_rect(x - 4, 42, 9, 3, sun);
}

void shelf(Image& img, int left, int right, int y) {
  img.fill_rect(left, y, right - left, 4, wood);
  img.fill_rect(left, y + 4, right - left, 1, wood_dark);
  static constexpr engine::Color bottles[] = {leaf, red, sky_light, sun, leaf_dark};
  int i = 0;
  for (int x = left + 6; x < right - 10; x += 14, ++i) {
    if (i % 3 == 2) {  // a stack of cups
      img.fill_rect(x, y - 7, 8, 7, cloud);
      img.fill_rect(x, y - 4, 8, 1, grey1);
    } else {
      const engine::Color c = bottles[i % 5];
      img.fill_rect(x + 1, y - 16, 6, 16, c);
      img.fill_rect(x + 3, y - 21, 2, 5, c);
      img.fill_rect(x + 2, y - 14, 1, 10, cloud);  // a glint
    }
  }
}

void menu_board(Image& img, int x, int y) {
  img.fill_rect(x - 4, y - 4, 168, 78, wood_dark);
  img.fill_rect(x, y, 160, 70, grey3);
  for (int row = 0; row < 5; ++row) {
    const int ry = y + 10 + row * 12;
    img.fill_rect(x + 10, ry, 70 + (row * 23) % 40, 2, cloud);
    img.fill_rect(x + 130, ry, 18, 2, sun);
  }
}

void clock(Image& img, int cx, int cy) {
  for (int y = -14; y <= 14; ++y)
    for (int x = -14; x <= 14; ++x) {
      const int d = x * x + y * y;
      if (d <= 196) img.put(cx + x, cy + y, d > 144 ? red : cloud);
    }
  img.fill_rect(cx, cy - 9, 1, 9, ink);
  img.fill_rect(cx, cy, 7, 1, ink);
}

void plant(Image& img, int cx) {
  img.fill_rect(cx - 12, 270, 24, 26, orange);
  img.fill_rect(cx - 12, 270, 24, 3, red);
  for (int i = 0; i < 7; ++i) {
    const int lx = cx - 18 + i * 6, top = 220 + (i % 3) * 10;
    img.fill_rect(lx, top, 5, 272 - top, i % 2 ? leaf : leaf_dark);
  }
}

void floor_boards(Image& img, int top) {
  img.fill_rect(0, top, 800, 400 - top, wood);
  for (int y = top, row = 0; y < 400; y += 18, ++row) {
    img.fill_rect(0, y, 800, 1, wood_dark);
    for (int x = (row % 2) * 60; x < 800; x += 120) img.fill_rect(x, y, 1, 18, wood_dark);
  }
}

void framed_picture(Image& img, int x, int y, engine::Color sky_colour, engine::Color land) {
  img.fill_rect(x - 3, y - 3, 66, 46, wood_dark);
  img.fill_rect(x, y, 60, 40, sky_colour);
  img.fill_rect(x, y + 26, 60, 14, land);
  img.fill_rect(x + 40, y + 8, 8, 8, sun);
}

void rug(Image& img, int cx, int cy, int rx, int ry) {
  for (int y = -ry; y <= ry; ++y)
    for (int x = -rx; x <= rx; ++x) {
      const double d = double(x * x) / (rx * rx) + double(y * y) / (ry * ry);
      if (d <= 1) img.put(cx + x, cy + y, d > 0.7 ? wine : d > 0.45 ? orange : red);
    }
}

}  // namespace

engine::BackgroundPainter diner_backdrop() {
  return [](Image& img) {
    img.fill_rect(0, 0, 800, 296, skin1);  // warm walls
    img.fill_rect(0, 0, 800, 8, wood_dark);
    for (int x = 0; x < 800; x += 40) img.fill_rect(x, 8, 2, 180, sun);
    img.fill_rect(0, 188, 800, 4, wood);  // the rail above the tiles
    for (int y = 192; y < 290; y += 8)    // the diner's black and white tiles
      for (int x = ((y - 192) / 8 % 2) * 8; x < 800; x += 16) img.fill_rect(x, y, 8, 8, ink);
    for (int y = 192; y < 290; y += 8)
      for (int x = ((y - 192) / 8 % 2 ? 0 : 8); x < 800; x += 16) img.fill_rect(x, y, 8, 8, cloud);
    img.fill_rect(0, 290, 800, 6, wood_dark);  // skirting board
    menu_board(img, 130, 40);
    shelf(img, 380, 700, 128);
    shelf(img, 380, 700, 170);
    clock(img, 740, 70);
    for (int x : {330, 470, 630}) lamp(img, x);
    plant(img, 40);
    plant(img, 760);
    floor_boards(img, 296);
    img.fill_rect(228, 300, 64, 16, wine);  // the doormat at the way out
    img.fill_rect(231, 302, 58, 12, red);
  };
}

// The dining room seen from above the door: the back wall with its table, the floor with a
// rug where the hero stands. The top band stays dark for the rating, the bottom calm for the
// time bar.
engine::BackgroundPainter dining_room_backdrop() {
  return [](Image& img) {
    img.fill_rect(0, 0, 800, 150, skin1);
    img.fill_rect(0, 0, 800, 22, wine);
    img.fill_rect(0, 22, 800, 3, wood_dark);
    for (int x = 0; x < 800; x += 40) img.fill_rect(x, 25, 2, 85, sun);
    img.fill_rect(0, 110, 800, 4, wood);  // the rail above the panelling
    img.fill_rect(0, 114, 800, 36, red);
    for (int x = 20; x < 800; x += 40) img.fill_rect(x, 118, 24, 28, wine);
    img.fill_rect(0, 146, 800, 4, wood_dark);
    framed_picture(img, 120, 40, sky, leaf);
    framed_picture(img, 620, 40, sky_light, sun);
    for (int x : {300, 500}) lamp(img, x);
    floor_boards(img, 150);
    rug(img, 400, 290, 74, 24);
  };
}

}  // namespace coinville::diner_art

// The park's street rooms: lawns and trees along the path, a lake far off in park06, the
// paddock of park03, the picnic of park05, the end of the road in park09, and a pond along
// the front of the rooms where ducks and fish swim. The town's sky and hills behind; the
// pavement where the people walk. Flat fills, no outlines.
#include <string>
#include <string_view>
#include <vector>

#include "core/art/backdrops.h"
#include "core/art/background_paint.h"
#include "core/art/dice.h"
#include "districts/park/animal_count/animal_count.h"
#include "districts/park/art.h"

namespace coinville::park_art {

namespace {

using art::Dice;
using engine::Image;
using art::flat_box;
using art::shaded_box;
using namespace palette;

constexpr int lawn_top = 226, pavement_top = 296, pavement_bottom = 320;

struct Span {
  int left, right;
};

struct ParkRoom {
  std::string_view name;
  bool front_pond;              // water along the front: ducks and fish
  std::vector<Span> open;       // where no tree stands (benches, the fountain, scenes)
};

const ParkRoom rooms[] = {
    {"park09", true, {{330, 560}}},
    {"park08", false, {{200, 600}}},
    {"park07", true, {{60, 150}, {190, 610}, {660, 750}}},
    {"park01", true, {{0, 260}}},
    {"park02", true, {{250, 350}, {370, 430}, {450, 560}}},
    {"park03", true, {{0, 340}}},
    {"park04", true, {{330, 470}}},
    {"park05", false, {{26, 110}, {194, 270}, {526, 606}, {694, 770}}},
    {"park06", true, {{360, 800}}},
};

const ParkRoom& room_of(std::string_view name) {
  for (const ParkRoom& r : rooms)
    if (r.name == name) return r;
  return rooms[1];
}

bool is_open(const ParkRoom& r, int left, int right) {
  for (const Span& s : r.open)
    if (left < s.right && right > s.left) return false;
  return true;
}

// Lit and shaded grass from the hills down to the pavement, with tufts.
void lawn(Image& img, Dice& dice) {
  flat_box(img, 0, lawn_top, 800, pavement_top - lawn_top, leaf);
  flat_box(img, 0, lawn_top, 800, 3, leaf_light);
  for (int i = 0; i < 90; ++i) {
    const int x = dice.below(800), y = lawn_top + 6 + dice.below(pavement_top - lawn_top - 10);
    img.put(x, y, leaf_light);
    img.put(x + 1, y - 1, leaf_light);
    img.put(x + 2, y, leaf_dark);
  }
}

// A gravel path's edge under the pavement, then water to the bottom: calm, for the lines
// drawn over it, with a few glints.
void front_pond(Image& img, Dice& dice) {
  flat_box(img, 0, pavement_bottom, 800, 6, leaf_dark);
  flat_box(img, 0, pavement_bottom + 6, 800, 400 - pavement_bottom - 6, sky);
  flat_box(img, 0, pavement_bottom + 6, 800, 2, dusk);
  for (int i = 0; i < 26; ++i) {
    const int x = dice.below(780), y = pavement_bottom + 14 + dice.below(70);
    flat_box(img, x, y, 6 + dice.below(10), 1, sky_light);
  }
}

void front_lawn(Image& img) {
  flat_box(img, 0, pavement_bottom, 800, 400 - pavement_bottom, leaf);
  for (int y = pavement_bottom + 8; y < 400; y += 12)
    for (int x = (y * 7) % 31; x < 800; x += 31) img.put(x, y, leaf_light);
}

void trees(Image& img, const ParkRoom& r, Dice& dice) {
  for (int x = 40 + dice.below(40); x < 780; x += 120 + dice.below(90)) {
    const int radius = 24 + dice.below(14);
    if (!is_open(r, x - radius, x + radius)) continue;
    art::leafy_tree(img, x, pavement_top - 92 - dice.below(20), radius);
  }
}

// ---- the rooms' own scenery

// The lake of park06, far off behind the lawn, where a fish leaps now and then.
void lake(Image& img) {
  flat_box(img, 0, 230, 800, 22, sky);
  flat_box(img, 0, 230, 800, 2, sky_light);
  flat_box(img, 0, 250, 800, 2, leaf_dark);
  for (int x = 20; x < 800; x += 53) flat_box(img, x, 238 + x % 7, 10, 1, sky_light);
}

// The horse's paddock in park03: a rail fence around the lawn behind the path.
void paddock(Image& img) {
  for (int x = 10; x <= 340; x += 55) shaded_box(img, x, 230, 5, 44, material::brown);
  for (int y : {238, 254}) shaded_box(img, 10, y, 335, 4, material::brown);
}

// The picnic of park05: a blanket and a basket at each of the four places where AMY sets
// her pieces of pie down.
void picnic(Image& img) {
  for (int left : {36, 204, 536, 704}) {
    for (int x = 0; x < 56; x += 8)
      for (int y = 0; y < 12; y += 4)
        flat_box(img, left + x, 240 + y, 8, 4, ((x + y) / 4) % 2 ? red : cloud);
    shaded_box(img, left + 46, 230, 14, 10, material::brown);
  }
}

// The end of the road in park09: the farmer's red tractor standing across it, a field fence
// beyond.
void road_end(Image& img) {
  for (int x = 0; x < 340; x += 20) shaded_box(img, x, 246, 4, 40, material::brown);
  shaded_box(img, 0, 258, 340, 4, material::brown);
  const int tx = 372;
  shaded_box(img, tx, 232, 56, 30, material::red_cloth);        // the bonnet and the seat
  shaded_box(img, tx + 56, 212, 40, 50, material::red_cloth);   // the cab
  flat_box(img, tx + 62, 218, 28, 20, sky_light);               // its window
  shaded_box(img, tx + 12, 224, 6, 10, material::dark_cloth);   // the exhaust
  for (int i = 0; i < 3; ++i) flat_box(img, tx + 14 + i * 3, 212 - i * 6, 6, 5, grey1);  // smoke
  const auto wheel = [&](int cx, int cy, int r) {
    for (int y = -r; y <= r; ++y)
      for (int x = -r; x <= r; ++x)
        if (x * x + y * y <= r * r) img.put(cx + x, cy + y, x * x + y * y <= (r - 5) * (r - 5) ? grey2 : grey3);
  };
  wheel(tx + 14, 282, 13);
  wheel(tx + 80, 272, 23);
}

}  // namespace

engine::BackgroundPainter park_backdrop(std::string_view name) {
  const std::string room(name);
  return [room](Image& img) {
    const ParkRoom& r = room_of(room);
    Dice dice(uint32_t(room.back()) * 977u);
    paint_street_sky(img, Scenery::park);
    lawn(img, dice);
    if (room == "park06") lake(img);
    if (room == "park02") animal_count_art::paint_park02(img);
    trees(img, r, dice);
    if (room == "park03") paddock(img);
    if (room == "park05") picnic(img);
    if (room == "park09") road_end(img);
    paint_street_ground(img, Scenery::park);
    if (r.front_pond) front_pond(img, dice);
    else front_lawn(img);
  };
}

}  // namespace coinville::park_art

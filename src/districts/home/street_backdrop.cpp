// The backgrounds of the home street: warm brick houses and green gardens along one
// picket fence from end to end, with the landmarks of the rooms where people and animals
// appear: the hero's house (home01), the lamp the pigeon perches on (home02), the bridge
// (home05), the zoo gate (home06), the diner's front (home09), the river (home10 and
// home11) and the second arcade hall (home12).
#include <algorithm>
#include <functional>
#include <map>
#include <string>

#include "core/art/backdrops.h"
#include "districts/home/art.h"
#include "districts/home/street_paint.h"

namespace coinville::home_art {

namespace {

using namespace palette;
using Doors = std::vector<double>;

uint32_t seed_of(std::string_view room) {
  uint32_t v = 0;
  for (char c : room) v = v * 31 + uint32_t(c);
  return v;
}

// ---------------------------------------------------------------- home01

void hero_home(Image& img, Dice& dice, const Doors& doors) {
  const double door = doors.empty() ? 400 : doors.front();
  terrace(img, 0, int(door) - 110, dice);
  terrace(img, int(door) + 110, 800, dice);
  garden(img, int(door) - 110, int(door) - 95, dice);
  house(img, {.left = int(door) - 95, .width = 190, .storeys = 2, .door_x = door,
              .door_paint = material::blue});
  garden(img, int(door) + 95, int(door) + 110, dice);
  picket_fence(img, int(door) - 110, int(door) + 110, {door});
  street_lamp(img, int(door) + 130, 186);
}

// ---------------------------------------------------------------- home02

void lamp_street(Image& img, Dice& dice, const Doors& doors) {
  terrace(img, 0, 800, dice, doors);
  street_lamp(img, 476, 172);  // the pigeon lands on its cap
}

// ---------------------------------------------------------------- water

// Water row by row between a left and a right bank, streaked with ripples.
void water(Image& img, int y0, int y1, const std::function<int(int)>& left,
           const std::function<int(int)>& right) {
  for (int y = y0; y < y1; ++y) {
    const int x0 = left(y), x1 = right(y);
    flat_box(img, x0, y, x1 - x0, 1, y < y0 + 3 ? sky_light : sky);
    if ((y - y0) % 5 != 3) continue;
    const int n = (y - y0) / 5;
    for (int x = x0 + (n * 13) % 31; x < x1 - 12; x += 31 + n % 3 * 7)
      flat_box(img, x, y, 6 + n % 4 * 2, 1, n % 2 ? sky_light : dusk);
  }
}

// The far bank: a lawn at bank_y under a line of trees whose crowns run together.
void tree_line(Image& img, int x0, int x1, int bank_y, Dice& dice) {
  art::Sketch k(x1 - x0 + 80, 90, 40, 80);
  k.layer(art::unringed_layer(2));
  for (int x = 0; x < x1 - x0 + 40; x += 22 + dice.below(16)) {
    const double r = 14 + dice.below(9);
    k.ellipse(x, -8 - r * 0.6 - dice.below(6), r, r * 0.75, material::teal_cloth);
  }
  paint_sketch(img, k, x0 - 40, bank_y - 80);
  flat_box(img, x0, bank_y - 2, x1 - x0, 6, leaf);
  flat_box(img, x0, bank_y - 2, x1 - x0, 1, leaf_light);
}

// A lawn whose top is `top` between x0 and x1 and falls away beyond them to the hedges of
// the gardens over `slope` px, so that it meets the neighbouring rooms at their hedges.
void lawn(Image& img, int x0, int x1, int top, int slope) {
  constexpr int hedge_y = 262;
  for (int x = 0; x < 800; ++x) {
    const int outside = std::max({x0 - x, x - x1, 0});
    const int at = top + std::min(outside, slope) * (hedge_y - top) / slope;
    flat_box(img, x, at, 1, pavement_top - at, leaf);
    img.put(x, at, leaf_light);
  }
}

void stone_pier(Image& img, int x) {
  shaded_box(img, x - 10, 232, 20, pavement_top - 232, material::stone);
  shaded_box(img, x - 13, 226, 26, 7, material::stone);
  street_lamp(img, x, 170);
}

// ---------------------------------------------------------------- home05

constexpr int bridge_left = 170, bridge_right = 630;

// The river comes from the hills and flows under the bridge between its grassy banks.
void river_under_bridge(Image& img, Dice& dice) {
  const int far_y = 214;
  tree_line(img, bridge_left - 40, bridge_right + 40, far_y, dice);
  lawn(img, bridge_left, bridge_right, far_y, 90);
  auto widen = [far_y](int y) { return (y - far_y) * 3 / 2; };
  water(img, far_y + 4, pavement_top, [&](int y) { return 360 - widen(y); },
        [&](int y) { return 440 + widen(y); });
}

void balustrade(Image& img, int x0, int x1) {
  shaded_box(img, x0, 256, x1 - x0, 7, material::stone);
  for (int x = x0 + 6; x < x1 - 4; x += 12) {
    shaded_box(img, x, 263, 5, 27, material::stone);
    flat_box(img, x + 1, 268, 3, 2, grey2);  // the waist of each baluster
  }
  shaded_box(img, x0, 290, x1 - x0, 6, material::stone);
}

void bridge(Image& img, Dice& dice, const Doors&) {
  river_under_bridge(img, dice);
  terrace(img, 0, bridge_left - 30, dice);
  terrace(img, bridge_right + 30, 800, dice);
  balustrade(img, bridge_left, bridge_right);
  stone_pier(img, bridge_left);
  stone_pier(img, bridge_right);
}

// ---------------------------------------------------------------- home06

constexpr int zoo_lawn = 222;
constexpr int gate_left = 352, gate_right = 448;

void jungle(Image& img, Dice& dice) {
  for (int x = 70; x < 740; x += 46 + dice.below(30)) {
    art::Sketch k(90, 90, 45, 60);
    k.layer(art::unringed_layer(2));
    const double r = 20 + dice.below(10);
    k.ellipse(0, 0, r, r * 0.8, material::teal_cloth);
    k.ellipse(r * 0.6, r * 0.3, r * 0.6, r * 0.5, material::teal_cloth);
    paint_sketch(img, k, x - 45, zoo_lawn - 12 - int(r * 0.5) - 60);
  }
  lawn(img, 50, 750, zoo_lawn, 50);
  for (int x = 70; x < 740; x += 70 + dice.below(50)) {
    if (x > gate_left - 40 && x < gate_right + 20) continue;
    art::Sketch k(40, 24, 20, 20);
    k.layer(art::unringed_layer(2));
    k.ellipse(0, 0, 12 + dice.below(6), 7, material::leaves);
    paint_sketch(img, k, x - 20, zoo_lawn + 10 + dice.below(10) - 20);
  }
}

void sandy_path(Image& img) {
  for (int y = zoo_lawn; y < pavement_top; ++y) {
    const double t = double(y - zoo_lawn) / (pavement_top - zoo_lawn);
    const int half = int(8 + t * 26);
    flat_box(img, 400 - half, y, 2 * half, 1, sun);
    flat_box(img, 400 + half - 3, y, 3, 1, wood);
  }
}

void log_fence(Image& img, int x0, int x1) {
  for (int rail : {262, 279}) {
    for (int x = x0; x < x1; ++x) {
      if (x >= gate_left && x < gate_right) continue;
      img.put(x, rail, orange);
      flat_box(img, x, rail + 1, 1, 3, wood);
      img.put(x, rail + 4, wood_dark);
    }
  }
  for (int x = x0 + 12; x < x1; x += 40) {
    if (x > gate_left - 8 && x < gate_right) continue;
    shaded_box(img, x, 254, 7, pavement_top - 254, material::brown);
  }
}

void zoo_gate(Image& img) {
  for (int post : {gate_left, gate_right - 12}) shaded_box(img, post, 170, 12, pavement_top - 170, material::brown);
  shaded_box(img, gate_left - 10, 168, gate_right - gate_left + 20, 10, material::dark_brown);
  shaded_box(img, 372, 140, 56, 28, material::dark_brown);  // the sign, painted with a giraffe
  flat_box(img, 375, 143, 50, 22, sun);
  flat_box(img, 394, 158, 12, 4, orange);
  flat_box(img, 396, 162, 2, 3, wood);
  flat_box(img, 403, 162, 2, 3, wood);
  flat_box(img, 404, 148, 2, 11, orange);
  flat_box(img, 404, 147, 5, 2, orange);
  for (int x : {377, 418}) flat_box(img, x, 152, 4, 4, leaf);
}

void zoo_entrance(Image& img, Dice& dice, const Doors&) {
  jungle(img, dice);
  sandy_path(img);
  log_fence(img, 0, 800);
  zoo_gate(img);
}

// ---------------------------------------------------------------- home10

void railing(Image& img, int x0, int x1) {
  for (int x = x0; x < x1; ++x) {
    img.put(x, 262, grey2);
    img.put(x, 263, grey3);
    img.put(x, 277, grey3);
  }
  for (int x = x0 + 8; x < x1; x += 16) flat_box(img, x, 262, 2, 28, grey3);
  for (int x = x0 + 8; x < x1; x += 64) shaded_box(img, x - 2, 258, 6, 32, material::dark_cloth);
}

// The river runs along behind the street, from the left end (home11) to a bridge on the
// right of home10.
void river_behind(Image& img, Dice& dice, int railing_end) {
  constexpr int bank_y = 232;
  tree_line(img, 0, 800, bank_y, dice);
  water(img, bank_y + 4, 288, [](int) { return 0; }, [](int) { return 800; });
  shaded_box(img, 0, 288, 800, 8, material::stone);  // the embankment's edge
  railing(img, 0, railing_end);
}

void riverside(Image& img, Dice& dice, const Doors&) {
  river_behind(img, dice, 780);
  stone_pier(img, 786);
}

void river_end(Image& img, Dice& dice, const Doors&) { river_behind(img, dice, 800); }

// ---------------------------------------------------------------- home12

void arcade_front(Image& img, Dice& dice, const Doors& doors) {
  const double door = doors.empty() ? 400 : doors.front();
  const int left = int(door) - 110, right = int(door) + 110, top = 136;
  terrace(img, 0, left - 10, dice);
  terrace(img, right + 10, 800, dice);
  shaded_box(img, left, top, right - left, pavement_top - top, material::grey_cloth);
  for (int x = left; x < right; x += 22) flat_box(img, x, top + 24, 11, 8, red);  // the striped awning
  for (int x = left + 11; x < right; x += 22) flat_box(img, x, top + 24, 11, 8, sun);
  flat_box(img, left, top + 32, right - left, 2, wine);
  flat_box(img, left + 14, top + 4, right - left - 28, 14, night);  // the lit sign board
  for (int x = left + 20; x < right - 20; x += 8) flat_box(img, x, top + 9, 4, 4, x / 8 % 2 ? sun : sky_light);
  for (int x : {left + 14, right - 74}) {  // shop windows with the glow of the screens
    shaded_box(img, x, top + 52, 60, 70, material::glass);
    flat_box(img, x + 8, top + 70, 18, 14, night);
    flat_box(img, x + 34, top + 70, 18, 14, night);
    flat_box(img, x + 10, top + 72, 14, 10, leaf_light);
    flat_box(img, x + 36, top + 72, 14, 10, orange);
  }
  shaded_box(img, int(door) - 30, pavement_top - 92, 60, 92, material::dark_cloth);  // the doorway
  flat_box(img, int(door) - 24, pavement_top - 86, 48, 86, night);
  garden(img, left - 10, left, dice);
  garden(img, right, right + 10, dice);
  picket_fence(img, left - 10, left, {});
  picket_fence(img, right, right + 10, {});
}

// ---------------------------------------------------------------- home09

// The diner's front: its sign, and the long window behind which its customers sit, right of
// the door.
void diner_front(Image& img, Dice& dice, const Doors& doors) {
  const double door = doors.empty() ? 260 : doors.front();
  const int left = int(door) - 40, right = int(door) + 320, top = 136;
  terrace(img, 0, left - 10, dice);
  terrace(img, right + 10, 800, dice);
  shaded_box(img, left, top, right - left, pavement_top - top, material::white_cloth);
  shaded_box(img, left - 6, top - 4, right - left + 12, 26, material::red_cloth);  // the sign band
  for (int x = left + 4; x < right; x += 12) flat_box(img, x, top + 6, 3, 3, x / 12 % 2 ? sun : cloud);
  const int window_left = int(door) + 30, window_right = right - 20;
  for (int x = window_left - 4; x < window_right + 4; x += 16) {  // the awning
    flat_box(img, x, top + 32, 8, 10, red);
    flat_box(img, x + 8, top + 32, 8, 10, cloud);
  }
  shaded_box(img, window_left - 4, top + 44, window_right - window_left + 8, 78, material::metal);
  flat_box(img, window_left, top + 48, window_right - window_left, 70, sun);  // the warm inside
  flat_box(img, window_left, top + 100, window_right - window_left, 18, wood);  // the counter
  flat_box(img, window_left, top + 100, window_right - window_left, 2, orange);
  shaded_box(img, left, pavement_top - 20, right - left, 20, material::red_cloth);
  front_door(img, int(door), material::red_cloth);
  garden(img, left - 10, left, dice);
  garden(img, right, right + 10, dice);
  picket_fence(img, left - 10, left, {});
  picket_fence(img, right, right + 10, {});
}

// ---------------------------------------------------------------- every other room

void houses(Image& img, Dice& dice, const Doors& doors) { terrace(img, 0, 800, dice, doors); }

using Painter = void (*)(Image&, Dice&, const Doors&);

Painter painter_of(std::string_view room) {
  static const std::map<std::string, Painter, std::less<>> landmarks = {
      {"home01", hero_home},  {"home02", lamp_street},   {"home05", bridge},
      {"home06", zoo_entrance}, {"home09", diner_front},  {"home10", riverside},
      {"home11", river_end},    {"home12", arcade_front},
  };
  const auto it = landmarks.find(room);
  return it == landmarks.end() ? houses : it->second;
}

}  // namespace

engine::BackgroundPainter street_backdrop(std::string_view room, std::vector<double> doors) {
  return [painter = painter_of(room), seed = seed_of(room), doors](Image& img) {
    Dice dice(seed);
    paint_street_sky(img, Scenery::home);
    painter(img, dice, doors);
    paint_street_ground(img, Scenery::home);
  };
}

}  // namespace coinville::home_art

// The road race's course, kept in the compact form it was laid out in: stretches of wide
// and narrow road with their bends, and one list of entries per kind of spawn. The full
// table of 560 entries is expanded from these on first use.
#include "arcade/road_race/road_table.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/numbers.h"

namespace coinville::road_table {

namespace {

// Two of these names, narrowing and widening, also belong to road_kind in the enclosing namespace.
// Inside the unnamed namespace the plain names mean these ones.
enum class stretch_kind { wide, narrow, narrowing, widening };

// Both ends are inclusive, so {'R', 434, 434} is a bend of a single piece.
struct bend {
  char side;  // 'R' or 'L'
  int first, last;
};

struct stretch {
  int first, last;
  stretch_kind kind;
  std::vector<bend> bends;
};

using enum stretch_kind;

// The ranges are inclusive and run from 1 to 560 without gap or overlap; a gap would leave entries
// with number 0 and the default wide straight. Wide and narrow stretches are joined by a one-entry
// narrowing or widening piece, so keep that piece when moving a boundary.
const std::vector<stretch> stretches = {
    {1, 39, wide, {{'R', 9, 10}, {'L', 17, 20}, {'R', 32, 33}}},
    {40, 40, narrowing, {}},
    {41,
     88,
     narrow,
     {{'L', 49, 50}, {'R', 62, 65}, {'L', 67, 68}, {'R', 70, 71}, {'L', 78, 82}, {'R', 84, 86}}},
    {89, 89, widening, {}},
    {90,
     171,
     wide,
     {{'R', 106, 107},
      {'L', 113, 116},
      {'R', 118, 119},
      {'L', 148, 149},
      {'R', 154, 157},
      {'L', 159, 162}}},
    {172, 172, narrowing, {}},
    {173, 196, narrow, {{'R', 175, 176}, {'R', 188, 189}, {'L', 191, 194}}},
    {197, 197, widening, {}},
    {198, 211, wide, {}},
    {212, 212, narrowing, {}},
    {213, 247, narrow, {{'L', 236, 240}, {'R', 242, 244}}},
    {248, 248, widening, {}},
    {249, 281, wide, {}},
    {282, 282, narrowing, {}},
    {283, 299, narrow, {}},
    {300, 300, widening, {}},
    {301, 366, wide, {{'R', 314, 315}, {'L', 330, 333}}},
    {367, 367, narrowing, {}},
    {368, 388, narrow, {{'R', 371, 372}, {'L', 385, 386}}},
    {389, 389, widening, {}},
    {390, 425, wide, {{'L', 400, 401}, {'R', 411, 414}}},
    {426, 426, narrowing, {}},
    {427, 447, narrow, {{'R', 430, 431}, {'R', 434, 434}}},
    {448, 448, widening, {}},
    {449, 462, wide, {}},
    {463, 463, narrowing, {}},
    {464, 492, narrow, {{'L', 466, 469}, {'R', 477, 478}, {'L', 480, 483}, {'R', 489, 491}}},
    {493, 493, widening, {}},
    {494, 560, wide, {}},
};

// The lanes are set apart from the road piece: entry 34 lies on a wide stretch but takes its car
// from the narrow lanes.
struct spawn_list {
  spawn what;
  width lanes;
  std::vector<int> entries;
};

// An entry holds one spawn and a later placement overwrites an earlier one, so a number must
// appear once across this list, the crossings, the ice and the trains. Each ramp entry comes
// directly before a crossing, such as 94 before 95 and 43 before 44, so the two have to move
// together.
const std::vector<spawn_list> plain_spawns = {
    {spawn::cpu_car,
     width::wide,
     {1, 4, 10, 15, 23, 26, 31, 104, 106, 150, 162, 250, 310, 316, 322, 325, 400, 403}},
    {spawn::cpu_car, width::narrow, {34, 51, 55, 247, 296, 384, 489, 491}},
    {spawn::motorbike, width::wide, {22,  30,  103, 108, 112, 114, 116, 158, 163, 168, 249, 253,
                                     255, 257, 308, 309, 315, 318, 324, 398, 404, 408, 410}},
    {spawn::motorbike,
     width::narrow,
     {71, 89, 172, 185, 194, 292, 295, 365, 368, 388, 440, 446, 448, 468, 493, 495}},
    {spawn::fast_car, width::wide, {130, 135, 140, 340, 345, 350}},
    {spawn::fast_car, width::narrow, {216, 223, 230}},
    {spawn::ramp_three, width::wide, {94, 101, 201, 208, 269, 274, 279, 422}},
    {spawn::ramp_single, width::narrow, {43, 75, 178, 183, 284, 287, 290, 375, 378, 381, 444, 473}},
};

struct spawn_with_amount {
  int entry;
  double amount;
};

// Water crossings with the sideways shift of the road beyond them.
const std::vector<spawn_with_amount> wide_crossings = {
    {95, 0}, {102, 0}, {202, 160}, {209, 160}, {270, -160}, {275, 160}, {280, 160}, {423, -160},
};
const std::vector<spawn_with_amount> narrow_crossings = {
    {44, 0},    {76, 0},     {179, 160}, {184, -160}, {285, -160}, {288, -160},
    {291, 160}, {376, -160}, {379, 160}, {382, 160},  {445, -160}, {474, 160},
};

// Ice patches with their offset from the road centre.
const std::vector<spawn_with_amount> ice_patches = {
    {397, 0},  {402, 100}, {409, -100}, {416, -100}, {425, 0},   {428, -26}, {433, 26},
    {436, 26}, {439, -26}, {449, 0},    {458, 100},  {464, -26}, {479, 26},  {488, -26},
};

// The start_x ends up in the entry's amount, which for other spawns is a shift or an offset.
struct train_spawn {
  int entry;
  int direction;
  double start_x;
};

const std::vector<train_spawn> trains = {
    {305, 1, -100}, {359, 2, 450}, {363, 1, -300}, {418, 2, 250},
    {456, 1, -500}, {461, 2, 700}, {485, 2, 370},
};

// Turns an entry number into its road_kind. Entry 49 lies in the narrow stretch 41 to 88 and in
// its bend L 49 to 50, giving narrow_left; entry 51 is in no bend and gives narrow_straight.
int piece_kind(const stretch& s, int number) {
  switch (s.kind) {
    case narrowing:
      // The qualifier is needed: a plain narrowing would name the stretch_kind value, not the
      // road_kind one that the table stores.
      return road_table::narrowing;
    case widening:
      return road_table::widening;
    case wide:
    case narrow:
      break;
  }
  const bool is_wide = s.kind == wide;
  for (const bend& b : s.bends)
    if (number >= b.first && number <= b.last) {
      // Any side other than 'R' counts as left.
      if (b.side == 'R') return is_wide ? wide_right : narrow_right;
      return is_wide ? wide_left : narrow_left;
    }
  return is_wide ? wide_straight : narrow_straight;
}

// Lays the road first, then the spawns on top. The spawn passes leave number and road alone, so
// their order matters only if two lists share an entry.
std::vector<entry> expand() {
  std::vector<entry> table(entry_count);
  for (const stretch& s : stretches)
    for (int n = s.first; n <= s.last; ++n) {
      table[n - 1].number = n;
      table[n - 1].road = piece_kind(s, n);
    }
  // Returns the entry so that the train pass can add its direction, which the other spawns leave
  // at 0.
  auto place = [&table](int n, spawn what, width lanes, double amount) -> entry& {
    entry& e = table[n - 1];
    e.what = what;
    e.lanes = lanes;
    e.amount = amount;
    return e;
  };
  for (const spawn_list& list : plain_spawns)
    for (int n : list.entries) place(n, list.what, list.lanes, 0);
  for (const spawn_with_amount& c : wide_crossings)
    place(c.entry, spawn::water, width::wide, c.amount);
  for (const spawn_with_amount& c : narrow_crossings)
    place(c.entry, spawn::water, width::narrow, c.amount);
  for (const spawn_with_amount& p : ice_patches) place(p.entry, spawn::ice, width::wide, p.amount);
  for (const train_spawn& t : trains)
    place(t.entry, spawn::train, width::wide, t.start_x).direction = t.direction;
  return table;
}

const std::vector<entry>& table() {
  // Built once, on the first call, and not changed afterwards, so the pointers from at() and the
  // span from entries() stay valid while the program runs.
  static const std::vector<entry> expanded = expand();
  return expanded;
}

}  // namespace

// The shift is per piece: the two-piece bend at entries 9 and 10 moves the road by 160 in all.
double bend_shift(int road) {
  switch (road) {
    case wide_right:
    case narrow_right:
      return 80;
    case wide_left:
    case narrow_left:
      return -80;
    default:
      return 0;
  }
}

// Out-of-range lanes are clamped to 1 or 6. Lane 5 gives offset -18 and width 37, a band from 18
// left of the centre to 19 right of it; neighbouring bands overlap by 1.
lane_band lane(int carposition) {
  static constexpr std::array<lane_band, 6> bands = {{
      {-138, 93},
      {-46, 93},
      {46, 93},
      {-54, 37},
      {-18, 37},
      {18, 37},
  }};
  return bands[static_cast<std::size_t>(std::clamp(carposition, 1, 6) - 1)];
}

std::span<const entry> entries() { return table(); }

const entry* at(double maker) {
  const double whole = std::round(maker);
  // Fractional positions give null, so 12.5 matches no entry. The range is checked before the cast
  // below, because a negative value has no valid unsigned index.
  if (!engine::near(maker, whole) || whole < 1 || whole > entry_count) return nullptr;
  return &table()[static_cast<std::size_t>(whole) - 1];
}

}  // namespace coinville::road_table

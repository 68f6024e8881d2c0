// The road race's course, expanded from its compact form, against the totals and the
// places stated for it.
#include "arcade/road_race/road_table.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

namespace {

using namespace coinville::road_table;

// Narrowing and widening pieces count as not wide, so the lane test below expects traffic on them
// to keep to the narrow lanes.
bool is_wide_piece(int road) {
  return road == wide_straight || road == wide_right || road == wide_left;
}

// The road position laid for each entry and left after it, walked the way the road maker
// and its pieces move it: the bend first, then a water crossing's shift.
struct road_walk {
  // Both maps are keyed by entry number, and from the second entry on an entry's laid_at equals
  // the after of the entry before it.
  std::map<int, double> laid_at, after;
};

road_walk walk() {
  road_walk w;
  double xroad = 0;
  for (const entry& e : entries()) {
    // Recorded before the shifts, because a piece stands where the last one left the road and its
    // own bend moves only what follows: entry 9 is laid at 0 and leaves 80, so entry 10 is laid at
    // 80.
    w.laid_at[e.number] = xroad;
    xroad += bend_shift(e.road);
    // Only a water crossing's amount moves the road; the amount of any other spawn is left out of
    // the walk.
    if (e.what == spawn::water) xroad += e.amount;
    w.after[e.number] = xroad;
  }
  return w;
}

TEST(RoadTable, ExpandsToTheStatedPieces) {
  const auto table = entries();
  ASSERT_EQ(table.size(), 560u);
  std::map<int, int> kinds;
  for (std::size_t i = 0; i < table.size(); ++i) {
    // Numbers run from 1 without a gap, so index 0 holds entry 1. The loops below that go through
    // the table by number rely on this.
    EXPECT_EQ(table[i].number, static_cast<int>(i) + 1);
    kinds[table[i].road] += 1;
  }
  // The eight counts add up to the 560 entries, so a piece changed from one kind to another puts
  // two of them out.
  const std::map<int, int> stated = {{1, 313}, {2, 18}, {3, 20}, {4, 141},
                                     {5, 26},  {6, 28}, {7, 7},  {8, 7}};
  EXPECT_EQ(kinds, stated);
}

TEST(RoadTable, ExpandsToTheStatedSpawns) {
  std::map<std::pair<spawn, width>, int> spawns;
  int none = 0;
  for (const entry& e : entries()) {
    if (e.what == spawn::none) {
      ++none;
    } else {
      // Ice and trains are filed under wide whatever their lanes field holds, so that field is not
      // checked for them. For the other spawns the lanes are part of the key.
      spawns[{e.what, e.what == spawn::ice || e.what == spawn::train ? width::wide : e.lanes}] += 1;
    }
  }
  // The 425 empty entries and the 135 spawns counted below make up the 560, so adding a spawn
  // means changing both numbers.
  EXPECT_EQ(none, 425);
  const std::map<std::pair<spawn, width>, int> stated = {
      {{spawn::cpu_car, width::wide}, 18},   {{spawn::cpu_car, width::narrow}, 8},
      {{spawn::motorbike, width::wide}, 23}, {{spawn::motorbike, width::narrow}, 16},
      {{spawn::fast_car, width::wide}, 6},   {{spawn::fast_car, width::narrow}, 3},
      {{spawn::ramp_three, width::wide}, 8}, {{spawn::ramp_single, width::narrow}, 12},
      {{spawn::water, width::wide}, 8},      {{spawn::water, width::narrow}, 12},
      {{spawn::ice, width::wide}, 14},       {{spawn::train, width::wide}, 7},
  };
  EXPECT_EQ(spawns, stated);
}

TEST(RoadTable, SpawnsFallBetweenTheMilestonesAsStated) {
  struct counts {
    int cars = 0, bikes = 0, fast = 0, crossings = 0, trains = 0, ice = 0, ramps = 0;
    // The defaulted comparison covers every field, so one check per stretch is enough, and a field
    // added to the struct is compared as well.
    bool operator==(const counts&) const = default;
  };
  // The stretches join end to end from 1 to 560, so each spawn falls into exactly one of them and
  // the columns below add up to the totals of the test above: 12 + 4 + 6 + 4 cars are its 18 wide
  // and 8 narrow ones.
  const std::pair<int, int> stretches[] = {
      {1, 123}, {124, 263}, {264, 393}, {394, 509}, {510, 560}};
  // The columns follow the order of the fields in counts. The empty last row is all zeros: nothing
  // spawns from entry 510 to the end.
  const counts stated[] = {{12, 9, 0, 4, 0, 0, 4},
                           {4, 10, 6, 4, 0, 0, 4},
                           {6, 10, 3, 9, 3, 0, 9},
                           {4, 10, 0, 3, 4, 14, 3},
                           {}};
  for (std::size_t i = 0; i < std::size(stretches); ++i) {
    counts c;
    // The lookup gives null outside the table and is not tested here, so the stretches must stay
    // within 1 to 560.
    for (int n = stretches[i].first; n <= stretches[i].second; ++n) switch (at(n)->what) {
        case spawn::cpu_car:
          ++c.cars;
          break;
        case spawn::motorbike:
          ++c.bikes;
          break;
        case spawn::fast_car:
          ++c.fast;
          break;
        case spawn::water:
          ++c.crossings;
          break;
        case spawn::train:
          ++c.trains;
          break;
        case spawn::ice:
          ++c.ice;
          break;
        case spawn::ramp_three:
        case spawn::ramp_single:
          ++c.ramps;
          break;
        case spawn::none:
          break;
      }
    EXPECT_TRUE(c == stated[i]) << "entries " << stretches[i].first << " to "
                                << stretches[i].second;
  }
  // The checkpoint and finish lines come down on wide straights.
  for (int n : {124, 264, 394, 511}) EXPECT_EQ(at(n)->road, wide_straight) << n;
}

TEST(RoadTable, EveryCrossingFollowsARampOnAStraightOfItsWidth) {
  for (const entry& e : entries()) {
    if (e.what != spawn::water) continue;
    // A crossing in entry 1 would have no entry before it and make this a null dereference; entry
    // 1 holds a car. As each of the 20 crossings needs its own ramp and there are 20 ramps, no
    // ramp is left without water either.
    const entry& ramp = *at(e.number - 1);
    const bool wide = e.lanes == width::wide;
    EXPECT_EQ(ramp.what, wide ? spawn::ramp_three : spawn::ramp_single) << e.number;
    EXPECT_EQ(ramp.road, wide ? wide_straight : narrow_straight) << e.number;
    EXPECT_EQ(e.road, wide ? wide_straight : narrow_straight) << e.number;
  }
}

TEST(RoadTable, TrafficLanesMatchTheRoadBarTheStatedEntries) {
  // Entry number to the road kind it lies on. The three on wide straights break the rule, having
  // narrow lanes on a wide road. The others would pass the general check too, and are listed to
  // fix their road kind.
  const std::map<int, int> exceptions = {
      {34, wide_straight}, {365, wide_straight}, {495, wide_straight}, {172, narrowing},
      {89, widening},      {448, widening},      {493, widening}};
  for (const entry& e : entries()) {
    if (e.what != spawn::cpu_car && e.what != spawn::motorbike && e.what != spawn::fast_car)
      continue;
    const auto found = exceptions.find(e.number);
    if (found != exceptions.end()) {
      EXPECT_EQ(e.lanes, width::narrow) << e.number;
      EXPECT_EQ(e.road, found->second) << e.number;
    } else {
      EXPECT_EQ(e.lanes, is_wide_piece(e.road) ? width::wide : width::narrow) << e.number;
    }
  }
}

TEST(RoadTable, TheRoadStaysOnScreenAndEndsWhereItBegan) {
  const road_walk w = walk();
  // The position after each entry is enough to check, since the next piece is laid there and the
  // first is laid at 0.
  for (const auto& [n, x] : w.after) {
    EXPECT_GE(x, -240) << n;
    EXPECT_LE(x, 240) << n;
  }
  EXPECT_EQ(w.after.at(560), 0);
  // Bends at 9 and 10, and the crossings that shift the road.
  const struct {
    // Entries 445 and 474 start from the two limits, 240 and -240, and their crossings bring the
    // road back towards the middle by 160.
    int entry;
    double laid_at, after;
  } places[] = {{9, 0, 80},      {10, 80, 160},  {179, 0, 160},
                {180, 160, 160}, {445, 240, 80}, {474, -240, -80}};
  for (const auto& p : places) {
    EXPECT_EQ(w.laid_at.at(p.entry), p.laid_at) << p.entry;
    EXPECT_EQ(w.after.at(p.entry), p.after) << p.entry;
  }
}

TEST(RoadTable, LooksUpEntriesByNumberOnly) {
  EXPECT_EQ(at(1)->what, spawn::cpu_car);
  EXPECT_EQ(at(560)->number, 560);
  EXPECT_EQ(at(305)->direction, 1);
  EXPECT_EQ(at(305)->amount, -100);
  // The values just outside both ends, 0 and 561, find nothing, and neither does a fraction: 12.5
  // is not rounded to a neighbour.
  for (double missing : {0.0, -3.0, 561.0, 1000.0, 12.5})
    EXPECT_EQ(at(missing), nullptr) << missing;
}

TEST(RoadTable, LanesSpanTheStatedBands) {
  // Offsets are left edges measured from the road's centre. Neighbouring lanes share one pixel:
  // lane 1 runs from -138 to -45 and lane 2 starts at -46.
  const struct {
    int carposition;
    double offset, width;
  } bands[] = {{1, -138, 93}, {2, -46, 93}, {3, 46, 93}, {4, -54, 37}, {5, -18, 37}, {6, 18, 37}};
  for (const auto& b : bands) {
    EXPECT_EQ(lane(b.carposition).offset, b.offset) << b.carposition;
    EXPECT_EQ(lane(b.carposition).width, b.width) << b.carposition;
  }
}

}  // namespace

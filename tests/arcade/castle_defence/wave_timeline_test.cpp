// The wave timeline read from its table: the counts the design states for it.
#include "arcade/castle_defence/wave_timeline.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using namespace coinville::wave_timeline;

struct wave_count {
  // An entry is a row of the table, not a monster: wave 1 has 17 entries but 19 monsters, since
  // one entry can create several.
  int entries, first, last;
  std::map<monster, int> monsters;  // conditional red demons not counted
  int conditional_reds;
};

TEST(WaveTimeline, EachWaveHasTheStatedEntriesAndMonsters) {
  const std::map<int, wave_count> expected = {
      {1, {17, 100, 2000, {{monster::zombie, 11}, {monster::red_demon, 8}}, 0}},
      {2, {18, 100, 2300, {{monster::red_demon, 9}, {monster::zombie, 6}, {monster::wizard, 4}}, 0}},
      {3, {19, 100, 2400,
           {{monster::red_demon, 9}, {monster::zombie, 7}, {monster::archer, 6},
            {monster::wizard, 2}}, 0}},
      {4, {19, 100, 2500,
           {{monster::blue_demon, 10}, {monster::red_demon, 7}, {monster::archer, 7},
            {monster::zombie, 5}, {monster::wizard, 2}}, 0}},
      {5, {19, 100, 2800,
           {{monster::blue_demon, 9}, {monster::red_demon, 3}, {monster::archer, 4},
            {monster::zombie, 1}, {monster::wizard, 1}}, 6}},
      {6, {1, 100, 100, {{monster::swordsman, 1}}, 0}},
  };
  // The six waves add up to 17 + 18 + 19 + 19 + 19 + 1 = 93. An entry filed under another wave
  // number would be passed over by the loop below, and only this total would show it.
  EXPECT_EQ(entries().size(), 93u);
  int all_monsters = 0;
  for (const auto& [wave, want] : expected) {
    // The start value of first lies far above the table's times, so the first entry replaces it. A
    // wave without entries would keep it and fail against 100.
    int n = 0, first = 1 << 30, last = 0, conditional = 0;
    std::map<monster, int> got;
    for (const entry& e : entries()) {
      if (e.wave != wave) continue;
      ++n;
      first = std::min(first, e.time);
      last = std::max(last, e.time);
      EXPECT_EQ(e.time % 100, 0);
      // These two times stay free in every wave, even in wave 5, whose span from 100 to 2800 takes
      // in both.
      EXPECT_NE(e.time, 1600);
      EXPECT_NE(e.time, 2600);
      for (const action& a : e.actions) {
        if (a.what != action::op::create) continue;
        // A negative value means the action has no condition. Zero is a real condition, as in "if
        // d=0", so the test is for >= 0 and not for nonzero.
        if (a.only_if_demonblue >= 0) ++conditional;
        else ++got[a.kind];
      }
    }
    EXPECT_EQ(n, want.entries) << "wave " << wave;
    EXPECT_EQ(first, want.first) << "wave " << wave;
    EXPECT_EQ(last, want.last) << "wave " << wave;
    EXPECT_EQ(last_time(wave), want.last) << "wave " << wave;
    EXPECT_EQ(got, want.monsters) << "wave " << wave;
    EXPECT_EQ(conditional, want.conditional_reds) << "wave " << wave;
    for (const auto& [kind, k] : got)
      if (kind != monster::swordsman) all_monsters += k;
    all_monsters += conditional;
  }
  // Waves 1 to 5 give 19 + 19 + 24 + 31 + 24, the last with its six conditional reds. The
  // swordsman is left out of the sum.
  EXPECT_EQ(all_monsters, 117);
}

TEST(WaveTimeline, CellsReadAsTheirNotationSays) {
  const auto a = parse_cell("d=0/1 B3 (R* if d=0)");
  ASSERT_EQ(a.size(), 3u);
  EXPECT_EQ(a[0].what, action::op::set_demonbluepattern);
  EXPECT_EQ(a[0].choices, (std::vector<int>{0, 1}));
  EXPECT_EQ(a[1].kind, monster::blue_demon);
  EXPECT_EQ(a[1].choices, (std::vector<int>{3}));
  EXPECT_EQ(a[2].kind, monster::red_demon);
  // The star stands for all three lanes, written out as 1, 2, 3.
  EXPECT_EQ(a[2].choices, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(a[2].only_if_demonblue, 0);
  const auto b = parse_cell("R2 a=3 A1/3");
  ASSERT_EQ(b.size(), 3u);
  EXPECT_EQ(b[1].what, action::op::set_archerpattern);
  EXPECT_EQ(b[1].choices, (std::vector<int>{3}));
  EXPECT_EQ(b[2].choices, (std::vector<int>{1, 3}));
  EXPECT_THROW(parse_cell("Q2"), std::invalid_argument);
}

// The archers of a volley are set up in the order 3, 2, 1 one entry apart.
TEST(WaveTimeline, ArcherVolleysCountDownTheirPatterns) {
  // Wave 3, for example, must set pattern 3 at 2200, 2 at 2300 and 1 at 2400.
  for (auto [wave, start] : {std::pair{3, 2200}, {4, 1300}, {4, 2300}, {5, 1300}})
    for (int i = 0; i < 3; ++i) {
      const entry* e = at(wave, start + 100 * i);
      ASSERT_NE(e, nullptr);
      // Without this flag an entry that sets no pattern at all would meet no check in the loop and
      // pass.
      bool set = false;
      for (const action& a : e->actions)
        if (a.what == action::op::set_archerpattern) {
          EXPECT_EQ(a.choices, (std::vector<int>{3 - i}));
          set = true;
        }
      EXPECT_TRUE(set) << wave << " " << start + 100 * i;
    }
}

}  // namespace

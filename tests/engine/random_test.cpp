/*
 * Checks the random generator for repeatable sequences, known outputs, value ranges and a state
 * that can be saved as text. Fixed seeds make each run the same, so the range checks cannot fail
 * by chance.
 */
#include "engine/random.h"

#include <climits>
#include <set>
#include <vector>

#include <gtest/gtest.h>

namespace engine {
namespace {

std::vector<uint64_t> draws(Random& random, int n) {
  std::vector<uint64_t> out;
  for (int i = 0; i < n; ++i) out.push_back(random.next());
  return out;
}

TEST(Random, SameSeedSameSequenceOtherSeedOther) {
  Random a(42), b(42), c(43);
  const auto first = draws(a, 100);
  EXPECT_EQ(first, draws(b, 100));
  EXPECT_NE(first, draws(c, 100));
  a.reseed(42);
  EXPECT_EQ(first, draws(a, 100));
}

TEST(Random, MatchesTheReferenceGenerators) {
  Random random(0);  // splitmix64's first output for seed 0 is the first state word
  // The state is written in hex, so 17 characters cover the first word of 16 digits and the blank
  // after it.
  EXPECT_EQ(random.state().substr(0, 17), "e220a8397b1dcdaf ");
  ASSERT_TRUE(random.set_state("1 2 3 4"));
  // These are xoshiro256** outputs: the first comes from the second word, 2, as 2 * 5 = 10,
  // rotated left by 7 to 1280, times 9 = 11520.
  EXPECT_EQ(draws(random, 3), (std::vector<uint64_t>{11520, 0, 1509978240}));
}

TEST(Random, IntegersStayInBoundsAndReachEveryValue) {
  struct Case { int lo, hi; };
  Random random(7);
  // The bounds may be equal or given backwards: 4 and 0 mean 0 to 4, five values.
  for (Case c : {Case{1, 6}, Case{-3, 3}, Case{5, 5}, Case{4, 0}}) {
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
      const int v = random.integer(c.lo, c.hi);
      ASSERT_GE(v, std::min(c.lo, c.hi));
      ASSERT_LE(v, std::max(c.lo, c.hi));
      seen.insert(v);
    }
    EXPECT_EQ(int(seen.size()), std::abs(c.hi - c.lo) + 1) << c.lo << ".." << c.hi;
  }
  // This range holds 2^32 values, a count that does not fit in an int.
  for (int i = 0; i < 100; ++i) random.integer(INT_MIN, INT_MAX);  // no overflow
}

TEST(Random, RealsAndChances) {
  Random random(3);
  double lowest = 1, highest = 0;
  for (int i = 0; i < 10000; ++i) {
    const double v = random.real(1);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 1);
    lowest = std::min(lowest, v);
    highest = std::max(highest, v);
    ASSERT_FALSE(random.chance(0));
    ASSERT_TRUE(random.chance(1));
  }
  EXPECT_LT(lowest, 0.01);
  EXPECT_GT(highest, 0.99);
  EXPECT_LT(random.real(5), 5);
}

TEST(Random, StateRoundTrip) {
  Random random(11);
  draws(random, 5);
  const std::string saved = random.state();
  const auto after = draws(random, 10);
  Random other(99);
  ASSERT_TRUE(other.set_state(saved));
  EXPECT_EQ(other.state(), saved);
  EXPECT_EQ(draws(other, 10), after);
}

TEST(Random, MalformedStateIsRejectedAndChangesNothing) {
  Random random(5);
  const std::string before = random.state();
  // The words are hex without sign or prefix; the last entry has 17 digits and stands for 2^64,
  // one more than a word can hold.
  for (const char* bad : {"", "1 2 3", "1 2 3 4 5", "1 2 3 x", "1 2 3 4x", "0 0 0 0", "-1 2 3 4",
                          "0x1 2 3 4", "10000000000000000 2 3 4"}) {
    EXPECT_FALSE(random.set_state(bad)) << bad;
    EXPECT_EQ(random.state(), before) << bad;
  }
}

}  // namespace
}  // namespace engine

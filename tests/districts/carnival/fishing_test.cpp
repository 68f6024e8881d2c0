// The river clean-up: its schedule's totals, the clock, the misses and the result.
#include <iterator>
#include <stdexcept>

#include "core/game_state.h"
#include "districts/carnival/fishing/fishing.h"
#include "districts/carnival/fishing/spawn_schedule.h"
#include "support/game_fixture.h"

namespace fishing_test {
namespace {

using namespace coinville;
using fishing::spawn_schedule;

TEST(SpawnSchedule, Releases55ItemsIn34EntriesFrom50To3150) {
  int items = 0, cans = 0, bottles = 0;
  int per_lane[4] = {};
  int previous = 0;
  for (const fishing::spawn_entry& e : spawn_schedule) {
    EXPECT_EQ(e.count % 50, 0);
    EXPECT_GE(e.count - previous, 50);
    EXPECT_LE(e.count - previous, 200);
    previous = e.count;
    for (int lane = 0; lane < 4; ++lane) {
      const bool can = e.lanes[lane] & fishing::can, bottle = e.lanes[lane] & fishing::bottle;
      cans += can;
      bottles += bottle;
      per_lane[lane] += can + bottle;
    }
  }
  items = cans + bottles;
  EXPECT_EQ(std::size(spawn_schedule), 34u);
  EXPECT_EQ(spawn_schedule[0].count, 50);
  EXPECT_EQ(previous, 3150);
  EXPECT_EQ(items, 55);
  EXPECT_EQ(cans, 28);
  EXPECT_EQ(bottles, 27);
  EXPECT_EQ(per_lane[0], 14);
  EXPECT_EQ(per_lane[1], 13);
  EXPECT_EQ(per_lane[2], 12);
  EXPECT_EQ(per_lane[3], 16);
}

class CleanUp : public game_test::GameFixture {
 protected:
  void SetUp() override {
    start_in("fishing");
    steps(150);  // "GET  READY"; the control is made in its last step and runs its first
    ASSERT_EQ(count<fishingcontrol_object>(), 1);
  }
  fishingcontrol_object& control() {
    fishingcontrol_object* c = first<fishingcontrol_object>();
    if (!c) throw std::runtime_error("the clean-up is over");
    return *c;
  }
  control_object& state() { return *first<control_object>(); }
};

TEST_F(CleanUp, TheFirstCanComesInStep50AndTheRiverIsEmptyBefore) {
  steps(48);
  EXPECT_EQ(count<floating_trash>(), 0);
  steps(1);
  ASSERT_EQ(count<can1_object>(), 1);
  EXPECT_EQ(first<can1_object>()->y, 260);
}

// Hooked items never count; with at most four misses the clean-up is won when the time
// runs out, in the control's 3334th step.
TEST_F(CleanUp, IsWonAtTheTimeOutWithFourMisses) {
  for (int step = 2; step < 3334; ++step) {
    steps(1);
    if (control().fishingpoints >= 4) world.destroy_all(engine::kind_id<floating_trash>());
  }
  EXPECT_EQ(control().fishingend, 0);
  EXPECT_EQ(control().fishingpoints, 4);
  steps(1);
  EXPECT_EQ(control().fishingend, 1);
  EXPECT_EQ(state().gamefishing, 1);
  EXPECT_EQ(state().fishingplay, 1);
  EXPECT_EQ(count<fishingend_object>(), 1);
}

// The fifth miss ends it at the control's next step; what is being reeled finishes its way
// up, and nothing more is let go although later counts are reached.
TEST_F(CleanUp, TheFifthMissLosesAtOnceAndReleasesNothingMore) {
  for (int step = 2; step < 1000; ++step) {
    steps(1);
    control().fishingpoints = 0;
  }
  world.create<can5_object>(300, 300);
  control().fishingpoints = 5;
  steps(1);
  EXPECT_EQ(state().gamefishing, 2);
  EXPECT_EQ(count<floating_trash>(), 0);
  EXPECT_EQ(count<reeled_trash>(), 1);
  EXPECT_NEAR(control().fishingtime, 0, 1e-9);
  steps(1);
  EXPECT_NEAR(control().fishingtime, -1.8, 1e-9);
  steps(200);  // past the counts 1100 and 1150
  EXPECT_EQ(count<floating_trash>(), 0);
}

}  // namespace
}  // namespace fishing_test

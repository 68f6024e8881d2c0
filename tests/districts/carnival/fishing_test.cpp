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

// A key that has moved the line keeps the other dead until it is released, also at the end
// of the line's reach; a hold that moves nothing leaves the other key free.
TEST_F(CleanUp, TheKeyThatMovedTheLineHoldsTheOtherDeadUntilReleased) {
  const fishingline_object& line = *first<fishingline_object>();
  const fishinghook_object& hook = *first<fishinghook_object>();
  down(engine::Key::up);  // at the top: moves nothing
  steps(2);
  down(engine::Key::down);
  steps(3);
  EXPECT_EQ(line.linemove, 21);
  up(engine::Key::up);
  steps(30);
  EXPECT_EQ(line.linemove, 0);  // the bottom
  down(engine::Key::up);
  steps(5);
  EXPECT_EQ(line.linemove, 0);
  up(engine::Key::down);
  steps(2);  // the release is read after the held keys of its step: Up moves a step later
  EXPECT_EQ(line.linemove, 1);
  EXPECT_EQ(hook.linemove, line.linemove);
  EXPECT_EQ(hook.frame, line.frame);
}

// Of two items at the hook in one step one is reeled in and the other drifts on; the reel
// brings the line back to the depth of the take.
TEST_F(CleanUp, OneOfTwoItemsAtTheHookIsTakenAndTheOtherDriftsOn) {
  fishinghook_object& hook = *first<fishinghook_object>();
  down(engine::Key::down);
  steps(8);
  up(engine::Key::down);
  ASSERT_EQ(hook.linemove, 16);  // level with lane 1
  world.create<can1_object>(180, 260);
  world.create<bottle1_object>(176, 260);
  steps(1);
  EXPECT_EQ(count<reeled_trash>(), 1);
  EXPECT_EQ(count<floating_trash>(), 1);
  EXPECT_EQ(hook.catching, 1);
  steps(1);
  EXPECT_EQ(hook.catching, 2);
  int steps_to_rest = 0;
  while (hook.catching != 0 && steps_to_rest < 40) {
    steps(1);
    ++steps_to_rest;
  }
  EXPECT_EQ(steps_to_rest, 15);  // from frame 18 past 45 at 2 frames per step
  EXPECT_EQ(hook.frame, 16);
  EXPECT_EQ(count<reeled_trash>(), 0);
  EXPECT_EQ(times_played("collect_sound"), 1);
}

}  // namespace
}  // namespace fishing_test

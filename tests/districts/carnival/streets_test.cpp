// The carnival streets: the bumper cars' figure of eight and rebuild, the dinghy family's
// visit, and the claw crane's sway.
#include <algorithm>

#include "core/game_state.h"
#include "core/hero.h"
#include "districts/carnival/streets/streets.h"
#include "support/game_fixture.h"

namespace streets_test {
namespace {

using namespace coinville;

class Carnival07 : public game_test::GameFixture {
 protected:
  void SetUp() override { start_in("carnival07"); }
  control_object& state() const { return *first<control_object>(); }
};

// The green car turns down at the crossing after 55 steps of driving and the purple one
// after 105; each figure of eight takes 488 steps and ends where it began.
TEST_F(Carnival07, TheLaneCarsDriveFiguresOfEightFiftyStepsApart) {
  int green_down = 0, purple_down = 0;
  for (int s = 1; s <= 488; ++s) {
    steps(1);
    const lane_car* green = first<bumpercargreenback_object>();
    const lane_car* purple = first<bumpercarpurpleback_object>();
    if (!green_down && green && green->frame == 1) green_down = s;
    if (!purple_down && purple && purple->frame == 1) purple_down = s;
  }
  EXPECT_EQ(green_down, 55 + 1);
  EXPECT_EQ(purple_down, 105 + 1);
  const lane_car* green = first<bumpercargreenback_object>();
  ASSERT_NE(green, nullptr);
  EXPECT_EQ(green->x, 290);
  EXPECT_EQ(green->y, 178);
  EXPECT_EQ(green->hspeed, 2);
}

TEST_F(Carnival07, TheHeadOnPairBumpWithOneSoundPerContactStepAndComeAgain) {
  int bumps = 0;
  double blue_rest_x = 0;
  for (int s = 0; s < 400; ++s) {
    const int before = times_played("bounce_sound");
    steps(1);
    bumps += times_played("bounce_sound") - before;
    const bumper_car* blue = first<bumpercarblue_object>();
    if (blue->hspeed == 0 && blue_rest_x == 0) blue_rest_x = blue->x;
  }
  EXPECT_GT(bumps, 1);
  EXPECT_LT(blue_rest_x, 400 - 100);  // backed off about 118 px before waiting
  const bumper_car* blue = first<bumpercarblue_object>();
  const bumper_car* red = first<bumpercarred_object>();
  EXPECT_EQ(blue->x + red->x, 800);  // they stay symmetric about the middle
}

TEST_F(Carnival07, LeavingAndComingBackPutsTheCarsAtTheirStartPlaces) {
  steps(300);
  world.goto_room("carnival06");
  steps(3);
  EXPECT_EQ(state().bumpercars, 0);
  world.goto_room("carnival07");
  steps(2);  // the change, then the controller's first step there
  EXPECT_EQ(state().bumpercars, 1);
  EXPECT_EQ(first<bumpercarblue_object>()->x, 250 + 4);
  EXPECT_EQ(first<bumpercarred_object>()->x, 550 - 4);
  ASSERT_EQ(count<bumpercargreenback_object>(), 1);
  EXPECT_EQ(first<bumpercargreenback_object>()->x, 290 + 2);
  EXPECT_EQ(first<bumpercarpurpleback_object>()->x, 610 - 2);
  EXPECT_EQ(count<bumpercargreenfront_object>() + count<bumpercarpurplefront_object>(), 0);
  EXPECT_EQ(first<carnival07control_object>()->greenmove, 1);
}

// The dinghy family comes 200 steps after the pump is first found lost, once; the pump's
// own flag is set back on the way from the beach, so the lasting record decides.
TEST_F(Carnival07, TheDinghyFamilyComesOnceAfterALostPump) {
  steps(300);
  EXPECT_EQ(count<dinghy_family>(), 0);
  state().everlost_pump = 1;
  steps(1);
  EXPECT_EQ(state().oldman, 1);
  steps(199);
  EXPECT_EQ(count<dinghy_family>(), 0);
  steps(1);
  ASSERT_EQ(count<oldmancarnival_object>(), 1);
  EXPECT_EQ(count<dinghy_family>(), 3);
  EXPECT_EQ(count<block2_object>(), 1);
  steps(600);
  EXPECT_EQ(count<dinghy_family>(), 0);
  EXPECT_EQ(count<block2_object>(), 0);
  steps(400);
  EXPECT_EQ(count<dinghy_family>(), 0);
}

TEST_F(Carnival07, TheClawSwaysBetween26And34AndStandsStillWhileItGrabs) {
  claw_object* claw = first<claw_object>();
  ASSERT_NE(claw, nullptr);
  claw->timer[0] = 1000;  // no grab for a while
  steps(4);
  EXPECT_EQ(claw->x, 30);  // as placed until the counter first reaches 10
  double lowest = 100, highest = 0;
  for (int s = 0; s < 80; ++s) {
    steps(1);
    lowest = std::min(lowest, claw->x);
    highest = std::max(highest, claw->x);
  }
  EXPECT_EQ(lowest, 26);
  EXPECT_EQ(highest, 34);
  const double counter = claw->movecount, at = claw->x;
  claw->timer[0] = 1;
  steps(1);
  EXPECT_EQ(claw->clawmove, 1);
  EXPECT_EQ(first<womanclaw_object>()->frame, 1);
  steps(100);
  EXPECT_EQ(claw->x, at);
  EXPECT_EQ(claw->movecount, counter);
  steps(60);
  EXPECT_EQ(claw->clawmove, 0);
  EXPECT_EQ(claw->frame, 13);
  EXPECT_EQ(first<womanclaw_object>()->frame, 0);
}

}  // namespace
}  // namespace streets_test

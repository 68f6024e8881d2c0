// The seal contest of zoo03 run in the real game: the host's talk, the ball's chain of
// timers, the jump too early, the catch, the score and the return of the host.
#include "../../core/town_fixture.h"
#include "core/coins.h"
#include "districts/zoo/seal_contest/seal_contest.h"

namespace town_test {
namespace {

using namespace coinville;
using engine::Key;

class SealContest : public Town {
 protected:
  zoo03control_object* host() { return first<zoo03control_object>(); }
  void fire(int n = 1) {
    for (int i = 0; i < n; ++i) press(Key::fire);
  }
  // In zoo03 with the hero at the host's talk zone, the talk started.
  void meet_host() {
    start("zoo03");
    hero()->x = 300;
    steps();
    fire();
  }
  // Through the offer to the launch.
  void launch() {
    meet_host();
    fire(8);  // lines 1 to 7 and the question
    fire(8);  // YES, lines 9 to 15 and the launch
  }
  // Launched, walked to x 200, "GET  READY" over and the host gone.
  void until_first_ball() {
    launch();
    for (int i = 0; i < 600 && count<ball_object>() == 0; ++i) steps();
  }
  ball_object* ball() { return first<ball_object>(); }
  sealcontrol_object* control() { return first<sealcontrol_object>(); }
};

TEST_F(SealContest, NoShowsTwoLinesAndFreesTheHeroForGood) {
  meet_host();
  EXPECT_TRUE(drew("HELLO!  HAVE  YOU  MET  ZOVI  YET?"));
  fire(8);
  press(Key::right);
  fire();
  EXPECT_TRUE(drew("WHAT  A  SHAME!"));
  fire();
  EXPECT_TRUE(drew("ZOVI  WILL  BE  SO  DISAPPOINTED."));
  fire();
  EXPECT_EQ(hero()->freeze, 0);
  EXPECT_EQ(state().sealplay, 1);
  EXPECT_EQ(count<block2_object>(), 0);
  steps(11);
  EXPECT_NEAR(first<womanzoo_object>()->frame, 0, 1e-6);
}

TEST_F(SealContest, TheLaunchWalksTheHeroToHisPlaceAndTheHostOut) {
  launch();
  EXPECT_EQ(count<hero_object>(), 0);
  EXPECT_EQ(count<sealherointro_object>(), 1);
  EXPECT_EQ(state().sealplay, 1);
  EXPECT_EQ(host()->talk, 17);
  steps(30);
  EXPECT_EQ(count<sealintro_object>(), 1);
  EXPECT_DOUBLE_EQ(first<sealherointro_object>()->x, 200);
  steps(150);
  EXPECT_EQ(count<sealhero_object>(), 1);
  EXPECT_EQ(count<sealcontrol_object>(), 1);
  // The first ball waits for the host to leave; fire does not move the talk meanwhile.
  EXPECT_EQ(count<womanzoo_object>(), 1);
  EXPECT_EQ(count<ball_object>(), 0);
  fire();
  EXPECT_EQ(host()->talk, 17);
}

// The idle ball's bounce timer, set while the hero stood there, is dropped when it becomes
// the contest's ball: only the ball's own pattern runs.
TEST_F(SealContest, TheContestBallRunsItsOwnPatternAlone) {
  start("zoo03");
  auto* idle = first<ballspin_object>();
  ASSERT_GT(idle->timer[0], 0);
  create("sealcontrol_object", 0, 0);
  first<womanzoo_object>()->destroy();
  steps();
  ASSERT_EQ(count<ball_object>(), 1);
  int running = 0;
  for (int n = 0; n < engine::timer_count; ++n) running += ball()->timer[n] > 0;
  EXPECT_EQ(running, 1);
  const int first_timer = ball()->ballpattern == 1 ? 0 : ball()->ballpattern == 2 ? 2 : 4;
  EXPECT_GT(ball()->timer[first_timer], 0);
}

TEST_F(SealContest, AKickedBallFliesPastTheStandingHeroForASealPoint) {
  until_first_ball();
  ASSERT_EQ(count<ball_object>(), 1);
  // Straight to the wind-up: the kick 5 steps after it.
  ball()->timer.switch_off_all();
  ball()->timer[4] = 1;
  steps();
  EXPECT_NEAR(first<seal_object>()->frame, 1, 1e-6);
  steps(5);
  EXPECT_NEAR(first<seal_object>()->frame, 2, 1e-6);
  EXPECT_DOUBLE_EQ(ball()->hspeed, -18);
  steps(40);
  EXPECT_EQ(count<ball_object>(), 0);
  EXPECT_EQ(control()->sealpoints, 1);
  EXPECT_EQ(control()->heropoints, 0);
  // The next ball falls 85 steps after the kick.
  steps(85 - 40 - 1);
  EXPECT_EQ(count<ballintro_object>(), 0);
  steps();
  EXPECT_EQ(count<ballintro_object>(), 1);
}

TEST_F(SealContest, AJumpTooEarlyMakesTheSealKickAtOnceOncePerBall) {
  until_first_ball();
  ball()->timer.switch_off_all();
  ball()->timer[0] = 500;  // a bounce far off
  press(Key::up);
  EXPECT_TRUE(first<sealhero_object>()->shows("herojumpright_sprite"));
  int steps_to_windup = 0;
  while (!engine::near(first<seal_object>()->frame, 1) && steps_to_windup < 40) {
    steps();
    ++steps_to_windup;
  }
  EXPECT_EQ(ball()->surpriseball, 1);
  EXPECT_EQ(ball()->timer[0], 0);  // the bounce that was due is gone
  EXPECT_GE(steps_to_windup, 14);
  EXPECT_LE(steps_to_windup, 22);
  // In the air he cannot jump again.
  press(Key::fire);
  EXPECT_GT(first<sealhero_object>()->vspeed, -13 + 0.6);
}

TEST_F(SealContest, ACatchIsAHeroPointAndFivePointsWin) {
  until_first_ball();
  control()->heropoints = 4;
  sealhero_object* player = first<sealhero_object>();
  ball()->x = player->x;
  ball()->y = player->y;
  steps();
  EXPECT_EQ(control()->heropoints, 5);
  EXPECT_TRUE(player->shows("herojumpball_sprite"));
  steps();
  EXPECT_EQ(state().gameseal, 1);
  EXPECT_EQ(count<sealend_object>(), 1);
  EXPECT_TRUE(drew("CHALLENGE  COMPLETED"));
  press(Key::up);
  EXPECT_FALSE(player->shows("herojumpright_sprite"));
  steps(150);
  EXPECT_EQ(count<sealcontrol_object>(), 0);
  ASSERT_EQ(count<womanzooend_object>(), 1);
  steps(115);
  // The host is back at x 130 and the hero faces her, frozen, for her result lines.
  ASSERT_EQ(count<hero_object>(), 1);
  EXPECT_DOUBLE_EQ(hero()->x, 196);
  EXPECT_EQ(hero()->freeze, 1);
  EXPECT_TRUE(drew("WOW,  YOU  ARE  FAST!"));
  fire(3);
  EXPECT_EQ(hero()->freeze, 0);
  ASSERT_EQ(count<coin_object>(), 1);
  EXPECT_DOUBLE_EQ(first<coin_object>()->x, 130);
}

}  // namespace
}  // namespace town_test

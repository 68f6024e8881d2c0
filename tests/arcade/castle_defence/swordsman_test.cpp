// The swordsman: his entry and first volley, the stun and the hits, the bounce off the gate,
// the look for a missing knight, and his fall with the bars.
#include "castle_fixture.h"

namespace castle_test {
namespace {

class Swordsman : public Castle {
 protected:
  vgswordsman_object* swordsman() { return first<vgswordsman_object>(); }
  // Wave 6 with the swordsman and his bar just made by the timeline.
  void wave_six() {
    quiet_play(6);
    control()->gametime = 99;
    steps();
    ASSERT_NE(swordsman(), nullptr);
  }
};

TEST_F(Swordsman, HeTakesHisPostAndOpensWithTwoBeams) {
  wave_six();
  EXPECT_EQ(control()->beamspeed, 6);
  EXPECT_EQ(count<vgswordsmanbar_object>(), 1);
  ASSERT_TRUE(run_until([&] { return swordsman()->intro == 1; }, 200));
  EXPECT_EQ(swordsman()->x, 400);
  int steps_to_beam = 0;
  ASSERT_TRUE(run_until([&] {
    ++steps_to_beam;
    return count<vgbeam_object>() == 1;
  }, 100));
  EXPECT_EQ(steps_to_beam - 1, 59);  // cast 50 steps after arriving, released 9 later
  EXPECT_EQ(first<vgbeam_object>()->x, 400 - 40 - 6);
}

TEST_F(Swordsman, WithoutAKnightHisApproachLooksAgainEveryStep) {
  wave_six();
  ASSERT_TRUE(run_until([&] { return swordsman()->intro == 1; }, 200));
  world.destroy_all(engine::kind_id<vgknight_object>());
  swordsman()->timer[0] = 0;
  swordsman()->timer[5] = 1;
  steps(30);
  EXPECT_EQ(swordsman()->x, 400);
  EXPECT_EQ(swordsman()->timer[5], 1);
  world.create<vgknight_object>(120, 204);
  steps();
  EXPECT_TRUE(swordsman()->shows("vgswordsmanwalkleft_sprite"));
  EXPECT_EQ(swordsman()->hspeed, -4);
}

TEST_F(Swordsman, TheShieldStunsHisLungeAndOnlyThenTheSwordHitsHim) {
  wave_six();
  vgswordsman_object* s = swordsman();
  s->x = 240;
  s->intro = 1;
  s->set_sprite("vgswordsmanslash_sprite");
  s->hspeed = -6;
  press(Key::left);
  ASSERT_TRUE(run_until([&] { return s->stunned(); }, 20));
  EXPECT_EQ(s->x, 186);
  EXPECT_NE(knight(), nullptr);
  steps(24);  // the shield is down, the sword back at rest: it does nothing
  EXPECT_TRUE(s->stunned());
  press(Key::fire);
  steps();
  EXPECT_TRUE(s->hit());
  EXPECT_EQ(s->attackpattern, 1);
  EXPECT_EQ(s->attacks, 3);
  steps(10);
  EXPECT_EQ(s->attackpattern, 1);  // one contact counts once
  EXPECT_EQ(first<vgswordsmanbar_object>()->frame, 1);
}

TEST_F(Swordsman, ALungeInAnotherLaneBouncesOffTheGateForOne) {
  wave_six();
  press(Key::up);
  steps(20);
  vgswordsman_object* s = swordsman();
  s->x = 240;
  s->intro = 1;
  s->set_sprite("vgswordsmanslash_sprite");
  s->hspeed = -6;
  ASSERT_TRUE(run_until([&] { return s->shows("vgswordsmanbounce_sprite"); }, 60));
  EXPECT_EQ(gate()->wallstrength, 5);
  ASSERT_TRUE(run_until([&] { return s->walking_right(); }, 20));
  EXPECT_EQ(s->y, 202);
  ASSERT_TRUE(run_until([&] { return s->shows("vgswordsmanstand_sprite"); }, 100));
  EXPECT_EQ(s->x, 400);
  EXPECT_EQ(gate()->wallstrength, 5);
}

TEST_F(Swordsman, TheSixthHitFellsHimAndTheWaveEndsWhenHisFallHasSplashed) {
  wave_six();
  vgswordsman_object* s = swordsman();
  s->attackpattern = 5;
  s->x = 186;
  s->intro = 1;
  s->set_sprite("vgswordsmanstun_sprite");
  s->timer[8] = 50;
  press(Key::fire);
  steps();
  EXPECT_EQ(count<vgswordsman_object>(), 0);
  EXPECT_EQ(count<vgswordsmanfall_object>(), 1);
  steps();
  EXPECT_EQ(first<vgswordsmanbar_object>()->frame, 6);
  EXPECT_EQ(count<vgwin_object>(), 0);
  ASSERT_TRUE(run_until([&] { return count<vgwin_object>() == 1; }, 200));
  EXPECT_EQ(count<vgswordsmanfall_object>(), 0);
  EXPECT_EQ(state()->vgknightwin, 1);
}

// The restart flash reaches him at his post on every lane.
TEST_F(Swordsman, TheRestartFlashResetsHimAtHisPost) {
  for (double lane_y : {126.0, 202.0, 278.0}) {
    wave_six();
    vgswordsman_object* s = swordsman();
    s->x = 400;
    s->y = lane_y;
    s->height = lane_of(post_lane_y, lane_y);
    s->intro = 1;
    world.create<vgknightflash_object>(64, 40);
    steps();
    EXPECT_TRUE(s->recovering()) << lane_y;
  }
}

}  // namespace
}  // namespace castle_test

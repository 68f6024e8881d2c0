// The gate: what a hit costs it, how walkers are sent back, and the crash.
#include "castle_fixture.h"

namespace castle_test {
namespace {

class Gate : public Castle {};

TEST_F(Gate, SixHitsCrashItAndTheSixthCrashesRatherThanRattles) {
  quiet_play();
  // With the knight and his sword gone, nothing but the gate can use up the knives.
  world.destroy_all(engine::kind_id<vgknight_object>());
  world.destroy_all(engine::kind_id<vgknightsword_object>());
  for (int hit = 1; hit <= 5; ++hit) {
    world.create<vgdemonknife_object>(90, 200);
    steps(2);
    // Strength counts down while the bar's frame counts up: after the third hit the gate has 3
    // left and the bar shows frame 3.
    EXPECT_EQ(gate()->wallstrength, 6 - hit);
    EXPECT_EQ(count<vgdemonknife_object>(), 0);
    EXPECT_EQ(first<vgknightbar_object>()->frame, hit);
  }
  // Taken after the fifth hit, so any rattle from the sixth would show as a difference.
  const int rattles = times_played("wallhit_sound");
  world.create<vgdemonknife_object>(90, 200);
  steps(2);
  EXPECT_EQ(count<vggate_object>(), 0);
  EXPECT_EQ(times_played("wallhit_sound"), rattles);
  EXPECT_EQ(times_played("crash_sound"), 1);
  EXPECT_EQ(count<vgknightgameover_object>(), 1);
}

TEST_F(Gate, AWalkerCostsOneAndIsSentBackOut) {
  quiet_play();
  auto* zombie = world.create<vgzombie_object>(110, 124);
  ASSERT_TRUE(run_until([&] { return zombie->wallhit == 1; }, 30));
  steps(3);
  EXPECT_EQ(gate()->wallstrength, 5);
  EXPECT_TRUE(zombie->shows("vgzombiewalkright_sprite"));
  EXPECT_EQ(zombie->hspeed, 2);
  EXPECT_GE(times_played("wallhit_sound"), 1);
  // The strength is read again only once the zombie has left, which shows that one visit is
  // charged once, however long the way out takes.
  ASSERT_TRUE(run_until([&] { return count<vgzombie_object>() == 0; }, 500));
  EXPECT_EQ(gate()->wallstrength, 5);
}

TEST_F(Gate, AWalkerWhoseHitEmptiesItWalksOn) {
  quiet_play();
  gate()->wallstrength = 1;
  auto* demon = world.create<vgdemonred_object>(110, 124);
  ASSERT_TRUE(run_until([&] { return demon->wallhit == 1; }, 30));
  // A walker that is sent back would have a positive speed by now. This one took the last point,
  // so it keeps its -4, and the gate goes in the following step.
  EXPECT_EQ(demon->hspeed, -4);
  steps();
  EXPECT_EQ(count<vggate_object>(), 0);
}

TEST_F(Gate, AFallSplashesOnceBelowTheBottom) {
  quiet_play();
  world.create<vgzombiefall_object>(400, 380);
  // The figure starts above the bottom and is waited for until it is gone; one drop of each kind
  // and one sound show that the splash is not repeated on the way down.
  ASSERT_TRUE(run_until([&] { return count<vgzombiefall_object>() == 0; }, 100));
  EXPECT_EQ(count<vgdropleft_object>(), 1);
  EXPECT_EQ(count<vgdropright_object>(), 1);
  EXPECT_EQ(count<vgdropmiddle_object>(), 1);
  EXPECT_EQ(times_played("splash_sound"), 1);
}

}  // namespace
}  // namespace castle_test

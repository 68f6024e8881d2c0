// The monsters: the sword against walkers, the blue demon's knives, the wizard's stations and
// his fire sent back, the archer's aim.
#include "castle_fixture.h"

namespace castle_test {
namespace {

class Monsters : public Castle {};

TEST_F(Monsters, TheSwordAtRestHarmsNothingButASlashKnocksAWalkerDown) {
  quiet_play();
  auto* zombie = world.create<vgzombie_object>(175, 200);
  // These steps bring the zombie up to the resting sword; if it were harmful, the walker would be
  // gone before the slash is pressed.
  steps(4);
  EXPECT_TRUE(zombie->alive());
  press(Key::fire);
  steps(2);
  EXPECT_EQ(count<vgzombie_object>(), 0);
  EXPECT_EQ(count<vgzombiefall_object>(), 1);
  EXPECT_EQ(times_played("knighthit_sound"), 1);
  EXPECT_NE(knight(), nullptr);
}

TEST_F(Monsters, ABlueDemonOfWaveFiveHaltsAndThrowsItsKnives) {
  quiet_play(5);
  // The pattern is set before the demon is made, as the wave clock is stopped and will not choose
  // one.
  control()->demonbluepattern = 2;
  auto* demon = world.create<vgdemonblue_object>(850, 124);
  demon->timer[1] = 0;  // no lane hop
  steps(86);  // at x 340 after 85 steps, halted in the next
  EXPECT_EQ(demon->x, 340);
  EXPECT_EQ(demon->hspeed, 0);
  // The knives: 32 steps after the halt, then 62 steps later.
  steps(31);
  EXPECT_EQ(times_played("throw_sound"), 0);
  steps();
  EXPECT_EQ(count<vgdemonknife_object>(), 1);
  EXPECT_EQ(first<vgdemonknife_object>()->x, 310 - 8);
  // No second throw may come in 61 steps; the 62nd brings it, and 50 steps later he walks on. The
  // whole halt is thus 32 + 62 + 50 = 144 steps.
  steps(61);
  EXPECT_EQ(times_played("throw_sound"), 1);
  steps();
  EXPECT_EQ(times_played("throw_sound"), 2);
  steps(49);
  EXPECT_EQ(demon->hspeed, 0);
  steps();
  EXPECT_EQ(demon->hspeed, -6);
}

TEST_F(Monsters, ABlueDemonOfWaveFourNeverHalts) {
  quiet_play(4);
  control()->demonbluepattern = 3;
  auto* demon = world.create<vgdemonblue_object>(850, 124);
  demon->timer[1] = 0;
  // At 6 per step he passes x 340, where the demon of wave five stops, after 85 steps. Ninety
  // steps take him to 310, so a halt would have shown in his speed.
  steps(90);
  EXPECT_EQ(demon->hspeed, -6);
}

TEST_F(Monsters, TheWizardCastsThreeFiresFromThreeStations) {
  quiet_play();
  world.destroy_all(engine::kind_id<vgknight_object>());
  auto* wizard = world.create<vgwizard_object>(680, 126);
  std::vector<int> casts;
  for (int step = 1; step <= 720; ++step) {
    // Comparing the sound count around every step yields the exact step of each cast.
    const int before = times_played("knightfire_sound");
    steps();
    if (times_played("knightfire_sound") > before) casts.push_back(step);
    if (step == 300) {
      EXPECT_EQ(wizard->x, 500);
    }
    if (step == 713) {
      EXPECT_TRUE(wizard->alive());
    }
  }
  // The casts lie 248 steps apart: 108, 108 + 248 = 356, 356 + 248 = 604. He is still there at
  // step 713 and gone by 720.
  EXPECT_EQ(casts, (std::vector<int>{108, 356, 604}));
  EXPECT_EQ(count<vgwizard_object>(), 0);
}

TEST_F(Monsters, AFireSentBackKnocksDownTheWizardWhoCastIt) {
  quiet_play();
  world.create<vgwizard_object>(400, 202);
  ASSERT_TRUE(run_until([&] { return count<vgwizardfire_object>() == 1; }, 200));
  // The shield goes up only when the fire is near, so that it is raised when the fire arrives and
  // turns it back toward its caster at x 400.
  ASSERT_TRUE(run_until([&] { return first<vgwizardfire_object>()->x < 170; }, 100));
  press(Key::left);
  ASSERT_TRUE(run_until([&] { return count<vgwizard_object>() == 0; }, 100));
  EXPECT_EQ(count<vgwizardfall_object>(), 1);
  EXPECT_EQ(count<vgwizardfire_object>(), 0);
  EXPECT_NE(knight(), nullptr);
}

// A volley of three archers with patterns 3, 2 and 1 shoots 60 steps apart, in order.
TEST_F(Monsters, ArchersShootAfterTheirAimingTimes) {
  quiet_play();
  world.destroy_all(engine::kind_id<vgknight_object>());
  std::vector<int> shots;
  for (int step = 0; step < 500; ++step) {
    if (step % 100 == 0 && step < 300) {
      // Each archer is made right after its pattern is set: 3 at step 0, 2 at step 100, 1 at step
      // 200, each in a lane of its own.
      control()->archerpattern = 3 - step / 100;
      world.create<vgarcher_object>(850, lane_y(post_lane_y, 1 + step / 100));
    }
    const int before = times_played("throw_sound");
    steps();
    if (times_played("throw_sound") > before) shots.push_back(step + 1);
  }
  // Measured from its own start, each archer aims 40 steps less than the one before: 305 - 0 =
  // 305, 365 - 100 = 265, 425 - 200 = 225. Starting 100 steps apart, they therefore shoot 60
  // apart.
  EXPECT_EQ(shots, (std::vector<int>{305, 365, 425}));
}

}  // namespace
}  // namespace castle_test

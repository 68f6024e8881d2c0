// The game room's frame: the opening, the wave clock and the wave end, the refill between
// waves, and the win and the loss with the result they record.
#include "castle_fixture.h"

namespace castle_test {
namespace {

class CastleFrame : public Castle {};

TEST_F(CastleFrame, TheOpeningBannerHandsOverToTheFirstWave) {
  start_in(knight_play_room);
  steps(5);
  EXPECT_NE(drawn("WAVE  1"), nullptr);
  EXPECT_EQ(count<vgknightstart_object>(), 1);
  EXPECT_EQ(count<vgknightbar_object>(), 1);
  steps(145);
  ASSERT_NE(control(), nullptr);
  EXPECT_EQ(count<vgknightstart_object>(), 0);
  ASSERT_NE(knight(), nullptr);
  EXPECT_EQ(knight()->y, 204);
  EXPECT_EQ(knight()->height, 2);
  // The control steps at once: the first zombie comes in the middle lane.
  EXPECT_EQ(control()->gametime, 100);
  ASSERT_EQ(count<vgzombie_object>(), 1);
  EXPECT_EQ(first<vgzombie_object>()->y, 200);
}

TEST_F(CastleFrame, AWaveEndsOnlyPastItsLastEntryWithTheFieldClearAndTheKnightLanded) {
  quiet_play();
  control()->gametime = 1990;
  steps();
  EXPECT_EQ(count<vgnextlevel_object>(), 0);  // not before the last entry, at 2000
  for (engine::Instance* i : world.all(engine::kind_id<wave_watched>())) world.destroy(*i);
  control()->gametime = 2005;
  world.create<vgzombie_object>(700, 124);
  steps(5);
  EXPECT_EQ(count<vgnextlevel_object>(), 0);  // the zombie still walks
  world.destroy_all(engine::kind_id<vgzombie_object>());
  press(Key::down);  // a hop holds the end off until he lands
  EXPECT_EQ(count<vgnextlevel_object>(), 0);
  ASSERT_TRUE(run_until([&] { return count<vgnextlevel_object>() == 1; }, 30));
  EXPECT_EQ(count<vgknight_object>(), 0);
  EXPECT_EQ(count<vgknightstart_object>(), 1);
  EXPECT_EQ(count<vgknightsword_object>(), 0);
  EXPECT_EQ(control()->nextlevel, 2);
  steps(4);
  EXPECT_NE(drawn("WAVE  1  COMPLETED"), nullptr);
  EXPECT_NE(drawn("WAVE  1"), nullptr);
}

TEST_F(CastleFrame, TheRefillGivesOnePointBackAndBlinksItOnTheBar) {
  for (auto [before, after] : {std::pair{6.0, 6.0}, {1.0, 2.0}, {5.0, 6.0}}) {
    quiet_play();
    gate()->wallstrength = before;
    control()->gametime = 3000;
    steps();
    ASSERT_EQ(count<vgnextlevel_object>(), 1);
    EXPECT_EQ(gate()->wallstrength, after);
    steps(16);  // taken away again 15 steps after the raise
    EXPECT_EQ(gate()->wallstrength, before);
    steps(134);
    EXPECT_EQ(count<vgnextlevel_object>(), 0);
    EXPECT_EQ(gate()->wallstrength, after) << before;
    EXPECT_EQ(control()->level, 2);
    ASSERT_NE(knight(), nullptr);
    EXPECT_EQ(count<vgknightsword_object>(), 1);
  }
}

TEST_F(CastleFrame, TheGatesFallLosesTheGameAndLeadsBackToTheHall) {
  quiet_play();
  gate()->wallstrength = 0;
  steps();
  EXPECT_EQ(count<vggate_object>(), 0);
  EXPECT_EQ(count<vggatepiece_object>(), 18);
  EXPECT_EQ(count<vgknightgameover_object>(), 1);
  EXPECT_EQ(state()->vgknightwin, 2);
  steps();
  EXPECT_EQ(count<vgknight_object>(), 0);  // he falls with the gate
  EXPECT_EQ(count<vgknightfall_object>(), 1);
  steps(120);
  EXPECT_EQ(count<vgknightrestart_object>(), 0);  // and does not come back
  EXPECT_EQ(first<vgknightbar_object>()->frame, 6);
  steps(30);
  EXPECT_EQ(room(), "arcade");
}

// The swordsman's beams and skulls do not fly on under the win banner.
TEST_F(CastleFrame, TheWinRemovesTheLastMissilesAndLeadsToTheEnding) {
  quiet_play(6);
  control()->gametime = 200;
  world.create<vgbeam_object>(600, 202);
  world.create<vgskull_object>(600, 126);
  steps();
  ASSERT_EQ(count<vgwin_object>(), 1);
  EXPECT_EQ(state()->vgknightwin, 1);
  EXPECT_EQ(count<vgbeam_object>() + count<vgskull_object>(), 0);
  steps(150);
  EXPECT_EQ(room(), knight_ending_room);
  EXPECT_EQ(state()->vgknightwin, 1);
}

TEST_F(CastleFrame, TheWaveDisplayFollowsTheLevelAndIsGoneInWaveSix) {
  quiet_play(3);
  steps();
  EXPECT_NE(drawn("WAVE  3"), nullptr);
  control()->level = 6;
  steps();
  EXPECT_EQ(drawn("WAVE  6"), nullptr);
}

}  // namespace
}  // namespace castle_test

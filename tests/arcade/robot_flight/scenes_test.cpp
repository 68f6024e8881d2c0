// The title's start, skip and walk-in, and the ending's pose, ring, fallen dragon and way out.
#include "core/hero.h"
#include "robot_flight_fixture.h"

namespace robot_flight_test {
namespace {

class FlightTitle : public RobotFlight {
 protected:
  vgrobottitle_object* title() { return first<vgrobottitle_object>(); }
  void enter() {
    start_in(robot_title_room);
    steps();
  }
  int title_dragon_pieces() {
    return count<vgdragontitle1_object>() + count<vgdragonheadtitle1_object>() +
           count<vgdragonclawtitle1_object>() + count<vgdragonbodytitle1_object>() +
           count<vgdragontailtitle1_object>() + count<vgdragontitle2_object>() +
           count<vgdragonheadtitle2_object>() + count<vgdragonclawtitle2_object>() +
           count<vgdragonbodytitle2_object>() + count<vgdragontailtitle2_object>();
  }
};

TEST_F(FlightTitle, TheTitleRoomTakesTheHeroAndTheCloudsAway) {
  start_in("arcade");
  world.create<hero_object>(400, 256);
  world.goto_room(robot_title_room);
  steps();
  EXPECT_EQ(room(), robot_title_room);
  EXPECT_EQ(count<hero_object>(), 0);
  EXPECT_EQ(count<vgrobotlogo_object>(), 1);
  EXPECT_EQ(title()->pressfire, 0);
}

// The hall's press that started the game is not the title's first press.
TEST_F(FlightTitle, ThePressThatLeftTheHallIsNotSeenAgain) {
  start_in("arcade");
  world.goto_room(robot_title_room);
  press(Key::fire);
  steps(3);
  EXPECT_EQ(room(), robot_title_room);
  EXPECT_EQ(title()->pressfire, 0);
  EXPECT_EQ(count<vgrobotlogo_object>(), 1);
}

TEST_F(FlightTitle, TheFirstPressSendsTheDragonAndNeverSkips) {
  enter();
  press(Key::fire);
  EXPECT_EQ(title()->pressfire, 1);
  EXPECT_EQ(count<vgrobotlogo_object>(), 0);
  EXPECT_EQ(times_played("select2_sound"), 1);
  EXPECT_EQ(count<vgdragonheadtitle1_object>(), 1);
  EXPECT_EQ(count<vgrobottitlestart_object>(), 0);
}

// The second press removes both dragons and the crystal and starts the walk at once; later
// presses do nothing.
TEST_F(FlightTitle, TheSecondPressSkipsTheDragons) {
  enter();
  press(Key::fire);
  steps(200);
  ASSERT_GT(count<vgdragontitle2_object>() + count<vgdragonheadtitle2_object>(), 0);
  press(Key::fire);
  EXPECT_EQ(title()->pressfire, 2);
  EXPECT_EQ(title_dragon_pieces(), 0);
  EXPECT_EQ(count<vgcrystaltitle_object>(), 0);
  EXPECT_EQ(count<vgrobottitlestart_object>(), 1);
  EXPECT_EQ(count<vggetready_object>(), 1);
  press(Key::fire);
  EXPECT_EQ(count<vgrobottitlestart_object>(), 1);
  EXPECT_EQ(count<vggetready_object>(), 1);
}

// Without a skip: the first dragon swallows the crystal, sends the second from x 100, whose
// tail past x 900 starts the walk; the walker passes x 900 about 160 steps later.
TEST_F(FlightTitle, TheDragonSceneLeadsIntoThePlayRoom) {
  enter();
  press(Key::fire);
  ASSERT_TRUE(run_until([this] { return count<vgcrystaltitle_object>() == 0; }, 200));
  EXPECT_EQ(times_played("collect_sound"), 1);
  EXPECT_GT(count<vgdragonheadtitle1_object>(), 0);
  ASSERT_TRUE(run_until([this] { return count<vgdragontitle2_object>() == 1; }, 300));
  EXPECT_EQ(count<vgdragontailtitle1_object>(), 1);
  EXPECT_LT(first<vgdragontailtitle1_object>()->x, 100);
  EXPECT_GT(first<vgdragontailtitle1_object>()->x, -100);
  ASSERT_TRUE(run_until([this] { return count<vgrobottitlestart_object>() == 1; }, 400));
  EXPECT_EQ(title_dragon_pieces(), 0);
  EXPECT_EQ(times_played("challengestart_sound"), 1);
  int walk = 0;
  ASSERT_TRUE(run_until([&] { return ++walk, room() == robot_play_room; }, 200));
  EXPECT_NEAR(walk, 160, 2);
  EXPECT_EQ(count<vgrobotcontrol_object>(), 1);
}

class FlightEnding : public RobotFlight {
 protected:
  void enter() {
    start_in(robot_ending_room);
    state()->vgrobotwin = 1;
  }
  vgrobotwin_object* robot() { return first<vgrobotwin_object>(); }
};

TEST_F(FlightEnding, TheRobotStopsPosesAndTheRingStrikesTheDragonDown) {
  enter();
  steps(75);
  EXPECT_EQ(robot()->x, 400);
  EXPECT_EQ(robot()->robotstop, 0);
  steps();
  EXPECT_EQ(robot()->robotstop, 1);
  EXPECT_TRUE(robot()->shows("vgrobotfront_sprite"));
  steps(49);
  EXPECT_EQ(count<vgcrystalending1_object>(), 0);
  steps();
  EXPECT_TRUE(robot()->shows("vgrobotwin_sprite"));
  EXPECT_EQ(times_played("blink_sound"), 1);
  EXPECT_EQ(count<vgcrystalending1_object>() + count<vgcrystalending8_object>(), 2);
  ASSERT_TRUE(run_until([this] { return count<vgdragonfall_object>() == 1; }, 30));
  EXPECT_EQ(count<vgdragonheadending_object>() + count<vgdragonclawending_object>() +
                count<vgdragonbodyending_object>() + count<vgdragontailending_object>(),
            0);
  EXPECT_EQ(times_played("hit_sound"), 1);
}

TEST_F(FlightEnding, TheCrystalsEndOnTheirSlotsAndTheLogoStays) {
  enter();
  ASSERT_TRUE(run_until([this] { return count<vgrobotlogoending_object>() == 1; }, 600));
  EXPECT_EQ(count<vgrobotwin_object>(), 0);
  EXPECT_EQ(first<vgcrystalending1_object>()->x, 294);
  EXPECT_EQ(first<vgcrystalending1_object>()->y, 332);
  EXPECT_EQ(first<vgcrystalending4_object>()->x, 718);
  EXPECT_EQ(first<vgcrystalending4_object>()->y, 132);
  EXPECT_EQ(first<vgcrystalending7_object>()->x, 82);
  EXPECT_EQ(first<vgcrystalending7_object>()->y, 132);
  steps(100);
  EXPECT_EQ(first<vgcrystalending5_object>()->x, 506);
  EXPECT_EQ(first<vgcrystalending5_object>()->y, 68);
}

// Once the scene has come to rest, the game ends as a won game does: after 250 steps, or at
// once on fire, to the hall, or to the owner's speech with all four games won.
TEST_F(FlightEnding, TheSceneAtRestLeadsBackToTheHall) {
  enter();
  ASSERT_TRUE(run_until([this] { return count<vgrobotlogoending_object>() == 1; }, 600));
  steps(249);
  EXPECT_EQ(room(), robot_ending_room);
  steps();
  EXPECT_EQ(room(), "arcade");
  EXPECT_EQ(state()->vgrobotwin, 1);
}

TEST_F(FlightEnding, FireAtRestLeavesAtOnce) {
  enter();
  ASSERT_TRUE(run_until([this] { return count<vgrobotlogoending_object>() == 1; }, 600));
  press(Key::fire);
  EXPECT_EQ(room(), "arcade");
}

TEST_F(FlightEnding, WithAllFourGamesWonTheOwnerSpeaks) {
  enter();
  state()->vgracewin = state()->vgalienwin = state()->vgknightwin = 1;
  ASSERT_TRUE(run_until([this] { return count<vgrobotlogoending_object>() == 1; }, 600));
  press(Key::fire);
  EXPECT_EQ(room(), "arcadeending");
}

}  // namespace
}  // namespace robot_flight_test

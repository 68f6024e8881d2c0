// The course's hazards: their motion by level, the wrapping strip, the spider's swing, the
// bat's dive and the mosquito's chase, flight and fall.
#include "robot_flight_fixture.h"

namespace robot_flight_test {
namespace {

class FlightHazards : public RobotFlight {};

// The spider sinks 220 px in 110 steps and is back where it began 110 steps later.
TEST_F(FlightHazards, TheSpiderSwingsOnItsThread) {
  play(1);
  control()->robottime = 1049;
  steps();
  engine::Instance* spider = first<vgspider_object>();
  ASSERT_NE(spider, nullptr);
  EXPECT_EQ(spider->hspeed, -2);
  steps(109);
  EXPECT_EQ(spider->y, 38);
  steps(110);
  EXPECT_EQ(spider->y, -182);
  steps(110);
  EXPECT_EQ(spider->y, 38);
}

TEST_F(FlightHazards, PiecesMoveByTheLevelTheyWereMadeAt) {
  play(1);
  for (double level : {0, 1, 2, 3}) {
    control()->level = level;
    EXPECT_EQ(world.create<vgspikefloor_object>(900, 200)->hspeed, -(2 + level));
    engine::Instance* ceiling = world.create<vgspikeceiling_object>(900, -44);
    EXPECT_EQ(ceiling->frame, level);
    EXPECT_EQ(world.create<vgheart_object>(900, 90)->hspeed, -(2 + level));
  }
}

// The two tiles of the strip stay one room width apart through every speed-up.
TEST_F(FlightHazards, TheTopStripNeverLeavesAGap) {
  play(1);
  clear_course();
  control()->robotlife = 1000;  // the robot left alone falls again and again
  auto tiles = [this] { return world.all(engine::kind_id<vgspikes_object>()); };
  for (double level : {0, 1, 2, 3}) {
    control()->level = level;
    for (int i = 0; i < 700; ++i) {
      steps();
      const auto t = tiles();
      ASSERT_EQ(t.size(), 2u);
      const double left = std::min(t[0]->x, t[1]->x), right = std::max(t[0]->x, t[1]->x);
      ASSERT_EQ(right - left, 800);
      ASSERT_LE(left, 0);
      ASSERT_GT(left, -800);
    }
    EXPECT_EQ(tiles()[0]->frame, level);
    EXPECT_EQ(tiles()[0]->hspeed, -(2 + level));
  }
}

TEST_F(FlightHazards, ABatDivesAtTheRobotsHeightAndCriesThreeTimes) {
  play(1);
  engine::Instance* robot = first<vgrobotstart_object>();
  robot->y = 150;
  engine::Instance* bat = world.create<vgbat_object>(900, 250);
  EXPECT_NEAR(bat->speed(), 4, 1e-9);
  EXPECT_NEAR((bat->vspeed / bat->hspeed), (150.0 - 250) / (-100 - 900), 1e-9);
  steps(60);
  EXPECT_EQ(times_played("bat_sound"), 3);
  EXPECT_EQ(first<vgbat_object>()->batsound, 3);
}

TEST_F(FlightHazards, ABatMadeWhileTheRobotFallsIsGoneAtOnce) {
  play(1);
  world.destroy(*first<vgrobotstart_object>());
  world.create<vgrobotfall_object>(400, 200);
  world.create<vgbat_object>(900, 200);
  EXPECT_EQ(count<vgbat_object>(), 0);
}

TEST_F(FlightHazards, TheMosquitoFollowsTheRobotsHeightFromBehind) {
  vgrobot_object* robot = flying(400, 200);
  engine::Instance* mosquito = world.create<vgmosquito_object>(-50, 200);
  EXPECT_EQ(times_played("mosquito_sound"), 1);
  robot->y = 250;
  robot->gravity = 0;
  steps();
  EXPECT_EQ(mosquito->x, -49);
  EXPECT_EQ(mosquito->y, 250);
}

// A mosquito that has lost its robot, or overtaken it, flies off to the right, still deadly.
TEST_F(FlightHazards, TheMosquitoFleesWhenItLosesOrPassesTheRobot) {
  vgrobot_object* robot = flying(400, 200);
  world.create<vgmosquito_object>(100, 200);
  world.destroy(*robot);
  world.create<vgrobotfall_object>(400, 200);
  steps();
  EXPECT_EQ(count<vgmosquito_object>(), 0);
  ASSERT_EQ(count<vgmosquitoexit_object>(), 1);
  EXPECT_EQ(first<vgmosquitoexit_object>()->hspeed, 4);

  play(1);
  world.create<vgmosquito_object>(401, 200);
  steps();
  EXPECT_EQ(count<vgmosquitoexit_object>(), 1);
}

// Struck by a spike inside the picture it falls; past the left edge it chases on.
TEST_F(FlightHazards, TheMosquitoIsStruckDownOnlyInsideThePicture) {
  flying(700, 300);
  world.create<vgspikefloor_object>(-40, 180)->set_speed(0);
  world.create<vgmosquito_object>(-10, 300);
  steps();
  EXPECT_EQ(count<vgmosquito_object>(), 1);
  world.create<vgspikefloor_object>(160, 180)->set_speed(0);
  world.create<vgmosquito_object>(180, 300);
  steps();
  EXPECT_EQ(count<vgmosquitofall_object>(), 1);
  EXPECT_EQ(times_played("mosquitofall_sound"), 1);
  EXPECT_EQ(count<vgmosquito_object>(), 1);
}

// A touched hazard goes on as before.
TEST_F(FlightHazards, AHazardThatBringsTheRobotDownFliesOn) {
  vgrobot_object* robot = flying(400, 200);
  engine::Instance* spike = world.create<vgspikeceiling_object>(380, 0);
  const double speed = spike->hspeed;
  steps();
  EXPECT_EQ(count<vgrobot_object>(), 0);
  EXPECT_EQ(spike->hspeed, speed);
  (void)robot;
}

}  // namespace
}  // namespace robot_flight_test

// The robot's flight, its sideways moves and bounds, its hits, its respawns and its pickups.
#include "robot_flight_fixture.h"

namespace robot_flight_test {
namespace {

// Follows the robot through its forms: the respawn form for a hundred steps, the flying robot,
// then either the falling one after a hit or the leaving one after the win. Tests begin with
// play() for the respawn form or flying() for a robot held still on a cleared course, and then
// press keys or place hazards and pickups on it. Pointers to a robot hold only until it changes
// form, so step counts matter and later forms are fetched anew.
class FlightRobot : public RobotFlight {};

// Climbing with Up, with fire, and with both held together gives one climb.
TEST_F(FlightRobot, UpAndFireTogetherClimbAsFastAsEither) {
  // Each climb starts from a new robot at y 300, so the three results can be compared directly.
  auto climb = [this](std::initializer_list<Key> keys) {
    vgrobot_object* robot = flying(400, 300);
    for (Key k : keys) down(k);
    steps(20);
    for (Key k : keys) up(k);
    // Lets the release be seen before the next climb presses its own keys.
    steps();
    return robot->y;
  };
  const double by_up = climb({Key::up});
  const double by_fire = climb({Key::fire});
  const double by_both = climb({Key::up, Key::fire});
  EXPECT_LT(by_up, 300 - 20);
  EXPECT_DOUBLE_EQ(by_fire, by_up);
  EXPECT_DOUBLE_EQ(by_both, by_up);
}

TEST_F(FlightRobot, ClimbsAndFallsAtAboutThreePixelsAStepAtMost) {
  vgrobot_object* robot = flying(400, 360);
  down(Key::up);
  // Sixty steps are enough to reach the steady speed, and at about 3 px a step the robot climbs
  // less than 200 px from 360, so it stays inside the picture.
  steps(60);
  double before = robot->y;
  steps();
  EXPECT_NEAR(before - robot->y, 3.21, 1e-9);
  up(Key::up);
  // Drops the climbing speed too, so the fall is measured from rest.
  hold_still(*robot, 400, 100);
  steps(60);
  before = robot->y;
  steps();
  EXPECT_NEAR(robot->y - before, 3.09, 1e-9);
}

TEST_F(FlightRobot, TheFlyingRobotTakesOneSidewaysKeyAtATime) {
  vgrobot_object* robot = flying();
  down(Key::right);
  steps(2);
  down(Key::left);
  steps(3);
  // Five steps to the right at 3 px each; Left, pressed later, has had no effect while Right is
  // held.
  EXPECT_EQ(robot->x, 415);
  up(Key::right);
  steps();
  EXPECT_EQ(robot->x, 415);  // the release is seen after the held keys of its step
  steps(2);
  EXPECT_EQ(robot->x, 409);
  up(Key::left);
}

TEST_F(FlightRobot, TheRespawnFormTakesBothSidewaysKeysAtOnce) {
  play(1);
  vgrobotstart_object* robot = first<vgrobotstart_object>();
  down(Key::left);
  down(Key::right);
  steps(20);
  // Here the two moves cancel out, where the flying robot would obey one key.
  EXPECT_EQ(robot->x, 400);
}

// From 760 a move still goes to 763, and no further; from 40 to 37.
TEST_F(FlightRobot, SidewaysBoundsAtBothEdges) {
  struct Case {
    double from;
    Key key;
    double to;
  };
  for (const Case c : {Case{760, Key::right, 763}, Case{763, Key::right, 763},
                       Case{40, Key::left, 37}, Case{37, Key::left, 37}}) {
    vgrobot_object* robot = flying(c.from, 200);
    // Three steps could cover 9 px, so 760 would become 769 without the bound.
    hold(c.key, 3);
    EXPECT_EQ(robot->x, c.to) << c.from;
  }
}

TEST_F(FlightRobot, TheRespawnFormIsHeldBetweenItsBounds) {
  play(1);
  vgrobotstart_object* robot = first<vgrobotstart_object>();
  clear_course();
  down(Key::up);
  // This test stays under the respawn form's hundred steps, 81 in all, so the pointer remains good
  // to its end.
  steps(50);
  for (int i = 0; i < 5; ++i) {
    steps();
    EXPECT_NEAR(robot->y, 72, 0.2);
  }
  up(Key::up);
  robot->y = 320;
  steps(20);
  EXPECT_NEAR(robot->y, 328, 0.2);
  // No falling speed may build up while the robot rests on the lower bound, or Up would first have
  // to work it off; the five steps below must already lift it past 327.
  EXPECT_LE(robot->vspeed, 0.1);
  hold(Key::up, 5);
  EXPECT_LT(robot->y, 327);
}

// Held against the top bound, the robot stays clear of the top strip when it takes flight.
TEST_F(FlightRobot, TheTopBoundKeepsTheRobotClearOfTheSpikes) {
  play(1);
  clear_course();
  down(Key::up);
  steps(98);
  up(Key::up);
  // Up is let go after step 99; step 100 brings the flying robot and step 101 is its first one
  // exposed to the strip.
  steps(2);
  ASSERT_EQ(count<vgrobot_object>(), 1);
  EXPECT_EQ(control()->robotlife, 4);
}

TEST_F(FlightRobot, BecomesTheFlyingRobotAfterAHundredSteps) {
  play(99);
  EXPECT_EQ(count<vgrobotstart_object>(), 1);
  steps();
  EXPECT_EQ(count<vgrobotstart_object>(), 0);
  ASSERT_EQ(count<vgrobot_object>(), 1);
  EXPECT_TRUE(first<vgrobot_object>()->shows("vgrobot_sprite"));
}

// Two hazards at once bring the robot down once.
TEST_F(FlightRobot, AHitTakesOneLifeAndTheNextRobotComesBack) {
  vgrobot_object* robot = flying();
  world.create<vgbat_object>(robot->x, robot->y)->set_speed(0);
  // The spider is placed 215 px higher because it hangs far below its own position.
  world.create<vgspider_object>(robot->x, robot->y - 215)->set_speed(0);
  steps();
  EXPECT_EQ(count<vgrobot_object>(), 0);
  ASSERT_EQ(count<vgrobotfall_object>(), 1);
  EXPECT_EQ(control()->robotlife, 3);
  EXPECT_EQ(times_played("hit_sound"), 1);
  // The bar catches up one step after the life is taken: 3 lives, frame 2.
  steps();
  EXPECT_EQ(first<vgrobotbar_object>()->frame, 2);
  ASSERT_TRUE(run_until([this] { return count<vgrobotstart_object>() == 1; }, 200));
  EXPECT_EQ(count<vgrobotfall_object>(), 0);
  EXPECT_EQ(first<vgrobotstart_object>()->xstart, 400);
  EXPECT_EQ(first<vgrobotstart_object>()->ystart, 200);
}

// The respawn form passes through every hazard.
TEST_F(FlightRobot, TheRespawnFormCannotBeHurt) {
  play(1);
  engine::Instance* robot = first<vgrobotstart_object>();
  world.create<vgdragonfire_object>(robot->x, robot->y)->set_speed(0);
  world.create<vgspikefloor_object>(robot->x - 20, robot->y - 10)->set_speed(0);
  steps(20);
  EXPECT_EQ(count<vgrobotstart_object>(), 1);
  EXPECT_EQ(control()->robotlife, 4);
}

TEST_F(FlightRobot, BelowTheScreenItIsOutOfReachAndCountsAsHit) {
  vgrobot_object* robot = flying(400, 415);
  // No hazard is near; moving down past the lower edge alone costs the life.
  robot->vspeed = 3;
  steps(3);
  EXPECT_EQ(count<vgrobot_object>(), 0);
  EXPECT_EQ(count<vgrobotfall_object>(), 1);
  EXPECT_EQ(control()->robotlife, 3);
}

TEST_F(FlightRobot, TheLastHitEndsTheGameAndLeadsToTheHall) {
  vgrobot_object* robot = flying();
  control()->robotlife = 1;
  world.create<vgbat_object>(robot->x, robot->y)->set_speed(0);
  steps();
  EXPECT_EQ(control()->robotlife, 0);
  // The result is 2 for a lost game and 1 for a won one.
  EXPECT_EQ(state()->vgrobotwin, 2);
  EXPECT_EQ(count<vgrobotgameover_object>(), 1);
  EXPECT_EQ(times_played("challengelose_sound"), 1);
  EXPECT_EQ(first<vgrobotbar_object>()->frame, 0);
  steps(149);
  EXPECT_NE(drawn("GAME  OVER"), nullptr);
  // With no lives left, no new robot comes during the whole game over.
  EXPECT_EQ(count<vgrobotstart_object>() + count<vgrobot_object>(), 0);
  EXPECT_EQ(room(), robot_play_room);
  steps();
  EXPECT_EQ(room(), "arcade");
}

TEST_F(FlightRobot, HeartsGiveARobotAndFallingRobotsTakeNothing) {
  play(1);
  engine::Instance* robot = first<vgrobotstart_object>();
  world.create<vgheart_object>(robot->x, robot->y)->set_speed(0);
  steps();
  EXPECT_EQ(control()->robotlife, 5);
  EXPECT_EQ(count<vgheart_object>(), 0);
  EXPECT_EQ(times_played("collect_sound"), 1);
  steps();
  EXPECT_EQ(first<vgrobotbar_object>()->frame, 4);
  // Only a falling robot is left to touch the pickups below, and both must stay.
  world.destroy(*first<vgrobotstart_object>());
  engine::Instance* fall = world.create<vgrobotfall_object>(400, 200);
  world.create<vgheart_object>(fall->x, fall->y + 3)->set_speed(0);
  world.create<vgcrystal_object>(fall->x, fall->y + 3)->set_speed(0);
  steps();
  EXPECT_EQ(count<vgheart_object>(), 1);
  EXPECT_EQ(count<vgcrystal_object>(), 1);
}

// The eighth crystal wins, taken by either form; the leaving robot flies off to the right.
TEST_F(FlightRobot, TheEighthCrystalWinsAndLeadsToTheEnding) {
  play(1);
  control()->crystals = 7;
  engine::Instance* robot = first<vgrobotstart_object>();
  world.create<vgcrystal_object>(robot->x, robot->y)->set_speed(0);
  steps();
  EXPECT_EQ(control()->crystals, 8);
  EXPECT_EQ(count<vgrobotstart_object>(), 0);
  ASSERT_EQ(count<vgrobotexit_object>(), 1);
  EXPECT_EQ(state()->vgrobotwin, 1);
  EXPECT_EQ(times_played("challengewin_sound"), 1);
  steps(149);
  EXPECT_NE(drawn("CONGRATULATIONS"), nullptr);
  EXPECT_EQ(count<vgrobotexit_object>(), 0);  // gone past x 900
  // The 150th step after the catch changes the room.
  steps();
  EXPECT_EQ(room(), robot_ending_room);
}

// A respawn form that would turn into the flying robot with eight crystals leaves instead.
TEST_F(FlightRobot, NoFlyingRobotAfterTheWin) {
  play(99);
  // Set by hand, without a crystal being caught. The change of form on step 100 must look at the
  // count itself, and the congratulations, which come with the catch, stay away.
  control()->crystals = 8;
  steps();
  EXPECT_EQ(count<vgrobot_object>(), 0);
  EXPECT_EQ(count<vgrobotexit_object>(), 1);
  EXPECT_EQ(count<vgcongratulations_object>(), 0);
}

// The rotor ticks every 5 steps while the robot rises, every 6 while it does not.
TEST_F(FlightRobot, TheRotorTicksFasterWhileRising) {
  flying(400, 100);
  // flying() has already run over a hundred steps, whose ticks must not be counted.
  world.mixer().clear_played();
  steps(60);
  const int falling = times_played("footstep1_sound");
  flying(400, 360);
  down(Key::up);
  world.mixer().clear_played();
  steps(60);
  const int rising = times_played("footstep1_sound");
  // Sixty steps divide evenly by both rates: 60 / 6 is 10 ticks and 60 / 5 is 12.
  EXPECT_EQ(falling, 10);
  EXPECT_EQ(rising, 12);
}

}  // namespace
}  // namespace robot_flight_test

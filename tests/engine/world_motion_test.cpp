/*
 * Checks the arithmetic of movement: gravity, the move itself, friction, the way back from a
 * solid, and the conversion between axis speeds and a direction with a speed. Coordinates grow to
 * the right and downwards while angles turn counter-clockwise from the right, so 90 degrees is up
 * and means a negative vspeed. Each row starts a new game, sets the probe's motion, and compares
 * position and speed, after some steps or at once.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "engine/test_game.h"

namespace engine_test {
namespace {

TEST(WorldMotion, GravityBeforeTheMoveFrictionAfterNeverBelowZero) {
  struct Case {
    const char* name;
    double gravity, gravity_direction, hspeed, vspeed, friction;
    int steps;
    double x, y, end_hspeed, end_vspeed;
  };
  // Gravity changes the speed first, so three steps at 0.5 move 0.5 + 1 + 1.5 = 3. Friction
  // follows the move: from speed 1 at 0.3 the steps are 1, 0.7, 0.4 and 0.1, together 2.2, and
  // then it stands. It shortens the whole speed, not each axis: (3, 4) has length 5, cut to 4 it
  // is (2.4, 3.2).
  const std::vector<Case> cases = {
      {"gravity down, one step", 0.5, 270, 0, 0, 0, 1, 100, 100.5, 0, 0.5},
      {"gravity down, three steps", 0.5, 270, 0, 0, 0, 3, 100, 103, 0, 1.5},
      {"gravity right", 0.5, 0, 0, 0, 0, 1, 100.5, 100, 0.5, 0},
      {"gravity up", 0.5, 90, 0, 0, 0, 1, 100, 99.5, 0, -0.5},
      {"gravity left", 0.5, 180, 0, 0, 0, 1, 99.5, 100, -0.5, 0},
      {"friction after the move, stopping at 0", 0, 270, 1, 0, 0.3, 5, 102.2, 100, 0, 0},
      {"friction larger than the speed", 0, 270, -0.5, 0, 2, 2, 99.5, 100, 0, 0},
      {"friction along the motion", 0, 270, 3, 4, 1, 1, 103, 104, 2.4, 3.2},
      {"gravity, move, then friction", 1, 270, 0, 0, 0.25, 1, 100, 101, 0, 0.75},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestGame game;
    probe_object& p = *game.probe("p", 100, 100);
    p.gravity = c.gravity;
    p.gravity_direction = c.gravity_direction;
    p.hspeed = c.hspeed;
    p.vspeed = c.vspeed;
    p.friction = c.friction;
    game.run(c.steps);
    // Fractions such as 0.3 have no exact binary form, so the sums are compared within a small
    // margin.
    EXPECT_NEAR(p.x, c.x, 1e-9);
    EXPECT_NEAR(p.y, c.y, 1e-9);
    EXPECT_NEAR(p.hspeed, c.end_hspeed, 1e-9);
    EXPECT_NEAR(p.vspeed, c.end_vspeed, 1e-9);
  }
}

TEST(WorldMotion, ThePreviousPositionIsTakenBeforeTheMove) {
  TestGame game;
  probe_object& p = *game.probe("p", 100, 100);
  p.gravity = 0.5;
  game.run(3);
  // The probe stands at 100.5, 101.5 and 103 after the three steps, so the last move began at
  // 101.5. Halves are exact in binary, which allows the strict comparison.
  EXPECT_EQ(p.yprevious, 101.5);
  EXPECT_EQ(p.xprevious, 100);
  EXPECT_EQ(p.ystart, 100);
}

TEST(WorldMotion, SpeedAndDirectionAreThePolarFormExactAtMultiplesOf90) {
  using engine::Instance;
  struct Case {
    const char* name;
    std::function<void(Instance&)> set;
    double hspeed, vspeed, direction, speed;
  };
  auto motion = [](double degrees, double s) { return [=](Instance& i) { i.set_motion(degrees, s); }; };
  // Directions come back within one turn: 360 reads 0, 450 reads 90 and -90 reads 270. Turning (3,
  // 4) to 180 keeps its length 5 and gives (-5, 0).
  const std::vector<Case> cases = {
      {"0", motion(0, 3), 3, 0, 0, 3},
      {"90 is up", motion(90, 3), 0, -3, 90, 3},
      {"180", motion(180, 3), -3, 0, 180, 3},
      {"270 is down", motion(270, 3), 0, 3, 270, 3},
      {"360", motion(360, 3), 3, 0, 0, 3},
      {"450", motion(450, 3), 0, -3, 90, 3},
      {"-90", motion(-90, 3), 0, 3, 270, 3},
      {"speed changed, direction kept",
       [](Instance& i) {
         i.set_motion(90, 3);
         i.set_speed(5);
       },
       0, -5, 90, 5},
      {"direction changed, speed kept",
       [](Instance& i) {
         i.hspeed = 3;
         i.vspeed = 4;
         i.set_direction(180);
       },
       -5, 0, 180, 5},
      {"towards a point straight above",
       [](Instance& i) { i.move_towards(i.x, i.y - 50, 2); }, 0, -2, 90, 2},
      {"towards a point straight to the left",
       [](Instance& i) { i.move_towards(i.x - 50, i.y, 2); }, -2, 0, 180, 2},
      {"from the axis speeds", [](Instance& i) { i.vspeed = 4; }, 0, 4, 270, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestGame game;
    probe_object& p = *game.probe("p", 100, 100);
    c.set(p);
    // Compared exactly on purpose: a plain cosine of 90 degrees in radians leaves a tiny rest
    // instead of 0, and such a rest would fail here.
    EXPECT_EQ(p.hspeed, c.hspeed);
    EXPECT_EQ(p.vspeed, c.vspeed);
    EXPECT_EQ(p.direction(), c.direction);
    EXPECT_EQ(p.speed(), c.speed);
  }

  TestGame game;
  probe_object& p = *game.probe("p");
  p.set_motion(45, std::sqrt(2.0));
  EXPECT_NEAR(p.hspeed, 1, 1e-12);
  EXPECT_NEAR(p.vspeed, -1, 1e-12);
  EXPECT_NEAR(p.direction(), 45, 1e-12);
}

// A probe (which has a touch handler for walls) moves down onto a wall 20 pixels below its
// top; its touch handler notes where it stands and stops it.
TEST(WorldMotion, ASolidSendsTheMoverBackBeforeTouchHandlersRun) {
  struct Case {
    const char* name;
    double y, vspeed, gravity;
    bool solid;
    double end_y;
    std::vector<int> touch_steps;
  };
  // The probe is 16 tall, so its bottom meets the wall at y 4, where it does not yet overlap.
  // Falling by 5 from 0 overlaps, and a solid sends it back to 0. Resting at 4, gravity pushes it
  // to 5 and it is sent back in each step, touching every time. Without solid it stays at 5 and
  // goes on overlapping.
  const std::vector<Case> cases = {
      {"falls onto a solid", 0, 5, 0, true, 0, {1}},
      {"rests on a solid under gravity, touching it every step", 4, 0, 1, true, 4, {1, 2, 3}},
      {"falls into a wall that is not solid", 0, 5, 0, false, 5, {1, 2, 3}},
      {"reaches a solid in its second step", 0, 4, 0, true, 4, {2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestGame game;
    game.world.create<wall_object>(0, 20)->solid = c.solid;
    probe_object& p = *game.probe("p", 0, c.y);
    p.vspeed = c.vspeed;
    p.gravity = c.gravity;
    // No position here is -1, so this value would remain if the handler never ran.
    p.tag = -1;
    p.react = [](probe_object& self, const std::string& e) {
      if (e != "touch wall_object") return;
      // Notes the height seen by the handler, which must already be the one after the way back.
      self.tag = self.y;
      self.vspeed = 0;
    };
    EXPECT_EQ(game.steps_logging("p:touch wall_object", 3), c.touch_steps);
    EXPECT_EQ(p.y, c.end_y);
    EXPECT_EQ(p.tag, c.touch_steps.empty() ? -1 : c.end_y);
  }
}

}  // namespace
}  // namespace engine_test

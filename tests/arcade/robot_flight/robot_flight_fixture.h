#pragma once
// The robot flight run headless in the real game: the play room, title or ending as a new
// credit would start it, and short cuts to the objects of the game.
#include <gtest/gtest.h>

#include <functional>

#include "arcade/robot_flight/control.h"
#include "arcade/robot_flight/dragons.h"
#include "arcade/robot_flight/hazards.h"
#include "arcade/robot_flight/robot.h"
#include "arcade/robot_flight/robot_flight.h"
#include "arcade/robot_flight/scenes.h"
#include "core/game_state.h"
#include "support/game_fixture.h"

namespace robot_flight_test {

using namespace coinville;
using engine::Key;

class RobotFlight : public game_test::GameFixture {
 protected:
  vgrobotcontrol_object* control() { return first<vgrobotcontrol_object>(); }
  control_object* state() { return first<control_object>(); }

  // The play room after its first `n` steps.
  void play(int n = 1) {
    start_in(robot_play_room);
    steps(n);
  }
  // Removes everything the course has sent so far.
  void clear_course() {
    for (engine::KindId k : {engine::kind_id<robot_hazard>(), engine::kind_id<vgheart_object>()})
      for (engine::Instance* i : world.all(k))
        if (!i->is<vgspikes_object>()) world.destroy(*i);
  }
  // The respawn form turned into the flying robot (after its 100 steps), the course cleared,
  // the robot held still at (x, y).
  vgrobot_object* flying(double x = 400, double y = 200) {
    play(100);
    clear_course();
    steps();
    vgrobot_object* robot = first<vgrobot_object>();
    if (robot) hold_still(*robot, x, y);
    return robot;
  }
  static void hold_still(engine::Instance& robot, double x, double y) {
    robot.x = x;
    robot.y = y;
    robot.hspeed = robot.vspeed = 0;
  }
  // Runs until `done`, at most `limit` steps; false when it never held.
  bool run_until(const std::function<bool()>& done, int limit = 5000) {
    for (int i = 0; i < limit; ++i) {
      if (done()) return true;
      steps();
    }
    return done();
  }
  void hold(Key k, int n) {
    down(k);
    steps(n);
    up(k);
  }
};

}  // namespace robot_flight_test

#pragma once
// The throwing booth of carnival08 in the real game, with a player who aims well.
#include <cmath>

#include "../../core/town_fixture.h"
#include "districts/carnival/target_throwing/target_throwing.h"

namespace town_test {

class Booth : public Town {
 protected:
  coinville::carnival08control_object* host() { return first<coinville::carnival08control_object>(); }
  coinville::throwcontrol_object* control() { return first<coinville::throwcontrol_object>(); }
  coinville::throwman_object* keeper() { return first<coinville::throwman_object>(); }

  void fire(int n = 1) {
    for (int i = 0; i < n; ++i) press(engine::Key::fire);
  }
  template <class Done>
  bool run_until(Done done, int limit = 8000) {
    for (int i = 0; i < limit; ++i) {
      if (done()) return true;
      steps();
    }
    return done();
  }
  // carnival08 with its demonstration over and the hero at the keeper's talk zone.
  void open_booth() {
    start("carnival08");
    ASSERT_TRUE(run_until([&] { return count<coinville::block2_object>() == 1; }, 1000));
    hero()->x = 400;
    steps();
  }
  // From the zone through the keeper's lines to the first question.
  void to_first_question() {
    fire(7);
    ASSERT_TRUE(drew("YES"));
  }
  void answer(bool yes) {
    if (!yes) press(engine::Key::right);
    fire();
  }
  // YES to the first offer, "HAVE  FUN!", and the walk and the banner to the game.
  void to_level1() {
    open_booth();
    to_first_question();
    answer(true);
    fire();
    ASSERT_TRUE(run_until([&] { return count<coinville::throwhero_object>() == 1; }, 400));
  }
  // Until the hero is back, frozen, for the result talk.
  bool to_result_talk() {
    return run_until([&] { return hero() && hero()->freeze == 1; });
  }

  // A ball standing on a target, so that it meets it in the coming step.
  void ball_at(const engine::Instance& target) {
    engine::Instance* ball = create("throwball_object", target.x, target.y);
    ball->hspeed = ball->vspeed = 0;
  }

  // One step of a player who throws at every green target he can reach: a ball needs 24
  // steps to the row straight up and 31 to an outer lane, and passes up a throw where a red
  // stands in the way or a ball would graze a train's red.
  void play_well() {
    const coinville::throwhero_object* thrower = first<coinville::throwhero_object>();
    if (thrower && thrower->movepossible == 0)
      if (const coinville::throwtargetgreen_object* green = first<coinville::throwtargetgreen_object>())
        if (green->ballhit == 0)
          if (engine::Key k = aim_at(*green); k != engine::Key::count) return press(k);
    steps();
  }

 private:
  // A red standing in the lane, or a train's red beside a diagonal ball's path.
  bool red_in_way(double lane) {
    for (engine::Instance* red : world.all(engine::kind_id<coinville::throwtargetred_object>())) {
      if (red->hspeed == 0 && std::fabs(red->x - lane) < 1) return true;
      if (red->hspeed != 0 && lane != 400) return true;
    }
    return false;
  }
  engine::Key aim_at(const coinville::throwtargetgreen_object& green) {
    struct Lane {
      double x, steps;
      engine::Key key;
    };
    constexpr Lane lanes[3] = {{284, 31, engine::Key::left}, {400, 24, engine::Key::up},
                               {516, 31, engine::Key::right}};
    for (const Lane& lane : lanes) {
      const double there = green.x + green.hspeed * lane.steps;
      if (std::fabs(there - lane.x) <= 2 && !red_in_way(lane.x) && green.vspeed <= 0) return lane.key;
    }
    return engine::Key::count;
  }
};

}  // namespace town_test

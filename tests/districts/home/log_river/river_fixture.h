#pragma once
// The log river headless: the real game started in room `log` or `home11`, with helpers to
// walk the course's rows and to bring the hero on the river to the point where he steers.
#include <vector>

#include "../../../core/town_fixture.h"
#include "core/talk.h"
#include "districts/home/log_river/course.h"
#include "districts/home/log_river/home11.h"
#include "districts/home/log_river/log_hero.h"
#include "engine/numbers.h"

namespace river_test {

using coinville::control_object;
using coinville::loghero_object;
using coinville::river_log;
using engine::Key;

// Steps from the press of Down to the landing test, and on to the fall without footing.
inline constexpr int landing_steps = 25, fall_steps = 28;
// Steps of the walk down the bank and of the banner before the hero steers.
inline constexpr int walk_in_steps = 27, banner_steps = 150;
// Where the line of the row the hero jumps to lies at his landing test: 38 px below him.
inline constexpr double next_line = coinville::river_stand_y + 38;

class River : public town_test::Town {
 protected:
  // Room `log` as it stands when it starts: the course built, nothing moved yet.
  void open_river() { open("log"); }
  // On the river, standing on the bank, ready for the first Down.
  void ready_on_river() {
    open_river();
    steps(walk_in_steps + banner_steps);
    ASSERT_NE(first<loghero_object>(), nullptr);
  }

  loghero_object* river_hero() { return first<loghero_object>(); }
  // Whether an instance still lives (by id: a removed one is freed at the end of its step).
  bool alive(engine::InstanceId id) { return world.find(id) != nullptr; }

  // The log whose line is at y (rows are 100 px apart), or null.
  river_log* log_on_line(double line) {
    for (engine::Instance* i : world.all(engine::kind_id<river_log>()))
      if (engine::near(i->y, line)) return static_cast<river_log*>(i);
    return nullptr;
  }
  template <class T>
  std::vector<engine::Instance*> all() {
    return world.all(engine::kind_id<T>());
  }

  // A press of Down, then the steps up to the landing test; `before_landing` runs in the
  // step before it (to put a log under the hero, or away from him).
  template <class F>
  void jump(F before_landing) {
    press(Key::down);
    steps(landing_steps - 1);
    before_landing();
    steps();
  }
  // A jump onto whatever log comes up next, put right under the hero just before landing.
  void jump_onto_next_log() {
    jump([&] {
      if (river_log* log = log_on_line(next_line)) log->x = river_hero()->x;
    });
  }
};

}  // namespace river_test

#pragma once
// The balloon flight headless: park06 with the woman landed and waiting, her offer taken, and
// the flight in room `balloon` with its control running.
#include "core/challenge.h"
#include "districts/park/balloon/balloon.h"
#include "districts/park/balloon/flight.h"
#include "park_fixture.h"

namespace park_test {

class Balloon : public Park {
 protected:
  using Key = engine::Key;

  static constexpr double zone_x = 230;  // the woman stops at 300, her zone 70 px to her left

  // park06 until the woman stands by her talk zone.
  void woman_waiting() {
    start("park06");
    steps_until([&] { return count<coinville::block2_object>() == 1; }, 400);
  }
  // From the talk start to the question, and the answer (YES stays on the pointer's start).
  void answer_offer(bool yes) {
    woman_waiting();
    hero()->x = zone_x;
    steps();
    press(Key::fire);
    while (first<coinville::park06control_object>()->talk < 8) press(Key::fire);
    if (!yes) press(Key::right);
    press(Key::fire);
  }
  // The offer taken, through to the room change into the flight.
  void take_off() {
    answer_offer(true);
    while (count<coinville::heroballoonstart_object>() == 0) press(Key::fire);
    steps_until([&] { return room() == "balloon"; }, 400);
  }
  // In the flight, the banner over: the control has run its first step.
  void flying() {
    start("balloon");
    steps(coinville::balloonstart_object::drift_steps - 1);
  }
  coinville::ballooncontrol_object& control() { return *first<coinville::ballooncontrol_object>(); }
  coinville::balloonhero_object* balloon() { return first<coinville::balloonhero_object>(); }
  // Something made at the balloon's place, moved by (dx, dy).
  template <class K>
  K* at_balloon(double dx = 0, double dy = 0) {
    return world.create<K>(balloon()->x + dx, balloon()->y + dy);
  }
};

}  // namespace park_test

#pragma once
// The halls with every cabinet's game in place.
#include "../arcade_fixture.h"
#include "arcade/hall/cabinets.h"
#include "arcade/hall/controllers.h"

namespace hall_test {

class Hall : public town_test::Town {
 protected:
  Hall() : town_test::Town(arcade_test::arcade_game()) {}

  // The hero walks up to a cabinet (or wherever x is) and stands there for a step.
  void stand_at(double x) {
    hero()->x = x;
    steps();
  }
  // Seated at the cabinet at x: the seat opens on the title line.
  void sit_at(double x) {
    stand_at(x);
    press(engine::Key::fire);
  }
  // Title, price, purse, question: the fourth press shows YES and NO.
  void presses(int n) {
    for (int i = 0; i < n; ++i) press(engine::Key::fire);
  }
  // From the game's title room back to the first hall with the game's result.
  void come_back(double coinville::control_object::*result, double value) {
    state().*result = value;
    world.goto_room("arcade");
    steps(2);  // the change at the end of the first step, the hall's first step
  }
};

}  // namespace hall_test

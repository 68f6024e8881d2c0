#pragma once
// The park headless: the real game started in a park room, with the home street's moves
// between rooms and a few shortcuts to its scenes.
#include "../home/street_fixture.h"
#include "core/talk.h"

namespace park_test {

class Park : public street_test::Street {
 protected:
  // Presses fire until the hero is free again; returns the presses made.
  int talk_through(int limit = 30) {
    int presses = 0;
    while (hero() && hero()->freeze == 1 && presses < limit) {
      press(engine::Key::fire);
      ++presses;
    }
    return presses;
  }
  // Stands the hero at x and waits (at most `limit` steps) for the talk prompt.
  bool wait_for_prompt(double hero_x, int limit = 3000) {
    hero()->x = hero_x;
    steps_until([&] { return state().interact == 1; }, limit);
    return state().interact == 1;
  }
  std::string line() {
    for (const auto& d : world.canvas().records())
      if (d.type == engine::DrawRecord::Type::text && d.y == 362) return d.text;
    return {};
  }
};

}  // namespace park_test

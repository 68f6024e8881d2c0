#pragma once
// The home street headless: the real game started in a street room, with moves between
// rooms that keep the rooms' state as the hero's walks would.
#include <string_view>

#include "../../core/town_fixture.h"

namespace street_test {

class Street : public town_test::Town {
 protected:
  // Goes to another room at the end of one step in the current one; the next step is the
  // first in the new room.
  void enter(std::string_view room) {
    world.goto_room(room);
    steps();
  }
  // Steps until `done` holds, at most `limit` steps; returns the steps taken.
  template <class Done>
  int steps_until(Done done, int limit = 5000) {
    int n = 0;
    while (!done() && n < limit) {
      steps();
      ++n;
    }
    return n;
  }
  void clear_sounds() { world.mixer().clear_played(); }
};

}  // namespace street_test

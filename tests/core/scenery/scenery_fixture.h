#pragma once
// The town's scenery under test: the real game with one more room, a bare yard where a test
// sets out the pieces it needs (no hero unless the test makes one), and the real street
// rooms where the pieces are placed.
#include <string_view>

#include "../town_fixture.h"
#include "engine/numbers.h"

namespace scenery_test {

inline engine::GameDef& game_with_yard() {
  static engine::GameDef def = [] {
    engine::GameDef d;
    coinville::define_game(d);
    d.rooms.add({.name = "yard", .kept = true});
    return d;
  }();
  return def;
}

class Scenery : public town_test::Town {
 protected:
  Scenery() : Town(game_with_yard()) {}

  // The yard, before its first step.
  void open_yard() { open("yard"); }

  // Steps until `done` holds, at most `limit` steps; the number of steps taken, or -1.
  template <class Done>
  int steps_until(Done done, int limit = 2000) {
    for (int n = 1; n <= limit; ++n) {
      steps();
      if (done()) return n;
    }
    return -1;
  }

  static int shown(const engine::Instance& i) { return engine::whole(i.frame); }
};

}  // namespace scenery_test

#pragma once
// The town with its buses; the park's man who has just missed one (whose presence keeps the
// empty buses of a stop away) is made by name.
#include <functional>

#include "../town_fixture.h"
#include "core/bus/bus.h"

namespace bus_test {

inline engine::GameDef& bus_game() {
  static engine::GameDef def = [] {
    engine::GameDef d;
    coinville::define_game(d);
    town_test::add_missing_pictures(d);
    return d;
  }();
  return def;
}

class Bus : public town_test::Town {
 protected:
  Bus() : Town(bus_game()) {}

  coinville::bus_object* bus() { return first<coinville::bus_object>(); }

  // Steps until `done` holds after a step; returns the steps taken, or -1 past `limit`.
  int steps_until(const std::function<bool()>& done, int limit = 5000) {
    for (int n = 1; n <= limit; ++n) {
      steps();
      if (done()) return n;
    }
    return -1;
  }
  int steps_until_bus_stands() {
    return steps_until([&] { return bus() && bus()->standing(); });
  }
  int steps_until_room(const char* name) {
    return steps_until([&] { return room() == name; });
  }

  // In a stop room with a free hero: waits for the empty bus to stand, gets in and rides
  // to the map.
  void board_next_bus() {
    ASSERT_GT(steps_until_bus_stands(), 0) << room();
    hero()->x = 420;
    press(engine::Key::up);
    ASSERT_GT(steps_until_room("busmap"), 0);
  }
  // On the map: moves the cursor to the stop of `destination`, chooses it and rides there.
  void ride_to(int destination) {
    auto* cursor = first<coinville::busmapselect_object>();
    ASSERT_NE(cursor, nullptr);
    while (cursor->x != 112 + 144 * (destination - 1)) press(engine::Key::right);
    press(engine::Key::fire);
    ASSERT_EQ(room(), "busscene");
  }
};

}  // namespace bus_test

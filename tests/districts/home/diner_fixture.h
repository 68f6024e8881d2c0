#pragma once
// The diner and its waiting-tables game, run headless in the real game.
#include <string>

#include "../../core/town_fixture.h"
#include "districts/home/diner/diner.h"
#include "districts/home/diner/waiting_tables.h"

namespace diner_test {

using namespace coinville;
using engine::Key;

class Diner : public town_test::Town {
 protected:
  // The line of the talk drawn at (400,362) in the last step, or "".
  std::string line() {
    for (const auto& d : world.canvas().records())
      if (d.type == engine::DrawRecord::Type::text && d.x == 400 && d.y == 362) return d.text;
    return "";
  }
  dinercontrol_object& control() { return *first<dinercontrol_object>(); }

  // In the diner, the hero at the waiter's talk zone, presses fire.
  void talk_to_waiter() {
    hero()->x = waiter_zone_x;
    steps();
    press(Key::fire);
  }
  // Presses fire until the talk has reached `talk`.
  void advance_to(double talk) {
    for (int i = 0; i < 40 && control().talk < talk; ++i) press(Key::fire);
  }
  // The hero comes back from work with this result: he is gone and the flags are set.
  void back_from_work(double result) {
    start("diner");
    control().talk = 15;
    control().answer = 1;
    state().dinerplay = 1;
    state().gamediner = result;
    hero()->destroy();
  }
  // Steps until the room has changed or `limit` steps have passed.
  void steps_until_room(const std::string& name, int limit) {
    for (int i = 0; i < limit && room() != name; ++i) steps();
  }
  dinergamecontrol_object& game() { return *first<dinergamecontrol_object>(); }
};

}  // namespace diner_test

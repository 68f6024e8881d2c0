#pragma once
// The cabinet platformer under test, in its own rooms and in the arcade's yard.
#include "../arcade_fixture.h"
#include "arcade/platformer/platformer.h"

namespace platformer_test {

class Platformer : public town_test::Town {
 protected:
  Platformer() : town_test::Town(arcade_test::arcade_game()) {}

  // The yard with a floor of walls along y 320 and the player standing on it at x.
  coinville::obj_player& yard_with_player(double x = 400) {
    open("pf_yard");
    world.globals()["platformer_lives"] = 3;
    coinville::obj_player& p = *world.create<coinville::obj_player>(x, 320);
    for (int c = 0; c < 25; ++c) world.create<coinville::obj_wall>(c * 32, 320);
    return p;
  }
  coinville::obj_wall& wall_at(double x, double y) { return *world.create<coinville::obj_wall>(x, y); }
  double lives() { return world.globals()["platformer_lives"]; }
  double gems() { return world.globals()["platformer_gems"]; }
};

}  // namespace platformer_test

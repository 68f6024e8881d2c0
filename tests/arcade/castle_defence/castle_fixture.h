#pragma once
// The castle defence run headless in the real game: the game room as a new credit would
// start it, with the opening banner over and the monsters of the timeline held back, and
// short cuts to its objects.
#include <gtest/gtest.h>

#include <functional>

#include "arcade/castle_defence/castle_defence.h"
#include "arcade/castle_defence/control.h"
#include "arcade/castle_defence/gate.h"
#include "arcade/castle_defence/knight.h"
#include "arcade/castle_defence/monsters.h"
#include "arcade/castle_defence/scenes.h"
#include "arcade/castle_defence/swordsman.h"
#include "core/game_state.h"
#include "support/game_fixture.h"

namespace castle_test {

using namespace coinville;
using engine::Key;

class Castle : public game_test::GameFixture {
 protected:
  vgknightcontrol_object* control() { return first<vgknightcontrol_object>(); }
  vggate_object* gate() { return first<vggate_object>(); }
  vgknight_object* knight() { return first<vgknight_object>(); }
  control_object* state() { return first<control_object>(); }

  // The game room once the opening banner is over: the control and the knight are there.
  void play() {
    start_in(knight_play_room);
    steps(150);
  }
  // Play with the wave clock stopped far from any entry of the timeline, so that only what a
  // test makes walks the field.
  void quiet_play(double level = 1) {
    play();
    control()->level = level;
    control()->nextlevel = level;
    control()->gametime = -100000;
    for (engine::Instance* i : world.all(engine::kind_id<wave_watched>())) world.destroy(*i);
  }
  bool run_until(const std::function<bool()>& done, int limit = 5000) {
    for (int i = 0; i < limit; ++i) {
      if (done()) return true;
      steps();
    }
    return done();
  }
};

}  // namespace castle_test

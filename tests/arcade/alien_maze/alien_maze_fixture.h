#pragma once
// The alien maze chase run headless in the real game: a level or boss room as a new credit
// would find it, with short cuts to its objects and to the mazes a test lays out itself.
#include <gtest/gtest.h>

#include <functional>
#include <string_view>

#include "arcade/alien_maze/alien.h"
#include "arcade/alien_maze/alien_maze.h"
#include "arcade/alien_maze/boss.h"
#include "arcade/alien_maze/control.h"
#include "arcade/alien_maze/field.h"
#include "arcade/alien_maze/guards.h"
#include "arcade/alien_maze/layouts.h"
#include "arcade/alien_maze/orbs.h"
#include "arcade/alien_maze/scenes.h"
#include "core/game_state.h"
#include "engine/numbers.h"
#include "support/game_fixture.h"

namespace alien_test {

using namespace coinville;
using alien_maze::cell_x;
using alien_maze::cell_y;
using engine::Key;

class Maze : public game_test::GameFixture {
 protected:
  vgaliencontrol_object* state() { return first<vgaliencontrol_object>(); }
  vgalien_object* alien() { return first<vgalien_object>(); }
  vgroboguard_object* boss() { return first<vgroboguard_object>(); }
  vgbosslevelcontrol_object* marker() { return first<vgbosslevelcontrol_object>(); }

  // The room once "GET  READY" is over: the alien and his hunters are in play.
  void play(std::string_view room) {
    start_in(room);
    steps(150);
  }
  // The same with the hunters taken away, so that only what a test makes walks the maze.
  void quiet(std::string_view room) {
    play(room);
    remove<maze_guard>();
    remove<vgroboguard_object>();
  }
  // An open field: the border alone, and what the test puts in it.
  void open_field(std::string_view room = "vgalienlevel11") {
    quiet(room);
    remove<vgblock_object>();
    remove<vgorb_object>();
  }
  template <class T>
  void remove() {
    world.destroy_all(engine::kind_id<T>());
  }
  // A block in the cell of column c, row r.
  void block(int c, int r) { world.create<vgblock_object>(cell_x(c) - 20, cell_y(r) - 20); }
  vgorb_object* orb(int c, int r) { return world.create<vgorb_object>(cell_x(c) - 20, cell_y(r) - 20); }
  void put_alien(int c, int r) {
    alien()->x = cell_x(c);
    alien()->y = cell_y(r);
  }
  bool run_until(const std::function<bool()>& done, int limit = 5000) {
    for (int i = 0; i < limit; ++i) {
      if (done()) return true;
      steps();
    }
    return done();
  }
  // Gives the alien the look of a push, so that a beam piece made by the test runs that way.
  void aim(const char* push_look) { alien()->set_sprite(push_look); }
};

}  // namespace alien_test

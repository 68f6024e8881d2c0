#pragma once
// The real game, headless: a world over coinville::game(), driven step by step with keys and
// touches, and asked what it drew and played.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/world.h"

namespace game_test {

class GameFixture : public ::testing::Test {
 protected:
  GameFixture();

  engine::World world;

  void start();                       // a new game at the first room, before its first step
  void start_in(std::string_view room);  // a new game as it would stand in that room
  void steps(int n = 1);
  void down(engine::Key k) { world.input().key_down(k); }
  void up(engine::Key k) { world.input().key_up(k); }
  void press(engine::Key k);          // down, one step, up
  void touch(double x, double y) { world.input().touch_down(0, x, y); }
  void untouch() { world.input().touch_up(0); }

  std::string room() const { return world.room().name; }
  template <class T>
  T* first() const {
    return static_cast<T*>(world.first(engine::kind_id<T>()));
  }
  template <class T>
  int count() const {
    return world.count(engine::kind_id<T>());
  }
  // The first text drawn in the last step that reads exactly `text`, or null.
  const engine::DrawRecord* drawn(std::string_view text);
  // How often a sound was played since the game started.
  int times_played(std::string_view sound);
};

}  // namespace game_test

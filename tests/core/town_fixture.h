#pragma once
// A headless town for tests: the real game, with stand-in pictures for the hero and the
// coins where the game has none yet, started in any room as a new game would be there.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "game/game.h"
#include "core/game_state.h"
#include "core/hero.h"
#include "engine/world.h"

namespace town_test {

// Pictures the tests need to walk and touch, defined only where the game lacks them.
inline void add_missing_pictures(engine::GameDef& def) {
  auto picture = [&](const char* name, int frames, int w, int h) {
    if (def.sprites.known(name)) return;
    def.sprites.define(name, [=] {
      engine::SpriteFrames f;
      for (int i = 0; i < frames; ++i) f.frames.emplace_back(w, h, engine::white);
      f.origin_x = w / 2;
      f.origin_y = h / 2;
      return f;
    });
  };
  for (const char* walk : {"herowalkright_sprite", "herowalkleft_sprite"}) picture(walk, 6, 28, 80);
  for (const char* stand : {"herostandright_sprite", "herostandleft_sprite"})
    picture(stand, 1, 28, 80);
  picture("coin_sprite", 4, 16, 16);
  for (const char* pad : {"L", "L1", "R", "R1", "SU", "SU1", "GIU", "GIU1", "ent", "fire1"})
    picture(pad, 1, 70, 70);
}

inline engine::GameDef& test_game() {
  static engine::GameDef def = [] {
    engine::GameDef d;
    coinville::define_game(d);
    add_missing_pictures(d);
    return d;
  }();
  return def;
}

class Town : public ::testing::Test {
 protected:
  explicit Town(engine::GameDef& def = test_game()) : world(def, 7) {}

  engine::World world;

  // A new game in the room, before its first step.
  void open(std::string_view room) {
    world.start_in(room);
    world.canvas().set_rasterize(false);
  }
  // A new game in the room after its first step, which makes the room's shared actors.
  void start(std::string_view room) {
    open(room);
    steps();
  }
  void steps(int n = 1) {
    for (int i = 0; i < n; ++i) world.step();
  }
  void down(engine::Key k) { world.input().key_down(k); }
  void up(engine::Key k) { world.input().key_up(k); }
  void press(engine::Key k) {
    down(k);
    steps();
    up(k);
  }

  coinville::hero_object* hero() { return first<coinville::hero_object>(); }
  coinville::control_object& state() { return *first<coinville::control_object>(); }
  std::string room() const { return world.room().name; }

  template <class T>
  T* first() {
    return static_cast<T*>(world.first(engine::kind_id<T>()));
  }
  template <class T>
  int count() {
    return world.count(engine::kind_id<T>());
  }
  engine::Instance* create(std::string_view kind, double x, double y) {
    return world.create(world.def().kinds.find(kind), x, y);
  }

  // The texts drawn in the last step.
  bool drew(std::string_view text) {
    const auto& r = world.canvas().records();
    return std::any_of(r.begin(), r.end(), [&](auto& d) {
      return d.type == engine::DrawRecord::Type::text && d.text == text;
    });
  }
  const engine::DrawRecord* drawn(std::string_view text) {
    for (const auto& d : world.canvas().records())
      if (d.type == engine::DrawRecord::Type::text && d.text == text) return &d;
    return nullptr;
  }
  int times_played(std::string_view sound) {
    const engine::SoundId id = world.def().sounds.find(sound);
    const auto& p = world.mixer().played();
    return int(std::count(p.begin(), p.end(), id));
  }
};

}  // namespace town_test

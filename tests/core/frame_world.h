#pragma once
// A headless run of the game in a bare room, for the tests of the talk and challenge frames:
// the game's kinds plus the test's own, a game state, key presses per step, and what the
// last steps drew and played.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/game.h"
#include "core/game_state.h"
#include "core/hero.h"
#include "engine/world.h"

namespace frame_test {

class FrameWorld {
 public:
  // `extra` adds the test's own kinds. The world starts in room "frame_room" (then comes
  // "frame_next" in the room order), with a game state and no hero.
  explicit FrameWorld(const std::function<void(engine::GameDef&)>& extra = {}) {
    coinville::define_game(def);
    if (extra) extra(def);
    def.rooms.add({.name = "frame_room", .kept = true});
    def.rooms.add({.name = "frame_next"});
    world = std::make_unique<engine::World>(def, 7);
    world->canvas().set_rasterize(false);
    world->start_in("frame_room");
    if (!world->first(engine::kind_id<coinville::control_object>()))
      world->create<coinville::control_object>(0, 0);
  }

  engine::World& w() { return *world; }
  coinville::control_object& state() {
    return *static_cast<coinville::control_object*>(world->first(engine::kind_id<coinville::control_object>()));
  }

  template <class T>
  T* make(double x, double y) { return world->create<T>(x, y); }
  template <class T>
  T* one() { return static_cast<T*>(world->first(engine::kind_id<T>())); }
  template <class T>
  int count() { return world->count(engine::kind_id<T>()); }

  // Runs n steps; the sound record then holds what they played.
  void step(int n = 1) {
    world->mixer().clear_played();
    for (int i = 0; i < n; ++i) world->step();
  }
  // The key goes down for one step and up again after it.
  void press(engine::Key k) {
    world->input().key_down(k);
    step();
    world->input().key_up(k);
  }

  // The text drawn in the last step, or null.
  const engine::DrawRecord* text(std::string_view s) const {
    for (const engine::DrawRecord& r : world->canvas().records())
      if (r.type == engine::DrawRecord::Type::text && r.text == s) return &r;
    return nullptr;
  }
  std::vector<std::string> texts() const {
    std::vector<std::string> out;
    for (const engine::DrawRecord& r : world->canvas().records())
      if (r.type == engine::DrawRecord::Type::text) out.push_back(r.text);
    return out;
  }
  int played(std::string_view sound) const {
    const engine::SoundId id = def.sounds.find(sound);
    int n = 0;
    for (engine::SoundId p : world->mixer().played()) n += p == id;
    return n;
  }

  engine::GameDef def;
  std::unique_ptr<engine::World> world;
};

}  // namespace frame_test

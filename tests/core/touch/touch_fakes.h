#pragma once
// Test doubles of the platform's advertising service and store opener, and the game with
// the rooms and sounds the touch layer leads to where the game lacks them.
#include <deque>
#include <string>
#include <vector>

#include "core/town_fixture.h"
#include "engine/services.h"

namespace touch_test {

class FakeAdverts : public engine::AdvertService {
 public:
  void initialise(const std::string& app, const std::string& unit) override {
    app_id = app;
    unit_id = unit;
    ++initialised;
  }
  void request() override { ++requests; }
  bool ready() const override { return is_ready; }
  void show() override {
    if (!is_ready) return;
    is_ready = false;
    ++shown;
  }
  std::optional<engine::AdvertEvent> poll() override {
    if (answers.empty()) return std::nullopt;
    engine::AdvertEvent e = answers.front();
    answers.pop_front();
    return e;
  }

  // An advert has loaded (or failed to): the service says so and, if it did, has one ready.
  void load(bool success = true) {
    is_ready = is_ready || success;
    answers.push_back({engine::AdvertEvent::Type::loaded, success});
  }
  void close() { answers.push_back({engine::AdvertEvent::Type::closed, true}); }

  std::string app_id, unit_id;
  int initialised = 0, requests = 0, shown = 0;
  bool is_ready = false;
  std::deque<engine::AdvertEvent> answers;
};

class FakeStore : public engine::StoreOpener {
 public:
  bool open(const std::string& url) override {
    opened.push_back(url);
    return true;
  }
  std::vector<std::string> opened;
};

inline engine::GameDef& touch_game() {
  static engine::GameDef def = [] {
    engine::GameDef d;
    coinville::define_game(d);
    town_test::add_missing_pictures(d);
    if (d.rooms.find("introduction") < 0) d.rooms.add({.name = "introduction"});
    if (d.sounds.find("select2_sound") == engine::no_sound)
      d.sounds.define("select2_sound", [] { return engine::SoundSpec{}; });
    return d;
  }();
  return def;
}

// The game with fake services: a touch screen, the store and the adverts.
class Touch : public town_test::Town {
 protected:
  Touch() : Town(touch_game()) {
    services.store = &store;
    services.adverts = &adverts;
    services.store_url = "https://coinville.example/store";
    services.advert_app_id = "app~1";
    services.advert_unit_id = "unit/2";
    services.touch_pad_visible = true;
    world.services = &services;
  }

  void touch(double x, double y) { world.input().touch_down(1, x, y); }
  void untouch() { world.input().touch_up(1); }

  // How often a picture was drawn in the last step.
  int drawn_times(std::string_view sprite) {
    int n = 0;
    for (const auto& d : world.canvas().records())
      n += d.type == engine::DrawRecord::Type::sprite && d.name == sprite;
    return n;
  }

  FakeAdverts adverts;
  FakeStore store;
  engine::Services services;
};

}  // namespace touch_test

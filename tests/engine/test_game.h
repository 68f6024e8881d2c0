#pragma once
// A small game for the runtime's conformance tests: probe kinds that log every handler
// they receive, tiny sprites, a group of coin kinds, a solid wall, a persistent kind, and
// kept and fresh rooms.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/world.h"

namespace engine_test {

// What the probes received, in order, as "label:event" ("a:pressed left", "b:timer 3").
std::vector<std::string>& probe_log();

// Logs every handler it receives under its label, then lets the test react to it.
class probe_object : public engine::Instance {
  COINVILLE_KIND(probe_object)
 public:
  probe_object();
  std::string label = "new";
  double tag = 0;  // a variable of the kind, for tests to keep values in
  // Runs after each logged event, with the event's name ("step", "timer 2", "touch wall_object").
  std::function<void(probe_object&, const std::string&)> react;

  void on_create() override;
  void on_step() override { note("step"); }
  void on_timer(int n) override { note("timer " + std::to_string(n)); }
  void on_draw(engine::Canvas& c) override;
  void on_draw_screen(engine::Canvas&) override { note("draw screen"); }
  void on_key_held(engine::Key k) override { note(std::string("held ") + engine::key_name(k)); }
  void on_key_pressed(engine::Key k) override { note(std::string("pressed ") + engine::key_name(k)); }
  void on_key_released(engine::Key k) override { note(std::string("released ") + engine::key_name(k)); }
  void on_no_key() override { note("no key"); }
  void on_touch(engine::Instance& other) override { note("touch " + other.kind_name()); }
  void on_animation_end() override { note("animation end"); }
  void on_screen_pressed() override { note("screen pressed"); }
  void on_screen_released() override { note("screen released"); }
  void bind(engine::VarVisitor& v) override { v("tag", tag); }

 protected:
  void note(const std::string& event);
};

// A probe that travels from room to room.
class keeper_object : public probe_object {
  COINVILLE_KIND(keeper_object)
 public:
  keeper_object();
};

// The kind a probe is changed into: its own depth and persistence.
class changed_object : public probe_object {
  COINVILLE_KIND(changed_object)
 public:
  changed_object();
};

// Placed in a room: counts the keepers present when it is made.
class greeter_object : public probe_object {
  COINVILLE_KIND(greeter_object)
 public:
  greeter_object();
  double keepers_seen = -1;
  void on_create() override;
};

// Touches gold coins only (not the kinds derived from them, nor other coins).
class gold_seeker_object : public probe_object {
  COINVILLE_KIND(gold_seeker_object)
};

// Reads the game controller as an input of its own.
class pad_reader_object : public probe_object {
  COINVILLE_KIND(pad_reader_object)
 public:
  bool reads_controller() const override { return true; }
  void on_controller(engine::Pad p) override { note(std::string("controller ") + engine::pad_name(p)); }
};

// The coin kinds, treated alike through their abstract base.
class coin_base : public engine::Instance {
  COINVILLE_KIND(coin_base)
 public:
  double worth = 0;
  virtual double face_value() const = 0;
  void on_create() override;
};

class gold_coin_object : public coin_base {
  COINVILLE_KIND(gold_coin_object)
 public:
  double face_value() const override { return 1; }
};

class big_gold_coin_object : public gold_coin_object {
  COINVILLE_KIND(big_gold_coin_object)
 public:
  double face_value() const override { return 5; }
};

class silver_coin_object : public coin_base {
  COINVILLE_KIND(silver_coin_object)
 public:
  double face_value() const override { return 0.5; }
};

class wall_object : public engine::Instance {
  COINVILLE_KIND(wall_object)
 public:
  wall_object() { solid = true; }
  void on_create() override { set_sprite("box16"); }
};

// Sprites: "box16" (16 by 16, origin top left), "centred16" (origin in the middle),
// "anim10" (10 frames of 4 by 4), "dot2" (2 by 2), "ring16" (precise: a 2-pixel border
// around a hole), "corners16" and "precise_corners16" (frame 0 a 2 by 2 block at the top
// left, frame 1 at the bottom right). Sound "beep". Rooms in order: first_room (a probe
// "first" with timer 0 at 1), empty_room, kept_room (kept; probe "kept"), fresh_room
// (probe "fresh" with timer 0 at 1), arrival_room (a greeter, then probe "placed").
void define_test_game(engine::GameDef& def);

// A world of the test game, started in a room, drawing only the record.
class TestGame {
 public:
  explicit TestGame(std::string_view room = "empty_room");

  engine::GameDef def;
  engine::World world;

  void run(int steps = 1);
  probe_object* probe(const std::string& label, double x = 0, double y = 0);
  // The log entries of the probes with this label ("a"), or all when empty.
  std::vector<std::string> events(const std::string& label = "") const;
  // The steps (1-based, counted from this call) among the next `steps` in which
  // `entry` was logged.
  std::vector<int> steps_logging(const std::string& entry, int steps);
  std::string room_name() const { return world.room().name; }
};

}  // namespace engine_test

#pragma once
#include <array>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

// The keys the game reads, in the order in which key events are delivered within a step:
// Left, Up, Right, Down, fire (Ctrl), then the others.
enum class Key : int { left, up, right, down, fire, space, enter, alt, z, x, e, c, r, escape, f11, count };
inline constexpr int key_count = int(Key::count);

const char* key_name(Key k);
std::optional<Key> key_from_name(std::string_view name);  // "ctrl" and "fire" are one key

// The game controller: its stick pushed left or right and its first button. Every instance
// sees them as Left, Right and fire, except one that reads the controller as an input of
// its own (`Instance::reads_controller`).
enum class Pad : int { left, right, button, count };
inline constexpr int pad_count = int(Pad::count);

const char* pad_name(Pad p);  // "pad_left", "pad_right", "pad_button"
std::optional<Pad> pad_from_name(std::string_view name);

// What one step sees of the keys, per key.
struct KeyStates {
  std::array<bool, key_count> held{}, pressed{}, released{};
  bool any_held() const;
};

struct TouchPoint {
  double x = 0, y = 0;  // screen position (800 by 400 layer)
};

// Keyboard, controller, touch keys and touches, turned into held / pressed / released per step.
// The platform (or a test) reports events between steps; `latch` at the start of a step
// makes them what that step sees, each press once.
class Input {
 public:
  // --- events from the player (platform or test), between steps
  void key_down(Key k);
  void key_up(Key k);
  void pad_down(Pad p);
  void pad_up(Pad p);
  // Whatever went down since the last step counts from the next step on as held, but not
  // as pressed: the key or button that closed a card covering the game was the card's, and
  // held on it acts again at once.
  void take_presses_as_held();
  void touch_down(int finger, double x, double y);
  void touch_move(int finger, double x, double y);
  void touch_up(int finger);

  // --- game code
  // Makes key `from` act as key `to` for every press, hold and release.
  void map(Key from, Key to);
  void clear_maps();
  // A press or release made by the game; seen in the next step like a real one. A fed
  // release does not release a key that the player still holds.
  void feed_press(Key k);
  void feed_release(Key k);
  // A screen rectangle that counts as key `k` held while a touch lies inside it.
  void add_touch_key(Key k, double x, double y, double w, double h);
  bool has_touch_keys() const { return !touch_keys_.empty(); }

  // --- the world, at the start of each step
  void latch();
  // Forgets every key and touch state (a restart: nothing carried into the new game).
  void reset_state();

  // --- what the current step sees, the controller counted as Left, Right and fire
  bool held(Key k) const { return keys_.held[size_t(k)]; }
  bool pressed(Key k) const { return keys_.pressed[size_t(k)]; }
  bool released(Key k) const { return keys_.released[size_t(k)]; }
  bool any_held() const { return keys_.any_held(); }
  const KeyStates& keys() const { return keys_; }
  // The keys without the controller, and the controller on its own.
  const KeyStates& keys_without_pad() const { return keys_without_pad_; }
  bool pad_held(Pad p) const { return pad_held_[size_t(p)]; }
  bool touching() const { return !touches_.empty(); }  // any touch or mouse button down
  const std::vector<TouchPoint>& touch_presses() const { return step_presses_; }
  const std::vector<TouchPoint>& touch_releases() const { return step_releases_; }
  std::vector<TouchPoint> touches() const;  // every touch down now

 private:
  // The keyboard's keys and then the controller's inputs, each a source of a game key.
  static constexpr int source_count = key_count + pad_count;
  Key route(int source) const;
  bool touch_key_held(Key k) const;
  void source_down(int source);
  void source_up(int source);
  void latch_keys(KeyStates& states, bool with_pad) const;

  struct TouchKey {
    Key key;
    double x, y, w, h;
  };
  std::array<bool, source_count> physical_{};  // sources the player holds
  std::array<bool, source_count> went_down_{};  // went down since the last latch
  std::array<bool, source_count> tapped_{};     // went down and up again before the latch
  std::array<bool, source_count> quiet_{};      // went down, but is held without a press
  std::array<bool, key_count> fed_{};           // keys the game holds by a fed press
  std::array<bool, key_count> fed_pressed_{};   // fed presses waiting for the latch
  KeyStates keys_, keys_without_pad_;
  std::array<bool, pad_count> pad_held_{};
  std::array<std::optional<Key>, key_count> maps_{};
  std::vector<TouchKey> touch_keys_;
  std::map<int, TouchPoint> touches_;
  std::vector<TouchPoint> pending_presses_, pending_releases_, step_presses_, step_releases_;
};

}  // namespace engine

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

struct TouchPoint {
  double x = 0, y = 0;  // screen position (800 by 400 layer)
};

// Keyboard, touch keys and touches, turned into held / pressed / released per step.
// The platform (or a test) reports events between steps; `latch` at the start of a step
// makes them what that step sees, each press once.
class Input {
 public:
  // --- events from the player (platform or test), between steps
  void key_down(Key k);
  void key_up(Key k);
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

  // --- what the current step sees
  bool held(Key k) const { return held_[size_t(k)]; }
  bool pressed(Key k) const { return pressed_[size_t(k)]; }
  bool released(Key k) const { return released_[size_t(k)]; }
  bool any_held() const;
  bool touching() const { return !touches_.empty(); }  // any touch or mouse button down
  const std::vector<TouchPoint>& touch_presses() const { return step_presses_; }
  const std::vector<TouchPoint>& touch_releases() const { return step_releases_; }
  std::vector<TouchPoint> touches() const;  // every touch down now

 private:
  Key route(Key k) const;
  bool touch_key_held(Key k) const;

  struct TouchKey {
    Key key;
    double x, y, w, h;
  };
  std::array<bool, key_count> physical_{};    // keys the player holds
  std::array<bool, key_count> fed_{};         // keys the game holds by a fed press
  std::array<bool, key_count> went_down_{};   // went down since the last latch
  std::array<bool, key_count> tapped_{};      // went down and up again before the latch
  std::array<bool, key_count> fed_pressed_{}; // fed presses waiting for the latch
  std::array<bool, key_count> held_{}, pressed_{}, released_{};
  std::array<std::optional<Key>, key_count> maps_{};
  std::vector<TouchKey> touch_keys_;
  std::map<int, TouchPoint> touches_;
  std::vector<TouchPoint> pending_presses_, pending_releases_, step_presses_, step_releases_;
};

}  // namespace engine

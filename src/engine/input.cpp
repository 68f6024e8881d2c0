#include "engine/input.h"

#include <algorithm>

namespace engine {

namespace {
constexpr const char* names[key_count] = {"left", "up", "right", "down", "fire",
                                          "space", "enter", "alt", "z", "x",
                                          "e", "c", "r", "escape", "f11"};
}

const char* key_name(Key k) { return names[size_t(k)]; }

std::optional<Key> key_from_name(std::string_view name) {
  if (name == "ctrl") return Key::fire;
  for (int i = 0; i < key_count; ++i)
    if (name == names[i]) return Key(i);
  return std::nullopt;
}

void Input::key_down(Key k) {
  if (!physical_[size_t(k)]) went_down_[size_t(k)] = true;
  physical_[size_t(k)] = true;
}

void Input::key_up(Key k) {
  // Only a key that went down since the last latch is a tap; one held at the latch is
  // simply released.
  if (physical_[size_t(k)] && went_down_[size_t(k)]) tapped_[size_t(k)] = true;
  physical_[size_t(k)] = false;
}

void Input::touch_down(int finger, double x, double y) {
  touches_[finger] = {x, y};
  pending_presses_.push_back({x, y});
}

void Input::touch_move(int finger, double x, double y) {
  auto it = touches_.find(finger);
  if (it != touches_.end()) it->second = {x, y};
}

void Input::touch_up(int finger) {
  auto it = touches_.find(finger);
  if (it == touches_.end()) return;
  pending_releases_.push_back(it->second);
  touches_.erase(it);
}

void Input::map(Key from, Key to) { maps_[size_t(from)] = to; }
void Input::clear_maps() { maps_.fill(std::nullopt); }

void Input::feed_press(Key k) {
  fed_[size_t(k)] = true;
  fed_pressed_[size_t(k)] = true;
}

void Input::feed_release(Key k) { fed_[size_t(k)] = false; }

void Input::add_touch_key(Key k, double x, double y, double w, double h) {
  touch_keys_.push_back({k, x, y, w, h});
}

Key Input::route(Key k) const { return maps_[size_t(k)].value_or(k); }

bool Input::touch_key_held(Key k) const {
  for (const TouchKey& t : touch_keys_) {
    if (t.key != k) continue;
    for (auto& [finger, p] : touches_)
      if (p.x >= t.x && p.x < t.x + t.w && p.y >= t.y && p.y < t.y + t.h) return true;
  }
  return false;
}

void Input::latch() {
  std::array<bool, key_count> now{}, tap{}, fresh{};
  for (int i = 0; i < key_count; ++i) {
    const size_t target = size_t(route(Key(i)));
    if (physical_[size_t(i)]) now[target] = true;
    if (tapped_[size_t(i)]) tap[target] = true;
    if (went_down_[size_t(i)]) fresh[target] = true;
  }
  for (int i = 0; i < key_count; ++i) {
    const size_t k = size_t(i);
    if (fed_[k] || touch_key_held(Key(i))) now[k] = true;
    // A fed press is always seen; a fed press released again before the latch is a tap.
    if (fed_pressed_[k] && !fed_[k]) tap[k] = true;
    // A key let go and pressed again between two latches is pressed anew.
    pressed_[k] = (now[k] && !held_[k]) || fresh[k] || fed_pressed_[k];
    released_[k] = (!now[k] && held_[k]) || (tap[k] && !now[k]);
    held_[k] = now[k];
  }
  tapped_.fill(false);
  went_down_.fill(false);
  fed_pressed_.fill(false);
  step_presses_ = std::move(pending_presses_);
  step_releases_ = std::move(pending_releases_);
  pending_presses_.clear();
  pending_releases_.clear();
}

void Input::reset_state() {
  fed_.fill(false);
  tapped_.fill(false);
  went_down_.fill(false);
  fed_pressed_.fill(false);
  pending_presses_.clear();
  pending_releases_.clear();
}

bool Input::any_held() const {
  return std::any_of(held_.begin(), held_.end(), [](bool h) { return h; });
}

std::vector<TouchPoint> Input::touches() const {
  std::vector<TouchPoint> out;
  for (auto& [finger, p] : touches_) out.push_back(p);
  return out;
}

}  // namespace engine

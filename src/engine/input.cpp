/*
 * Gathers key, pad, touch and fed events as they arrive and turns them into one steady state per
 * step. Events only mark what happened; latch() folds the marks into held, pressed and released
 * flags, then clears them, so each press counts for one step. Keys and pad buttons share one
 * numbering of sources, pads after keys, and are routed to target keys only at the latch.
 */
#include "engine/input.h"

#include <algorithm>

namespace engine {

namespace {
// Indexed by Key value, so the order must match the enum.
constexpr const char* names[key_count] = {"left", "up", "right", "down", "fire",
                                          "space", "enter", "alt", "z", "x",
                                          "e", "c", "r", "escape", "f11"};

constexpr const char* pad_names[pad_count] = {"pad_left", "pad_right", "pad_button"};
constexpr Key pad_keys[pad_count] = {Key::left, Key::right, Key::fire};
}  // namespace

const char* key_name(Key k) { return names[size_t(k)]; }

std::optional<Key> key_from_name(std::string_view name) {
  // An extra name for fire, accepted here but never returned by key_name.
  if (name == "ctrl") return Key::fire;
  for (int i = 0; i < key_count; ++i)
    if (name == names[i]) return Key(i);
  return std::nullopt;
}

const char* pad_name(Pad p) { return pad_names[size_t(p)]; }

std::optional<Pad> pad_from_name(std::string_view name) {
  for (int i = 0; i < pad_count; ++i)
    if (name == pad_names[i]) return Pad(i);
  return std::nullopt;
}

bool KeyStates::any_held() const {
  return std::any_of(held.begin(), held.end(), [](bool h) { return h; });
}

// A repeated down event while the source is already held is not a new press.
void Input::source_down(int source) {
  if (!physical_[size_t(source)]) went_down_[size_t(source)] = true;
  physical_[size_t(source)] = true;
}

void Input::source_up(int source) {
  // Only a source that went down since the last latch is a tap; one held at the latch is
  // simply released.
  if (physical_[size_t(source)] && went_down_[size_t(source)]) tapped_[size_t(source)] = true;
  physical_[size_t(source)] = false;
}

void Input::key_down(Key k) { source_down(int(k)); }
void Input::key_up(Key k) { source_up(int(k)); }
void Input::pad_down(Pad p) { source_down(key_count + int(p)); }
void Input::pad_up(Pad p) { source_up(key_count + int(p)); }

// Presses since the last latch will show as held but not as pressed. A source still down is marked
// quiet for the next latch; one already let go leaves no tap.
void Input::take_presses_as_held() {
  for (size_t i = 0; i < size_t(source_count); ++i) {
    if (went_down_[i]) quiet_[i] = physical_[i];
    went_down_[i] = false;
    tapped_[i] = false;
  }
}

void Input::touch_down(int finger, double x, double y) {
  touches_[finger] = {x, y};
  pending_presses_.push_back({x, y});
}

void Input::touch_move(int finger, double x, double y) {
  auto it = touches_.find(finger);
  if (it != touches_.end()) it->second = {x, y};
}

// The release is placed at the finger's last known position. An unknown finger is ignored.
void Input::touch_up(int finger) {
  auto it = touches_.find(finger);
  if (it == touches_.end()) return;
  pending_releases_.push_back(it->second);
  touches_.erase(it);
}

void Input::map(Key from, Key to) { maps_[size_t(from)] = to; }
void Input::clear_maps() { maps_.fill(std::nullopt); }

// Fed keys are target keys already, so maps don't apply to them. The key stays held until
// feed_release.
void Input::feed_press(Key k) {
  fed_[size_t(k)] = true;
  fed_pressed_[size_t(k)] = true;
}

void Input::feed_release(Key k) { fed_[size_t(k)] = false; }

void Input::add_touch_key(Key k, double x, double y, double w, double h) {
  touch_keys_.push_back({k, x, y, w, h});
}

// Pad buttons bypass the maps. A map is followed once, not chained, so left to up together with up
// to left swaps the two keys.
Key Input::route(int source) const {
  if (source >= key_count) return pad_keys[source - key_count];
  return maps_[size_t(source)].value_or(Key(source));
}

bool Input::touch_key_held(Key k) const {
  for (const TouchKey& t : touch_keys_) {
    if (t.key != k) continue;
    for (auto& [finger, p] : touches_)
      if (p.x >= t.x && p.x < t.x + t.w && p.y >= t.y && p.y < t.y + t.h) return true;
  }
  return false;
}

// Several sources may share a target, so their marks are merged before any edge is worked out.
// `states` must still hold the previous latch's held flags, which the loop compares with and then
// overwrites.
void Input::latch_keys(KeyStates& states, bool with_pad) const {
  std::array<bool, key_count> now{}, tap{}, fresh{}, quiet{};
  for (int i = 0; i < (with_pad ? source_count : key_count); ++i) {
    const size_t target = size_t(route(i));
    if (physical_[size_t(i)]) now[target] = true;
    if (tapped_[size_t(i)]) tap[target] = true;
    if (went_down_[size_t(i)]) fresh[target] = true;
    if (quiet_[size_t(i)]) quiet[target] = true;
  }
  for (int i = 0; i < key_count; ++i) {
    const size_t k = size_t(i);
    if (fed_[k] || touch_key_held(Key(i))) now[k] = true;
    // A fed press is always seen; a fed press released again before the latch is a tap.
    if (fed_pressed_[k] && !fed_[k]) tap[k] = true;
    // A key let go and pressed again between two latches is pressed anew.
    states.pressed[k] = (now[k] && !states.held[k] && !quiet[k]) || fresh[k] || fed_pressed_[k];
    // A tap between two latches gives pressed and released in the same step, with held false. If
    // another source still holds the key, no release is reported.
    states.released[k] = (!now[k] && states.held[k]) || (tap[k] && !now[k]);
    states.held[k] = now[k];
  }
}

// Both key sets must be latched before the marks are cleared, as they read the same ones. Each
// keeps its own held flags, so its edges stay right with or without the pad.
void Input::latch() {
  latch_keys(keys_, true);
  latch_keys(keys_without_pad_, false);
  for (int p = 0; p < pad_count; ++p) pad_held_[size_t(p)] = physical_[size_t(key_count + p)];
  tapped_.fill(false);
  went_down_.fill(false);
  quiet_.fill(false);
  fed_pressed_.fill(false);
  // Touches queued since the last latch become this step's and replace the previous step's.
  step_presses_ = std::move(pending_presses_);
  step_releases_ = std::move(pending_releases_);
  pending_presses_.clear();
  pending_releases_.clear();
}

// Drops fed keys and everything waiting for the next latch. Sources physically down, fingers on
// the screen, maps and the last latched states stay, so a key held throughout isn't pressed anew.
void Input::reset_state() {
  fed_.fill(false);
  tapped_.fill(false);
  went_down_.fill(false);
  quiet_.fill(false);
  fed_pressed_.fill(false);
  pending_presses_.clear();
  pending_releases_.clear();
}

std::vector<TouchPoint> Input::touches() const {
  std::vector<TouchPoint> out;
  for (auto& [finger, p] : touches_) out.push_back(p);
  return out;
}

}  // namespace engine

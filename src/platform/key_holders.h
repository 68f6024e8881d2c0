#pragma once
#include <array>
#include <set>

#include "engine/input.h"

namespace platform {

// Several physical sources can hold one game key at once (both Ctrl keys, Return and the
// keypad's Enter, the keyboard and a game controller). The game sees the key go down with
// the first holder and up with the last, so letting go of one source never releases a key
// another still holds.
class KeyHolders {
 public:
  explicit KeyHolders(engine::Input& input) : input_(input) {}

  void set(engine::Key key, int source, bool held);
  bool held(engine::Key key) const { return !holders_[size_t(key)].empty(); }

 private:
  engine::Input& input_;
  std::array<std::set<int>, engine::key_count> holders_;
};

}  // namespace platform

#pragma once
// A small fixed sequence for the backgrounds, so that every room is painted the same on
// every run.
#include <cstdint>

namespace coinville::art {

class Dice {
 public:
  explicit Dice(uint32_t seed) : state_(seed * 2654435761u + 12345u) {}
  // The next number in [0, n).
  int below(int n) {
    state_ = state_ * 1664525u + 1013904223u;
    return int((state_ >> 8) % uint32_t(n));
  }

 private:
  uint32_t state_;
};

}  // namespace coinville::art

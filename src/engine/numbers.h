#pragma once
// Shared rules for comparing the game's real-valued counters, frames and alphas, so that
// step counts come out exactly despite rounding (6000 lowered by 0.8 per step is 0 after
// exactly 7500 steps).
#include <climits>
#include <cmath>

namespace engine {

inline constexpr double tolerance = 1e-6;

inline bool near(double a, double b) { return std::fabs(a - b) <= tolerance; }
inline bool at_least(double a, double b) { return a >= b - tolerance; }  // a >= b
inline bool at_most(double a, double b) { return a <= b + tolerance; }   // a <= b
inline bool below(double a, double b) { return a < b - tolerance; }      // a < b
inline bool above(double a, double b) { return a > b + tolerance; }      // a > b

// The whole frame index shown for a real frame value (NaN gives 0, the int range is kept).
inline int whole(double v) {
  double w = std::floor(v + tolerance);
  if (!(w > double(INT_MIN))) return std::isnan(w) ? 0 : INT_MIN;
  return w < double(INT_MAX) ? static_cast<int>(w) : INT_MAX;
}

// An index wrapped into 0..count-1, negative ones too (frame -1 is the last frame).
inline int wrapped(int index, int count) {
  if (count <= 0) return 0;
  int r = index % count;
  return r < 0 ? r + count : r;
}

}  // namespace engine

#pragma once
// Shared rules for comparing the game's real-valued counters, frames and alphas, so that
// step counts come out exactly despite rounding (6000 lowered by 0.8 per step is 0 after
// exactly 7500 steps).
#include <cmath>

namespace engine {

inline constexpr double tolerance = 1e-6;

inline bool near(double a, double b) { return std::fabs(a - b) <= tolerance; }
inline bool at_least(double a, double b) { return a >= b - tolerance; }  // a >= b
inline bool at_most(double a, double b) { return a <= b + tolerance; }   // a <= b
inline bool below(double a, double b) { return a < b - tolerance; }      // a < b
inline bool above(double a, double b) { return a > b + tolerance; }      // a > b

// The whole frame index shown for a real frame value.
inline int whole(double v) { return static_cast<int>(std::floor(v + tolerance)); }

}  // namespace engine

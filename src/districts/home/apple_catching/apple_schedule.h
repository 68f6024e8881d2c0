#pragma once
// When the tree's apples drop, as data: fifteen slots, each waiting a multiple of one
// interval from the moment an apple takes it, then one apple at a time through its turn.
#include <array>

namespace coinville::apple_schedule {

struct Point {
  double x, y;
};

// The tree's apples, in the order a refill hangs them.
inline constexpr std::array<Point, 15> tree_points = {{
    {208, 92}, {280, 108}, {336, 116}, {400, 128}, {456, 112}, {520, 108}, {588, 92}, {632, 64},
    {552, 60}, {488, 72}, {428, 60}, {376, 76}, {316, 60}, {252, 68}, {172, 60},
}};

inline constexpr int slots = 15;
inline constexpr double slot_interval = 70;  // slot k waits k times this many steps

// An apple's turn, in steps: blinking, then hanging still, then falling from rest.
inline constexpr double blink_steps = 10;
inline constexpr double blink_animation = 0.5;  // frames per step
inline constexpr double still_steps = 10;
inline constexpr double fall_gravity = 0.25;    // px per step, every step
inline constexpr double lost_below_y = 500;     // 100 px under the room's bottom edge
inline constexpr double turn_gap = 20;          // after an apple ends, before the next blinks

inline constexpr double apples_to_win = 10;

// The wait of slot k (1..slots).
constexpr double slot_wait(int k) { return slot_interval * k; }

}  // namespace coinville::apple_schedule

#pragma once
// The robot flight's course as a timetable keyed by the step counter `robottime`: each
// entry runs once, its spawns in the order listed.
#include <span>
#include <vector>

namespace coinville::course_schedule {

enum class spawn {
  floor,           // a spike floor piece at (x, y)
  ceiling,         // a spike ceiling piece at (x, y)
  spider,          // a spider at (x, -182)
  bat,             // a bat at x 900, y 120 up to under 281
  heart,           // a heart at (x, y)
  mosquito,        // a mosquito at x -50, the robot's height
  speed_up,        // the level set to x, then "SPEED  UP"
  dragon_warning,  // "DRAGON  APPROACHING", then the crystal display at (400,20)
  first_dragon,    // the first dragon pass, its pattern drawn at random
};

struct spawn_at {
  spawn what;
  double x = 0, y = 0;
};

struct entry {
  double time;
  std::vector<spawn_at> spawns;
};

inline constexpr double spider_y = -182;
inline constexpr double bat_x = 900, bat_top = 120, bat_spread = 161;
inline constexpr double mosquito_x = -50;
inline constexpr double crystal_display_x = 400, crystal_display_y = 20;

// The whole course, in the order of time.
std::span<const entry> entries();
// The entry of a time, or null.
const entry* at(double robottime);

}  // namespace coinville::course_schedule

#pragma once
// Which targets the booth raises, as data: per level a list of forty steps, each one of six
// row shapes, run once from the start and then repeated from a later step for as long as
// the time lasts.
#include <array>
#include <vector>

#include "engine/random.h"

namespace coinville::target_schedule {

// P pop-up, S sliding; the number is the count of targets. Every shape raises one green.
enum class shape { P1, S1, P2, SP, S3, P3 };

inline constexpr int step_count = 40;

struct level_schedule {
  std::array<shape, step_count> steps;
  int repeat_from;   // the step that follows step 40
  double time_rate;  // how much the time falls per step
};

const level_schedule& of_level(double level);

// One target of a step, in the order it is made.
struct placed_target {
  bool green;
  double x, y;
  double targetmove;  // 1 pop-up, 2 sliding
};

struct placement {
  double pick;  // the random pick (1 to 3 for a lane, 1 or 2 for a side)
  std::vector<placed_target> targets;
};

// The targets of one shape, with its random choices drawn from `random`.
placement place(shape s, engine::Random& random);

}  // namespace coinville::target_schedule

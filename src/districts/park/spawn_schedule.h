#pragma once
// A scrolling course laid out in time, as the sprint and the balloon flight use it: the course's
// control object advances a counter, and a fixed table lists the counter values at which objects
// are created just outside the room, from where they move in by themselves. Rows are matched for
// equality, so each fires once however long the course pauses. Beside the counter a distance
// counts down, drawn with "M".
#include <vector>

#include "engine/world.h"

namespace coinville {

struct scheduled_spawn {
  engine::KindId (*kind)();
  double x, y;
};

template <class T>
constexpr scheduled_spawn spawn_of(double x, double y) {
  return {&engine::kind_id<T>, x, y};
}

struct schedule_row {
  int count;
  std::vector<scheduled_spawn> spawns;  // created in this order
};

using spawn_table = std::vector<schedule_row>;

// Creates, in their listed order, the objects of every row whose count equals `counter`.
void run_schedule(const engine::Instance& control, const spawn_table& table, double counter);

// One counted step of a distance: `count` falls by 1 and, on reaching 0, one metre passes (never
// below 0) and `count` is reloaded with `steps_per_metre`.
void count_distance(double& metres, double& count, double steps_per_metre);

// The distance as the courses show it: the metres left-aligned from (360, 362), "M" centred at
// (428, 362), in white.
void draw_distance(engine::Canvas& c, const engine::Instance& control, double metres);

}  // namespace coinville

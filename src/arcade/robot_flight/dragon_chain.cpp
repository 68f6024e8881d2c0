// A dragon segment's flight: its heading, its turns and the edge past which it goes.
#include "arcade/robot_flight/dragon_chain.h"

#include "arcade/robot_flight/depths.h"

namespace coinville {

namespace {
constexpr double left_edge = -100, right_edge = 900;
}  // namespace

void dragon_segment::on_create() {
  depth = dragon_depth;
  set_sprite(picture_);
  frame = 0;
  image_speed = animation_;
  set_motion(flight_.heading, flight_.speed);
  if (!flight_.turns) return;
  for (size_t i = 0; i < dragon_turn_steps.size(); ++i) timer[i] = dragon_turn_steps[i];
}

void dragon_segment::on_timer(int n) {
  if (flight_.turns && n >= 0 && n < int(dragon_turn_steps.size())) set_direction(turn_heading(n));
}

bool dragon_segment::past_edge() const {
  return flight_.heading == 0 ? x > right_edge : x < left_edge;
}

void dragon_segment::on_step() {
  if (flight_.removed_past_edge && past_edge()) on_past_edge();
}

}  // namespace coinville

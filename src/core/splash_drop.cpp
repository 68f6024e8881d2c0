/*
 * Turns the numbers of a throw into a drop's starting motion, then changes its picture by timer
 * and removes it at the end.
 */
#include "core/splash_drop.h"

#include "engine/numbers.h"

namespace coinville {

splash_drop::splash_drop(std::string_view picture, splash_throw motion)
    : picture_(picture), throw_(motion) {
  depth = throw_.depth;
}

void splash_drop::on_create() {
  set_sprite(picture_);
  frame = 0;
  image_speed = 0;
  hspeed = throw_.drift;
  // y grows downwards, so a positive rise becomes a negative speed.
  vspeed = -throw_.rise;
  gravity = throw_.gravity;
  timer[turn_timer] = throw_.turn_steps;
}

void splash_drop::on_timer(int n) {
  if (n == turn_timer) frame = 1;
}

void splash_drop::on_step() {
  // Height alone doesn't remove a drop: one thrown from below the line lives at least until its
  // turn timer has run.
  if (engine::above(y, throw_.gone_below) && engine::near(frame, 1)) destroy();
}

}  // namespace coinville

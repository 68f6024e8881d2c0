/*
 * Drifts a balloon one pixel right each step and one pixel up every third, until it passes x 900
 * and destroys itself.
 */
#include "core/scenery/balloon.h"

#include "core/game_state.h"
#include "core/var_names.h"

namespace coinville {

namespace {
constexpr double steps_per_rise = 3, gone_beyond_x = 900;
}  // namespace

void balloonsmall_object::on_create() {
  // Set on creation, so it does not depend on the flight being finished.
  write(&control_object::balloonappear, 1);
  balloonup = 0;
  set_sprite("balloonsmall_sprite");
  frame = 0;
  image_speed = 0;
}

void balloonsmall_object::on_step() {
  x += 1;
  balloonup += 1;
  if (balloonup >= steps_per_rise) {
    y -= 1;
    balloonup = 0;
  }
  if (x > gone_beyond_x) destroy();
}

void balloonsmall_object::bind(engine::VarVisitor& v) { v(NAMED(balloonup)); }

}  // namespace coinville

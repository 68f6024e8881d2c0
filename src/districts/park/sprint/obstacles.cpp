// What scrolls along the course: gaps, blocks, the bouncing balls, the finish line, and the
// strips of hedges and trees behind.
#include "core/splash_drops.h"
#include "core/still_picture.h"
#include "core/var_names.h"
#include "districts/park/sprint/course.h"
#include "engine/numbers.h"

namespace coinville {

namespace {
constexpr double ball_gravity = 1;
constexpr double ball_rest_steps = 5;
constexpr double ball_gone_x = -200, line_gone_x = -20;
constexpr double splash_below = 40, splash_side = 10;
constexpr double strip_successor_x = -200, strip_gone_x = -2000;
constexpr double obstacle_depth = 10, line_depth = 30;
}  // namespace

// ---------------------------------------------------------------- gaps and blocks

void course_obstacle::on_create() {
  show_still(*this, picture_);
  if (!mask_.empty()) mask = world().def().sprites.resolve(mask_);
  depth = obstacle_depth;
  hspeed = -course_speed;
}

// Once the runner has left the course they stand still until the attempt's end clears them.
void course_obstacle::on_step() {
  if (!runner_on_course(*this)) hspeed = 0;
  if (engine::below(x, gone_x_)) destroy();
}

// ---------------------------------------------------------------- balls

void sprint_ball::on_create() {
  show_still(*this, picture_);
  depth = obstacle_depth - 1;
  hspeed = -course_speed;
  take_off();
}

void sprint_ball::take_off() {
  frame = 0;
  vspeed = -bounce_.rise;
  gravity = ball_gravity;
  timer[flight_timer] = bounce_.flight_steps;
}

void sprint_ball::on_timer(int n) {
  if (n == flight_timer) {
    y = bounce_.ground_y;
    frame = 1;
    gravity = 0;
    vspeed = 0;
    hspeed = -course_speed;
    if (x > 0) play("bounce_sound");
    timer[rest_timer] = ball_rest_steps;
  }
  if (n == rest_timer) take_off();
}

// The balls roll on whether the runner runs or not.
void sprint_ball::on_step() {
  if (engine::below(x, ball_gone_x)) destroy();
}

// Only a gap that has stopped can be reached by a ball: it drops in with a splash.
void sprint_ball::on_touch(engine::Instance& /*gap*/) {
  create<dropright_object>(x + splash_side, y + splash_below);
  create<dropleft_object>(x - splash_side, y + splash_below);
  create<dropmiddle_object>(x, y + splash_below);
  if (x > 0) play("splash_sound");
  destroy();
}

// ---------------------------------------------------------------- finish line

void chaseline_object::on_create() {
  show_still(*this, "chaseline_sprite");
  depth = line_depth;
}

void chaseline_object::on_step() {
  hspeed = runner_on_course(*this) ? -course_speed : 0;
  if (engine::below(x, line_gone_x)) destroy();
}

// ---------------------------------------------------------------- scenery

void scenery_strip::on_create() {
  create = 0;
  show_still(*this, picture_);
  set_moving();
}

void scenery_strip::set_moving() { hspeed = -speed_; }

void scenery_strip::on_step() {
  if (!runner_on_course(*this)) hspeed = 0;
  if (create == 0 && engine::below(x, strip_successor_x)) {
    make_successor(x + width_);
    create = 1;
  }
  if (engine::below(x, strip_gone_x)) destroy();
}

void scenery_strip::bind(engine::VarVisitor& v) { v(NAMED(create)); }

void start_scenery(const engine::Instance& by) {
  by.each<smalltrees_object>([](smalltrees_object& s) { s.set_moving(); });
  by.each<hedge_object>([](hedge_object& s) { s.set_moving(); });
}

}  // namespace coinville

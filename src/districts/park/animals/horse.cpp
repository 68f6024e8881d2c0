// The horse of park03, pacing its paddock between x 50 and 300: it rests 200 to 600 steps
// at each end and, on half of its runs, stops once on the way for as long again.
#include "districts/park/animals/animals.h"
#include "engine/numbers.h"

namespace coinville {

namespace {

enum : int { pause_timer = 0, turn_timer = 1, set_off_timer = 2 };
constexpr double run_speed = 2, run_animation = 0.25, stand_animation = 0.01;
constexpr double paddock_left = 50, paddock_right = 300, faces_left_below = 150;
constexpr double rest_steps = 200, rest_spread = 400;
// At 2 px a step the pause comes 80 to 160 px into a run, short of the 250 px between the ends, so
// it falls before the horse arrives.
constexpr double pause_after = 40, pause_spread = 40;

}  // namespace

void horse_object::on_create() {
  // A horse placed at x 100 faces left, and as the set-off timer runs it the way it faces, it goes
  // to the left end first.
  stand(engine::below(x, faces_left_below) ? -1 : 1);
  timer[set_off_timer] = rest_steps + random().real(rest_spread);
}

void horse_object::on_step() {
  // Only a run towards that end counts: once stand() changes the picture the turn timer is not set
  // anew each step, and a horse just turned at x 300 can leave.
  const bool at_right = shows("horserunright_sprite") && engine::at_least(x, paddock_right);
  const bool at_left = shows("horserunleft_sprite") && engine::at_most(x, paddock_left);
  if (!at_right && !at_left) return;
  stand(at_right ? 1 : -1);
  timer[turn_timer] = rest_steps + random().real(rest_spread);
}

void horse_object::on_timer(int n) {
  const bool standing = shows("horsestandright_sprite") || shows("horsestandleft_sprite");
  switch (n) {
    case set_off_timer:
      if (standing) run(facing());
      return;
    case turn_timer:
      if (standing) run(-facing());
      if (random().chance(0.5)) timer[pause_timer] = pause_after + random().real(pause_spread);
      return;
    case pause_timer:
      if (!standing) stand(facing());
      // The set-off timer sends it on the same way and arms no further pause, so a run stops once
      // at most.
      timer[set_off_timer] = rest_steps + random().real(rest_spread);
      return;
  }
}

int horse_object::facing() const {
  return shows("horsestandright_sprite") || shows("horserunright_sprite") ? 1 : -1;
}

void horse_object::stand(int way) {
  set_sprite(way > 0 ? "horsestandright_sprite" : "horsestandleft_sprite");
  image_speed = stand_animation;
  hspeed = 0;
}

void horse_object::run(int way) {
  set_sprite(way > 0 ? "horserunright_sprite" : "horserunleft_sprite");
  image_speed = run_animation;
  hspeed = way * run_speed;
}

}  // namespace coinville

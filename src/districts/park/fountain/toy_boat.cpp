// The boy and his toy boat on the pond: the boat sails across and stops at the far bank,
// the boy jumps for joy as it arrives, which sends it back, and runs to the other bank.
#include "districts/park/fountain/fountain.h"
#include "engine/numbers.h"

namespace coinville {

namespace {

constexpr double sail_speed = 1, sail_animation = 0.1;
constexpr double run_speed = 4, run_animation = 0.25;
constexpr double jump_vspeed = -9, jump_gravity = 0.6, jump_steps = 29, wait_steps = 50;

}  // namespace

// ---------------------------------------------------------------- the boat

void parkboat_object::on_create() {
  mask = world().def().sprites.resolve("parkboatmask_sprite");
  sail(1);
}

void parkboat_object::sail(int way) {
  set_sprite(way > 0 ? "parkboatright_sprite" : "parkboatleft_sprite");
  image_speed = sail_animation;
  hspeed = way * sail_speed;
}

void parkboat_object::on_step() {
  const bool right = shows("parkboatright_sprite");
  if ((right && engine::at_least(x, right_stop)) || (!right && engine::at_most(x, left_stop))) hspeed = 0;
}

// Only the boy's jump reaches the hull.
void parkboat_object::on_touch(engine::Instance&) {
  const bool right = shows("parkboatright_sprite");
  if (engine::above(x, 400) && right) sail(-1);
  else if (engine::below(x, 400) && !right) sail(1);
}

// ---------------------------------------------------------------- the boy

void parkboy_object::on_create() {
  mask = world().def().sprites.resolve("parkboymask_sprite");
  stand("boyboatleft_sprite", x);
}

void parkboy_object::stand(std::string_view picture, double at_x) {
  set_sprite(picture);
  frame = 0;
  image_speed = 0;
  hspeed = vspeed = gravity = 0;
  x = at_x;
  y = bank_y;
}

bool parkboy_object::standing() const {
  return shows("boyboatleft_sprite") || shows("boyboatright_sprite");
}

// He jumps only while he stands: the boat stays at the bank until his jump has turned it, and
// a test on the boat alone would launch him again on every step until then.
void parkboy_object::on_step() {
  const bool run_left = shows("boyboatwalkleft_sprite"), run_right = shows("boyboatwalkright_sprite");
  if ((run_left || run_right) && engine::near(frame, 1)) play("footstep1_sound");
  if (run_right && engine::at_least(x, right_bank)) stand("boyboatleft_sprite", right_bank);
  if (run_left && engine::at_most(x, left_bank)) stand("boyboatright_sprite", left_bank);
  const parkboat_object* boat = first<parkboat_object>();
  if (!boat || !standing()) return;
  if (boat->shows("parkboatright_sprite") && engine::at_least(boat->x, parkboat_object::right_stop))
    jump("boyboatjumpleft_sprite");
  else if (boat->shows("parkboatleft_sprite") && engine::at_most(boat->x, parkboat_object::left_stop))
    jump("boyboatjumpright_sprite");
}

void parkboy_object::jump(std::string_view picture) {
  set_sprite(picture);
  frame = 0;
  image_speed = 0;
  play("jump_sound");
  vspeed = jump_vspeed;
  gravity = jump_gravity;
  timer[landing_timer] = jump_steps;
}

void parkboy_object::on_timer(int n) {
  if (n == landing_timer) {
    const bool on_right_bank = shows("boyboatjumpleft_sprite");
    stand(on_right_bank ? "boyboatleft_sprite" : "boyboatright_sprite", x);
    timer[run_timer] = wait_steps;
  } else if (n == run_timer) {
    const bool facing_left = shows("boyboatleft_sprite");
    set_sprite(facing_left ? "boyboatwalkleft_sprite" : "boyboatwalkright_sprite");
    frame = 0;
    image_speed = run_animation;
    hspeed = facing_left ? -run_speed : run_speed;
  }
}

}  // namespace coinville

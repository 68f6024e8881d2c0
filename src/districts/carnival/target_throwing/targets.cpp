// The booth's targets: what they share, the game's green and red targets, and the
// demonstration targets of the customers.
#include "core/game_state.h"
#include "districts/carnival/target_throwing/target_throwing.h"
#include "engine/numbers.h"

namespace coinville {

namespace {
constexpr double rise_speed = 4, slide_speed = 3, fall_speed = 4;
constexpr double hit_animation = 0.5;
constexpr double target_depth = 5;  // behind the counter, which hides the posts
constexpr double middle_x = 400;
constexpr double green_stay = 60;  // steps a pop-up green stands before it drops
constexpr double fall_out_delay = 20, slide_out_delay = 30;  // to the next schedule step
constexpr double demo_next_delay = 20;
constexpr double demo_throw_delay = 20, woman_throw_spread = 30;

template <class K>
void drop_all(const engine::Instance& by) {
  by.each<K>([](K& t) { t.drop(); });
}
}  // namespace

// ---------------------------------------------------------------- shared

void booth_target::on_create() {
  ballhit = 0;
  set_sprite(picture_);
  frame = 0;
  image_speed = 0;
  depth = target_depth;
}

void booth_target::bind(engine::VarVisitor& v) { v("ballhit", ballhit); }

void booth_target::rise() { vspeed = -rise_speed; }

void booth_target::slide() {
  if (engine::below(x, middle_x)) hspeed = slide_speed;
  if (engine::above(x, middle_x)) hspeed = -slide_speed;
}

void booth_target::drop() {
  hspeed = 0;
  vspeed = fall_speed;
}

bool booth_target::falling() const { return vspeed > 0; }

bool booth_target::hittable() const { return ballhit == 0 && engine::at_most(y, hittable_y); }

void booth_target::knock_down() {
  ballhit = 1;
  frame = 1;
  image_speed = hit_animation;
  drop();
}

booth_target::gone booth_target::move_on() {
  if (vspeed < 0 && engine::at_most(y, row_y)) {  // risen: it stands on the row
    y = row_y;
    vspeed = 0;
  }
  if (falling() && engine::above(y, counter_y)) return gone::down;
  if (hspeed > 0 && engine::above(x, slide_right_x)) return gone::side;
  if (hspeed < 0 && engine::below(x, slide_left_x)) return gone::side;
  return gone::no;
}

// ---------------------------------------------------------------- green

void throwtargetgreen_object::on_create() {
  booth_target::on_create();
  if (read(&throwcontrol_object::targetmove) == 2) return slide();
  rise();
  timer[stay_timer] = green_stay;
}

void throwtargetgreen_object::on_timer(int n) {
  if (n != stay_timer || !hittable()) return;
  drop();
  drop_all<throwtargetred_object>(*this);
}

void throwtargetgreen_object::on_step() {
  const gone how = move_on();
  if (how == gone::down) leave(fall_out_delay);
  if (how != gone::side) return;
  // A red that stands in a lane goes down with the green that slid past it; the reds of a
  // train slide on by themselves.
  each<throwtargetred_object>([](throwtargetred_object& red) {
    if (red.hspeed == 0) red.drop();
  });
  leave(slide_out_delay);
}

void throwtargetgreen_object::leave(double next_step_delay) {
  each<throwcontrol_object>([&](throwcontrol_object& c) { c.green_left(next_step_delay); });
  destroy();
}

void throwtargetgreen_object::on_touch(engine::Instance& ball) {
  if (!ball.is<throwball_object>() || !hittable() || touching<throwtargetred_object>()) return;
  each<throwcontrol_object>([](throwcontrol_object& c) { c.throwpoints += 1; });
  ball.destroy();
  play("knightshield_sound");
  knock_down();
  drop_all<throwtargetred_object>(*this);
}

// ---------------------------------------------------------------- red

void throwtargetred_object::on_create() {
  booth_target::on_create();
  if (read(&throwcontrol_object::targetmove) == 2) return slide();
  rise();
}

void throwtargetred_object::on_step() {
  if (move_on() != gone::no) destroy();
}

void throwtargetred_object::on_touch(engine::Instance& ball) {
  if (!ball.is<throwball_object>() || !hittable()) return;
  ballhit = 1;
  if (read(&control_object::throwlevel) == 2) {
    write(&throwcontrol_object::redhit, 1);
    write(&carnival08control_object::redtarget, 1);
  }
  each<throwcontrol_object>([](throwcontrol_object& c) {
    if (c.throwpoints > 0) c.throwpoints -= 1;
  });
  ball.destroy();
  play("sadface_sound");
  knock_down();
  drop_all<throwtargetred_object>(*this);
  drop_all<throwtargetgreen_object>(*this);
  each<throwman_object>([](throwman_object& keeper) { keeper.scratch_head(); });
}

// ---------------------------------------------------------------- demonstration

namespace {
// The customer's throw at the lane of x: up-left at 284, up-right at 516, straight at 400.
int throw_timer_for(double x) {
  if (engine::near(x, 284)) return 1;
  if (engine::near(x, 516)) return 2;
  return 3;
}
}  // namespace

// The customer present throws at it; a target nobody hits falls by itself after its stay,
// so that a miss never holds up the booth.
void throwtargetintro_object::on_create() {
  booth_target::on_create();
  rise();
  timer[drop_timer] = green_stay;
  const int throw_timer = throw_timer_for(x);
  if (exactly_one<throwplayer_object>())
    each<throwplayer_object>([&](throwplayer_object& p) { p.timer[throw_timer] = demo_throw_delay; });
  if (exactly_one<throwwoman_object>()) {
    const double wait = demo_throw_delay + random().real(woman_throw_spread);
    each<throwwoman_object>([&](throwwoman_object& w) { w.timer[throw_timer] = wait; });
  }
}

void throwtargetintro_object::on_timer(int n) {
  if (n == drop_timer && hittable()) drop();
}

void throwtargetintro_object::on_step() {
  if (move_on() != gone::down) return;
  auto next_target = [&](int host_timer) {
    each<carnival08control_object>([&](carnival08control_object& h) { h.timer[host_timer] = demo_next_delay; });
  };
  if (exists<throwplayer_object>()) {
    if (engine::near(x, 284)) next_target(1);
    if (engine::near(x, 516)) next_target(2);
  }
  if (exists<throwwoman_object>()) next_target(3);
  destroy();
}

void throwtargetintro_object::on_touch(engine::Instance& ball) {
  if (!ball.is<throwplayerball_object>() || !hittable()) return;
  ball.destroy();
  play("knightshield_sound");
  knock_down();
}

}  // namespace coinville

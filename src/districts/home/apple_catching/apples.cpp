// An apple's way through the catch: a slot of the schedule, the wait for it, the turn, the
// blink, the fall, and the basket or the ground.
#include "districts/home/apple_catching/apple_catching.h"
#include "districts/home/apple_catching/apple_schedule.h"
#include "engine/numbers.h"

namespace coinville {

namespace {

namespace schedule = apple_schedule;

// Each later stage is timed by a lower-numbered timer, so a stage started by a timer's
// handler is counted from the next step and lasts exactly as long as it says. The turn is
// asked for after the control's turn timer (4) has run, so a turn freed in a step can be
// taken in that same step.
constexpr int ask_slot_timer = 6;
constexpr int ask_turn_timer = 5;
constexpr int blink_timer = 1;
constexpr int fall_timer = 0;

// Apples hang in front of the tree and fall in front of the carrier and his basket.
constexpr double apple_depth = -2;

}  // namespace

apple_object::apple_object() { depth = apple_depth; }

void apple_object::on_create() {
  set_sprite("apple_sprite");
  frame = 0;
  image_speed = 0;
}

void apple_object::on_step() {
  if (engine::above(y, schedule::lost_below_y)) return end_turn();
  if (applestart != 0 || !exactly_one<catchcontrol_object>()) return;
  if (read(&catchcontrol_object::getready) != 1) return;
  applestart = 1;
  timer[ask_slot_timer] = 1;
}

void apple_object::on_timer(int n) {
  if (n == ask_slot_timer) ask_for_slot();
  if (n == ask_turn_timer) ask_for_turn();
  if (n == blink_timer) {
    frame = 0;
    image_speed = 0;
    timer[fall_timer] = schedule::still_steps;
  }
  if (n == fall_timer) {
    play("fall_sound");
    gravity = schedule::fall_gravity;
  }
}

// A taken slot is drawn again on the next step, so every apple ends with a slot of its own.
void apple_object::ask_for_slot() {
  catchcontrol_object* control = first<catchcontrol_object>();
  const int k = random().integer(1, schedule::slots);
  appleorder = k;
  if (control && control->slot(k) != 0) {
    timer[ask_slot_timer] = 1;
    return;
  }
  if (control) control->slot(k) = 1;
  timer[ask_turn_timer] = schedule::slot_wait(k);
}

// One apple in the air at a time: the others ask again every step.
void apple_object::ask_for_turn() {
  catchcontrol_object* control = first<catchcontrol_object>();
  if (control && control->applefall != 0) {
    timer[ask_turn_timer] = 1;
    return;
  }
  if (control) control->applefall = 1;
  frame = 1;
  image_speed = schedule::blink_animation;
  play("blink_sound");
  timer[blink_timer] = schedule::blink_steps;
}

void apple_object::on_touch(engine::Instance& other) {
  if (!other.is<basket_object>()) return;
  play("collect_sound");
  each<catchcontrol_object>([](catchcontrol_object& c) { c.apples += 1; });
  end_turn();
}

// Caught or lost, the next apple may blink 20 steps later.
void apple_object::end_turn() {
  each<catchcontrol_object>([](catchcontrol_object& c) {
    c.timer[catchcontrol_object::turn_timer] = schedule::turn_gap;
  });
  destroy();
}

void apple_object::bind(engine::VarVisitor& v) {
  v("applestart", applestart)("appleorder", appleorder);
}

}  // namespace coinville

/*
 * Runs one bird's visit on two timers: the control's timer creates it at x 900, on_step lands it,
 * and its own timer, set at landing, sends it away until on_step destroys it.
 */
#include "districts/home/pigeon.h"

#include "core/kinds.h"
#include "core/var_names.h"
#include "engine/numbers.h"

namespace coinville {

namespace {

constexpr double perch_x = 476, perch_y = 172;  // the top of the street lamp
constexpr double flap_animation = 0.25;

void flap(engine::Instance& bird) {
  bird.set_sprite("pigeonflyleft_sprite");
  bird.frame = 0;
  bird.image_speed = flap_animation;
}

}  // namespace

void home02control_object::on_create() { timer[0] = 50 + random().real(500); }

void home02control_object::on_timer(int n) {
  if (n == 0) create<pigeon_object>(900, -100);
}

void pigeon_object::on_create() {
  fly = 0;
  flap(*this);
  move_towards(perch_x, perch_y, 4);
}

void pigeon_object::on_step() {
  // A threshold, since steps of about 3.4 px in x need not hit 476 exactly. After take-off x is
  // still at or below 476, and fly == 1 is what keeps the bird from landing again.
  if (fly == 0 && engine::at_most(x, perch_x)) {
    set_speed(0);
    set_sprite("pigeonstandleft_sprite");
    frame = 0;
    image_speed = 0;
    fly = 1;
    timer[0] = 500 + random().real(1000);
  }
  if (x < -200) destroy();
}

void pigeon_object::on_timer(int n) {
  if (n != 0) return;
  flap(*this);
  set_motion(135, 6);  // up and to the left
}

void pigeon_object::bind(engine::VarVisitor& v) { v(NAMED(fly)); }

void define_pigeon(engine::GameDef& def) { add_kinds<home02control_object, pigeon_object>(def.kinds); }

}  // namespace coinville

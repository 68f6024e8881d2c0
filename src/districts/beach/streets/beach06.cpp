// beach06: the small crab that runs from a hero who comes up facing it, the bigger crab that
// follows it and, herded to the palm, snaps at the trunk until the coconut falls and leaves
// a coin; and the small helicopters crossing high up, one back soon after the volcano
// expedition's helicopter has flown off.
#include "core/coins.h"
#include "core/game_state.h"
#include "core/named.h"
#include "core/var_names.h"
#include "districts/beach/streets/streets.h"
#include "engine/numbers.h"

namespace coinville {

namespace {

constexpr double heli_y = 70, heli_left_x = -100, heli_right_x = 900, heli_speed = 2;
constexpr double rotor_beat = 5;
constexpr double small_crab_x = -30, small_crab_y = 246, small_crab_gone_x = 830;
constexpr double big_crab_x = 950, big_crab_y = 256, big_crab_gone_x = 1000;
constexpr double crab_run = 2, crab_leave = 4, crab_animation = 0.1;
constexpr double palm_x = 276, coconut_ground_y = 276, coconut_fall = 8;
constexpr double snap_beat = 10;
constexpr double heli_depth = 70, crab_depth = -3, coconut_depth = 5;

enum heli_timer { next_flight_timer = 0, flight_left_timer = 1, flight_right_timer = 2 };

// At the palm, timers 1 to 9 of the bigger crab: the frame of crabhit_sprite each shows.
constexpr double snap_frames[] = {1, 2, 1, 2, 1, 2, 1, 0};

double next_flight_wait(const engine::Instance& by) { return 500 + by.random().real(1000); }

}  // namespace

// ---------------------------------------------------------------- the helicopters

void beach06control_object::on_create() {
  create<crabsmall_object>(small_crab_x, small_crab_y);
  timer[next_flight_timer] = 50 + random().real(2000);
}

void beach06control_object::on_step() {
  room_controller::on_step();
  // The expedition's helicopter has flown off: one comes back from the right soon.
  if (read(&control_object::helicopter) == 1) {
    write(&control_object::helicopter, 2);
    destroy_all<helicopter_object>();
    timer[next_flight_timer] = 50 + random().real(200);
    timer[flight_left_timer] = 0;
    timer[flight_right_timer] = 0;
  }
}

void beach06control_object::on_timer(int n) {
  switch (n) {
    case next_flight_timer:
      if (read(&control_object::helicopter) == 0) create<helicopter_object>(heli_left_x, heli_y);
      if (read(&control_object::helicopter) == 2) {
        create<helicopter_object>(heli_right_x, heli_y);
        write(&control_object::helicopter, 0);
      }
      return;
    case flight_left_timer: create<helicopter_object>(heli_right_x, heli_y); return;
    case flight_right_timer: create<helicopter_object>(heli_left_x, heli_y); return;
    default: return;
  }
}

helicopter_object::helicopter_object() { depth = heli_depth; }

void helicopter_object::on_create() {
  const bool to_right = engine::below(x, 400);
  set_sprite(to_right ? "helicopterright_sprite" : "helicopterleft_sprite");
  image_speed = 0.5;
  hspeed = to_right ? heli_speed : -heli_speed;
  play("footstep1_sound");
  timer[0] = rotor_beat;
}

void helicopter_object::on_timer(int n) {
  if (n != 0) return;
  play("footstep1_sound");
  timer[0] = rotor_beat;
}

// Out of the room on one side, the next flight comes from that side 500 to 1500 steps later.
void helicopter_object::on_step() {
  const bool out_right = engine::above(x, heli_right_x), out_left = engine::below(x, heli_left_x);
  if (!out_right && !out_left) return;
  const int next = out_right ? flight_left_timer : flight_right_timer;
  each<beach06control_object>([&](beach06control_object& c) { c.timer[next] = next_flight_wait(*this); });
  destroy();
}

// ---------------------------------------------------------------- the crabs

herded_crab::herded_crab(std::string_view picture, int away, double reach, double first_run)
    : picture_(picture), away_(away), reach_(reach), first_run_(first_run) {
  depth = crab_depth;
}

void herded_crab::run() {
  set_sprite(picture_);
  image_speed = crab_animation;
  hspeed = away_ * crab_run;
}

// A hero close on the side it runs away from, unless he faces away from it.
bool herded_crab::scared_by_hero() const {
  const hero_object* h = first<hero_object>();
  if (!h) return false;
  const double gap = (x - h->x) * away_;
  if (!(gap > 0 && gap < reach_)) return false;
  const bool faces_away = away_ > 0 ? h->shows("herostandleft_sprite") || h->shows("herowalkleft_sprite")
                                    : h->shows("herostandright_sprite") || h->shows("herowalkright_sprite");
  return !faces_away;
}

void herded_crab::on_step() {
  if (crabmove == 1 && scared_by_hero()) {
    crabmove = 0;
    run();
    timer[0] = 80;
  }
  on_run_step();
}

void herded_crab::on_timer(int n) {
  if (n != 0 || crabmove == 2) return;
  crabmove = 1;
  frame = 0;
  image_speed = 0;
  hspeed = 0;
}

void herded_crab::bind(engine::VarVisitor& v) { v(NAMED(crabmove)); }

crabsmall_object::crabsmall_object() : herded_crab("crabsmall_sprite", +1, 50, 80) {}

void crabsmall_object::on_create() {
  crabmove = 0;
  run();
  timer[0] = 80;
}

// Herded off the right edge: the bigger crab comes in from there.
void crabsmall_object::on_run_step() {
  if (!engine::above(x, small_crab_gone_x)) return;
  create<crabcoconut_object>(big_crab_x, big_crab_y);
  destroy();
}

crabcoconut_object::crabcoconut_object() : herded_crab("crab_sprite", -1, 100, 140) {}

void crabcoconut_object::on_create() {
  crabmove = 0;
  run();
  timer[0] = 140;  // it first stops at x 670
}

void crabcoconut_object::on_run_step() {
  if (crabmove != 2 && engine::at_most(x, palm_x)) {
    x = palm_x;
    crabmove = 2;
    set_sprite("crabhit_sprite");
    frame = 0;
    image_speed = 0;
    hspeed = 0;
    timer[1] = snap_beat;
  }
  if (engine::above(x, big_crab_gone_x)) destroy();
}

// At the palm: three snaps at the trunk, the coconut falls, and the crab runs off right.
// Each timer sets the next.
void crabcoconut_object::on_timer(int n) {
  if (n == 0) {
    herded_crab::on_timer(n);
    return;
  }
  if (n >= 1 && n <= 8) {
    frame = snap_frames[n - 1];
    if (n % 2 == 0 && n < 8) play("footstep2_sound");
    if (n == 8) {
      play("fall_sound");
      each<beachcoconut_object>([](beachcoconut_object& nut) { nut.vspeed = coconut_fall; });
    }
    timer[n + 1] = snap_beat;
  }
  if (n == 9) {
    set_sprite("crab_sprite");
    image_speed = 0.25;
    hspeed = crab_leave;
  }
}

// ---------------------------------------------------------------- the coconut

beachcoconut_object::beachcoconut_object() { depth = coconut_depth; }

void beachcoconut_object::on_create() {
  set_sprite("beachcoconut_sprite");
  image_speed = 0;
}

void beachcoconut_object::on_step() {
  if (!engine::at_least(y, coconut_ground_y)) return;
  stop("fall_sound");
  play("hit_sound");
  create<coin_object>(x, y);
  create_named(*this, "coconutpieceright_object", x, y);
  create_named(*this, "coconutpieceleft_object", x, y);
  destroy();
}

}  // namespace coinville

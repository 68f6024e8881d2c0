// The building's guards and traps: patrolling droids, switching beams and hanging nets, the
// caught and netted hero, and the alarm that loses the run.
#include "core/game_state.h"
#include "core/still_picture.h"
#include "districts/city/security/security.h"

namespace coinville {

namespace {

// Runs each hazard as a small state machine of sprites, timers and speeds. A patrolling droid
// reads its heading from the sprite it shows; when one takes the hero, its change of kind is what
// the others of its speed class notice and stop for. Beams swap between two timers. Nets fall
// until they pass y 500 or touch a caught hero, whose form then gives way to a netted one.
constexpr double right_turn_x = 670, left_turn_x = 130, partner_gap = 20, front_wait = 10;
constexpr double carry_speed = 2, carry_animation = 0.25;
constexpr double caught_net_y = 50, gone_y = 500;

// Both speeds divide the 540 px between the turning points: 270 steps at 2 px, 108 at 5 px. A
// speed that steps over 130 or 670 would carry a droid past its turn.
constexpr patrol_droid::look slow_look{"droidright_sprite", "droidleft_sprite",
                                       "droidfront_sprite", 2, 0.25, false};
constexpr patrol_droid::look fast_look{"droidfastright_sprite", "droidfastleft_sprite",
                                       "droidfastfront_sprite", 5, 0.5, true};

// How many droids of a class are carrying the hero away.
int carriers_of(const engine::Instance& by, bool fast) {
  return fast ? by.count<droidfastheroright_object>() + by.count<droidfastheroleft_object>()
              : by.count<droidheroright_object>() + by.count<droidheroleft_object>();
}

}  // namespace

// ---------------------------------------------------------------- patrol droids

droidright_object::droidright_object() : patrol_droid(slow_look, true) {}
droidleft_object::droidleft_object() : patrol_droid(slow_look, false) {}
droidfastright_object::droidfastright_object() : patrol_droid(fast_look, true) {}
droidfastleft_object::droidfastleft_object() : patrol_droid(fast_look, false) {}
engine::KindId droidright_object::partner() const { return engine::kind_id<droidleft_object>(); }
engine::KindId droidleft_object::partner() const { return engine::kind_id<droidright_object>(); }
engine::KindId droidfastright_object::partner() const {
  return engine::kind_id<droidfastleft_object>();
}
engine::KindId droidfastleft_object::partner() const {
  return engine::kind_id<droidfastright_object>();
}

void patrol_droid::on_create() { move(starts_right_ ? 1 : -1); }

void patrol_droid::move(int direction) {
  set_sprite(direction > 0 ? look_.right : look_.left);
  image_speed = look_.animation;
  hspeed = direction * look_.speed;
}

// The front sprite matches neither heading, so on_step starts no second turn during the wait. The
// timer's number carries the reason for the stop to on_timer.
void patrol_droid::face_front(int timer_number) {
  set_sprite(look_.front);
  hspeed = 0;
  timer[timer_number] = front_wait;
}

// The turning points are tested for equality: a droid's x keeps to its speed's grid.
void patrol_droid::on_step() {
  const bool rightward = shows(look_.right), leftward = shows(look_.left);
  if ((rightward && engine::near(x, right_turn_x)) || (leftward && engine::near(x, left_turn_x))) {
    face_front(0);
  } else if (rightward && world().touching_at(*this, x + partner_gap, y, partner())) {
    face_front(1);
  } else if (leftward && world().touching_at(*this, x - partner_gap, y, partner())) {
    face_front(2);
  }
  // Only a count of exactly one stills this droid, and only carriers of its own speed class count:
  // a slow carrier leaves the fast droids patrolling.
  if (carriers_of(*this, look_.fast) == 1) {
    hspeed = 0;
    world().change_kind(*this, look_.fast ? engine::kind_id<droidfaststill_object>()
                                          : engine::kind_id<droidstill_object>());
  }
}

void patrol_droid::on_timer(int n) {
  // Timer 0 serves both ends and picks the way back from x: left at 670, right at 130. Timers 1
  // and 2 turn away from the partner that was met.
  if (n == 0) move(x > 400 ? -1 : 1);
  if (n == 1) move(-1);
  if (n == 2) move(1);
}

// Away from the lift that is still in the room; with neither lift (the top floor) it stays.
void patrol_droid::carry_off() {
  engine::KindId form = engine::no_kind;
  // The left lift is tested first, so with both lifts present the hero is carried right.
  if (exists<elevatorleft_object>())
    form = look_.fast ? engine::kind_id<droidfastheroright_object>()
                      : engine::kind_id<droidheroright_object>();
  else if (exists<elevatorright_object>())
    form = look_.fast ? engine::kind_id<droidfastheroleft_object>()
                      : engine::kind_id<droidheroleft_object>();
  if (form != engine::no_kind) world().change_kind(*this, form);
}

void droid_carrier::on_create() {
  set_sprite(picture_);
  image_speed = carry_animation;
  hspeed = direction_ * carry_speed;
}

void droidstill_object::on_create() {
  show_still(*this, "droidfront_sprite");
  hspeed = 0;
}
void droidfaststill_object::on_create() {
  show_still(*this, "droidfastfront_sprite");
  hspeed = 0;
}

// ---------------------------------------------------------------- beams

void security_beam::on_create() {
  set_sprite(picture_);
  // The frame is the beam's state, read by on(), so it must not animate by itself.
  image_speed = 0;
  show(starts_on_);
  timer[0] = phase_steps;
}

void security_beam::show(bool lit) {
  frame = lit ? 0 : 1;
  if (lit) {
    blend = engine::white;
    alpha = 0.5;
  }
}

void security_beam::on_timer(int n) {
  // Timer 0 ends the starting phase and timer 1 brings it back, each arming the other. A beam that
  // starts dark is lit after 100 steps and dark again after 200.
  show(n == 0 ? !starts_on_ : starts_on_);
  timer[n == 0 ? 1 : 0] = phase_steps;
}

// ---------------------------------------------------------------- nets

void net1_object::on_create() {
  show_still(*this, "net_sprite");
  netmove = 0;
}

void net1_object::on_step() {
  const elevatorhero_object* hero = first<elevatorhero_object>();
  // netmove lets the release happen once. The range includes both ends: a net at x 300 drops for a
  // hero from 240 to 360. With no floor hero, or one already caught, it stays hanging.
  if (hero && netmove == 0 && hero->caught == 0 && engine::at_least(hero->x, x - reach) &&
      engine::at_most(hero->x, x + reach)) {
    netmove = 1;
    play("netfall_sound");
    vspeed = fall_speed;
  }
  if (engine::above(y, gone_y)) destroy();
}

void net1_object::bind(engine::VarVisitor& v) { v("netmove", netmove); }

void net2_object::on_create() {
  show_still(*this, "net_sprite");
  play("netfall_sound");
  vspeed = net1_object::fall_speed;
}

void net2_object::on_step() {
  if (engine::above(y, gone_y)) destroy();
}

// ---------------------------------------------------------------- the caught hero

void elevatorherocaught_object::on_create() {
  const double facing = read(&elevatorcontrol_object::caughtposition);
  show_still(*this, facing == 2 ? "herostandleft_sprite" : "herostandright_sprite");
  create<net2_object>(x, caught_net_y);
}

void elevatorherocaught_object::on_touch(engine::Instance& net) {
  // A second net touching him in the same step finds him already destroyed, so just one netted
  // hero is made.
  if (!alive()) return;
  create<elevatorheronet_object>(x, y + 4);
  net.destroy();
  destroy();
}

void elevatorheronet_object::on_create() {
  set_sprite("heronet_sprite");
  image_speed = 0.1;
}

// A net that falls on him where he lies is gathered into his.
void elevatorheronet_object::on_touch(engine::Instance& net) { net.destroy(); }

void elevatorheronetjump_object::on_create() {
  set_sprite("heronet_sprite");
  image_speed = 0.1;
  vspeed = 8;
}

void elevatorheronetjump_object::on_step() {
  // From y 244 he moves to 252, past the threshold, and is set to 260. Later steps find him still
  // past 250 and repeat the same values.
  if (!engine::above(y, 250)) return;
  vspeed = 0;
  y = 260;
}

// ---------------------------------------------------------------- the alarm

void alarm_object::on_create() {
  const double floors = read(&elevatorcontrol_object::floors);
  set_sprite(floors == 0 ? "alarmentry_sprite" : floors == 10 ? "alarmending_sprite" : "alarm_sprite");
  image_speed = 0.1;
  // Written before the result object is made, because that object is built on this same field.
  write(&control_object::gameelevator, 2);
  // A result already present is kept, so a second alarm adds no second one.
  if (!exists<elevatorend_object>()) create<elevatorend_object>(0, 0);
}

}  // namespace coinville

// The waiter at work and the juice customer he serves: the call, the serve, the juice that
// slides along the counter.
#include "core/still_picture.h"
#include "core/var_names.h"
#include "districts/home/diner/diner.h"
#include "engine/numbers.h"

namespace coinville {

namespace {

constexpr double wipe_animation = 0.15, serve_animation = 0.15;  // frames per step
constexpr double juice_speed = 2;                                // px per step
constexpr double juice_drop = 8;   // from the counter's back onto the customer's place
constexpr double served_steps = 40;  // the customer holds up his juice
constexpr int juice_frame = 2;     // the serving picture's frame that puts the juice down
constexpr double juice_dx = -27, juice_dy = 8;

}  // namespace

// ---------------------------------------------------------------- waiter

void waiter_object::on_create() {
  if (!exists<block2_object>() && read(&dinercontrol_object::dinertalk) == 0)
    make_talk_zone(*this, waiter_zone_x);
  wipe();
}

void waiter_object::wipe() {
  set_sprite("waiterclean_sprite");
  image_speed = wipe_animation;
  timer[0] = 100 + random().real(300);
}

void waiter_object::on_timer(int n) {
  if (n == 0) {
    show_still(*this, "waiter_sprite");
    timer[1] = 100 + random().real(500);
  }
  if (n == 1) wipe();
}

// He serves only while standing, so a call waits until he has finished wiping.
void waiter_object::on_step() {
  const customer_object* customer = first<customer_object>();
  if (!shows("waiter_sprite") || !customer || !customer->is_calling()) return;
  create<waiterserve_object>(x, y);
  destroy_all<block2_object>();  // no talk while he serves
  destroy();
}

void waitertalk_object::on_create() {
  show_still(*this, "waitertalk_sprite");
}

// ---------------------------------------------------------------- serving

void waiterserve_object::on_create() {
  show_still(*this, "waiterserve_sprite");
  serve = 0;
  timer[0] = 20;
}

void waiterserve_object::on_timer(int n) {
  if (n == 0) {
    frame = 0;
    image_speed = serve_animation;
    timer[1] = 48;
  }
  if (n == 1) {
    frame = 0;
    image_speed = 0;
    timer[2] = 20;
  }
  if (n == 2) {
    create<waiter_object>(x, y);
    destroy();
  }
}

void waiterserve_object::on_step() {
  if (serve != 0 || engine::whole(frame) < juice_frame) return;
  create<juice_object>(x + juice_dx, y + juice_dy);
  serve = 1;
}

void waiterserve_object::bind(engine::VarVisitor& v) { v(NAMED(serve)); }

// ---------------------------------------------------------------- juice

void juice_object::on_create() {
  set_sprite("juice_sprite");
  image_speed = 0;
  hspeed = juice_speed;
  juicestop = 0;
}

void juice_object::on_step() {
  if (juicestop != 0 || !engine::at_least(x, stop_x)) return;
  each<customer_object>([](customer_object& c) { c.frame = customer_object::served; });
  y += juice_drop;
  hspeed = 0;
  juicestop = 1;
  timer[0] = served_steps;
}

void juice_object::on_timer(int n) {
  if (n != 0) return;
  each<customer_object>([](customer_object& c) {
    c.frame = customer_object::at_rest;
    c.wait();
  });
  destroy();
}

void juice_object::bind(engine::VarVisitor& v) { v(NAMED(juicestop)); }

// ---------------------------------------------------------------- juice customer

void customer_object::on_create() {
  set_sprite("customer_sprite");
  frame = at_rest;
  image_speed = 0;
  wait();
}

void customer_object::wait() { timer[0] = customer_wait(*this); }

// He calls only while the hero is about and free to watch; at other times he waits again,
// so that he never falls silent for good.
void customer_object::on_timer(int n) {
  if (n != 0) return;
  const hero_object* hero = first<hero_object>();
  const bool hero_free = exactly_one<hero_object>() && hero->freeze == 0;
  if (hero_free && engine::whole(frame) == at_rest)
    frame = calling;
  else
    wait();
}

bool customer_object::is_calling() const { return engine::whole(frame) == calling; }

}  // namespace coinville

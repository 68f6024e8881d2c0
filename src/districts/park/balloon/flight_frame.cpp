// The flight's start and end: "GET  READY" under the flight's own sky while the balloon
// drifts in, and the result banner with the way back to the park.
#include "core/clouds.h"
#include "core/still_picture.h"
#include "districts/park/balloon/flight.h"

namespace coinville {

namespace {

constexpr double drift_in_speed = 2;

// The flight's sky: a row of clouds high up and a second, looser one below it.
void make_flight_sky(const engine::Instance& by) {
  by.create<cloud1_object>(40, 60);
  by.create<cloud1_object>(720, 60);
  by.create<cloud2_object>(360, 60);
  by.create<smallcloud1_object>(240, 70);
  by.create<smallcloud2_object>(600, 70);
  by.create<cloud2_object>(-100, 180);
  by.create<cloud1_object>(250, 180);
  by.create<cloud2_object>(540, 180);
  by.create<smallcloud1_object>(430, 190);
  by.create<smallcloud2_object>(100, 190);
  by.create<smallcloud1_object>(750, 190);
}

}  // namespace

void balloongameintro_object::on_create() {
  remove_clouds(*this);
  make_flight_sky(*this);
  create<balloonstart_object>(-99, 200);
  challenge_intro::on_create();
}

void balloongameintro_object::start_challenge() { create_control<ballooncontrol_object>(); }

balloonstart_object::balloonstart_object() { depth = 100; }

void balloonstart_object::on_create() {
  show_still(*this, "balloon_sprite", 3);
  hspeed = drift_in_speed;
  timer[0] = drift_steps;
}

// The banner ends in this step too: the balloon can be steered from the control's first step.
void balloonstart_object::on_timer(int n) {
  if (n != 0) return;
  create<balloonhero_object>(x, y);
  create<balloonherotop_object>(x, y);
  create<balloonherobottom_object>(x, y);
  destroy();
}

void balloonend_object::finish() {
  remove_clouds(*this);
  if (outcome() == 1) back_to("park06");
  else lose_to("park07");
}

}  // namespace coinville

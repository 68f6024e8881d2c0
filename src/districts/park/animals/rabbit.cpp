// The rabbit of park06: a hop of 17 steps every 50 to 250 steps, always right below x 550,
// always left above x 750, either way in between.
#include "core/var_names.h"
#include "districts/park/animals/animals.h"
#include "engine/numbers.h"

namespace coinville {

namespace {

enum : int { hop_timer = 0, peak_timer = 1, landing_timer = 2 };
constexpr double rest_steps = 50, rest_spread = 200;  // before the next hop
// The upward speed of 5 is used up after 5 / 0.6, about 8.3 steps, so the landing pose begins near
// the top.
constexpr double rising_steps = 8, falling_steps = 9;
constexpr double hop_speed = 4, hop_vspeed = -5, hop_gravity = 0.6;
// A hop covers 17 steps of 4 px, 68 px in all, so one left from x 550 ends at 482 and one right
// from 750 at 818.
constexpr double always_right_below = 550, always_left_above = 750;

}  // namespace

void rabbit_object::on_create() {
  rabbitdirection = 0;
  set_sprite("rabbitleft_sprite");
  frame = 0;
  image_speed = 0;
  timer[hop_timer] = rest_steps + random().real(rest_spread);
}

void rabbit_object::on_timer(int n) {
  switch (n) {
    case hop_timer:
      if (engine::below(x, always_right_below)) rabbitdirection = 1;
      else if (engine::above(x, always_left_above)) rabbitdirection = 2;
      else rabbitdirection = random().chance(0.5) ? 1 : 2;
      show_pose(1);
      hspeed = rabbitdirection == 1 ? hop_speed : -hop_speed;
      vspeed = hop_vspeed;
      gravity = hop_gravity;
      timer[peak_timer] = rising_steps;
      return;
    case peak_timer:
      show_pose(2);
      timer[landing_timer] = falling_steps;
      return;
    case landing_timer:
      show_pose(0);
      gravity = 0;
      hspeed = vspeed = 0;
      // The arc need not end at the height where it began, so y is put back on the ground;
      // otherwise the difference would add up hop after hop.
      y = ground_y;
      timer[hop_timer] = rest_steps + random().real(rest_spread);
      return;
  }
}

void rabbit_object::show_pose(int pose) {
  set_sprite(rabbitdirection == 1 ? "rabbitright_sprite" : "rabbitleft_sprite");
  frame = pose;
  // The picture does not run by itself; the three timers choose each pose.
  image_speed = 0;
}

void rabbit_object::bind(engine::VarVisitor& v) { v(NAMED(rabbitdirection)); }

}  // namespace coinville

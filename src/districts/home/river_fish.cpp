/*
 * Keeps the leaps in a chain: the control's timer creates a fish, and the fish sets that timer
 * again when it lands, so the wait starts only after the dive. Drops are thrown at both ends of
 * the leap and remove themselves.
 */
#include "districts/home/river_fish.h"

#include "core/kinds.h"
#include "engine/numbers.h"

namespace coinville {

namespace {

constexpr double leap_speed = 3, leap_vspeed = -6, leap_gravity = 0.25;
constexpr double leap_animation = 0.05;  // rising, level, diving
constexpr double diving_frame = 2;
constexpr double splash_ahead = 10;

// Two drops, one thrown each way.
void splash(const engine::Instance& by, double at_x) {
  for (double way : {-1.0, 1.0}) {
    engine::Instance* drop = by.create<jumpfishsplash_object>(at_x, jumpfish_object::water_y);
    // A drop's on_create sets vspeed but not hspeed, so the sideways speed of 0.6 to 1.4 px per
    // step is given here.
    drop->hspeed = way * (0.6 + by.random().real(0.8));
  }
}

}  // namespace

void home10control_object::on_create() { timer[0] = 300 + random().real(300); }

void home10control_object::on_timer(int n) {
  if (n == 0) create<jumpfish_object>(100 + random().real(600), jumpfish_object::water_y);
}

void jumpfish_object::on_create() {
  set_sprite("jumpfish_sprite");
  frame = 0;
  image_speed = leap_animation;
  const double way = random().chance(0.5) ? 1 : -1;
  xscale = way;  // the picture faces right
  hspeed = way * leap_speed;
  vspeed = leap_vspeed;
  gravity = leap_gravity;
  splash(*this, x);
}

// The frame test comes first because the fish starts at water_y and would otherwise count as
// landed at once. At 0.05 frames per step, frame 2 comes after about 40 steps, while the leap
// takes about 48: 6 / 0.25 = 24 up and as many down.
void jumpfish_object::on_step() {
  // It dives nose down from the top of its leap until it is back in the water.
  if (!engine::at_least(frame, diving_frame)) return;
  image_speed = 0;
  if (!engine::at_least(y, water_y)) return;
  splash(*this, x + xscale * splash_ahead);
  if (auto* river = first<home10control_object>(); river && exactly_one<home10control_object>())
    river->timer[0] = 200 + random().real(800);
  destroy();
}

void jumpfishsplash_object::on_create() {
  set_sprite("jumpfishsplash_sprite");
  image_speed = 0;
  vspeed = -2.5 - random().real(1.5);
  gravity = leap_gravity;
}

void jumpfishsplash_object::on_step() {
  if (vspeed > 0 && y > ystart + 2) destroy();
}

void define_river_fish(engine::GameDef& def) {
  add_kinds<home10control_object, jumpfish_object, jumpfishsplash_object>(def.kinds);
}

}  // namespace coinville

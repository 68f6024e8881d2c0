#include "core/coins.h"

#include "engine/numbers.h"

namespace coinville {

namespace {
constexpr double spin = 0.25;  // frames per step
constexpr int floor_delay_timer = 0;
constexpr double fountain_drift = 2, throw_front_steps = 30, throw_front_depth = -19;
}  // namespace

void coin_base::on_create() {
  set_sprite("coin_sprite");
  frame = 0;
  image_speed = spin;
}

void bouncing_coin::on_create() {
  coin_base::on_create();
  coinbounce = -6;
  hspeed = how_.hspeed;
  vspeed = how_.vspeed;
  gravity = how_.gravity;
  bouncepossible = how_.floor_delay > 0 ? 0 : 1;
  if (how_.floor_delay > 0) timer[floor_delay_timer] = how_.floor_delay;
}

void bouncing_coin::on_timer(int n) {
  if (n == floor_delay_timer && how_.floor_delay > 0) bouncepossible = 1;
}

// Before the motion: each step below the floor line throws the coin up a little less hard,
// until the throw would point down; then it lies still.
void bouncing_coin::on_step() {
  if (bouncepossible != 1 || !engine::above(y, floor_y)) return;
  coinbounce += 1;
  if (coinbounce < 0) play("coinbounce_sound");
  if (coinbounce > 0) {
    coinbounce = 0;
    gravity = 0;
    hspeed = 0;
  }
  vspeed = coinbounce;
}

void bouncing_coin::bind(engine::VarVisitor& v) {
  v("coinbounce", coinbounce);
  if (how_.floor_delay > 0) v("bouncepossible", bouncepossible);
}

void coinfountain_object::on_create() {
  bouncing_coin::on_create();
  if (x < 400) hspeed = -fountain_drift;
  if (x > 400) hspeed = fountain_drift;
}

void cointhrow_object::on_create() {
  bouncing_coin::on_create();
  timer[0] = throw_front_steps;
}

void cointhrow_object::on_timer(int n) {
  bouncing_coin::on_timer(n);
  if (n == 0) depth = throw_front_depth;
}

}  // namespace coinville

// The fountain woman, the fountain and its drops, the rest counter and its coin.
#include "core/coins.h"
#include "core/talk.h"
#include "districts/park/benches/benches.h"
#include "districts/park/fountain/fountain.h"
#include "engine/numbers.h"

namespace coinville {

namespace {

constexpr double stand_drop = 12, walk_speed = 2, walk_animation = 0.25, gone_right_of = 900;
constexpr int drop_pairs = 12;
constexpr double spout_spread = 10;                // the drops' y below the spouts
constexpr double drop_speed_from = 1, drop_speed_step = 0.2;  // 1, 1.2 ... 2.8 px per step
constexpr int drop_speeds = 10;
constexpr double drop_gravity = 0.3;
constexpr double coin_y = 96;

}  // namespace

// ---------------------------------------------------------------- the woman

void womanfountain_object::on_create() { show(0); }

void womanfountain_object::show(int pose) {
  set_sprite("womanfountainstand_sprite");
  frame = pose;
  image_speed = 0;
}

void womanfountain_object::stand_up() {
  show(1);
  y += stand_drop;
}

void womanfountain_object::walk_away() {
  set_sprite("womanfountainwalk_sprite");
  frame = 0;
  image_speed = walk_animation;
  hspeed = walk_speed;
}

void womanfountain_object::on_step() {
  if (shows("womanfountainwalk_sprite") && engine::near(frame, 1)) play("footstep2_sound");
  if (engine::above(x, gone_right_of)) destroy();
}

// ---------------------------------------------------------------- the fountain

void fountain_object::on_create() {
  set_sprite("fountain_sprite");
  image_speed = 0.05;
  spray();
  timer[0] = 1;
}

void fountain_object::on_timer(int n) {
  if (n != 0) return;
  spray();
  timer[0] = 1;
}

void fountain_object::spray() {
  for (int pair = 0; pair < drop_pairs; ++pair) {
    create<fountaindropleft_object>(left_spout_x, spout_y + random().real(spout_spread));
    create<fountaindropright_object>(right_spout_x, spout_y + random().real(spout_spread));
  }
}

void fountain_drop::on_create() {
  set_sprite("fountaindrop_sprite");
  image_speed = 0;
  hspeed = way_ * (drop_speed_from + drop_speed_step * random().integer(0, drop_speeds - 1));
  gravity = drop_gravity;
}

void fountain_drop::on_step() {
  if (engine::above(y, pond_y)) destroy();
}

// ---------------------------------------------------------------- the rest and its coin

void fountaincounter_object::on_create() {
  timer[woman_timer] = woman_steps;
  timer[coin_timer] = coin_steps;
}

void fountaincounter_object::on_step() {
  if (!exists<herobench_object>()) destroy();
}

void fountaincounter_object::on_timer(int n) {
  if (n == woman_timer && exactly_one<womanfountain_object>()) {
    destroy_all<block2_object>();
    each<womanfountain_object>([](womanfountain_object& woman) {
      woman.y += stand_drop;
      woman.walk_away();
    });
  }
  if (n == coin_timer) {
    write(&park07control_object::fountaincoin, 1);
    const herobench_object* seated = first<herobench_object>();
    if (!seated) return;
    if (engine::below(seated->x, 400)) create<coinfountain_object>(fountain_object::left_spout_x, coin_y);
    if (engine::above(seated->x, 400)) create<coinfountain_object>(fountain_object::right_spout_x, coin_y);
  }
}

}  // namespace coinville

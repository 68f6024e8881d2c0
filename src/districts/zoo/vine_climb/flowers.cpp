// The red flowers of the vines and their thorns.
#include "core/still_picture.h"
#include "districts/zoo/vine_climb/vine_climb.h"

namespace coinville {

namespace {

// The flower's ring of four timers: closed (frame 0), opening (frame 1), open (frame 2,
// the pair of thorns), closing (frame 1), closed again.
enum ring : int { opening_timer = 0, opened_timer = 1, closing_timer = 2, closed_timer = 3 };
constexpr double first_wait = 50;  // from waking to the first change of picture
constexpr double turn_steps = 4;   // frame 1 between the resting pictures
constexpr double rest_steps = 110;
constexpr double thorn_speed = 6;

}  // namespace

void red_flower::on_create() {
  set_sprite("flowerred_sprite");
  image_speed = 0;
  frame = starts_open_ ? 2 : 0;
  timer[starts_open_ ? closing_timer : opening_timer] = first_wait;
}

void red_flower::on_timer(int n) {
  switch (n) {
    case opening_timer:
      frame = 1;
      timer[opened_timer] = turn_steps;
      break;
    case opened_timer:
      frame = 2;
      play("throw_sound");
      create<thornright_object>(x, y);
      create<thornleft_object>(x, y);
      timer[closing_timer] = rest_steps;
      break;
    case closing_timer:
      frame = 1;
      timer[closed_timer] = turn_steps;
      break;
    case closed_timer:
      frame = 0;
      timer[opening_timer] = rest_steps;
      break;
    default:
      break;
  }
}

// A still flower has no cycle: one that was shooting stops where it is.
void still_flower::on_create() {
  show_still(*this, "flowerred_sprite");
  frame = shown_;
  timer.switch_off_all();
}

void wake_flowers(const engine::Instance& by) {
  engine::World& w = by.world();
  by.each<flowerredintro1_object>(
      [&](flowerredintro1_object& f) { w.change_kind(f, engine::kind_id<flowerred1_object>()); });
  by.each<flowerredintro2_object>(
      [&](flowerredintro2_object& f) { w.change_kind(f, engine::kind_id<flowerred2_object>()); });
}

void calm_flowers(const engine::Instance& by) {
  engine::World& w = by.world();
  by.each<red_flower>(
      [&](red_flower& f) { w.change_kind(f, engine::kind_id<flowerredintro1_object>()); });
}

void thorn::on_create() {
  show_still(*this, picture_);
  hspeed = direction_ * thorn_speed;
}

void thorn::on_step() {
  const auto box = world().bounds_at(*this, x, y);
  if (!box || box->right <= 0 || box->left >= 800) destroy();
}

}  // namespace coinville

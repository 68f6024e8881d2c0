// The coconuts of the upper screens: the dropper, the falling nut and its two halves.
#include <array>

#include "districts/zoo/vine_climb/vine_climb.h"
#include "engine/numbers.h"

namespace coinville {

namespace {

constexpr double first_drop_steps = 104, drop_steps = 225;
constexpr std::array<double, 4> column_x = {220, 340, 460, 580};
constexpr double fall_speed = 8;
constexpr double piece_speed = 2, piece_rise = 6, piece_gravity = 0.6;
constexpr double below_screen = 400;

// The first coconut of a screen falls on the half away from where the hero came in: the
// fourth and sixth screens are entered on the left, the fifth on the right.
int first_column(const engine::Instance& by, double climblevel) {
  const int low = engine::near(climblevel, 5) ? 1 : 3;
  return low + by.random().integer(0, 1);
}

}  // namespace

void coconutcontrol_object::on_create() {
  firstcoconut = 0;
  timer[0] = first_drop_steps;
}

void coconutcontrol_object::on_timer(int n) {
  if (n != 0) return;
  timer[0] = drop_steps;
  if (!exists<climbhero_object>()) return;
  if (firstcoconut == 1) {
    coconutposition = random().integer(1, 4);
  } else {
    firstcoconut = 1;
    coconutposition = first_column(*this, read(&climbcontrol_object::climblevel));
  }
  create<coconut_object>(column_x[size_t(coconutposition - 1)], 0);
}

void coconutcontrol_object::bind(engine::VarVisitor& v) {
  v("firstcoconut", firstcoconut)("coconutposition", coconutposition);
}

void coconut_object::on_create() {
  set_sprite("coconut_sprite");
  image_speed = 0;
  play("fall_sound");
  vspeed = fall_speed;
}

void coconut_object::on_step() {
  if (engine::above(y, below_screen)) destroy();
}

// It breaks on the climbing hero (who falls from it only in mid-jump).
void coconut_object::on_touch(engine::Instance& other) {
  if (!other.is<climbhero_object>()) return;
  stop("fall_sound");
  create<coconutpieceright_object>(x, y);
  create<coconutpieceleft_object>(x, y);
  destroy();
}

void coconut_piece::on_create() {
  set_sprite(picture_);
  image_speed = 0.25;
  hspeed = direction_ * piece_speed;
  vspeed = -piece_rise;
}

void coconut_piece::on_step() {
  gravity = piece_gravity;
  if (engine::above(y, below_screen)) destroy();
}

}  // namespace coinville

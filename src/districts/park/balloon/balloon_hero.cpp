// The balloon the player steers: its moves, the hits its two zones take with the grace after
// each, the fall after the third, and the end figure after the flag.
#include "core/game_state.h"
#include "core/still_picture.h"
#include "districts/park/balloon/flight.h"

namespace coinville {

namespace {

constexpr double move_step = 3;
// A bound is tested before the move, so the balloon stays within x 57..743 and y 133..267.
constexpr double left_bound = 60, right_bound = 740, top_bound = 136, bottom_bound = 264;
constexpr double hits_to_fall = 3;
constexpr double hit_flash_speed = 0.5;
constexpr double fall_speed = 6, fall_animation = 0.25, fallen_y = 600;
constexpr double balloon_depth = 100;

// Moves every part of the balloon alike, so that the three keep one place.
void move_balloon(const engine::Instance& by, double dx, double dy) {
  by.each<balloon_part>([&](balloon_part& p) {
    p.x += dx;
    p.y += dy;
  });
}

// In the step in which the balloon reaches the flag, the grab counts and no hit does: the
// result is then the same whichever touch is handled first.
bool reaching_flag(const engine::Instance& by) {
  bool touching = false;
  by.each<balloon_part>([&](balloon_part& p) { touching = touching || p.touching<mountainflag_object>(); });
  return touching;
}

}  // namespace

balloon_part::balloon_part() { depth = balloon_depth; }

// ---------------------------------------------------------------- steering

void balloonhero_object::on_create() { show_still(*this, "balloonhero_sprite"); }

void balloonhero_object::steer(double balloonhero_object::*holding,
                               double balloonhero_object::*blocked_by, bool within, double dx,
                               double dy) {
  if (this->*blocked_by == 1 || !within) return;
  move_balloon(*this, dx, dy);
  this->*holding = 1;
}

void balloonhero_object::on_key_held(engine::Key k) {
  using engine::Key;
  if (k == Key::left) steer(&balloonhero_object::heroleft, &balloonhero_object::heroright, x >= left_bound, -move_step, 0);
  if (k == Key::right) steer(&balloonhero_object::heroright, &balloonhero_object::heroleft, x <= right_bound, move_step, 0);
  if (k == Key::up) steer(&balloonhero_object::heroup, &balloonhero_object::herodown, y >= top_bound, 0, -move_step);
  if (k == Key::down) steer(&balloonhero_object::herodown, &balloonhero_object::heroup, y <= bottom_bound, 0, move_step);
}

void balloonhero_object::on_key_released(engine::Key k) {
  using engine::Key;
  if (k == Key::left) heroleft = 0;
  if (k == Key::right) heroright = 0;
  if (k == Key::up) heroup = 0;
  if (k == Key::down) herodown = 0;
}

void balloonhero_object::bind(engine::VarVisitor& v) {
  v("heroright", heroright)("heroleft", heroleft)("herodown", herodown)("heroup", heroup);
}

// ---------------------------------------------------------------- the zones and their hits

balloonherotop_object::balloonherotop_object() : balloon_zone("balloonherotop_sprite") { depth = balloon_depth + 1; }

balloonherobottom_object::balloonherobottom_object() : balloon_zone("ballloonherobottom_sprite") {
  depth = balloon_depth - 1;
}

void balloon_zone::on_create() { show_still(*this, picture_); }

void balloon_zone::on_touch(engine::Instance& /*hazard*/) {
  if (read(&ballooncontrol_object::canhit) != 0 || reaching_flag(*this)) return;
  const double hits = read(&ballooncontrol_object::balloonhits) + 1;
  write(&ballooncontrol_object::balloonhits, hits);
  write(&ballooncontrol_object::canhit, 1);
  if (hits < hits_to_fall) {
    play("hit_sound");
    frame = 1;
    image_speed = hit_flash_speed;
    timer[grace_timer] = grace_steps;
  } else {
    play("crash_sound");
    balloon_goes_down(*this);
  }
}

void balloon_zone::on_timer(int n) {
  if (n != grace_timer) return;
  write(&ballooncontrol_object::canhit, 0);
  show_still(*this, picture_);
}

// ---------------------------------------------------------------- the end of the flight

void balloon_goes_down(const engine::Instance& by) {
  const balloonhero_object* balloon = by.first<balloonhero_object>();
  if (!balloon) return;
  by.create<balloonherofall_object>(balloon->x, balloon->y);
  by.destroy_all<balloon_part>();
}

balloonherofall_object::balloonherofall_object() { depth = balloon_depth; }

void balloonherofall_object::on_create() {
  set_sprite("balloonherofall_sprite");
  image_speed = fall_animation;
  vspeed = fall_speed;
  play("fall_sound");
  write(&control_object::balloonplay, 1);
  write(&control_object::gameballoon, 2);
  create<balloonend_object>(0, 0);
}

void balloonherofall_object::on_step() {
  if (y > fallen_y) destroy();
}

balloonheroend_object::balloonheroend_object() { depth = balloon_depth; }

void balloonheroend_object::on_create() { show_still(*this, "balloonheroend_sprite"); }

}  // namespace coinville

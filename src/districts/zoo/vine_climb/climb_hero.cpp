// The hero on the vines: hanging, climbing up and down, jumping from vine to vine, picking
// flowers, knocked off by thorns (and by coconuts in mid-jump), and his fall into the water.
#include "core/still_picture.h"
#include "core/title/title.h"
#include "districts/zoo/vine_climb/screens.h"
#include "districts/zoo/vine_climb/vine_climb.h"
#include "engine/numbers.h"

namespace coinville {

using engine::Key;

namespace {

constexpr double climb_step = 2;  // px per step held
constexpr double climb_animation = 0.25;
// With the hop's gravity of 0.71 this carries him up about 85 px, with the top reached after some
// 15 steps.
constexpr double jump_rise = 11, jump_speed = 4;
constexpr double below_screen = 400;
constexpr double fall_rise = 10, fall_gravity = 0.6;
constexpr double tumble_steps = 10, turned_over_steps = 20;
constexpr int tumble_timer = 0, turned_over_timer = 1;

// A jump picture counts as not facing right, so hang and climb rely on their callers having ruled
// out a jump.
bool faces_right(const engine::Instance& hero) {
  return hero.shows("herohangright_sprite") || hero.shows("heroclimbright_sprite");
}

// The picture shown is the climber's state; no separate flag says whether he climbs, hangs or
// jumps.
bool climbing(const engine::Instance& hero) {
  return hero.shows("heroclimbright_sprite") || hero.shows("heroclimbleft_sprite");
}

}  // namespace

// ---------------------------------------------------------------- the climbing hero

climbhero_object::climbhero_object() {
  // He has to outlive a change of room, since fall_out sends the same hero on from the top of the
  // fall room.
  persistent = true;
  depth = -5;
}

void climbhero_object::on_create() {
  mask = world().def().sprites.resolve("climbheromask_sprite");
  jumptouch = heroup = herodown = 0;
  show_still(*this, "herohangleft_sprite");
}

void climbhero_object::hang() {
  set_sprite(faces_right(*this) ? "herohangright_sprite" : "herohangleft_sprite");
  image_speed = 0;
}

void climbhero_object::climb(double dy) {
  y += dy;
  set_sprite(faces_right(*this) ? "heroclimbright_sprite" : "heroclimbleft_sprite");
  image_speed = climb_animation;
}

void climbhero_object::jump(double direction) {
  // The hop sets jumptouch and starts a timer of 20 steps. Until on_timer clears it, catch_vine
  // refuses, so he does not stick to the vine he leaves.
  hop(*this, hero_climber, direction, jump_rise, jump_speed, jumptouch);
}

void climbhero_object::on_key_held(Key k) {
  if (k == Key::up) {
    heroup = 1;
    if (herodown != 1 && !jumping(*this)) climb(-climb_step);
  } else if (k == Key::down) {
    herodown = 1;
    // Going down needs a vine in touch, while the way up is limited by top_y in on_step. Once both
    // flags are set, neither key moves him.
    if (heroup != 1 && !jumping(*this) && touching<vine_object>()) climb(climb_step);
  } else if (k == Key::left || k == Key::right) {
    if (heroup != 1 && herodown != 1 && !jumping(*this) && climbing(*this)) hang();
  }
}

void climbhero_object::on_key_released(Key k) {
  if (k == Key::up) heroup = 0;
  if (k == Key::down) herodown = 0;
}

void climbhero_object::on_no_key() {
  heroup = herodown = 0;
  if (climbing(*this)) hang();
}

// The bounds keep every jump between the outer vines.
void climbhero_object::on_key_pressed(Key k) {
  if (jumping(*this)) return;
  if (k == Key::right && engine::below(x, climb::right_hang_x)) jump(1);
  if (k == Key::left && engine::above(x, climb::left_hang_x)) jump(-1);
}

void climbhero_object::on_timer(int n) {
  if (n == hop_timer) jumptouch = 0;
}

void climbhero_object::on_step() {
  if (heroup == 1 && herodown == 1 && climbing(*this)) hang();
  // Looks one climbing step ahead, so the climbing picture stops at the vine's lower end.
  if (herodown == 1 && climbing(*this) && !touching_at<vine_object>(x, y + climb_step)) hang();
  const bool in_air = jumping(*this);
  if (in_air && engine::at_most(y, climb::jump_top_y)) y = climb::jump_top_y;
  if (!in_air && engine::at_most(y, climb::top_y)) {
    y = climb::top_y;
    if (climbing(*this)) hang();
  }
  // The lower bound spares a hero in the air, so a missed jump can go past it and below 400, where
  // fall_out takes over.
  if (!in_air && engine::at_least(y, climb::bottom_y)) {
    y = climb::bottom_y;
    if (climbing(*this)) hang();
  }
  if (engine::above(y, below_screen)) fall_out(*this);
}

void climbhero_object::on_touch(engine::Instance& other) {
  if (other.is<vine_object>()) {
    if (catch_vine(*this, other, jumptouch, hero_climber)) show_still(*this, sprite_name());
  } else if (other.is<red_flower>()) {
    each<climbcontrol_object>([](climbcontrol_object& c) { c.flowers += 1; });
    play("collect_sound");
    other.destroy();
  } else if (other.is<thornleft_object>()) {
    knock_off(true);
  } else if (other.is<thornright_object>()) {
    knock_off(false);
  } else if (other.is<coconut_object>() && jumping(*this)) {
    knock_off(shows("herojumpright_sprite"));
  }
}

void climbhero_object::knock_off(bool to_the_right) {
  if (to_the_right) create<climbherofallright_object>(x, y);
  else create<climbherofallleft_object>(x, y);
  destroy();
}

void climbhero_object::bind(engine::VarVisitor& v) {
  v("jumptouch", jumptouch)("heroup", heroup)("herodown", herodown);
}

// ---------------------------------------------------------------- the fall

// The jump sound of a hero knocked off in mid-jump is cut by the hit.
void climber_fall::on_create() {
  stop("jump_sound");
  play("hit_sound");
  dropcreate = 0;
  show_still(*this, picture_);
  hspeed = 0;
  // Against a gravity of 0.6 per step he first rises for about 17 steps and some 83 px; the frame
  // changes at step 10 on the way up and at step 20 on the way down.
  vspeed = -fall_rise;
  timer[tumble_timer] = tumble_steps;
  timer[turned_over_timer] = turned_over_steps;
}

void climber_fall::on_timer(int n) {
  if (n == tumble_timer) frame = 1;
  if (n == turned_over_timer) frame = 2;
}

void climber_fall::on_step() {
  gravity = fall_gravity;
  if (!engine::above(y, below_screen) || dropcreate != 0) return;
  // The level is read before fall_out lowers it to 1. From screen 4, dropcreate stays 0 and
  // fall_out leads to the fall room; the next time y passes 400 the level is 1, and the flag then
  // keeps the splash from coming twice.
  if (engine::at_most(read(&climbcontrol_object::climblevel), 1)) dropcreate = 1;
  fall_out(*this);
}

void climber_fall::bind(engine::VarVisitor& v) { v("dropcreate", dropcreate); }

void climbherofreeze_object::on_create() { show_still(*this, "herostandleft_sprite"); }

}  // namespace coinville

// The shaft's actors: the hero on his rope turning his flashlight from side to side, the
// bats the light draws towards him, the lizards it scares off before they leap, and the hit
// that knocks the flashlight out of his hand.
#include <cmath>

#include "core/game_state.h"
#include "districts/beach/volcano_dive/volcano_dive.h"
#include "engine/numbers.h"

namespace coinville {

namespace {

constexpr double light_reach = 132;  // from the hero to the middle of the light
constexpr double climb_speed = 5, flee_speed = 10, leap_speed = 8;
constexpr double leap_at_y = 100, leap_steps = 24, feint_steps = 20;
constexpr double left_leap_x = 310, right_leap_x = 490, left_wall_x = 292, right_wall_x = 508;
constexpr double bat_speed = 5, bat_pull = 2, bat_lean = 25;  // the zigzag leans 25 degrees
constexpr double zigzag_left = 315, zigzag_right = 485;
constexpr double gone_above = -50, fall_gone_below = 600;
constexpr double fall_drop = 150, fall_side = 20, fall_throw = -10, fall_gravity = 0.6;
constexpr double creature_depth = -5, hero_depth = 0, light_depth = 1, black_y = 200;

enum lizard_timer { landing_timer = 0, feint_timer = 1 };

// Moves `by` up to `step` px straight towards (tx, ty), no further than the point.
void pull_towards(engine::Instance& by, double tx, double ty, double step) {
  const double dx = tx - by.x, dy = ty - by.y, d = std::hypot(dx, dy);
  if (d <= step) {
    by.x = tx;
    by.y = ty;
    return;
  }
  by.x += dx / d * step;
  by.y += dy / d * step;
}

}  // namespace

// ---------------------------------------------------------------- the hero

divehero_object::divehero_object() { depth = hero_depth; }

void divehero_object::on_create() {
  heroright = heroleft = 0;
  set_sprite("herodiveright_sprite");
  frame = 0;
  image_speed = 0;
}

void divehero_object::face(int side) {
  set_sprite(side > 0 ? "herodiveright_sprite" : "herodiveleft_sprite");
  const std::string_view other_side = side > 0 ? "lightleft_sprite" : "lightright_sprite";
  if (exactly_one<divelight_object>()) {
    divelight_object* light = first<divelight_object>();
    if (light->shows(other_side)) {
      light->set_sprite(side > 0 ? "lightright_sprite" : "lightleft_sprite");
      light->x = x + side * light_reach;
    }
  }
}

void divehero_object::on_key_held(engine::Key k) {
  if (k == engine::Key::right && heroleft != 1) {
    face(+1);
    heroright = 1;
  }
  if (k == engine::Key::left && heroright != 1) {
    face(-1);
    heroleft = 1;
  }
}

void divehero_object::on_key_released(engine::Key k) {
  if (k == engine::Key::right) heroright = 0;
  if (k == engine::Key::left) heroleft = 0;
}

// Any creature knocks the flashlight out of his hand: the dive is lost.
void divehero_object::on_touch(engine::Instance& /*creature*/) {
  if (second_dive(*this)) {
    write(&control_object::diveplusplay, 1);
    write(&control_object::gamediveplus, 2);
  } else {
    write(&control_object::diveplay, 1);
    write(&control_object::gamedive, 2);
  }
  if (shows("herodiveleft_sprite"))
    create<diveherowaveleft_object>(x, y);
  else
    create<diveherowaveright_object>(x, y);
  create<diveblack_object>(400, black_y);
  create<diveend_object>(0, 0);
  destroy_all<divelight_object>();
  destroy_all<diverope_object>();
  destroy();
}

void divehero_object::bind(engine::VarVisitor& v) { v("heroright", heroright)("heroleft", heroleft); }

divelight_object::divelight_object() { depth = light_depth; }

void divelight_object::on_create() {
  set_sprite("lightright_sprite");
  image_speed = 0;
  blend = engine::white;
  alpha = 0.5;
}

// ---------------------------------------------------------------- the hit

void dive_wave::on_create() {
  depth = hero_depth;
  set_sprite(picture_);
  image_speed = 0.25;
  if (side_ > 0)
    create<lightfallright_object>(x + fall_side, y + fall_drop);
  else
    create<lightfallleft_object>(x - fall_side, y + fall_drop);
}

void lightfall::on_create() {
  depth = hero_depth;
  set_sprite(picture_);
  image_speed = 0.25;
  vspeed = fall_throw;
  gravity = fall_gravity;
}

void lightfall::on_step() {
  if (engine::above(y, fall_gone_below)) destroy();
}

// ---------------------------------------------------------------- the creatures

dive_creature::dive_creature() { depth = creature_depth; }

void dive_creature::bind(engine::VarVisitor& v) { v("lighttouch", lighttouch); }

void dive_bat::on_create() {
  lighttouch = 0;
  set_sprite("bat_sprite");
  image_speed = 0.25;
  if (!zigzag_) {
    vspeed = -bat_speed;
    return;
  }
  set_motion(engine::below(x, 400) ? 90 - bat_lean : 90 + bat_lean, bat_speed);
}

void dive_bat::on_step() {
  if (zigzag_ && (engine::above(x, zigzag_right) || engine::below(x, zigzag_left))) hspeed = -hspeed;
  if (lighttouch != 0) {
    if (exactly_one<divehero_object>())
      pull_towards(*this, 400, 150, bat_pull);
    else if (!exists<divehero_object>())  // the hero is gone: it veers off to the top
      pull_towards(*this, lighttouch == 1 ? 312 : 488, -100, bat_pull);
  }
  if (engine::below(y, gone_above)) destroy();
}

void dive_bat::on_touch(engine::Instance& light) {
  if (lighttouch != 0) return;
  play("bat_sound");
  lighttouch = light.shows("lightright_sprite") ? 1 : 2;
}

void dive_lizard::on_create() {
  lighttouch = 0;
  lizardjump = 0;
  set_sprite(engine::above(x, 400) ? "lizardright_sprite" : "lizardleft_sprite");
  image_speed = 0.25;
  vspeed = -climb_speed;
  if (feint_) timer[feint_timer] = feint_steps;
}

// From its wall across the shaft: `tilt` degrees below the horizontal (negative: above it).
void dive_lizard::leap(double tilt) {
  const bool from_left = engine::below(x, 400);
  x = from_left ? left_leap_x : right_leap_x;
  set_sprite(from_left ? "lizardjumpright_sprite" : "lizardjumpleft_sprite");
  frame = 0;
  image_speed = 0.25;
  set_motion(from_left ? -tilt : 180 + tilt, leap_speed);
  play("knightjump_sound");
  timer[landing_timer] = leap_steps;
}

void dive_lizard::on_step() {
  if (lighttouch == 0 && lizardjump == 0 && engine::at_most(y, leap_at_y) &&
      exactly_one<divehero_object>()) {
    lizardjump = 1;
    leap(25);
  }
  if (engine::below(y, gone_above)) destroy();
}

void dive_lizard::on_timer(int n) {
  if (n == feint_timer) {  // a first leap up and across, to the other wall
    leap(-25);
    return;
  }
  if (n != landing_timer) return;
  if (shows("lizardjumpleft_sprite")) {
    x = left_wall_x;
    set_sprite("lizardleft_sprite");
  } else if (shows("lizardjumpright_sprite")) {
    x = right_wall_x;
    set_sprite("lizardright_sprite");
  }
  image_speed = 0.25;
  set_motion(90, climb_speed);
}

// Scared by the light before its leap: it flees up its wall, never to leap.
void dive_lizard::on_touch(engine::Instance& /*light*/) {
  if (lighttouch != 0 || lizardjump != 0) return;
  lighttouch = 1;
  lizardjump = 2;
  set_sprite(engine::above(x, 400) ? "lizardright_sprite" : "lizardleft_sprite");
  image_speed = 0.5;
  set_motion(90, flee_speed);
  play("lizard_sound");
}

void dive_lizard::on_animation_end() {
  if (shows("lizardjumpright_sprite") || shows("lizardjumpleft_sprite")) {
    frame = 2;
    image_speed = 0;
  }
}

void dive_lizard::bind(engine::VarVisitor& v) {
  dive_creature::bind(v);
  v("lizardjump", lizardjump);
}

}  // namespace coinville

// The runner under the player's keys, and his falls: knocked off into the water, dropped
// into a gap, and drying himself before the next attempt.
#include "core/game_state.h"
#include "core/splash_drops.h"
#include "core/still_picture.h"
#include "core/var_names.h"
#include "districts/park/sprint/course.h"
#include "engine/numbers.h"
#include "engine/random.h"

namespace coinville {

using engine::Key;

namespace {

constexpr std::string_view run_picture = "herorunright_sprite", slide_picture = "heroslideright_sprite",
                           jump_picture = "herojumpright_sprite";
constexpr double run_animation = 0.25;
constexpr double step_px = 6, rightmost_step_from = 770, leftmost_step_from = 30;
constexpr double slide_steps = 30;
constexpr double jump_steps = 42, jump_rise = 13, jump_gravity = 0.6;
constexpr double splash_below = 40;  // the splash rises from the water under his feet
constexpr double splash_side = 10;
constexpr double fall_rise = 10, fall_gravity = 0.6;
constexpr double fall_frame1_steps = 10, fall_frame2_steps = 20;
constexpr double water_animation = 0.1;
constexpr double attempt_pause = 100;
constexpr int final_attempt = 3;
constexpr double dry_animation = 0.5, dry_shake_steps = 50, dry_steps = 100;
constexpr double small_drop_rise = 20, small_drop_gone_below = 600, small_drop_gravity = 0.6;

// Every drop of a splash, from the point given: right, left and straight up.
void splash(const engine::Instance& by, double at_x, double at_y) {
  by.create<dropright_object>(at_x + splash_side, at_y);
  by.create<dropleft_object>(at_x - splash_side, at_y);
  by.create<dropmiddle_object>(at_x, at_y);
}

void set_mask(engine::Instance& who, std::string_view mask) { who.mask = who.world().def().sprites.resolve(mask); }

}  // namespace

// ---------------------------------------------------------------- the runner

void chasehero_object::on_create() {
  heroright = 0;
  heroleft = 0;
  run();
}

bool chasehero_object::running() const { return shows(run_picture); }
bool chasehero_object::sliding() const { return shows(slide_picture); }
bool chasehero_object::jumping() const { return shows(jump_picture); }

void chasehero_object::run() {
  set_sprite(run_picture);
  set_mask(*this, "chaserunmask_sprite");
  frame = 0;
  image_speed = run_animation;
}

void chasehero_object::on_step() {
  if (running() && (engine::near(frame, 1) || engine::near(frame, 6))) play("footstep1_sound");
}

// Of the two arrow keys the one held first wins until it is let go; a step is refused at the
// edges and while sliding, but the key still counts as handled.
void chasehero_object::step_aside(double by, bool allowed) {
  if (allowed && !sliding()) x += by;
}

void chasehero_object::on_key_held(Key k) {
  if (k == Key::right && heroleft != 1) {
    step_aside(step_px, engine::at_most(x, rightmost_step_from));
    heroright = 1;
  }
  if (k == Key::left && heroright != 1) {
    step_aside(-step_px, engine::at_least(x, leftmost_step_from));
    heroleft = 1;
  }
}

void chasehero_object::on_key_released(Key k) {
  if (k == Key::right) heroright = 0;
  if (k == Key::left) heroleft = 0;
}

void chasehero_object::on_key_pressed(Key k) {
  if (k == Key::down && running()) {
    show_still(*this, slide_picture);
    set_mask(*this, "chaseslidemask_sprite");
    play("slide_sound");
    timer[slide_timer] = slide_steps;
  }
  // A jump may start from a slide, and ends it.
  if ((k == Key::up || k == Key::fire) && !jumping()) {
    stop("slide_sound");
    play("jump_sound");
    show_still(*this, jump_picture);
    set_mask(*this, "chasejumpmask_sprite");
    vspeed = -jump_rise;
    gravity = jump_gravity;
    timer[jump_timer] = jump_steps;
  }
}

void chasehero_object::on_timer(int n) {
  if (n == slide_timer && sliding()) run();
  if (n == jump_timer) {
    y = ground_y;
    gravity = 0;
    vspeed = 0;
    run();
  }
}

void chasehero_object::on_touch(engine::Instance& other) {
  if (other.is<sprint_gap>()) {
    create<chaseherowater_object>(x, chaseherowater_object::water_y);
    splash(*this, x, y + splash_below);
  } else {
    create<chaseherofall_object>(x, y);
  }
  destroy();
}

void chasehero_object::bind(engine::VarVisitor& v) { v(NAMED(heroright))(NAMED(heroleft)); }

// ---------------------------------------------------------------- the attempt's end

// The obstacles of this attempt go, and the runner comes out to dry himself; the third fall
// loses the sprint, and the fallen runner stays as he is while the banner blinks.
void fallen_runner::end_attempt() {
  if (read(&chasecontrol_object::attempt) < final_attempt) {
    timer[next_attempt_timer] = attempt_pause;
    return;
  }
  write(&control_object::chaseplay, 1);
  write(&control_object::gamechase, 2);
  create<chaseend_object>(0, 0);
}

void fallen_runner::on_timer(int n) {
  if (n != next_attempt_timer) return;
  create<chaseherodry_object>(chasehero_object::start_x, chasehero_object::ground_y);
  destroy_all<sprint_ball>();
  destroy_all<redblock_object>();
  destroy_all<sprint_gap>();
  destroy();
}

void chaseherofall_object::on_create() {
  stop("jump_sound");
  stop("slide_sound");
  play("hit_sound");
  dropcreate = 0;
  show_still(*this, "herofallright_sprite");
  hspeed = 0;
  vspeed = -fall_rise;
  gravity = fall_gravity;
  timer[1] = fall_frame1_steps;
  timer[2] = fall_frame2_steps;
}

// The first step below the bottom edge: the splash, and the attempt is over.
void chaseherofall_object::on_step() {
  if (dropcreate != 0 || !engine::above(y, 400)) return;
  dropcreate = 1;
  splash(*this, x, y);
  play("splash_sound");
  end_attempt();
}

void chaseherofall_object::on_timer(int n) {
  if (n == 1) frame = 1;
  if (n == 2) frame = 2;
  fallen_runner::on_timer(n);
}

void chaseherofall_object::bind(engine::VarVisitor& v) { v(NAMED(dropcreate)); }

void chaseherowater_object::on_create() {
  set_sprite("herowater_sprite");
  frame = 0;
  image_speed = water_animation;
  play("splash_sound");
  end_attempt();
}

// ---------------------------------------------------------------- drying

void chaseherodry_object::on_create() {
  each<chasecontrol_object>([](chasecontrol_object& c) { c.attempt += 1; });
  dropcreate = 0;
  set_sprite("herodry_sprite");
  frame = 0;
  image_speed = dry_animation;
  timer[stand_timer] = dry_shake_steps;
  timer[run_timer] = dry_steps;
}

// He shakes off small drops to either side, and the splash of his fall is cleared away.
void chaseherodry_object::on_step() {
  destroy_all<dropright_object>();
  destroy_all<dropleft_object>();
  destroy_all<dropmiddle_object>();
  dropcreate += 1;
  const int n = int(dropcreate);
  if (n >= 5 && n <= 37 && (n - 5) % 8 == 0) create<dropsmallleft_object>(x - 10, y - small_drop_rise);
  if (n >= 9 && n <= 33 && (n - 9) % 8 == 0) create<dropsmallright_object>(x + 10, y - small_drop_rise);
}

void chaseherodry_object::on_timer(int n) {
  if (n == stand_timer) show_still(*this, "herostandright_sprite");
  if (n != run_timer) return;
  create<chasehero_object>(chasehero_object::start_x, chasehero_object::ground_y);
  start_scenery(*this);
  destroy();
}

void chaseherodry_object::bind(engine::VarVisitor& v) { v(NAMED(dropcreate)); }

void small_drop::on_create() {
  show_still(*this, picture_);
  hspeed = side_ * (2 + random().real(5));
  vspeed = -(5 + random().real(5));
  gravity = small_drop_gravity;
  play(sound_);
}

void small_drop::on_step() {
  if (engine::at_least(vspeed, 0)) frame = 1;
  if (engine::above(y, small_drop_gone_below)) destroy();
}

}  // namespace coinville

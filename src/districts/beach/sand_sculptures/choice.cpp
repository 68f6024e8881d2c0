// The second visit's play: the hero steps along the row and chooses a sculpture, the
// sculptor walks down to the answer and gives his verdict, and the hero walks back up.
#include "core/game_state.h"
#include "districts/beach/sand_sculptures/sand_sculptures.h"
#include "engine/numbers.h"

namespace coinville {

namespace {

constexpr double facing_row_frame = 3;  // of herowalkup_sprite
constexpr double first_spot_x = 102, last_spot_x = 702;
constexpr double spot_steps = 25, across_middle_steps = 50;  // 100 px, or 200 over the gap
constexpr double judge_walk = 2, judge_stop_y = 88, dance_beat = 15;
constexpr double judge_depth = 5;

}  // namespace

// ---------------------------------------------------------------- stepping and choosing

void sandhero_object::on_create() {
  cannotmove = 0;
  stand("herowalkup_sprite", facing_row_frame);
}

void sandhero_object::on_key_pressed(engine::Key k) {
  if (k == engine::Key::right) step_along(+1);
  if (k == engine::Key::left) step_along(-1);
  if (k == engine::Key::fire) choose();
}

// One step to the next sculpture; the gap in the middle, where no sculpture stands, is
// crossed in one step.
void sandhero_object::step_along(int direction) {
  if (cannotmove != 0) return;
  if (direction > 0 ? !engine::below(x, last_spot_x) : !engine::above(x, first_spot_x)) return;
  const double gap_edge = direction > 0 ? 302 : 502;
  cannotmove = 1;
  frame = 0;
  walk(direction > 0 ? heading::right : heading::left);
  timer[0] = engine::near(x, gap_edge) ? across_middle_steps : spot_steps;
}

void sandhero_object::on_timer(int n) {
  if (n != 0) return;
  cannotmove = 0;
  stand("herowalkup_sprite", facing_row_frame);
}

void sandhero_object::choose() {
  if (!shows("herowalkup_sprite") || engine::near(x, sand_hero_x)) return;
  const double order = read(&sandbegin_object::sandorder);
  create<mansandend_object>(sand_layouts::answer_hero_x(int(order)), 0);
  create<sandheroend_object>(x, y);
  destroy();
}

void sandhero_object::bind(engine::VarVisitor& v) { v("cannotmove", cannotmove); }

// ---------------------------------------------------------------- the verdict

void mansandend_object::on_create() {
  depth = judge_depth;
  set_sprite("mansandwalkdown_sprite");
  image_speed = 0.25;
  vspeed = judge_walk;
}

void mansandend_object::on_step() {
  const bool walking = shows("mansandwalkdown_sprite") || shows("mansandwalkup_sprite");
  if (walking && (engine::near(frame, 1) || engine::near(frame, 5))) play("footstep1_sound");
  if (shows("mansandwalkdown_sprite") && engine::near(y, judge_stop_y)) judge();
  if (shows("mansandwalkup_sprite") && engine::below(y, 0)) {
    each<sandheroend_object>([](sandheroend_object& hero) { hero.timer[0] = 1; });
    destroy();
  }
}

// He stops before the answer sculpture: the hero has won if he stands there too.
void mansandend_object::judge() {
  vspeed = 0;
  const sandheroend_object* chooser = first<sandheroend_object>();
  if (chooser && engine::near(chooser->x, x)) {
    write(&control_object::gamesand, 1);
    set_sprite("mansandwin_sprite");
    frame = 0;
    image_speed = 0;
    timer[0] = dance_beat;
  } else {
    write(&control_object::gamesand, 2);
    set_sprite("mansandscratch_sprite");
    image_speed = 0.1;
  }
  create<sandend_object>(0, 0);
}

// The win dance, for as long as the banner stands.
void mansandend_object::on_timer(int n) {
  if (n > 1 || !exists<sandend_object>()) return;
  frame = n == 0 ? 1 : 0;
  timer[n == 0 ? 1 : 0] = dance_beat;
}

void mansandend_object::walk_up() {
  set_sprite("mansandwalkup_sprite");
  image_speed = 0.25;
  vspeed = -judge_walk;
}

void sandend_object::finish() {
  each<mansandend_object>([](mansandend_object& judge) { judge.walk_up(); });
  destroy();
}

// ---------------------------------------------------------------- the way back

void sandheroend_object::on_create() { stand("herowalkup_sprite", facing_row_frame); }

void sandheroend_object::on_timer(int n) {
  if (n == 0) walk_sideways_to(sand_hero_x);
}

void sandheroend_object::on_step() {
  hero_standin::on_step();
  if (walking_sideways() && reached_x(sand_hero_x)) {
    x = sand_hero_x;
    walk(heading::up);
  }
  if (walking_upright() && engine::below(y, 0)) {
    destroy();
    world().goto_room("beach07");
  }
}

}  // namespace coinville

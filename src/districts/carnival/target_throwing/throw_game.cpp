// The game at the booth: the hero's throws and balls, and the control with its schedule,
// time, score and endings.
#include <algorithm>

#include "core/game_state.h"
#include "core/text.h"
#include "districts/carnival/target_throwing/target_schedule.h"
#include "districts/carnival/target_throwing/target_throwing.h"
#include "districts/carnival/target_throwing/throwing.h"
#include "engine/numbers.h"

namespace coinville {

namespace {
constexpr double first_step_delay = 50;
constexpr double score_x = 8, score_y = 2;
}  // namespace

// ---------------------------------------------------------------- the thrower

void throwhero_object::on_create() {
  movepossible = 0;
  ready_to_throw(*this, hero_throw_poses);
}

void throwhero_object::on_key_pressed(engine::Key k) {
  using engine::Key;
  // movepossible is 0 while the hero may throw and 1 from the key press until the pose has played
  // out, so keys pressed during a throw are dropped, not queued.
  if (movepossible != 0) return;
  const std::string_view pose = k == Key::left ? hero_throw_poses.left
                                : k == Key::right ? hero_throw_poses.right
                                : (k == Key::up || k == Key::down || k == Key::fire)
                                    ? hero_throw_poses.straight
                                    : std::string_view{};
  if (pose.empty()) return;
  movepossible = 1;
  begin_throw(*this, pose, release_timer);
}

void throwhero_object::on_timer(int n) {
  // The ball must leave while the throw pose still shows: its starting offset and, in
  // throwball_object::on_create, its direction are both read from that sprite.
  if (n == release_timer) release_ball<throwball_object>(*this, hero_throw_poses);
}

void throwhero_object::on_animation_end() {
  if (movepossible != 1) return;
  movepossible = 0;
  ready_to_throw(*this, hero_throw_poses);
}

void throwhero_object::bind(engine::VarVisitor& v) { v("movepossible", movepossible); }

throwball_object::throwball_object() { depth = ball_depth; }

void throwball_object::on_create() {
  set_sprite("throwball_sprite");
  image_speed = 0;
  if (const throwhero_object* thrower = first<throwhero_object>())
    aim_ball(*this, *thrower, hero_throw_poses);
}

void throwball_object::on_step() { remove_ball_above_room(*this); }

// ---------------------------------------------------------------- the control

throwcontrol_object::throwcontrol_object() { depth = text_depth; }

void throwcontrol_object::on_create() {
  throwtime = challenge_time;
  throwpoints = 0;
  target = 1;
  targetmove = 1;
  redhit = 0;
  make_timebar<throwbar_object>(*this);
  timer[schedule_timer] = first_step_delay;
}

void throwcontrol_object::on_timer(int n) {
  if (n == schedule_timer) raise_step();
}

// Moves the schedule on. raise_step does not set its own timer again, so the next row comes only
// after this call has raised target and the delay has run.
void throwcontrol_object::green_left(double delay) {
  target += 1;
  timer[schedule_timer] = delay;
}

// Nothing new comes once the time is used up, the score is made or a red hit has lost the
// game; the targets still up play out.
void throwcontrol_object::raise_step() {
  if (!engine::above(throwtime, 0) || throwpoints >= points_to_win || redhit == 1) return;
  const target_schedule::level_schedule& level = target_schedule::of_level(read(&control_object::throwlevel));
  // target counts from 1, and the clamp keeps the index between 0 and step_count - 1; a target of
  // 0 still plays step 1.
  const int step = std::clamp(engine::whole(target), 1, target_schedule::step_count);
  const target_schedule::placement row = target_schedule::place(level.steps[size_t(step - 1)], random());
  targetposition = row.pick;
  for (const target_schedule::placed_target& t : row.targets) {
    targetmove = t.targetmove;
    if (t.green) create<throwtargetgreen_object>(t.x, t.y);
    else create<throwtargetred_object>(t.x, t.y);
  }
  // One less than repeat_from, because green_left adds 1 before the next row: with repeat_from 5,
  // target becomes 4 here and the next row is step 5.
  if (step == target_schedule::step_count) target = level.repeat_from - 1;
}

void throwcontrol_object::on_step() {
  const double level = read(&control_object::throwlevel);
  // The clock stops once the score is made, so waiting for the last targets to go costs no time.
  if (throwpoints < points_to_win && read(&control_object::gamethrow) == 0)
    throwtime -= target_schedule::of_level(level).time_rate;
  const bool thrower = exactly_one<throwhero_object>();
  const bool field_clear = !exists<throwtargetgreen_object>() && !exists<throwtargetred_object>();
  // end destroys the thrower, so this return also keeps a finished game from being ended a second
  // time.
  if (!thrower) return;
  // A win waits until both kinds of target are gone, while a red hit loses at once. A red hit
  // during that wait therefore still loses, unless the field is clear in the same step, when the
  // win is tested first.
  if (throwpoints >= points_to_win && field_clear) return end(1);
  if (redhit == 1) return end(2);
  // Running out of time waits for the field too, so a target still up can yet bring the winning
  // points.
  if (engine::below(throwtime, 0) && field_clear) return end(2);
}

// The result is written before the banner reads it; the hero steps down from the spot.
void throwcontrol_object::end(double outcome) {
  write(&control_object::throwplay, 1);
  write(&control_object::gamethrow, outcome);
  create<throwend_object>(0, 0);
  if (throwhero_object* thrower = first<throwhero_object>()) {
    create<throwheroend_object>(thrower->x, thrower->y);
    thrower->destroy();
  }
}

void throwcontrol_object::on_draw(engine::Canvas& c) {
  draw_text(c, *this, score_x, score_y, "SCORE:  " + number_text(throwpoints));
  draw_time_label(c, *this);
}

void throwcontrol_object::bind(engine::VarVisitor& v) {
  v("throwtime", throwtime)("throwpoints", throwpoints)("target", target)("targetmove", targetmove)
   ("targetposition", targetposition)("redhit", redhit);
}

}  // namespace coinville

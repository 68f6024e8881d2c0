// The booth's customers: the first shows how it is played and walks off; the second comes
// after the hero's game and throws for as long as the room exists.
#include "districts/carnival/target_throwing/target_throwing.h"
#include "districts/carnival/target_throwing/throwing.h"
#include "engine/numbers.h"

namespace coinville {

namespace {
constexpr double walk_speed = 2, walk_animation = 0.25;
constexpr double player_gone_x = 900, player_step_up = 4;
constexpr double walk_off_delay = 50, keeper_opens_delay = 100;
constexpr double woman_wait_x = 460, woman_spot_x = 400, woman_wait_steps = 100;
constexpr double first_target_delay = 50;

// A customer's timers 1, 2 and 3 start a throw up-left, up-right and straight.
std::string_view pose_of_timer(int n, const throw_poses& poses) {
  // Anything but 1 or 2 gives the straight pose, so both callers first check for 1 to 3; otherwise
  // a release or walk timer would start a throw too.
  return n == 1 ? poses.left : n == 2 ? poses.right : poses.straight;
}
}  // namespace

// ---------------------------------------------------------------- the first customer

void throwplayer_object::on_create() { ready_to_throw(*this, player_throw_poses); }

// A demonstration target sets timer 1, 2 or 3 here as it is made; begin_throw is handed the
// release timer, whose firing lets the ball go. His targets come in the lanes at 284, 516 and 400,
// so the straight throw is the last.
void throwplayer_object::on_timer(int n) {
  if (n == release_timer) release_ball<throwplayerball_object>(*this, player_throw_poses);
  if (n >= 1 && n <= 3) begin_throw(*this, pose_of_timer(n, player_throw_poses), release_timer);
  if (n == 3) {  // his last throw: then he goes, and the keeper opens his booth
    // Both waits count from the start of this throw: he sets off after 50 steps and the keeper's
    // timer fires after 100, when he has walked about 50 steps of 2 px, from x 400 to about 500.
    timer[walk_off_timer] = walk_off_delay;
    each<throwman_object>([](throwman_object& keeper) {
      keeper.timer[throwman_object::demo_done_timer] = keeper_opens_delay;
    });
  }
  if (n == walk_off_timer) {
    y -= player_step_up;
    set_sprite("throwplayerwalk_sprite");
    image_speed = walk_animation;
    hspeed = walk_speed;
  }
}

void throwplayer_object::on_animation_end() {
  if (!shows("throwplayerwalk_sprite")) ready_to_throw(*this, player_throw_poses);
}

void throwplayer_object::on_step() {
  if (shows("throwplayerwalk_sprite") && engine::near(frame, 1)) play("footstep1_sound");
  if (engine::above(x, player_gone_x)) destroy();
}

// ---------------------------------------------------------------- the second customer

void throwwoman_object::on_create() {
  throwwomanstop = 0;
  walk_left();
}

void throwwoman_object::walk_left() {
  set_sprite("throwwomanwalk_sprite");
  image_speed = walk_animation;
  hspeed = -walk_speed;
}

void throwwoman_object::on_step() {
  if (shows("throwwomanwalk_sprite") && engine::near(frame, 1)) play("footstep2_sound");
  if (hspeed == 0) return;
  // The stop value makes her halt here only once: when she walks on from 460 it is already 1, so
  // just the test for 400 can stop her again.
  if (throwwomanstop == 0 && engine::near(x, woman_wait_x)) {
    throwwomanstop = 1;
    hspeed = 0;
    set_sprite("throwwomanstand_sprite");
    frame = 0;
    image_speed = 0;
    timer[walk_on_timer] = woman_wait_steps;
  }
  if (throwwomanstop == 1 && engine::near(x, woman_spot_x)) {
    throwwomanstop = 2;
    hspeed = 0;
    ready_to_throw(*this, woman_throw_poses);
    // This starts a loop through other objects: the host's timer 3 makes a target, the target sets
    // one of her throw timers, and its fall sets the host's timer 3 again. Her last 60 px take
    // about 30 steps, so the first target comes about 80 steps after the keeper began his 70-step
    // walk aside.
    each<carnival08control_object>([](carnival08control_object& host) { host.timer[3] = first_target_delay; });
  }
}

void throwwoman_object::on_timer(int n) {
  if (n == release_timer) release_ball<throwplayerball_object>(*this, woman_throw_poses);
  if (n >= 1 && n <= 3) begin_throw(*this, pose_of_timer(n, woman_throw_poses), release_timer);
  if (n == walk_on_timer) {  // the keeper makes room for her
    walk_left();
    each<throwman_object>([](throwman_object& keeper) {
      keeper.start_walk_aside(throwman_object::aside_timer);
    });
  }
}

void throwwoman_object::on_animation_end() {
  if (!shows("throwwomanwalk_sprite") && !shows("throwwomanstand_sprite"))
    ready_to_throw(*this, woman_throw_poses);
}

void throwwoman_object::bind(engine::VarVisitor& v) { v("throwwomanstop", throwwomanstop); }

// ---------------------------------------------------------------- their balls

throwplayerball_object::throwplayerball_object() { depth = ball_depth; }

// The ball isn't told who threw it: it looks for the first customer, then for the second, and with
// neither in the room it stays unaimed.
void throwplayerball_object::on_create() {
  set_sprite("throwball_sprite");
  image_speed = 0;
  if (const throwplayer_object* player = first<throwplayer_object>())
    aim_ball(*this, *player, player_throw_poses);
  else if (const throwwoman_object* woman = first<throwwoman_object>())
    aim_ball(*this, *woman, woman_throw_poses);
}

void throwplayerball_object::on_step() { remove_ball_above_room(*this); }

}  // namespace coinville

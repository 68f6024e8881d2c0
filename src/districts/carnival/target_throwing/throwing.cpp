/*
 * Runs a throw for whichever thrower and pose set is passed in. begin_throw shows the pose and
 * sets the caller's timer for the release. The ball's offset and direction are then read from the
 * sprite on show, so ready_to_throw must not come before the ball is aimed.
 */
#include "districts/carnival/target_throwing/throwing.h"

#include "engine/numbers.h"

namespace coinville {

namespace {
constexpr double throw_animation = 0.125;  // one frame every 8 steps
// At 0.125 frame a step, 8 steps take the pose from frame 1 to frame 2 as the ball leaves.
constexpr double release_steps = 8;
constexpr double hand_dx = 20;
constexpr double ball_speed = 6;
}  // namespace

void begin_throw(engine::Instance& thrower, std::string_view pose, int release_timer) {
  thrower.set_sprite(pose);
  thrower.frame = 1;
  thrower.image_speed = throw_animation;
  thrower.play("letter_sound");
  thrower.timer[release_timer] = release_steps;
}

void ready_to_throw(engine::Instance& thrower, const throw_poses& poses) {
  thrower.set_sprite(poses.straight);
  thrower.frame = 0;
  thrower.image_speed = 0;
}

double release_dx(const engine::Instance& thrower, const throw_poses& poses) {
  if (thrower.shows(poses.right)) return hand_dx;
  if (thrower.shows(poses.left)) return -hand_dx;
  return 0;
}

void aim_ball(engine::Instance& ball, const engine::Instance& thrower, const throw_poses& poses) {
  const double direction = thrower.shows(poses.right) ? 45 : thrower.shows(poses.left) ? 135 : 90;
  ball.set_motion(direction, ball_speed);
}

void remove_ball_above_room(engine::Instance& ball) {
  if (engine::below(ball.y, 0)) ball.destroy();
}

}  // namespace coinville

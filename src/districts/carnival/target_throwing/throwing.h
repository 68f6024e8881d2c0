#pragma once
// How everyone at the booth throws: a pose per aim (straight up, up-left, up-right) whose
// throw starts at frame 1, one frame every 8 steps, and a ball that leaves 8 steps after the
// start from above the thrower's hand, flying at 6 px per step the way the pose aims.
#include <string_view>

#include "engine/world.h"

namespace coinville {

// Balls fly in front of the booth's counter: they come from the street.
inline constexpr double ball_depth = -8;

struct throw_poses {
  std::string_view straight, left, right;
};

inline constexpr throw_poses hero_throw_poses{"herothrow_sprite", "herothrowleft_sprite",
                                              "herothrowright_sprite"};
inline constexpr throw_poses player_throw_poses{"throwplayer_sprite", "throwplayerleft_sprite",
                                                "throwplayerright_sprite"};
inline constexpr throw_poses woman_throw_poses{"throwwoman_sprite", "throwwomanleft_sprite",
                                               "throwwomanright_sprite"};

// The pose plays from frame 1 with letter_sound; `release_timer` lets the ball go.
void begin_throw(engine::Instance& thrower, std::string_view pose, int release_timer);
// The ready pose: frame 0 of the straight throw, still.
void ready_to_throw(engine::Instance& thrower, const throw_poses& poses);
// The ball, above the hand of the pose the thrower shows.
template <class Ball>
Ball* release_ball(const engine::Instance& thrower, const throw_poses& poses);
// Sends a ball the way the thrower's pose aims.
void aim_ball(engine::Instance& ball, const engine::Instance& thrower, const throw_poses& poses);
// Balls are removed once above the room.
void remove_ball_above_room(engine::Instance& ball);

// ---------------------------------------------------------------- templates

double release_dx(const engine::Instance& thrower, const throw_poses& poses);
inline constexpr double release_dy = -24;

template <class Ball>
Ball* release_ball(const engine::Instance& thrower, const throw_poses& poses) {
  return thrower.create<Ball>(thrower.x + release_dx(thrower, poses), thrower.y + release_dy);
}

}  // namespace coinville

/*
 * Runs two independent cycles that meet only through timing: the players alternate kicking and
 * standing on their two timers, while the ball turns round on touching a player, whether or not he
 * is in mid-kick. Changing the step counts, the speed or the distance therefore shifts the kicks
 * against the ball.
 */
#include "core/scenery/football.h"

#include "core/still_picture.h"

namespace coinville {

namespace {

enum Timer { kick_end_timer = 0, kick_timer = 1 };
constexpr double kick_steps = 25, stand_steps = 44, kick_speed = 0.25;
constexpr double roll_speed = 5, ball_y = 291;  // the ball lies on the pavement line
// Where the ball starts and how far apart the players stand, from the left player's x.
constexpr double ball_start = -6, players_apart = 240;

}  // namespace

void football_player::on_create() {
  set_sprite(picture_);
  stand();
  // A first kick of 0 means kicking at once, without waiting for a timer.
  if (first_kick_ > 0) {
    timer[kick_timer] = first_kick_;
    return;
  }
  kick();
}

void football_player::on_timer(int n) {
  if (n == kick_end_timer) {
    stand();
    timer[kick_timer] = stand_steps;
  }
  if (n == kick_timer) kick();
}

void football_player::kick() {
  frame = 0;
  image_speed = kick_speed;
  timer[kick_end_timer] = kick_steps;
}

void football_player::stand() {
  frame = 0;
  image_speed = 0;
}

void football_object::on_create() {
  show_still(*this, "footballleft_sprite");
}

void football_object::on_touch(engine::Instance& other) {
  // The picture doubles as the ball's state: once sent right it shows footballright_sprite, so
  // further contact with the left player changes nothing.
  const bool to_right = other.is<manfootball1_object>() && shows("footballleft_sprite");
  const bool to_left = other.is<manfootball2_object>() && shows("footballright_sprite");
  if (!to_right && !to_left) return;
  set_sprite(to_right ? "footballright_sprite" : "footballleft_sprite");
  image_speed = kick_speed;
  hspeed = to_right ? roll_speed : -roll_speed;
}

// With left_x 100, the players stand at 100 and 340 and the ball starts at 94.
void place_football(engine::RoomDef& room, double left_x) {
  room.place<manfootball1_object>(left_x, 256);
  room.place<manfootball2_object>(left_x + players_apart, 256);
  room.place<football_object>(left_x + ball_start, ball_y);
}

}  // namespace coinville

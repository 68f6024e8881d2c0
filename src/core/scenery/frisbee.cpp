#include "core/scenery/frisbee.h"

namespace coinville {

namespace {

// The frames of the players' pictures.
constexpr double throw_frame = 0, release_frame = 10, catch_frame = 11, catching_frame = 8;
constexpr double throw_steps = 9, catch_steps = 4, catching_steps = 8, hold_steps = 50,
                 turn_steps = 10, ready_steps = 50;
constexpr double flight_speed = 4, middle = 400, hand_height = -2;

}  // namespace

void frisbee_player::on_create() {
  set_sprite(picture_);
  // The players' own shape, narrower than their arms, so that a thrower never touches the
  // frisbee he has just let go.
  mask = world().def().sprites.find("frisbeeplayermask_sprite");
  if (first_throw_ > 0) {
    show(throw_frame, 0);
    timer[throw_timer] = first_throw_;
    return;
  }
  show(release_frame, 0);
}

void frisbee_player::show(double from, double speed) {
  frame = from;
  image_speed = speed;
}

void frisbee_player::on_timer(int n) {
  switch (n) {
    case throw_timer:
      show(throw_frame, 1);
      timer[release_timer] = throw_steps;
      break;
    case release_timer:
      show(release_frame, 0);
      create<frisbee_object>(x + hand_, y + hand_height);
      break;
    case catching_timer:
      show(catching_frame, 0.25);
      timer[hold_timer] = catching_steps;
      break;
    case hold_timer:
      show(catch_frame, 0);
      timer[turn_timer] = hold_steps;
      break;
    case turn_timer:
      show(catch_frame, 1);
      timer[ready_timer] = turn_steps;
      break;
    case ready_timer:
      show(throw_frame, 0);
      timer[throw_timer] = ready_steps;
      break;
    default:
      break;
  }
}

void frisbee_player::on_touch(engine::Instance& frisbee) {
  frisbee.destroy();
  show(catch_frame, 0);
  timer[catching_timer] = catch_steps;
}

void frisbee_object::on_create() {
  set_sprite("frisbee_sprite");
  frame = 0;
  image_speed = 0.5;
  if (x < middle) hspeed = flight_speed;
  if (x > middle) hspeed = -flight_speed;
}

void place_frisbee(engine::RoomDef& room, double man_x, double woman_x) {
  room.place<frisbeeman_object>(man_x, 256);
  room.place<frisbeewoman_object>(woman_x, 256);
}

}  // namespace coinville

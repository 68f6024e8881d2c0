#include "core/scenery/frisbee.h"

#include <iterator>

namespace coinville {

// A phase: the picture's first frame and pace, and the next phase's timer with how long
// this one lasts (none: it waits for a catch).
struct frisbee_phase {
  double from, speed;
  int next = -1;
  double lasts = 0;
};

namespace {

constexpr double flight_speed = 4, middle = 400, hand_height = -2;

using T = frisbee_player::Timer;
constexpr double throw_frame = 0, release_frame = 10, catch_frame = 11, catching_frame = 8;
constexpr frisbee_phase catch_phase{catch_frame, 0, T::catching_timer, 4};
// What each timer starts, in the timers' order.
constexpr frisbee_phase phases[] = {
    {release_frame, 0},                          // release: holds his arm out
    {throw_frame, 1, T::release_timer, 9},       // throw
    {throw_frame, 0, T::throw_timer, 50},        // ready
    {catch_frame, 1, T::ready_timer, 10},        // turn
    {catch_frame, 0, T::turn_timer, 50},         // hold
    {catching_frame, 0.25, T::hold_timer, 8},    // catching
};

}  // namespace

void frisbee_player::on_create() {
  set_sprite(picture_);
  // The players' own shape, narrower than their arms, so that a thrower never touches the
  // frisbee he has just let go.
  mask = world().def().sprites.resolve("frisbeeplayermask_sprite");
  // She stands ready for her first throw; he holds his arm out for the first catch.
  start(first_throw_ > 0 ? frisbee_phase{throw_frame, 0, throw_timer, first_throw_}
                         : phases[release_timer]);
}

void frisbee_player::start(const frisbee_phase& phase) {
  frame = phase.from;
  image_speed = phase.speed;
  if (phase.next >= 0) timer[phase.next] = phase.lasts;
}

void frisbee_player::on_timer(int n) {
  if (n < 0 || n >= int(std::size(phases))) return;
  start(phases[n]);
  if (n == release_timer) create<frisbee_object>(x + hand_, y + hand_height);
}

void frisbee_player::on_touch(engine::Instance& frisbee) {
  frisbee.destroy();
  start(catch_phase);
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

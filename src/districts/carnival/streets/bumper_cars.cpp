// The bumper cars of carnival07: the blue and the red car bumping head-on, and the green and
// the purple car driving figures of eight over the back and the front lane.
#include "core/still_picture.h"
#include "districts/carnival/streets/streets.h"
#include "engine/numbers.h"

namespace coinville {

namespace {

constexpr double charge_speed = 4, back_off_speed = 2, bump_animation = 0.13;
constexpr double back_off_steps = 59, wait_steps = 36;
enum bump_timer { back_off_timer = 0, wait_timer = 1 };

// The lane tests look for a car near an exact place, so the distances have to be whole multiples
// of this speed. From x 290 to the crossing at 400 is 55 steps, and from y 178 to 202 is 12.
constexpr double lane_speed = 2;
constexpr double back_lane_y = 178, front_lane_y = 202;
constexpr double crossing_x = 400, left_end_x = 180, right_end_x = 620;
enum lane_frame { driving_right = 0, driving_down = 1, driving_left = 2, driving_up = 3 };

// Back-lane cars behind the head-on pair, front-lane cars in front of them.
constexpr double back_lane_depth = 5, front_lane_depth = -5;

}  // namespace

// ---------------------------------------------------------------- the head-on pair

bumper_car::bumper_car(std::string_view picture, double driving_frame, double heading, bool sounds)
    : picture_(picture), driving_frame_(driving_frame), heading_(heading), sounds_(sounds) {}

void bumper_car::on_create() {
  show_still(*this, picture_);
  frame = driving_frame_;
  hspeed = charge_speed * heading_;
}

// Every step of contact starts the bump again.
void bumper_car::on_touch(engine::Instance& other) {
  if (!other.is<bumper_car>()) return;
  // The bump pictures follow the driving one: blue drives on 0 and bumps from 1, red drives on 2
  // and bumps from 3. At 0.13 a step, 59 steps advance about 7.7 frames, so neither car runs past
  // its last picture before the timer stops it.
  frame = driving_frame_ + 1;
  image_speed = bump_animation;
  hspeed = -back_off_speed * heading_;
  // Set again while the cars still touch, so the 59 steps count from the last contact and carry
  // the car about 118 px back.
  timer[back_off_timer] = back_off_steps;
  // Only the blue car is built with sounds on, so the pair does not play the bounce twice.
  if (sounds_) play("bounce_sound");
}

void bumper_car::on_timer(int n) {
  if (n == back_off_timer) {
    frame = driving_frame_;
    image_speed = 0;
    hspeed = 0;
    timer[wait_timer] = wait_steps;
  }
  if (n == wait_timer) hspeed = charge_speed * heading_;
}

// ---------------------------------------------------------------- the figure of eight

lane_car::lane_car(std::string_view picture, double carnival07control_object::*direction, bool back)
    : picture_(picture), direction_(direction), back_(back) {
  depth = back ? back_lane_depth : front_lane_depth;
}

void lane_car::on_create() {
  // The controller's direction must be set before the car is created. build_ride does so with 1
  // for green and 0 for purple, which sends them off right and left.
  const bool right = read(direction_) == 1;
  show_still(*this, picture_);
  frame = right ? driving_right : driving_left;
  hspeed = right ? lane_speed : -lane_speed;
  vspeed = 0;
}

void lane_car::on_step() {
  if (back_) {
    // x stays at the crossing all the way down, so the frame test keeps the turn from being made
    // again each step.
    if (engine::near(x, crossing_x) && !engine::near(frame, driving_down)) {
      frame = driving_down;
      hspeed = 0;
      vspeed = lane_speed;
    }
    if (engine::near(y, front_lane_y)) {
      change_lane();
      destroy();
    }
    return;
  }
  const bool at_left_end = engine::near(x, left_end_x) && engine::near(frame, driving_left);
  const bool at_right_end = engine::near(x, right_end_x) && engine::near(frame, driving_right);
  if (at_left_end || at_right_end) {
    frame = driving_up;
    hspeed = 0;
    vspeed = -lane_speed;
    // Turns the colour round for its next run and must come before the replacement is created,
    // which reads it. A green car reaching x 620 writes 0, climbs to y 178, and its back-lane
    // successor drives left.
    write(direction_, at_left_end ? 1 : 0);
  }
  if (engine::near(y, back_lane_y)) {
    change_lane();
    destroy();
  }
}

// Both kinds of one colour point at the same controller member; that is how the direction outlives
// the car that wrote it.
bumpercargreenback_object::bumpercargreenback_object()
    : lane_car_of("bumpercargreen_sprite", &carnival07control_object::greenmove, true) {}
bumpercargreenfront_object::bumpercargreenfront_object()
    : lane_car_of("bumpercargreen_sprite", &carnival07control_object::greenmove, false) {}
bumpercarpurpleback_object::bumpercarpurpleback_object()
    : lane_car_of("bumpercarpurple_sprite", &carnival07control_object::purplemove, true) {}
bumpercarpurplefront_object::bumpercarpurplefront_object()
    : lane_car_of("bumpercarpurple_sprite", &carnival07control_object::purplemove, false) {}

}  // namespace coinville

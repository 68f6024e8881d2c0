// The fast car that climbs the screen in the player's line, and the train that crosses
// the road along its tracks.
#include "arcade/road_race/control.h"
#include "arcade/road_race/depths.h"
#include "arcade/road_race/road.h"
#include "arcade/road_race/vehicles.h"

namespace coinville {

namespace {

// Moves the fast car by what it touches: a road piece sets its course, ice and other vehicles send
// it spinning, and water, a train or a crash wrecks it. While spin is set the road has no say, and
// when the spin timer runs out the car stands still until the next road piece steers it. The train
// needs no steering, as it takes its direction once from the road maker and runs until it is below
// the screen.
constexpr double climb = 1, bend_speed = 4, shove_speed = 2, knock_speed = 5;
constexpr double throw_steps = 28, ice_steps = 60, latch_steps = 10, knocked_below_y = 400;
constexpr double animation = 0.25;
constexpr int spin_timer = 1, latch_timer = 2;

constexpr const char* straight = "vgcargreen_sprite";
constexpr const char* turning_right = "vgcargreenturnright_sprite";
constexpr const char* turning_left = "vgcargreenturnleft_sprite";
constexpr const char* spinning_right = "vgcargreenspinright_sprite";
constexpr const char* spinning_left = "vgcargreenspinleft_sprite";

constexpr double train_speed = 5.65, train_gone_y = 400;

void show(engine::Instance& car, const char* picture, bool from_start = false) {
  // Set only when it differs, as follow asks for the same picture again and again while the car
  // stays on one kind of road.
  if (!car.shows(picture)) car.set_sprite(picture);
  car.image_speed = animation;
  if (from_start) car.frame = 0;
}

}  // namespace

vgcarfastcpu_object::vgcarfastcpu_object() { depth = traffic_depth; }

// In the player's line when there is a car; it waits for the road to move it.
void vgcarfastcpu_object::on_create() {
  spin = slip = crash = crashsound = 0;
  show(*this, straight, true);
  if (exactly_one<vgcarplayer_object>()) x = first<vgcarplayer_object>()->x;
}

void vgcarfastcpu_object::on_step() {
  // Leaving the road counts before leaving the screen, and either one ends the step, so the latch
  // below is not started for a car that is done.
  if (!on_the_road(*this)) return wreck(*this);
  if (y < 0) return destroy();
  // crashsound keeps the timer from being started anew in each step; ten steps later both flags
  // are cleared together.
  if (crash == 1 && crashsound == 0) {
    crashsound = 1;
    timer[latch_timer] = latch_steps;
  }
}

void vgcarfastcpu_object::on_timer(int n) {
  if (n == spin_timer) {
    hspeed = vspeed = 0;
    spin = slip = 0;
  } else if (n == latch_timer) {
    crash = crashsound = 0;
  }
}

void vgcarfastcpu_object::on_touch(engine::Instance& other) {
  if (other.is<vgroad_object>()) return follow(other);
  if (other.is<vgice_object>()) return slide_on(other);
  if (other.is<vgwater_object>()) return wreck(*this);
  if (other.is<vgtrain_object>() || other.is<vgcrash_object>()) {
    if (y > 0) wreck(*this);
    return;
  }
  if (other.is<vgcarplayer_object>()) {
    // Contact with the player's car throws this one only if that car knocks traffic at the moment
    // and this one is no lower than y 400.
    if (knocks_traffic(other) && y <= knocked_below_y) thrown(other, knock_speed);
    return;
  }
  if (other.is<cpu_vehicle>() || other.is<vgcarfastcpu_object>()) thrown(other, shove_speed);
}

void vgcarfastcpu_object::follow(const engine::Instance& piece) {
  if (spin != 0) return;
  switch (course_of(piece)) {
    case road_course::straight:
      hspeed = 0;
      vspeed = -climb;
      show(*this, straight);
      break;
    case road_course::right:
      hspeed = bend_speed;
      vspeed = 0;
      show(*this, turning_right);
      break;
    case road_course::left:
      hspeed = -bend_speed;
      vspeed = 0;
      show(*this, turning_left);
      break;
  }
}

void vgcarfastcpu_object::thrown(const engine::Instance& by, double speed) {
  // Thrown away from the other vehicle, and to the left on a tie: at x 380 against 400 a knock
  // gives hspeed -5, or 140 px over the 28 steps if nothing interferes.
  const bool left = x <= by.x;
  show(*this, left ? spinning_left : spinning_right, true);
  hspeed = left ? -speed : speed;
  vspeed = 0;
  spin = 1;
  timer[spin_timer] = throw_steps;
}

// A car already spinning from a knock keeps its course but spins the longer.
void vgcarfastcpu_object::slide_on(const engine::Instance& ice) {
  // One slide at a time; without this, each further touch of the ice would start the 60 steps
  // again.
  if (slip != 0) return;
  if (shows(straight)) {
    show(*this, x <= ice.x ? spinning_left : spinning_right, true);
    hspeed = 0;
    vspeed = -climb;
  } else if (shows(turning_right)) {
    show(*this, spinning_right, true);
    hspeed = bend_speed;
    vspeed = 0;
  } else if (shows(turning_left)) {
    show(*this, spinning_left, true);
    hspeed = -bend_speed;
    vspeed = 0;
  }
  spin = slip = 1;
  timer[spin_timer] = ice_steps;
}

// ---------------------------------------------------------------- train

vgtrain_object::vgtrain_object() { depth = train_depth; }

void vgtrain_object::on_create() {
  const bool to_the_right = read(&vgroadmaker_object::train) == 1;
  set_sprite(to_the_right ? "vgtrainright_sprite" : "vgtrainleft_sprite");
  image_speed = 0;
  frame = 0;
  // Both directions are diagonals down the screen. 5.65 is about 4 times the root of 2, so the
  // train moves roughly 4 px down a step, level with the scrolling road, and 4 px sideways.
  set_motion(to_the_right ? 315 : 225, train_speed);
}

void vgtrain_object::on_step() {
  if (y > train_gone_y) destroy();
}

}  // namespace coinville

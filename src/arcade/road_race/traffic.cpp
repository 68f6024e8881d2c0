// The computer-driven cars and motorbikes: road following, the one lane change, shoves,
// knocks, ice and wrecks.
#include "arcade/road_race/control.h"
#include "arcade/road_race/depths.h"
#include "arcade/road_race/road.h"
#include "arcade/road_race/vehicles.h"

namespace coinville {

namespace {

constexpr double diagonal = 2;  // px per step along each axis
constexpr double shove_speed = 2, knock_speed = 5, throw_steps = 28;
constexpr double ice_steps = 60, latch_steps = 10, gone_below_y = 500, knocked_below_y = 400;
constexpr double animation = 0.25;
constexpr int throw_timer = 1, lane_change_timer = 2, lane_change_end_timer = 3, latch_timer = 4;

// Indexed by the numeric value of look, so the order must follow that enum.
constexpr std::string_view look_suffix[] = {"", "turnright", "turnleft", "spinleft", "spinright"};

// The fast car is tested separately, as it is also registered as a separate contact.
bool is_traffic(const engine::Instance& i) {
  return i.is<cpu_vehicle>() || i.is<vgcarfastcpu_object>();
}

}  // namespace

cpu_vehicle::cpu_vehicle(std::string_view family, std::array<std::string_view, 3> colours,
                         double straight_speed, int lane_change_after)
    : family_(family), colours_(colours), straight_speed_(straight_speed),
      lane_change_after_(lane_change_after) {
  depth = traffic_depth;
}

vgcarcpu_object::vgcarcpu_object() : cpu_vehicle("vgcar", {"blue", "yellow", "purple"}, 2, 50) {}
vgbikecpu_object::vgbikecpu_object() : cpu_vehicle("vgbike", {"blue", "green", "red"}, 3, 30) {}

// Builds the sprite name from family, colour and look: a car with carcolour 2 turning left gives
// "vgcaryellowturnleft_sprite". A colour outside 1 to 3 falls back to the first.
std::string cpu_vehicle::picture(look l) const {
  const int colour = carcolour >= 1 && carcolour <= 3 ? int(carcolour) - 1 : 0;
  return std::string(family_) + std::string(colours_[size_t(colour)]) +
         std::string(look_suffix[int(l)]) + "_sprite";
}

// Straight and turning pictures go on from the current frame; spinning ones start over.
void cpu_vehicle::show(look l) {
  const std::string name = picture(l);
  if (!shows(name)) set_sprite(name);
  image_speed = animation;
  if (l == look::spin_left || l == look::spin_right) frame = 0;
}

void cpu_vehicle::on_create() {
  randomcar = crash = crashsound = spin = slip = 0;
  carcolour = random().integer(1, 3);
  show(look::straight);
  frame = 0;
  // Keeps the lane number the road maker holds at creation; change_lane later uses it to decide
  // which way there is room.
  movement = read(&vgroadmaker_object::carposition);
  pattern = random().integer(1, 2);
  // Pattern 1 follows the road and gets its speed from the first road contact. Pattern 2 waits for
  // a lane change and needs its speed now, because follow ignores it on straight pieces. A car
  // waits 50 to 99 steps, a motorbike 30 to 59.
  if (pattern == 2) {
    vspeed = straight_speed_;
    timer[lane_change_timer] = lane_change_after_ + random().integer(0, lane_change_after_ - 1);
  }
}

void cpu_vehicle::on_step() {
  // Vehicles above the top edge are exempt from the road check.
  if (y > 0 && !on_the_road(*this)) return wreck(*this);
  if (y > gone_below_y) return destroy();
  // The crashsound flag lets the latch timer start once per crash; without it the timer would
  // restart on every step and crash would not clear.
  if (crash == 1 && crashsound == 0) {
    crashsound = 1;
    timer[latch_timer] = latch_steps;
  }
}

void cpu_vehicle::on_timer(int n) {
  if (n == throw_timer) {
    // The vehicle stands still until its next road contact. With spin cleared and pattern at 1,
    // follow then gives it a course again.
    hspeed = vspeed = 0;
    spin = slip = 0;
  } else if (n == lane_change_timer) {
    change_lane();
  } else if (n == lane_change_end_timer) {
    pattern = 1;
  } else if (n == latch_timer) {
    crash = crashsound = 0;
  }
}

// Lanes 1 and 4 are leftmost and can only go right, 3 and 6 only left, and the middle lanes 2 and
// 5 choose at random. Pattern 1 here means that a bend, a knock or ice has already cancelled the
// change.
void cpu_vehicle::change_lane() {
  if (spin == 1) {
    pattern = 1;
    return;
  }
  if (pattern == 1) return;
  const int lane = int(movement);
  bool right = lane == 1 || lane == 4;
  if (lane == 2 || lane == 5) {
    randomcar = random().integer(1, 2);
    right = randomcar == 1;
  }
  hspeed = right ? diagonal : -diagonal;
  vspeed = diagonal;
  show(right ? look::turn_right : look::turn_left);
  // Set from a lower timer's handler, so one more to last the stated steps.
  const double steps = lane <= 3 ? (random().integer(0, 1) == 0 ? 35 : 69) : 27;
  // Pattern stays 2 until this timer runs, which keeps follow from straightening the vehicle
  // halfway across.
  timer[lane_change_end_timer] = steps;
}

void cpu_vehicle::on_touch(engine::Instance& other) {
  if (other.is<vgroad_object>()) return follow(other);
  if (other.is<vgice_object>()) return slide_on(other);
  if (other.is<vgwater_object>()) return meet_water(other);
  if (other.is<vgtrain_object>() || other.is<vgcrash_object>()) {
    if (y > 0) wreck(*this);
    return;
  }
  if (other.is<vgcarplayer_object>()) {
    if (knocks_traffic(other) && y <= knocked_below_y) thrown(other, knock_speed);
    return;
  }
  // Each vehicle handles the contact for itself, so two at x 300 and 340 are pushed apart, left
  // and right.
  if (is_traffic(other)) thrown(other, shove_speed);
}

void cpu_vehicle::follow(const engine::Instance& piece) {
  // A spinning vehicle ignores the road, or the next contact would replace the speed of the throw
  // or slide.
  if (spin != 0) return;
  switch (course_of(piece)) {
    case road_course::straight:
      if (pattern != 1) return;
      hspeed = 0;
      vspeed = straight_speed_;
      show(look::straight);
      break;
    case road_course::right:
      // A bend cancels a pending or running lane change, so the vehicle stays with the road.
      pattern = 1;
      hspeed = diagonal;
      vspeed = diagonal;
      show(look::turn_right);
      break;
    case road_course::left:
      pattern = 1;
      hspeed = -diagonal;
      vspeed = diagonal;
      show(look::turn_left);
      break;
  }
}

// Pushed sideways away from `by`; at the same x, to the left.
void cpu_vehicle::thrown(const engine::Instance& by, double speed) {
  const bool left = x <= by.x;
  show(left ? look::spin_left : look::spin_right);
  hspeed = left ? -speed : speed;
  vspeed = 0;
  spin = 1;
  pattern = 1;
  // A shove at speed 2 carries the vehicle about 56 px over these 28 steps, a knock at 5 about 140
  // px.
  timer[throw_timer] = throw_steps;
}

void cpu_vehicle::slide_on(const engine::Instance& ice) {
  // Contact can repeat while the vehicle is over the ice; without this test each one would restart
  // the 60 steps.
  if (slip == 1) return;
  // The picture being shown tells which way the vehicle was heading. One that is already spinning
  // matches no branch, so it keeps its speed and only has its timer extended.
  if (shows(picture(look::straight))) {
    show(x <= ice.x ? look::spin_left : look::spin_right);
    hspeed = 0;
    vspeed = diagonal;
  } else if (shows(picture(look::turn_right))) {
    show(look::spin_right);
    hspeed = diagonal;
    vspeed = diagonal;
  } else if (shows(picture(look::turn_left))) {
    show(look::spin_left);
    hspeed = -diagonal;
    vspeed = diagonal;
  }
  spin = slip = pattern = 1;
  timer[throw_timer] = ice_steps;
}

// Above the top edge a vehicle clears the strip away; below it the water wrecks it.
void cpu_vehicle::meet_water(engine::Instance& water) {
  // Both conditions can hold at once: a vehicle at y 10 touching a strip at y -20 is wrecked and
  // the strip removed too. They are worked out before either object is destroyed.
  const bool remove_strip = y <= 0 || water.y <= 0;
  const bool wrecked = y > 0;
  if (remove_strip) water.destroy();
  if (wrecked) wreck(*this);
}

}  // namespace coinville

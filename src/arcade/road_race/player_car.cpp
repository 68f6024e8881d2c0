// The player's car: steering, the start immunity, crashes, bumps, ice and ramp jumps; and
// the wreck a crash leaves.
#include "arcade/road_race/control.h"
#include "arcade/road_race/depths.h"
#include "arcade/road_race/road.h"
#include "arcade/road_race/vehicles.h"
#include "engine/numbers.h"

namespace coinville {

using engine::Key;

namespace {

// Runs one car from engine callbacks: held keys build up sideways speed, touches and the per-step
// road check start crashes, bumps, slides and jumps, and timers end what those started. The spin
// and jump flags live on the race object, so they outlast a car and on_create has to reset them.
// Immunity and turning have no flag of their own; the picture on show is the state, which is why
// picture changes go through turn_picture. guarded() stands in front of the hazards, while
// take_off() is reached without it.
constexpr double accel = 0.4, top_speed = 5.4, turn_above = 3, grip = 0.4;
constexpr double left_bound = 30, right_bound = 770, car_y = 280, lowest_guarded_y = 400;
// The release limit lies above top_speed, so a car that is merely steering straightens at once
// even at full speed; the idle limit waits until it has almost stopped.
constexpr double straighten_below_after_release = 5.5, straighten_below_when_idle = 1;
constexpr double immunity_steps = 100;
constexpr double crash_fuel = 4, bump_fuel = 2;
constexpr double knock_speed = 5, knock_steps = 28;
constexpr double ice_slide_speed = 4, ice_steps = 60;
constexpr double animation = 0.25;
constexpr int immunity_timer = 1, spin_timer = 8;
// The jump: at these steps after take-off the car is drawn at these scales; the last lands.
constexpr int first_jump_timer = 2;
// Entry n belongs to timer first_jump_timer + n and to the same entry of jump_scales, so both
// arrays need equal length, and the literal 5 and 4 in the code below must follow it. The jump
// occupies timers 2 to 6, between the immunity and spin timers.
constexpr double jump_steps[] = {5, 10, 35, 40, 45};
constexpr double jump_scales[] = {2, 2.5, 2, 1.5, 1};
constexpr double take_off_scale = 1.5;

constexpr const char* straight = "vgcarred_sprite";
constexpr const char* turning_right = "vgcarredturnright_sprite";
constexpr const char* turning_left = "vgcarredturnleft_sprite";
constexpr const char* straight_immune = "vgcarredstart_sprite";
constexpr const char* turning_right_immune = "vgcarredstartturnright_sprite";
constexpr const char* turning_left_immune = "vgcarredstartturnleft_sprite";
constexpr const char* spin_right = "vgcarredspinright_sprite";
constexpr const char* spin_left = "vgcarredspinleft_sprite";

// May give null when no race object exists, so callers test the result before writing to it.
vgracecontrol_object* race(const engine::Instance& by) { return by.first<vgracecontrol_object>(); }

void show(engine::Instance& car, const char* picture, bool from_start = false) {
  car.set_sprite(picture);
  car.image_speed = animation;
  if (from_start) car.frame = 0;
}

// Changes the picture between straight and turning, an immune one only to an immune one.
void turn_picture(engine::Instance& car, const char* to, const char* to_immune,
                  std::initializer_list<const char*> from, std::initializer_list<const char*> from_immune) {
  // Returns at the first match, so one call changes the picture at most once. A picture in neither
  // list, such as a spin, stays as it is.
  for (const char* f : from)
    if (car.shows(f)) return show(car, to);
  for (const char* f : from_immune)
    if (car.shows(f)) return show(car, to_immune);
}

}  // namespace

// Looks at immunity and the jump but not at y, so it can be true where guarded() is also true.
bool knocks_traffic(const engine::Instance& player) {
  const auto* car = dynamic_cast<const vgcarplayer_object*>(&player);
  return car && !car->immune() && player.read(&vgracecontrol_object::jump) == 0;
}

vgcarplayer_object::vgcarplayer_object() { depth = player_depth; }

void vgcarplayer_object::on_create() {
  turnright = turnleft = rightspeed = leftspeed = 0;
  if (vgracecontrol_object* r = race(*this)) {
    // A car can crash in mid-spin, which leaves spin at 1; without this reset its successor could
    // not steer.
    r->jump = r->spin = 0;
    // Only crash() in this class sets the flag to 1, so a car that replaces a crashed one starts
    // immune. The timer must be set before the picture is chosen below.
    if (r->crash == 1) timer[immunity_timer] = immunity_steps;
  }
  show(*this, timer[immunity_timer] > 0 ? straight_immune : straight, true);
  // One engine sound for as long as the car drives, not one per step.
  play(engine_sound, true);
}

// Replacing an immune picture with an ordinary one ends the immunity, whatever the timer still
// holds.
bool vgcarplayer_object::immune() const {
  return shows(straight_immune) || shows(turning_right_immune) || shows(turning_left_immune);
}

// y grows downwards, so the last test protects a car low on the screen, at y above 400.
bool vgcarplayer_object::guarded() const {
  return immune() || read(&vgracecontrol_object::jump) != 0 || y > lowest_guarded_y;
}

void vgcarplayer_object::on_timer(int n) {
  vgracecontrol_object* r = race(*this);
  if (n == immunity_timer) {
    // The empty first list leaves ordinary pictures alone. Each call turns one immune picture into
    // its ordinary twin, so a car in mid-turn keeps its direction when immunity ends.
    turn_picture(*this, straight, straight, {}, {straight_immune});
    turn_picture(*this, turning_right, turning_right, {}, {turning_right_immune});
    turn_picture(*this, turning_left, turning_left, {}, {turning_left_immune});
  } else if (n >= first_jump_timer && n < first_jump_timer + 5) {
    // Timer 3, for example, reads entry 1 and draws the car at scale 2.5.
    xscale = yscale = jump_scales[n - first_jump_timer];
    // Timer 6 fires 45 steps after take-off; clearing jump exposes the car to hazards again and
    // lets the next ramp work.
    if (n == first_jump_timer + 4 && r) r->jump = 0;
  } else if (n == spin_timer) {
    show(*this, straight);
    hspeed = 0;
    vspeed = r && engine::above(r->fuel, 0) ? 0 : scroll_speed;  // without fuel it rolls away
    if (r) r->spin = 0;
  }
}

// ---------------------------------------------------------------- steering

void vgcarplayer_object::on_key_held(Key k) {
  if (k == Key::right) steer(1);
  if (k == Key::left) steer(-1);
}

void vgcarplayer_object::steer(int side) {
  const bool right = side > 0;
  // The side that claims the car keeps it until its key is released or no key is held.
  if ((right ? turnleft : turnright) == 1) return;  // the other key was taken first
  (right ? turnright : turnleft) = 1;
  // The claim above is made before these refusals, so slide_on() can still tell which key is held
  // when steering itself is not possible.
  const vgracecontrol_object* r = race(*this);
  if (!r || r->spin != 0) return;
  // Only the bound on the side steered to counts, so a car at the right edge can still turn back
  // left.
  const bool room_to_steer = right ? !engine::above(x, right_bound) : !engine::below(x, left_bound);
  if (!room_to_steer || engine::below(y, car_y) || r->gameover != 0) return;
  double& speed = right ? rightspeed : leftspeed;
  // The speed builds in its own field, untouched by friction on hspeed: 0.4 a step passes 3 on the
  // eighth step, when the turning picture appears, and is capped at 5.4 on the fourteenth.
  speed += accel;
  (right ? leftspeed : rightspeed) = 0;
  if (engine::at_least(speed, top_speed)) speed = top_speed;
  hspeed = right ? speed : -speed;
  vspeed = 0;
  friction = grip;
  if (!engine::above(speed, turn_above)) return;
  if (right)
    turn_picture(*this, turning_right, turning_right_immune, {straight, turning_left},
                 {straight_immune, turning_left_immune});
  else
    turn_picture(*this, turning_left, turning_left_immune, {straight, turning_right},
                 {straight_immune, turning_right_immune});
}

void vgcarplayer_object::on_key_released(Key k) {
  if (k != Key::right && k != Key::left) return;
  const bool right = k == Key::right;
  (right ? turnright : turnleft) = 0;
  (right ? rightspeed : leftspeed) = 0;
  // During a spin the picture belongs to the spin timer, so releasing a key leaves it alone.
  if (read(&vgracecontrol_object::spin) == 0 && engine::below(speed(), straighten_below_after_release))
    straighten(right, !right);
}

void vgcarplayer_object::on_no_key() {
  turnright = turnleft = rightspeed = leftspeed = 0;
  if (read(&vgracecontrol_object::spin) == 0 && engine::below(speed(), straighten_below_when_idle))
    straighten(true, true);
}

void vgcarplayer_object::straighten(bool right_turn, bool left_turn) {
  if (right_turn) turn_picture(*this, straight, straight_immune, {turning_right}, {turning_right_immune});
  if (left_turn) turn_picture(*this, straight, straight_immune, {turning_left}, {turning_left_immune});
}

// ---------------------------------------------------------------- hazards

void vgcarplayer_object::on_step() {
  // A jumping car is guarded, which is what carries it over the gap in the road at a water
  // crossing.
  if (!guarded() && engine::at_least(y, 0) && !on_the_road(*this, true)) crash();
}

void vgcarplayer_object::crash() {
  stop(engine_sound);
  destroy();
  // The position and the race are still used after destroy(), so this relies on the object
  // outliving that call.
  create<vgcrash_object>(x, y);
  if (vgracecontrol_object* r = race(*this)) {
    r->crash = 1;
    r->fuel -= crash_fuel;
  }
  play("explosion_sound");
}

void vgcarplayer_object::on_touch(engine::Instance& other) {
  // Ramps come before the guard, so an immune car can jump too.
  if (other.is<vgramp_object>()) return take_off();
  if (guarded()) return;
  if (other.is<vgtrain_object>() || other.is<vgwater_object>() || other.is<vgcrash_object>())
    return crash();
  if (other.is<cpu_vehicle>() || other.is<vgcarfastcpu_object>()) return bump(other);
  if (other.is<vgice_object>()) slide_on(other);
}

// Thrown away from the other vehicle; fuel is charged once until the vehicle clears its flag.
void vgcarplayer_object::bump(engine::Instance& vehicle) {
  friction = 0;
  // With the car at 400 and the vehicle at 430 the car goes left at 5 a step for 28 steps, 140 px
  // if nothing intervenes. At equal x it goes right.
  const bool to_the_left = vehicle.x > x;
  show(*this, to_the_left ? spin_left : spin_right, true);
  hspeed = to_the_left ? -knock_speed : knock_speed;
  vspeed = 0;
  double* flag = vehicle.is<cpu_vehicle>() ? &static_cast<cpu_vehicle&>(vehicle).crash
                                           : &static_cast<vgcarfastcpu_object&>(vehicle).crash;
  vgracecontrol_object* r = race(*this);
  // Lasting contact repeats this method: the spin and its timer start afresh, but the sound and
  // the fuel charge wait for the flag.
  if (*flag == 0) {
    play("crash_sound");
    *flag = 1;
    if (r) r->fuel -= bump_fuel;
  }
  if (r) r->spin = 1;
  timer[spin_timer] = knock_steps;
}

void vgcarplayer_object::slide_on(engine::Instance& ice) {
  auto& patch = static_cast<vgice_object&>(ice);
  if (patch.slip != 0) return;
  friction = 0;
  vspeed = 0;
  if (turnright == 1) {
    show(*this, spin_right, true);
    hspeed = ice_slide_speed;
  } else if (turnleft == 1) {
    show(*this, spin_left, true);
    hspeed = -ice_slide_speed;
  } else {
    // With no key held the car spins on the spot, turned away from the patch's centre.
    show(*this, patch.x > x ? spin_left : spin_right, true);
    hspeed = 0;
  }
  play("carslip_sound");
  patch.slip = 1;
  if (vgracecontrol_object* r = race(*this)) r->spin = 1;
  timer[spin_timer] = ice_steps;
}

void vgcarplayer_object::take_off() {
  vgracecontrol_object* r = race(*this);
  // The car may touch the ramp for several steps; the jump flag keeps those from restarting the
  // timers.
  if (!r || r->jump != 0 || r->gameover != 0) return;
  play("carjump_sound");
  xscale = yscale = take_off_scale;
  r->jump = 1;
  // All five timers start together, so jump_steps holds times since take-off and not gaps between
  // stages.
  for (int n = 0; n < 5; ++n) timer[first_jump_timer + n] = jump_steps[n];
}

// ---------------------------------------------------------------- wreck

vgcrash_object::vgcrash_object() { depth = wreck_depth; }

void vgcrash_object::on_create() {
  set_sprite("vgcrash_sprite");
  frame = 0;
  image_speed = animation;
  vspeed = scroll_speed;
  // A wreck is itself deadly to an unguarded car, but its 40 steps end before the 100 of immunity
  // given to a car created after the crash.
  timer[0] = 40;
}

void vgcrash_object::on_timer(int n) {
  if (n == 0) destroy();
}

void wreck(engine::Instance& vehicle) {
  vehicle.create<vgcrash_object>(vehicle.x, vehicle.y);
  vehicle.destroy();
}

}  // namespace coinville

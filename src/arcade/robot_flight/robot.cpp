// The robot's flight, its forms, and the hearts.
#include "arcade/robot_flight/robot.h"

#include "arcade/robot_flight/control.h"
#include "arcade/robot_flight/depths.h"
#include "arcade/robot_flight/dragons.h"
#include "arcade/robot_flight/hazards.h"
#include "engine/numbers.h"

namespace coinville {

using engine::Key;

namespace {

// Runs the robot through its forms: the respawn form turns into the flying robot, a hit replaces
// that with the falling form, and the fall ends in a new respawn form while lives remain. Lives
// and crystals are counted on vgrobotcontrol_object, so they outlast each form. Held keys push the
// robot up, and the shared step applies gravity and limits the fall. Touches either collect
// something or, for the flying robot alone, knock it down.
constexpr double push = 0.3, climb_limit = -3;  // upward is negative
constexpr double robot_gravity = 0.09, fall_limit = 3;
constexpr double sidestep_px = 3, left_bound = 40, right_bound = 760;
constexpr double respawn_top = 72, respawn_bottom = 328;
constexpr double respawn_steps = 100;
constexpr double rotor_steps = 5, rotor_steps_falling = 6;
constexpr double out_of_reach_y = 420;  // below the screen: a robot there counts as hit
constexpr double start_x = 400, start_y = 200;
constexpr double crystals_to_win = 8;

constexpr int rotor_timer = 0, respawn_timer = 1;

bool is_fire(Key k) { return k == Key::fire; }

// A robot form that has taken the eighth crystal leaves to the right.
void leave_with_the_crystals(engine::Instance& robot) {
  robot.create<vgrobotexit_object>(robot.x, robot.y);
  robot.destroy();
}

}  // namespace

// ---------------------------------------------------------------- flight

robot_flyer::robot_flyer() { depth = robot_depth; }

void robot_flyer::on_create() {
  pressup = 0;
  pressfire = 0;
  timer[rotor_timer] = rotor_steps;
}

// Limits only downward speed; the climb is limited where the push is given, in on_key_held.
void robot_flyer::on_step() {
  gravity = robot_gravity;
  gravity_direction = 270;
  if (vspeed > fall_limit) vspeed = fall_limit;
}

void robot_flyer::on_timer(int n) {
  if (n != rotor_timer) return;
  play("footstep1_sound");
  timer[rotor_timer] = vspeed < 0 ? rotor_steps : rotor_steps_falling;
}

// Each of the two keys owns a flag, and a key whose partner's flag is set does nothing. For other
// keys `own` refers to pressfire, but the return comes before it is written.
void robot_flyer::on_key_held(Key k) {
  double& own = k == Key::up ? pressup : pressfire;
  const double partner = k == Key::up ? pressfire : pressup;
  if ((k != Key::up && !is_fire(k)) || partner == 1) return;
  own = 1;
  // The limit is tested before the push, so the speed can end a little beyond it: -2.9 becomes
  // -3.2, and then no push follows until gravity has brought it back.
  if (!engine::below(vspeed, climb_limit)) vspeed -= push;
}

// Clearing the flag lets the other key, if still held, take over the push.
void robot_flyer::on_key_released(Key k) {
  if (k == Key::up) pressup = 0;
  if (is_fire(k)) pressfire = 0;
}

// The bound is tested before the move, so the robot may end just past it: from 760 it still goes
// to 763, and from there only left.
void robot_flyer::sidestep(double dx) {
  if (dx > 0 && !(x > right_bound)) x += dx;
  if (dx < 0 && !(x < left_bound)) x += dx;
}

void robot_flyer::on_touch(engine::Instance& other) {
  if (other.is<vgcrystal_object>()) take_crystal(other);
  else if (other.is<vgheart_object>()) take_heart(other);
}

void robot_flyer::take_crystal(engine::Instance& crystal) {
  double crystals = 0;
  each<vgrobotcontrol_object>([&](vgrobotcontrol_object& c) { crystals = c.crystals += 1; });
  play("collect_sound");
  crystal.destroy();
  // Tests for equality, so the win is set off by the eighth crystal alone. Without a control the
  // count stays 0 and nothing is won.
  if (crystals != crystals_to_win) return;
  leave_with_the_crystals(*this);
  create<vgcongratulations_object>(0, 0);
}

void robot_flyer::take_heart(engine::Instance& heart) {
  each<vgrobotcontrol_object>([](vgrobotcontrol_object& c) { c.robotlife += 1; });
  play("collect_sound");
  heart.destroy();
}

// ---------------------------------------------------------------- respawn form

void vgrobotstart_object::on_create() {
  // The shared part clears the key flags and starts the rotor timer, which uses a different slot
  // from the respawn timer set below.
  robot_flyer::on_create();
  set_sprite("vgrobotrestart_sprite");
  image_speed = 0.5;
  timer[respawn_timer] = respawn_steps;
}

void vgrobotstart_object::on_step() {
  robot_flyer::on_step();
  if (y <= respawn_top) {
    y = respawn_top;
    vspeed = 0;
  }
  // At the bottom only downward speed is cancelled, so a push can lift the robot off again. At the
  // top all speed is cancelled and gravity draws it down.
  if (y >= respawn_bottom) {
    y = respawn_bottom;
    if (vspeed > 0) vspeed = 0;
  }
}

void vgrobotstart_object::on_timer(int n) {
  robot_flyer::on_timer(n);
  // Changes this same instance instead of creating a second one. It comes last, after the rotor
  // tick has been dealt with.
  if (n == respawn_timer) world().change_kind(*this, engine::kind_id<vgrobot_object>());
}

// Both sideways keys act, so that held together they cancel out.
void vgrobotstart_object::on_key_held(Key k) {
  if (k == Key::right) sidestep(sidestep_px);
  if (k == Key::left) sidestep(-sidestep_px);
  robot_flyer::on_key_held(k);
}

// ---------------------------------------------------------------- the flying robot

void vgrobot_object::on_create() {
  pressleft = 0;
  pressright = 0;
  pressup = 0;
  pressfire = 0;
  // With all crystals already collected the robot leaves at once, before its picture and rotor are
  // set up.
  if (read(&vgrobotcontrol_object::crystals) == crystals_to_win) return leave_with_the_crystals(*this);
  set_sprite("vgrobot_sprite");
  image_speed = 0.25;
  timer[rotor_timer] = rotor_steps;
}

void vgrobot_object::on_step() {
  robot_flyer::on_step();
  if (y > out_of_reach_y) knocked_down();
}

// One sideways key at a time: the one that acted first keeps the robot until released.
void vgrobot_object::on_key_held(Key k) {
  // The flag is set even when the bound stops the move, so a robot at the edge still ignores the
  // opposite key until this one is released.
  if (k == Key::right && pressleft != 1) {
    sidestep(sidestep_px);
    pressright = 1;
  }
  if (k == Key::left && pressright != 1) {
    sidestep(-sidestep_px);
    pressleft = 1;
  }
  robot_flyer::on_key_held(k);
}

void vgrobot_object::on_key_released(Key k) {
  if (k == Key::right) pressright = 0;
  if (k == Key::left) pressleft = 0;
  robot_flyer::on_key_released(k);
}

void vgrobot_object::on_touch(engine::Instance& other) {
  // robot_hazard is a separate base beside Instance, so only a run-time cast can find it. A new
  // hazard needs just to inherit from it to bring the robot down.
  if (dynamic_cast<robot_hazard*>(&other)) knocked_down();
  else robot_flyer::on_touch(other);
}

// Takes no life itself; the falling form does that when it is created.
void vgrobot_object::knocked_down() {
  create<vgrobotfall_object>(x, y);
  destroy();
}

// ---------------------------------------------------------------- falling and leaving

namespace {
constexpr double tumble_gravity = 0.6, respawn_below_y = 1000;
constexpr int second_frame_timer = 0, third_frame_timer = 1;
constexpr double exit_speed = 6, exit_past_x = 900;
}  // namespace

vgrobotfall_object::vgrobotfall_object() { depth = robot_depth; }

void vgrobotfall_object::on_create() {
  play("hit_sound");
  set_sprite("vgrobotfall_sprite");
  frame = 0;
  image_speed = 0;
  timer[second_frame_timer] = 4;
  timer[third_frame_timer] = 8;
  // Drops from a standstill, whatever speed the robot had when hit.
  hspeed = vspeed = 0;
  gravity = tumble_gravity;
  gravity_direction = 270;
  double life = 0;
  // The one place where a life is taken, once per fall. The game over appears at once, while the
  // robot is still falling.
  each<vgrobotcontrol_object>([&](vgrobotcontrol_object& c) { life = c.robotlife -= 1; });
  if (life == 0) create<vgrobotgameover_object>(0, 0);
}

void vgrobotfall_object::on_timer(int n) {
  if (n == second_frame_timer) frame = 1;
  if (n == third_frame_timer) frame = 2;
}

void vgrobotfall_object::on_step() {
  // Both conditions must hold: out of sight below 1000 and a life left. After the last life no
  // respawn form follows and this one stays.
  if (!(y > respawn_below_y) || !(read(&vgrobotcontrol_object::robotlife) > 0)) return;
  create<vgrobotstart_object>(start_x, start_y);
  destroy();
}

vgrobotexit_object::vgrobotexit_object() { depth = robot_depth; }

// This form is no robot_flyer, so it neither answers keys nor collects, and it has to run its own
// rotor timer. Without gravity it flies level at 6 px per step: from x 400 it passes 900 after 84
// steps.
void vgrobotexit_object::on_create() {
  set_sprite("vgrobot_sprite");
  image_speed = 0.25;
  hspeed = exit_speed;
  vspeed = 0;
  gravity = 0;
  timer[rotor_timer] = rotor_steps;
}

void vgrobotexit_object::on_timer(int n) {
  if (n != rotor_timer) return;
  play("footstep1_sound");
  timer[rotor_timer] = rotor_steps;
}

void vgrobotexit_object::on_step() {
  if (x > exit_past_x) destroy();
}

// ---------------------------------------------------------------- hearts

void vgheart_object::on_create() {
  depth = course_depth;
  set_sprite("vgheart_sprite");
  image_speed = 0.25;
  // The speed is fixed at creation, 4 px per step at level 2; a later level does not change it.
  hspeed = -course_speed(course_level(*this));
}

void vgheart_object::on_step() {
  if (x < -100) destroy();
}

}  // namespace coinville

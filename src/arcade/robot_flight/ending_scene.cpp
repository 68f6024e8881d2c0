// The ending room: the winning robot, the dragon on its heels, the crystal ring, the end logo.
#include "arcade/robot_flight/control.h"
#include "arcade/robot_flight/depths.h"
#include "arcade/robot_flight/scenes.h"
#include "arcade/shared/arcade_games.h"

namespace coinville {

namespace {

constexpr double walk_from_x = -50, walk_y = 200, walk_speed = 6, stand_x = 400, walk_out_x = 900;
constexpr double dragon_x = -200, dragon_y = 200;
constexpr double logo_x = 400, logo_y = 200;
constexpr double rotor_steps = 5, pose_after = 50, pose_steps = 200, pose_first_frame = 4;
constexpr double crystal_speed = 6;
constexpr double rest_steps = 250;  // the end logo stands this long before the game ends

// The rest timer may share slot 0 with the rotor timer because they belong to different objects.
constexpr int rotor_timer = 0, pose_timer = 1, walk_off_timer = 2, rest_timer = 0;

struct ring_slot {
  double x, y;
  bool left;  // reached from the robot going left (x at or below the slot's)
};
// Crystal n flies to ring[n - 1]. The flag must agree with the slot's side of the robot, which
// stands at x 400; a wrong one would count the slot as reached at once and make the crystal jump
// there.
constexpr ring_slot ring[8] = {
    {294, 332, true},  {506, 332, false}, {718, 268, false}, {718, 132, false},
    {506, 68, false},  {294, 68, true},   {82, 132, true},   {82, 268, true},
};

// Each crystal is a kind of its own, which lets the dragon's head tell the seventh and eighth from
// the rest.
void burst_crystals(const engine::Instance& robot) {
  robot.create<vgcrystalending1_object>(robot.x, robot.y);
  robot.create<vgcrystalending2_object>(robot.x, robot.y);
  robot.create<vgcrystalending3_object>(robot.x, robot.y);
  robot.create<vgcrystalending4_object>(robot.x, robot.y);
  robot.create<vgcrystalending5_object>(robot.x, robot.y);
  robot.create<vgcrystalending6_object>(robot.x, robot.y);
  robot.create<vgcrystalending7_object>(robot.x, robot.y);
  robot.create<vgcrystalending8_object>(robot.x, robot.y);
}

void show(engine::Instance& robot, const char* picture, double from_frame = 0) {
  robot.set_sprite(picture);
  robot.frame = from_frame;
  robot.image_speed = 0.25;
}

}  // namespace

void vgrobotending_object::on_create() { create<vgrobotwin_object>(walk_from_x, walk_y); }

// ---------------------------------------------------------------- the winning robot

void vgrobotwin_object::on_create() {
  depth = robot_depth;
  robotstop = 0;
  show(*this, "vgrobot_sprite");
  set_motion(0, walk_speed);
  // The dragon's spawner starts 150 px behind the robot, at the same height.
  create<vgdragonending_object>(dragon_x, dragon_y);
  timer[rotor_timer] = rotor_steps;
}

void vgrobotwin_object::on_step() {
  // The robotstop test lets the halt happen once. Without it the robot, still at or past x 400,
  // would be stopped again on every step and could never walk off.
  if (robotstop == 0 && x >= stand_x) {
    robotstop = 1;
    set_speed(0);
    show(*this, "vgrobotfront_sprite");
    timer[pose_timer] = pose_after;
  }
  if (x > walk_out_x) {
    create<vgrobotlogoending_object>(logo_x, logo_y);
    destroy();
  }
}

void vgrobotwin_object::on_timer(int n) {
  switch (n) {
    case rotor_timer:
      play("footstep1_sound");
      // Rearms itself, so the sound repeats every 5 steps, standing or walking, until the robot is
      // destroyed.
      timer[rotor_timer] = rotor_steps;
      break;
    case pose_timer:
      show(*this, "vgrobotwin_sprite", pose_first_frame);
      play("blink_sound");
      burst_crystals(*this);
      // The robot stands for 50 steps before the pose and 200 after it, then walks on to the
      // right.
      timer[walk_off_timer] = pose_steps;
      break;
    case walk_off_timer:
      show(*this, "vgrobot_sprite");
      set_motion(0, walk_speed);
      break;
    default: break;
  }
}

void vgrobotwin_object::on_animation_end() {
  // The other pictures also reach their last frame, so only the end of the winning pose may switch
  // to the front view.
  if (shows("vgrobotwin_sprite")) show(*this, "vgrobotfront_sprite");
}

// ---------------------------------------------------------------- the ending dragon

void vgdragonheadending_object::on_touch(engine::Instance& crystal) {
  // Crystals 7 and 8 are the ones bound for the far left slots at x 82; the touch of any other is
  // ignored.
  if (!crystal.is<vgcrystalending7_object>() && !crystal.is<vgcrystalending8_object>()) return;
  create<vgdragonfall_object>(x, y);
  play("hit_sound");
  // The head is not in this list and removes itself last, after its position has been used for the
  // falling dragon.
  destroy_dragon<vgdragonclawending_object, vgdragonbodyending_object,
                 vgdragontailending_object>(*this);
  destroy();
}

void vgdragonfall_object::on_create() {
  depth = dragon_depth;
  set_sprite("vgdragonfall_sprite");
  image_speed = 0.25;
  set_motion(180, 2);
  gravity = 0.6;
  gravity_direction = 270;
}

void vgdragonfall_object::on_step() {
  // Gravity pulls it down by 0.6 more each step, so a fall from y 200 lasts about 32 steps.
  if (y > 500) destroy();
}

// ---------------------------------------------------------------- the ring

void ending_crystal::on_create() {
  depth = creature_depth;
  set_sprite("vgcrystal_sprite");
  image_speed = 0.25;
}

bool ending_crystal::reached_slot() const {
  // Slots are numbered from 1 to 8, the array from 0.
  const ring_slot& s = ring[slot_ - 1];
  return s.left ? x <= s.x : x >= s.x;
}

// Aimed anew every step until it has reached its slot's x, then held on the slot.
void ending_crystal::on_step() {
  const ring_slot& s = ring[slot_ - 1];
  if (reached_slot()) {
    // A 6 px step can carry the crystal past its slot, so it is set on the exact place. Slot 1
    // lies about 169 px from (400, 200), which is no whole number of steps.
    x = s.x;
    y = s.y;
    set_speed(0);
  } else {
    move_towards(s.x, s.y, crystal_speed);
  }
}

// ---------------------------------------------------------------- the end logo

void vgrobotlogoending_object::on_create() {
  set_sprite("vgrobotlogoending_sprite");
  image_speed = 0;
  timer[rest_timer] = rest_steps;
}

void vgrobotlogoending_object::on_timer(int n) {
  if (n == rest_timer) leave();
}

void vgrobotlogoending_object::on_key_pressed(engine::Key k) {
  if (k == engine::Key::fire) leave();
}

// Reached by the fire key or after 250 steps, whichever comes first, so the music is stopped on
// both ways out.
void vgrobotlogoending_object::leave() const {
  stop(robot_music);
  all_games_won_check(*this);
}

}  // namespace coinville

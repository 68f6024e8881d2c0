// The play room's control: the start of a game, the course schedule step by step, and the
// banners that end the game.
#include "arcade/robot_flight/control.h"

#include "arcade/robot_flight/course_schedule.h"
#include "arcade/robot_flight/depths.h"
#include "arcade/robot_flight/dragons.h"
#include "arcade/robot_flight/hazards.h"
#include "arcade/robot_flight/robot.h"
#include "core/game_state.h"

namespace coinville {

namespace {

namespace schedule = course_schedule;

// Turns one schedule entry into objects. What `s.x` and `s.y` mean depends on the kind: a position
// for spikes, spiders and hearts, a speed level for a speed-up, and unused for the rest, which
// take their places from constants, chance or the robot.
void make_spawn(vgrobotcontrol_object& control, const schedule::spawn_at& s) {
  using schedule::spawn;
  switch (s.what) {
    case spawn::floor: control.create<vgspikefloor_object>(s.x, s.y); break;
    case spawn::ceiling: control.create<vgspikeceiling_object>(s.x, s.y); break;
    case spawn::spider: control.create<vgspider_object>(s.x, s.y); break;
    case spawn::heart: control.create<vgheart_object>(s.x, s.y); break;
    case spawn::bat:
      control.create<vgbat_object>(schedule::bat_x,
                                   schedule::bat_top + control.random().real(schedule::bat_spread));
      break;
    case spawn::mosquito:
      // The mosquito starts at the robot's current height. With no robot in play there is no
      // height to take, so this spawn is dropped, not postponed.
      if (const engine::Instance* robot = robot_in_play(control))
        control.create<vgmosquito_object>(schedule::mosquito_x, robot->y);
      break;
    case spawn::speed_up:
      // Here `x` carries the new speed level, which the cave backdrop picks up in its next step.
      control.level = s.x;
      control.create<vgspeedup_object>(0, 0);
      break;
    case spawn::dragon_warning:
      control.create<vgdragonapproaching_object>(0, 0);
      control.create<vgcrystalbar_object>(schedule::crystal_display_x, schedule::crystal_display_y);
      break;
    case spawn::first_dragon:
      // The pattern is stored in the control as well as passed on, so it stays readable as the
      // current pass's swoop.
      control.dragonpattern = control.random().integer(1, 2);
      send_swooping_dragon(control, control.dragonpattern);
      break;
  }
}

}  // namespace

void vgrobotcontrol_object::on_create() {
  level = 0;
  robottime = 0;
  robotlife = 4;
  crystals = 0;
  dragoncount = 0;
  create<vgrobotcolours_object>(0, 40);
  create<vgrobotstart_object>(400, 200);
  // The strip's picture is 800 px wide, so the second one begins exactly where the first ends.
  create<vgspikes_object>(0, 36);
  create<vgspikes_object>(800, 36);
  create<vgrobotbar_object>(200, 380);
  play(robot_music, true);
}

void vgrobotcontrol_object::on_step() {
  // Counted before the lookup, so the first step asks for time 1 and an entry at 0 would not be
  // reached.
  robottime += 1;
  if (const schedule::entry* e = schedule::at(robottime))
    for (const schedule::spawn_at& s : e->spawns) make_spawn(*this, s);
}

// ---------------------------------------------------------------- the end banners

void vgcongratulations_object::on_start() { write(&control_object::vgrobotwin, 1); }

void vgcongratulations_object::on_end() {
  destroy();
  world().goto_next();
}

void vgrobotgameover_object::on_start() {
  write(&control_object::vgrobotwin, 2);
  silence_the_course();
}

void vgrobotgameover_object::on_step() { silence_the_course(); }

// Repeated in every step because the control's own step does not check for the game over: its
// schedule can still create a banner after the first call.
void vgrobotgameover_object::silence_the_course() const {
  stop(robot_music);
  destroy_all<vgspeedup_object>();
  destroy_all<vgdragonapproaching_object>();
}

void vgrobotgameover_object::on_end() {
  destroy();
  back_to_hall(*this);
}

// ---------------------------------------------------------------- displays

vgrobotcolours_object::vgrobotcolours_object() { depth = backdrop_depth; }

void vgrobotcolours_object::on_create() {
  set_sprite("vgrobotcolours_sprite");
  image_speed = 0;
  frame = 0;
}

void vgrobotcolours_object::on_step() { frame = read(&vgrobotcontrol_object::level); }

vgrobotbar_object::vgrobotbar_object() { depth = display_depth; }

void vgrobotbar_object::on_create() {
  set_sprite("vgrobotbar_sprite");
  image_speed = 0;
  frame = 2;
}

void vgrobotbar_object::on_step() {
  const double life = read(&vgrobotcontrol_object::robotlife);
  // The robot in play is not counted: 4 lives show frame 3, and the last life shows frame 0, as
  // does any value outside 2 to 11.
  frame = life >= 2 && life <= 11 ? life - 1 : 0;
}

vgcrystalbar_object::vgcrystalbar_object() { depth = display_depth; }

void vgcrystalbar_object::on_create() {
  set_sprite("vgcrystalbar_sprite");
  image_speed = 0;
  frame = 0;
}

void vgcrystalbar_object::on_step() {
  const double crystals = read(&vgrobotcontrol_object::crystals);
  // Outside 1 to 8 the frame stays as it was, so it remains 0 until the first crystal.
  if (crystals >= 1 && crystals <= 8) frame = crystals;
}

}  // namespace coinville

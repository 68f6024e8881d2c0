// The course's hazards, each moving by itself and removing itself once it has left the
// picture.
#include "arcade/robot_flight/hazards.h"

#include "arcade/robot_flight/control.h"
#include "arcade/robot_flight/depths.h"
#include "arcade/robot_flight/robot.h"

namespace coinville {

// Moves the course's hazards and removes them once they are out of sight. The control's level sets
// the scrolling speed: 2 px per step at level 0, 5 at level 3. The strip and spike pieces read it
// again on each step, while spiders and bats keep the speed they were created with. Bats and
// mosquitoes find their target through robot_in_play and must cope with null. A mosquito changes
// form by creating its successor at its own place and then destroying itself.
double course_speed(double level) { return 2 + level; }

double course_level(const engine::Instance& by) { return by.read(&vgrobotcontrol_object::level); }

// The flying robot is tried first, the respawn form second. Callers must handle null: a bat then
// gives up at birth, a mosquito flees.
engine::Instance* robot_in_play(const engine::Instance& by) {
  if (by.exactly_one<vgrobot_object>()) return by.first<vgrobot_object>();
  if (by.exactly_one<vgrobotstart_object>()) return by.first<vgrobotstart_object>();
  return nullptr;
}

namespace {

// Shows frame `frame` of a picture, still.
void show_frame(engine::Instance& thing, const char* picture, double frame) {
  thing.set_sprite(picture);
  thing.frame = frame;
  thing.image_speed = 0;
}

}  // namespace

// ---------------------------------------------------------------- the top strip

void vgspikes_object::on_create() {
  depth = course_depth;
  speedchange = 0;
  show_frame(*this, "vgspikes_sprite", 0);
  hspeed = -course_speed(0);
}

// Takes on each new level in turn.
void vgspikes_object::on_step() {
  const double level = course_level(*this);
  // Accepts only the level directly above the one held, and none beyond 3. The frame number is the
  // level itself, so the sprite needs a frame for each level from 0 to 3.
  if (level == speedchange + 1 && level <= 3) {
    speedchange = level;
    frame = level;
    hspeed = -course_speed(level);
  }
}

// Comes back in on the right once wholly out on the left: tested after the step's motion,
// just before it is drawn, so that the two tiles never show a gap between them.
void vgspikes_object::on_draw(engine::Canvas& c) {
  const double width = frame_count() > 0 ? world().def().sprites.get(sprite).width : 0;
  // Adding the distance instead of setting x keeps the overshoot. With room and tile both 800
  // wide, x = -803 becomes 797, which still joins a partner at -3.
  if (x + width <= 0) x += world().room().width + width;
  draw_self(c);
}

// ---------------------------------------------------------------- spike pieces

void spike_piece::on_create() {
  depth = course_depth;
  speedchange = course_level(*this);
  // The frame is chosen once, here. Later levels change only the speed, so a piece keeps its look
  // while it goes on moving with the strip.
  show_frame(*this, picture_, speedchange);
  hspeed = -course_speed(speedchange);
}

void spike_piece::on_step() {
  const double level = course_level(*this);
  if (level > speedchange) {
    speedchange = level;
    hspeed = -course_speed(level);
  }
  if (x < -500) destroy();
}

// ---------------------------------------------------------------- spider

namespace {
constexpr double spider_drop = 2, spider_swing_steps = 110;
constexpr int sink_timer = 0, climb_timer = 1;
}  // namespace

void vgspider_object::on_create() {
  depth = course_depth;
  set_sprite("vgspider_sprite");
  image_speed = 0.25;
  hspeed = -course_speed(course_level(*this));
  vspeed = spider_drop;
  timer[sink_timer] = spider_swing_steps;
}

// Each timer marks the end of its own leg: when the sinking time is up the spider turns upward and
// starts the climbing timer, and the reverse.
void vgspider_object::on_timer(int n) {
  if (n == sink_timer) {
    vspeed = -spider_drop;
    timer[climb_timer] = spider_swing_steps;
  }
  if (n == climb_timer) {
    vspeed = spider_drop;
    timer[sink_timer] = spider_swing_steps;
  }
}

void vgspider_object::on_step() {
  if (x < -100) destroy();
}

// ---------------------------------------------------------------- bat

namespace {
constexpr double bat_target_x = -100, bat_cries = 3;
constexpr int cry_timer = 0;
}  // namespace

void vgbat_object::on_create() {
  depth = creature_depth;
  const engine::Instance* robot = robot_in_play(*this);
  if (!robot) return destroy();
  set_sprite("vgbat_sprite");
  image_speed = 0.25;
  batsound = 0;
  // The robot's height is read once, so later moves do not bend the path. The target lies beyond
  // the removal line at -80, so the bat is gone before it gets there.
  move_towards(bat_target_x, robot->y, 4 + course_level(*this));
  timer[cry_timer] = 10;
}

void vgbat_object::on_timer(int n) {
  if (n != cry_timer) return;
  if (batsound < bat_cries) {
    play("bat_sound");
    batsound += 1;
  }
  // Restarted even after the last cry; batsound then stays at 3 and keeps it silent.
  timer[cry_timer] = 20;
}

void vgbat_object::on_step() {
  if (x < -80) destroy();
}

// ---------------------------------------------------------------- mosquitoes

namespace {
constexpr double mosquito_gone_x = 880, flee_speed = 4;
}  // namespace

flying_mosquito::flying_mosquito() { depth = creature_depth; }

void flying_mosquito::on_touch(engine::Instance& other) {
  if (!(x > 0)) return;
  // The top strip is not among these kinds, so touching it does not strike a mosquito down.
  if (!other.is<vgspikefloor_object>() && !other.is<vgspikeceiling_object>() &&
      !other.is<vgbat_object>() && !other.is<vgspider_object>())
    return;
  create<vgmosquitofall_object>(x, y);
  destroy();
}

void flying_mosquito::flee() {
  create<vgmosquitoexit_object>(x, y);
  destroy();
}

void flying_mosquito::remove_past_right_edge() {
  if (alive() && x > mosquito_gone_x) destroy();
}

void vgmosquito_object::on_create() {
  set_sprite("vgmosquito_sprite");
  image_speed = 0.5;
  play("mosquito_sound");
}

void vgmosquito_object::on_step() {
  const engine::Instance* robot = robot_in_play(*this);
  // At equal x it still takes one more step: with the robot at 400 it moves to 401 and flees on
  // the next step.
  if (!robot || x > robot->x) return flee();
  x += 1;
  y = robot->y;
  remove_past_right_edge();
}

void vgmosquitoexit_object::on_create() {
  set_sprite("vgmosquito_sprite");
  image_speed = 0.5;
  hspeed = flee_speed;
}

void vgmosquitoexit_object::on_step() { remove_past_right_edge(); }

void vgmosquitofall_object::on_create() {
  depth = creature_depth;
  stop("mosquito_sound");
  play("mosquitofall_sound");
  set_sprite("vgmosquitofall_sprite");
  image_speed = 0.25;
  hspeed = -2;
  gravity = 0.6;
  gravity_direction = 270;
}

void vgmosquitofall_object::on_step() {
  if (y > 500) destroy();
}

}  // namespace coinville

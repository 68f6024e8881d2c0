// What every climber of the vines does alike: the hop between vines, the catch at the end of
// it, and the way down into the water.
#include "core/coins.h"
#include "core/splash_drops.h"
#include "districts/zoo/vine_climb/screens.h"
#include "districts/zoo/vine_climb/vine_climb.h"
#include "engine/numbers.h"

namespace coinville {

namespace {
constexpr double hop_gravity = 0.71;
constexpr double no_catch_steps = 20;  // a hop passes the vines it starts among
constexpr double splash_spread = 10;
}  // namespace

bool jumping(const engine::Instance& climber) {
  return climber.shows(hero_climber.jump_right) || climber.shows(hero_climber.jump_left);
}

void hop(engine::Instance& climber, const climber_pictures& pictures, double direction,
         double rise, double speed, double& jumptouch) {
  jumptouch = 1;
  climber.set_sprite(direction > 0 ? pictures.jump_right : pictures.jump_left);
  climber.frame = 0;
  climber.image_speed = 0;
  climber.play("jump_sound");
  climber.hspeed = direction * speed;
  climber.vspeed = -rise;
  climber.gravity = hop_gravity;
  climber.timer[hop_timer] = no_catch_steps;
}

bool catch_vine(engine::Instance& climber, const engine::Instance& vine, double jumptouch,
                const climber_pictures& pictures) {
  if (jumptouch != 0) return false;
  // A climber that only ever hops left has no right-facing pictures.
  const bool right = !pictures.jump_right.empty() && climber.shows(pictures.jump_right);
  const bool left = climber.shows(pictures.jump_left);
  double hang_x = 0;
  if (right && engine::at_least(climber.x, vine.x - climb::hang_offset)) {
    hang_x = vine.x - climb::hang_offset;
    climber.set_sprite(pictures.caught_right);
  } else if (left && engine::at_most(climber.x, vine.x + climb::hang_offset)) {
    hang_x = vine.x + climb::hang_offset;
    climber.set_sprite(pictures.caught_left);
  } else {
    return false;
  }
  climber.x = hang_x;
  climber.gravity = 0;
  climber.hspeed = climber.vspeed = 0;
  return true;
}

// A missing record (the walker has not reached the first screen's intro yet) counts as the
// first screen, so that a climber below the screen always ends in the splash.
bool fall_out(engine::Instance& climber) {
  if (engine::at_most(climber.read(&climbcontrol_object::climblevel), 1)) {
    const double x = climber.x, y = climber.y;
    climber.create<dropright_object>(x + splash_spread, y);
    climber.create<dropleft_object>(x - splash_spread, y);
    climber.create<dropmiddle_object>(x, y);
    climber.play("splash_sound");
    climber.write(&control_object::gameclimb, 2);
    climber.create<climbend_object>(0, 0);
    climber.destroy();
    return true;
  }
  climber.write(&climbcontrol_object::climblevel, 1);
  climber.y = 0;
  climber.world().goto_room(climb::fall_room);
  return false;
}

}  // namespace coinville

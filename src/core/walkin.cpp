/*
 * Moves a scene flag from 0 to 1 to 2 so that a walk-on is taken once, and carries a passer-by
 * along by his hspeed until he is past his leave x.
 */
#include "core/walkin.h"

#include "core/talk.h"
#include "engine/numbers.h"

namespace coinville {

void arm_appear_chain(const engine::Instance& by, double control_object::*flag) {
  if (by.read(flag) == 0) by.write(flag, 1);
}

bool take_appear_chain(const engine::Instance& by, double control_object::*flag) {
  if (by.read(flag) != 1) return false;
  by.write(flag, 2);
  return true;
}

// A leader sets only the zones that exist now moving, so walkin_host makes the zone before him.
void npc_walkin::on_create() {
  walk_on(0);
  if (gait_.leads) each<block2_object>([&](block2_object& zone) { zone.hspeed = gait_.speed; });
}

void npc_walkin::on_step() {
  if (!gait_.footstep.empty() && shows(gait_.walk) && engine::near(frame, 1)) play(gait_.footstep);
  // The sign of the speed picks the side: at speed 1 and leave_x 850 he is gone at 851.
  const bool gone = gait_.speed > 0 ? x > gait_.leave_x : x < gait_.leave_x;
  if (!gone) return;
  if (gait_.leads) destroy_all<block2_object>();
  destroy();
}

void npc_walkin::stop() {
  hspeed = 0;
  set_sprite(gait_.stand);
  frame = 0;
  image_speed = 0;
}

void npc_walkin::walk_on(double from_frame) {
  set_sprite(gait_.walk);
  frame = from_frame + gait_.phase;
  image_speed = gait_.animation;
  hspeed = gait_.speed;
}

}  // namespace coinville

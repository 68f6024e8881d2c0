// The walkers that take the hero's place on the way to a challenge and back.
#include "core/challenge.h"
#include "engine/numbers.h"

namespace coinville {

namespace {
constexpr double walk_speed = 4;        // px per step
constexpr double walk_animation = 0.25;  // frames per step
}  // namespace

// ---------------------------------------------------------------- hero_standin

void hero_standin::on_step() {
  // A still picture makes no steps, even when it rests on frame 1.
  if (image_speed == 0) return;
  const bool sideways = shows(pictures_.left) || shows(pictures_.right);
  const bool upright = shows(pictures_.up) || shows(pictures_.down);
  // Sideways pictures sound on frame 1, upright ones on 1 and 5. At 0.25 frames per step, frame 5
  // comes 16 steps after frame 1.
  if (((sideways || upright) && engine::near(frame, 1)) || (upright && engine::near(frame, 5)))
    play("footstep1_sound");
}

// Both speeds are set on every call, so a turn ends the old movement: heading up gives hspeed 0
// and vspeed -4, never a diagonal.
void hero_standin::walk(heading h) {
  hspeed = h == heading::left ? -walk_speed : h == heading::right ? walk_speed : 0;
  vspeed = h == heading::up ? -walk_speed : h == heading::down ? walk_speed : 0;
  const std::string_view picture = h == heading::left    ? pictures_.left
                                   : h == heading::right ? pictures_.right
                                   : h == heading::up    ? pictures_.up
                                                         : pictures_.down;
  set_sprite(picture);
  image_speed = walk_animation;
}

// Standing exactly on the target counts as heading right, and reached_x then holds at once.
void hero_standin::walk_sideways_to(double target_x) {
  walk(x > target_x ? heading::left : heading::right);
}

void hero_standin::stand(std::string_view sprite, double still_frame) {
  hspeed = vspeed = 0;
  set_sprite(sprite);
  frame = still_frame;
  image_speed = 0;
}

// The test follows the direction of travel because steps of 4 can jump over the target: from 10
// towards 17, x becomes 14, then 18, and 18 counts as reached.
bool hero_standin::reached_x(double target_x) const {
  return hspeed < 0 ? engine::at_most(x, target_x) : engine::at_least(x, target_x);
}

bool hero_standin::reached_y(double target_y) const {
  return vspeed < 0 ? engine::at_most(y, target_y) : engine::at_least(y, target_y);
}

// The picture is set after create, since the hero's on_create puts herostandright_sprite on him.
// He comes back frozen, and the returned pointer lets the caller release him.
hero_object* hero_standin::hand_back(double hero_x, double hero_y, std::string_view sprite,
                                     double still_frame) {
  hero_object* hero = create<hero_object>(hero_x, hero_y);
  hero->set_sprite(sprite);
  hero->frame = still_frame;
  hero->image_speed = 0;
  hero->freeze = 1;
  destroy();
  return hero;
}

// ---------------------------------------------------------------- start walker

void start_walker::on_create() {
  using side = start_route::side;
  // Only toward picks its direction from turn_x. A fixed left or right needs a start on the proper
  // side of turn_x, or reached_x holds in the first step.
  if (route_.sideways == side::toward) walk_sideways_to(route_.turn_x);
  if (route_.sideways == side::left) walk(heading::left);
  if (route_.sideways == side::right) walk(heading::right);
}

void start_walker::on_step() {
  hero_standin::on_step();
  if (walking_sideways() && reached_x(route_.turn_x)) {
    if (!route_.then) {
      // Takes back the overshoot of the last step, which can be almost 4 px.
      x = route_.turn_x;
      stand(route_.stand_sprite);
      arrive();
      return;
    }
    walk(*route_.then);
  }
  if (!walking_upright()) return;
  // Upwards the walker goes through a doorway line; downwards it must cross the room's edge.
  const bool gone = vspeed < 0 ? engine::at_most(y, route_.leave_y) : engine::above(y, route_.leave_y);
  if (!gone) return;
  // The hook runs before the walker is destroyed and the room change is asked for.
  on_leave();
  destroy();
  world().goto_room(route_.room);
}

// ---------------------------------------------------------------- return walker

void return_walker::on_create() { walk(y > route_.ground_y ? heading::up : heading::down); }

void return_walker::on_step() {
  hero_standin::on_step();
  if (walking_upright() && reached_y(route_.ground_y)) {
    on_ground();
    // The sideways test below follows in the same step, so a walker already at stop_x hands over
    // without another step.
    walk_sideways_to(route_.stop_x);
  }
  if (walking_sideways() && reached_x(route_.stop_x))
    on_arrive(*hand_back(route_.stop_x, route_.hero_y, route_.hero_sprite, route_.hero_frame));
}

}  // namespace coinville

// The hero between the show and the course: his win pose while the crowd cheers, the walk
// down off the stage into the course, and the walk back up after a win.
#include "core/coins.h"
#include "core/still_picture.h"
#include "districts/park/sprint/show.h"

namespace coinville {

namespace {
constexpr double pose_steps = 15;
constexpr double cheered_steps = 160;  // as long as the crowd's applause
constexpr start_route walk_off{.sideways = start_route::side::toward,
                               .turn_x = park08control_object::talk_place_x,
                               .then = heading::down,
                               .leave_y = 400,
                               .room = "chase"};
constexpr return_route walk_on{.ground_y = 256,
                               .stop_x = park08control_object::talk_place_x,
                               .hero_y = 256,
                               .hero_sprite = "herostandleft_sprite"};
}  // namespace

void win_pose::on_create() {
  hspeed = vspeed = gravity = 0;
  show_still(*this, "herowin_sprite");
  timer[pose_timer] = pose_steps;
}

void win_pose::on_timer(int n) {
  if (n == pose_timer) {
    frame = 1;
    timer[back_timer] = pose_steps;
  } else if (n == back_timer) {
    frame = 0;
    timer[pose_timer] = pose_steps;
  }
}

void herochaseintro_object::on_create() {
  win_pose::on_create();
  timer[walk_timer] = cheered_steps;
}

void herochaseintro_object::on_timer(int n) {
  if (n == walk_timer) world().change_kind(*this, engine::kind_id<herochasestart_object>());
  else win_pose::on_timer(n);
}

herochasestart_object::herochasestart_object() : start_walker(walk_off) {}

// The turn down starts the downward walk from its first frame.
void herochasestart_object::on_step() {
  const bool was_sideways = walking_sideways();
  start_walker::on_step();
  if (alive() && was_sideways && walking_upright()) frame = 0;
}

void herochasestart_object::on_leave() { destroy_all<coinsprint_object>(); }

herochasefinish_object::herochasefinish_object() : return_walker(walk_on) {}

}  // namespace coinville

// The toy-boat boy of home11 and the boat he lost.
#include "districts/home/log_river/home11.h"

#include "engine/numbers.h"

namespace coinville {

namespace {

constexpr double waiting_animation = 0.1, walking_animation = 0.25;  // frames per step
constexpr double settle_steps = 101;  // until the waiting boy stands still
constexpr double walk_speed = 4, gone_right_of = 900;
constexpr double boat_drift = 1, boat_gone_left_of = -100, boat_animation = 0.1;
constexpr double boy_depth = 10, boat_depth = 50;  // behind the hero; the boat on the water

}  // namespace

boyboat_object::boyboat_object() { depth = boy_depth; }

void boyboat_object::on_create() {
  set_sprite("boyboatleft_sprite");
  frame = 2;
  image_speed = waiting_animation;
  timer[0] = settle_steps;
}

// The waiting picture comes to rest; if a talk has turned him meanwhile, he stays turned.
void boyboat_object::on_timer(int n) {
  if (n == 0 && shows("boyboatleft_sprite")) show("boyboatleft_sprite");
}

void boyboat_object::on_step() {
  const bool walking = shows("boyboatwalkright_sprite") || shows("boyboatget_sprite");
  if (walking && engine::near(frame, 1)) play("footstep1_sound");
  if (engine::above(x, gone_right_of)) destroy();
}

void boyboat_object::show(std::string_view picture, double still_frame) {
  set_sprite(picture);
  frame = still_frame;
  image_speed = 0;
  hspeed = 0;
}

void boyboat_object::walk_off(std::string_view picture) {
  set_sprite(picture);
  image_speed = walking_animation;
  hspeed = walk_speed;
}

toyboat_object::toyboat_object() { depth = boat_depth; }

void toyboat_object::on_create() {
  set_sprite("toyboat_sprite");
  image_speed = boat_animation;
  hspeed = -boat_drift;
}

void toyboat_object::on_step() {
  if (engine::below(x, boat_gone_left_of)) destroy();
}

}  // namespace coinville

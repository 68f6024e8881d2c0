// The man and his dog: walking through park03, and running across park01 in the chase that
// never ends.
#include "core/talk.h"
#include "districts/park/bus_stop/park01.h"
#include "districts/park/dog_walk/dog_walk.h"
#include "engine/numbers.h"

namespace coinville {

namespace {

constexpr double walk_speed = 2, run_speed = 6;
constexpr double walk_animation = 0.25, sit_animation = 0.1;
constexpr double second_call_steps = 10;
constexpr double gone_right_of = 900, man_gone_left_of = -100;
constexpr double dog_gone_left_of_walk = -250, dog_gone_left_of_chase = -100;
constexpr double dog_back_steps = 300;  // until the dog comes back into park01

}  // namespace

bool park_runner::in_dog_walk() const { return exists<park03control_object>(); }

void park_runner::show(std::string_view picture, double animation) {
  set_sprite(picture);
  image_speed = animation;
}

void park_runner::run(int way, std::string_view right_picture, std::string_view left_picture) {
  show(way > 0 ? right_picture : left_picture, walk_animation);
  hspeed = way * run_speed;
}

void park_runner::on_create() { frame = 0; }

// ---------------------------------------------------------------- the man

void parkman_object::on_create() {
  park_runner::on_create();
  if (in_dog_walk()) {
    show("parkmanwalk_sprite", walk_animation);
    hspeed = walk_speed;
    each<block2_object>([](block2_object& zone) { zone.hspeed = walk_speed; });
  } else {
    run(engine::below(x, 400) ? 1 : -1, "parkmanrunright_sprite", "parkmanrunleft_sprite");
  }
}

// Footsteps: once a cycle of his walk, twice a cycle of his run (each foot's footfall).
void parkman_object::on_step() {
  const bool running = shows("parkmanrunright_sprite") || shows("parkmanrunleft_sprite");
  const bool footfall = (shows("parkmanwalk_sprite") && engine::near(frame, 1)) ||
                        (running && (engine::near(frame, 1) || engine::near(frame, 6)));
  if (footfall) play("footstep1_sound");
  if (engine::above(x, gone_right_of)) {
    if (in_dog_walk()) destroy_all<block2_object>();
    destroy();
  } else if (engine::below(x, man_gone_left_of)) {
    destroy();
  }
}

void parkman_object::on_timer(int n) {
  if (n == second_call_timer && shows("parkmanstand_sprite")) frame = 2;
}

void parkman_object::stand_for_talk() {
  show("parkmanstand_sprite", 0);
  frame = 0;
  hspeed = 0;
}

void parkman_object::call_dog() {
  show("parkmanstand_sprite", 0);
  frame = 1;
  timer[second_call_timer] = second_call_steps;
}

void parkman_object::run_after_dog() { run(-1, "parkmanrunright_sprite", "parkmanrunleft_sprite"); }

// ---------------------------------------------------------------- the dog

void parkdog_object::on_create() {
  park_runner::on_create();
  if (in_dog_walk()) {
    show("mazedogright_sprite", walk_animation);
    hspeed = walk_speed;
  } else {
    run(engine::below(x, 400) ? 1 : -1, "mazedogright_sprite", "mazedogleft_sprite");
  }
}

// In park01 each exit sets the controller's timer for its way back in, from the side where
// it left.
void parkdog_object::on_step() {
  const bool walk = in_dog_walk();
  const bool gone_right = engine::above(x, gone_right_of);
  const bool gone_left = engine::below(x, walk ? dog_gone_left_of_walk : dog_gone_left_of_chase);
  if (!gone_right && !gone_left) return;
  if (!walk)
    if (park01control_object* stop = first<park01control_object>())
      stop->timer[gone_right ? park01control_object::dog_from_right : park01control_object::dog_from_left] =
          dog_back_steps;
  destroy();
}

void parkdog_object::sit_for_talk() {
  show("mazedogsit_sprite", sit_animation);
  hspeed = 0;
}

void parkdog_object::run_off() { run(-1, "mazedogright_sprite", "mazedogleft_sprite"); }

}  // namespace coinville

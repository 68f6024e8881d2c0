// The man who missed the bus: a chain of timers from his run in to his stroll off.
#include "core/talk.h"
#include "districts/park/bus_stop/park01.h"
#include "engine/numbers.h"

namespace coinville {

namespace {

enum : int { slow_down = 0, come_to_stand = 1, scratch = 2, think = 3, stroll_off = 4 };
constexpr double run_speed = 6, slow_speed = 2, stroll_speed = 2;
constexpr double run_steps = 50, slow_steps = 30, pause_steps = 50;
constexpr double walk_animation = 0.25, scratch_animation = 0.1;
constexpr double zone_ahead = 70;
constexpr double gone_right_of = 900, gone_left_of = -100;

void show(engine::Instance& man, std::string_view picture, double animation) {
  man.set_sprite(picture);
  man.image_speed = animation;
}

}  // namespace

void busman_object::on_create() {
  show(*this, "busmanrun_sprite", walk_animation);
  hspeed = run_speed;
  timer[slow_down] = run_steps;
}

void busman_object::on_timer(int n) {
  if (n == slow_down) {
    show(*this, "busmanstop_sprite", 0);
    hspeed = slow_speed;
    timer[come_to_stand] = slow_steps;
    return;
  }
  if (n == come_to_stand) {
    stand();
    make_talk_zone(*this, x + zone_ahead);
    timer[scratch] = pause_steps;
    return;
  }
  // A talk holds him where he stands.
  const hero_object* hero = first<hero_object>();
  if (exactly_one<hero_object>() && hero->freeze == 1) return;
  if (n == scratch) {
    show(*this, "busmanscratch_sprite", scratch_animation);
    timer[think] = pause_steps;
  } else if (n == think) {
    show(*this, "busmanstand_sprite", 0);
    timer[stroll_off] = pause_steps;
  } else if (n == stroll_off) {
    stroll();
    each<block2_object>([](block2_object& zone) { zone.hspeed = stroll_speed; });
  }
}

// Footsteps: once a cycle of his walk, twice a cycle of his run (each foot's footfall).
void busman_object::on_step() {
  const bool footfall = (shows("busmanwalk_sprite") && engine::near(frame, 1)) ||
                        (shows("busmanrun_sprite") && (engine::near(frame, 1) || engine::near(frame, 6)));
  if (footfall) play("footstep1_sound");
  if (engine::above(x, gone_right_of)) {
    destroy_all<block2_object>();
    destroy();
  } else if (engine::below(x, gone_left_of)) {
    destroy();
  }
}

void busman_object::stand() {
  show(*this, "busmanstand_sprite", 0);
  frame = 0;
  hspeed = 0;
}

void busman_object::stroll() {
  show(*this, "busmanwalk_sprite", walk_animation);
  hspeed = stroll_speed;
}

}  // namespace coinville

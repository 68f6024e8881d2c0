// The farmer's idle cycle, and the snails.
#include "core/hero.h"
#include "core/talk.h"
#include "districts/park/farmer/farmer.h"
#include "engine/numbers.h"

namespace coinville {

namespace {
constexpr double zone_right = 70, scratch_animation = 0.1;
constexpr double creep_step = 8, creep_animation = 0.05;
constexpr double leaves_left_of = -20, leaves_right_of = 820;
}  // namespace

void farmer_object::on_create() {
  make_talk_zone(*this, x + zone_right);
  set_sprite("farmerscratch_sprite");
  image_speed = scratch_animation;
  // Each timer is named for the pose it starts, so look_timer runs for the length of the
  // scratching: 50 steps, then 200 of looking.
  timer[look_timer] = scratch_steps;
}

// A talk stops the cycle; its end starts it again (the controller's turn back).
void farmer_object::on_timer(int n) {
  // Returning here sets neither timer, so the cycle stays still until one is set from outside.
  if (read(&hero_object::freeze) != 0) return;
  if (n == look_timer) {
    set_sprite("farmerleft_sprite");
    frame = 0;
    image_speed = 0;
    timer[scratch_timer] = look_steps;
  } else if (n == scratch_timer) {
    set_sprite("farmerscratch_sprite");
    image_speed = scratch_animation;
    timer[look_timer] = scratch_steps;
  }
}

void park_snail::on_create() {
  // The side of x 400 picks the picture, and the picture then serves as the direction: a snail
  // made at -20 creeps right, one at 820 left.
  set_sprite(engine::below(x, 400) ? "snailright_sprite" : "snailleft_sprite");
  image_speed = creep_animation;
}

void park_snail::on_animation_end() { x += shows("snailright_sprite") ? creep_step : -creep_step; }

void park_snail::on_step() {
  // A replacement made at exactly -20 is not below it, so it does not turn again at once. A snail
  // going left steps from -12 to -20, then to -28, and is replaced there.
  const bool left_room = engine::below(x, leaves_left_of), right_room = engine::above(x, leaves_right_of);
  if (!left_room && !right_room) return;
  turn_into_other(left_room ? leaves_left_of : leaves_right_of);
  destroy();
}

void snail1_object::turn_into_other(double at_x) { create<snail2_object>(at_x, snail2_object::creep_y); }

void snail2_object::turn_into_other(double at_x) { create<snail1_object>(at_x, snail1_object::creep_y); }

}  // namespace coinville

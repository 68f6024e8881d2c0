// The fish of the ponds of park04 and park07, turning 200 px beyond each edge.
#include "districts/park/animals/animals.h"
#include "engine/numbers.h"

namespace coinville {

namespace {
constexpr double swim_speed = 1.5, fin_animation = 0.03;
constexpr double turn_left_of = -200, turn_right_of = 1000;
}  // namespace

void fish_object::on_create() { swim(engine::below(x, 400) ? 1 : -1); }

void fish_object::on_step() {
  if (engine::below(x, turn_left_of)) swim(1);
  if (engine::above(x, turn_right_of)) swim(-1);
}

void fish_object::swim(int way) {
  set_sprite(way > 0 ? "fishright_sprite" : "fishleft_sprite");
  image_speed = fin_animation;
  hspeed = way * swim_speed;
}

}  // namespace coinville

// AMY's walk with the pie: eight stops in four pairs along the picnic, 50 steps each, then
// back from the left in her own pictures.
#include "core/talk.h"
#include "core/var_names.h"
#include "districts/park/picnic/picnic.h"
#include "engine/numbers.h"

namespace coinville {

namespace {

constexpr int pieces = 8;
// The steps she walks to each stop: to the first from where she comes in, then after each piece.
constexpr double walk_to_stop[pieces] = {76, 16, 68, 16, 150, 16, 68, 16};
constexpr double stop_steps = 50;
constexpr double walk_speed = 2, walk_animation = 0.25;
constexpr double piece_above = 10;
constexpr double turn_left_of = -100, back_x = -50, back_y = 256, zone_x = 20;
constexpr double gone_right_of = 900;

}  // namespace

void womanpie_object::on_create() {
  next = 0;
  frame = 0;
  walk_left();
}

void womanpie_object::on_timer(int n) {
  if (n == set_down_timer) {
    stop();
    set_sprite("womanpieup_sprite");
    create<piesmall_object>(x, y - piece_above);
    next += 1;
    timer[int(next)] = stop_steps;
    return;
  }
  walk_left();  // timers 1 to 8, after a piece; after the last she walks on
}

void womanpie_object::walk_left() {
  set_sprite("womanpiewalk_sprite");
  image_speed = walk_animation;
  hspeed = -walk_speed;
  if (next < pieces) timer[set_down_timer] = walk_to_stop[int(next)];
}

void womanpie_object::on_step() {
  const bool walking = shows("womanpiewalk_sprite") || shows("womancatchwalkright_sprite");
  if (walking && engine::near(frame, 1)) play("footstep2_sound");
  if (engine::below(x, turn_left_of)) {
    x = back_x;
    y = back_y;
    make_talk_zone(*this, zone_x);
    walk_right();
    each<block2_object>([](block2_object& zone) { zone.hspeed = walk_speed; });
  }
  if (engine::above(x, gone_right_of)) destroy();
}

void womanpie_object::stop() {
  hspeed = 0;
  set_sprite("womancatchstandright_sprite");
  frame = 0;
  image_speed = 0;
}

void womanpie_object::walk_right() {
  set_sprite("womancatchwalkright_sprite");
  image_speed = walk_animation;
  hspeed = walk_speed;
}

void womanpie_object::bind(engine::VarVisitor& v) { v(NAMED(next)); }

void piesmall_object::on_create() {
  set_sprite("piesmall_sprite");
  image_speed = 0;
}

}  // namespace coinville

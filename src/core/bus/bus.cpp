// The bus at a stop: arriving, slowing, standing, leaving; getting off with Down.
#include "core/bus/bus.h"

#include "core/hero.h"
#include "core/var_names.h"

namespace coinville {

namespace {

constexpr double map_edge_x = 1000;   // beyond it, a bus with the hero aboard goes to the map
constexpr double gone_edge_x = 1200;  // beyond it, any bus is gone
constexpr double rolling_animation = 0.5, slowing_animation = 0.25;  // frames per step

}  // namespace

void bus_object::show_who_rides() {
  set_sprite(exists<hero_object>() ? "bus_sprite" : "bushero_sprite");
}

void bus_object::on_create() {
  busmessage = exists<hero_object>() ? 1 : 2;
  show_who_rides();
  frame = 0;
  image_speed = rolling_animation;
  hspeed = arrive_speed;
  timer[0] = arrive_steps;
  if (busmessage == 1) play("bus1_sound");
}

void bus_object::on_timer(int n) {
  if (n == 0) {
    show_who_rides();
    image_speed = slowing_animation;
    hspeed = slow_speed;
    timer[1] = slow_steps;
  }
  if (n == 1) {
    show_who_rides();
    image_speed = 0;
    hspeed = 0;
    timer[2] = stand_steps;
  }
  if (n == 2) {
    image_speed = rolling_animation;
    hspeed = leave_speed;
    play("bus2_sound");
  }
}

void bus_object::on_step() {
  if (x > map_edge_x && carries_hero()) {
    destroy();
    world().goto_room("busmap");
    return;
  }
  if (x > gone_edge_x) destroy();
}

// Getting off: the hero steps out at the door and the empty bus pulls away a step later.
void bus_object::on_key_pressed(engine::Key k) {
  if (k != engine::Key::down || !carries_hero() || !standing()) return;
  timer[2] = 1;
  set_sprite("bus_sprite");
  image_speed = 0;
  create<hero_object>(400, 256);
}

void bus_object::bind(engine::VarVisitor& v) { v(NAMED(busmessage)); }

}  // namespace coinville

// The ride from the map to the chosen stop: the bus crosses the screen, a car may pass it.
#include "core/bus/bus.h"
#include "core/bus/bus_stops.h"
#include "core/game_state.h"

namespace coinville {

namespace {

constexpr double ride_end_x = 1000;  // the bus, and any car, is past the screen beyond it

}  // namespace

void busscenecontrol_object::on_create() {
  if (random().chance(0.5)) {
    const double at_x = passing_car::start_x, at_y = passing_car::start_y;
    switch (random().integer(0, 3)) {
      case 0:
        create<car1>(at_x, at_y);
        break;
      case 1:
        create<car2>(at_x, at_y);
        break;
      case 2:
        create<car3>(at_x, at_y);
        break;
      default:
        create<car4>(at_x, at_y);
        break;
    }
  }
  timer[0] = bus_delay_steps;
}

void busscenecontrol_object::on_timer(int n) {
  if (n == 0) create<busscene_object>(busscene_object::start_x, busscene_object::start_y);
}

void busscene_object::on_create() {
  set_sprite("bushero_sprite");
  frame = 0;
  image_speed = 0.5;
  hspeed = speed_px;
  play("bus3_sound");
}

void busscene_object::on_step() {
  if (x > ride_end_x) world().goto_room(bus_stop(read(&control_object::destination)).room);
}

void passing_car::on_create() {
  set_sprite(sprite_);
  frame = 0;
  image_speed = 0.5;
  hspeed = speed_px;
  play("bus3_sound");
}

void passing_car::on_step() {
  if (x > ride_end_x) destroy();
}

}  // namespace coinville

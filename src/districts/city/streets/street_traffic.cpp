// The city's cars and their timing.
#include "districts/city/streets/street_traffic.h"

#include "core/var_names.h"
#include "engine/numbers.h"

namespace coinville {

namespace {
constexpr double car_speed = 6, gone_x = -50, entry_x = 850;
constexpr double least_gap = 20, extra_gap = 100;

void arm(engine::Instance& controller) {
  controller.timer[street_traffic::car_timer] = least_gap + controller.random().real(extra_gap);
}
}  // namespace

void minicar_object::on_create() {
  carcolour = random().integer(0, 5);
  set_sprite("minicar_sprite");
  frame = carcolour;
  image_speed = 0;
  hspeed = -car_speed;
}

void minicar_object::on_step() {
  if (engine::below(x, gone_x)) destroy();
}

// The lane is the cars' y; the picture is drawn on the road in front of the pavement.
void minicar_object::on_draw(engine::Canvas& c) {
  constexpr double road_offset = 98;
  if (sprite == engine::no_sprite) return;
  c.sprite(world().def().sprites.get(sprite), frame, x, y + road_offset);
}

void minicar_object::bind(engine::VarVisitor& v) { v(NAMED(carcolour)); }

namespace street_traffic {

void start(engine::Instance& controller) {
  controller.create<minicar_object>(50.0 * controller.random().integer(1, 7), minicar_object::lane_y);
  controller.create<minicar_object>(400 + 50.0 * controller.random().integer(1, 7), minicar_object::lane_y);
  arm(controller);
}

void next_car(engine::Instance& controller) {
  controller.create<minicar_object>(entry_x, minicar_object::lane_y);
  arm(controller);
}

}  // namespace street_traffic

// The car's picture, minicar_sprite, is the town's one small car (the skate road's too).
void define_street_traffic(engine::GameDef& def) { def.kinds.add<minicar_object>(); }

}  // namespace coinville

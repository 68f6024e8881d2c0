// The duck and its ripple; in park01 the duck makes way once for the beach family's dinghy.
#include "core/game_state.h"
#include "core/named.h"
#include "districts/park/animals/animals.h"
#include "engine/numbers.h"

namespace coinville {

namespace {

constexpr double swim_speed = 1.5, paddle_animation = 0.03, ripple_animation = 0.1;
constexpr double turn_left_of = -200, turn_right_of = 1000;
constexpr double ripple_behind = 4, ripple_below = 16;
constexpr double ripple_gone_left_of = -300, ripple_gone_right_of = 1100;
constexpr double dinghy_x = -100, dinghy_y = 328;

}  // namespace

void duck_object::on_create() { swim(engine::below(x, 400) ? 1 : -1); }

void duck_object::on_step() {
  if (engine::below(x, turn_left_of)) {
    destroy_all<duckwater_object>();
    swim(1);
  }
  if (!engine::above(x, turn_right_of)) return;
  if (turns_into_dinghy()) {
    write(&control_object::rubberboat, 1);
    create_named(*this, "rubberboatfull_object", dinghy_x, dinghy_y);
    destroy_all<duckwater_object>();
    destroy();
    return;
  }
  destroy_all<duckwater_object>();
  swim(-1);
}

void duck_object::swim(int way) {
  set_sprite(way > 0 ? "duckright_sprite" : "duckleft_sprite");
  image_speed = paddle_animation;
  create<duckwater_object>(x - way * ripple_behind, y + ripple_below);
  hspeed = way * swim_speed;
  each<duckwater_object>([&](duckwater_object& ripple) { ripple.hspeed = way * swim_speed; });
}

// The pump is won at the beach, and the beach's own reset clears its result on every way
// from there to the park, so the lasting record of a win is what counts here. Without the
// beach's dinghy in the game the duck stays a duck.
bool duck_object::turns_into_dinghy() const {
  return read(&control_object::everwon_pump) == 1 && read(&control_object::rubberboat) == 0 &&
         exists_named(*this, "park01control_object") &&
         kind_named(*this, "rubberboatfull_object") != engine::no_kind;
}

void duckwater_object::on_create() {
  set_sprite("duckwater_sprite");
  image_speed = ripple_animation;
}

void duckwater_object::on_step() {
  if (engine::below(x, ripple_gone_left_of) || engine::above(x, ripple_gone_right_of)) destroy();
}

}  // namespace coinville

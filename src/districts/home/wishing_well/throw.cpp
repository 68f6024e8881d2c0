// The throw: the walk to the throwing point, the sweeping arrow, the coin's flight into the
// well or past it, and the result with the well's coins.
#include <algorithm>
#include <iterator>

#include "core/coins.h"
#include "core/game_state.h"
#include "districts/home/wishing_well/wishing_well.h"
#include "engine/numbers.h"

namespace coinville {

namespace {

constexpr double coin_start_x = 146, coin_start_y = 250;  // the thrower's hand
constexpr double coin_spin = 0.25, coin_gravity = 0.3;
// A coin into the well drops through its opening: right of this x and below this y.
constexpr double opening_x = 420, opening_y = 270;
constexpr double ground_y = 400;  // a throw beside the well is over once it is this low
constexpr double first_coin_x = 380, well_coin_y = 270, second_coin_delay = 20;
constexpr double hero_y = 256;

// The flight of each throw, by `coinposition` (1 short, 2 into the well, 3 too far).
struct Flight {
  double gamewell;  // 1 won, 2 lost
  double right;     // px per step
  double up;        // starting upward speed, px per step
};
constexpr Flight flights[] = {{2, 3, 8}, {1, 4, 10}, {2, 6, 10}};

constexpr double into_well = 2;

}  // namespace

void herowellintro_object::arrive() { create<wellintro_object>(0, 0); }

void wellhero_object::on_create() {
  set_sprite("herothrowcoin_sprite");
  frame = 0;
  image_speed = 0;
}

void wellcontrol_object::on_create() {
  coinposition = 0;
  create<wellarrows_object>(wellarrows_object::left_x, wellarrows_object::at_y);
}

void wellcontrol_object::bind(engine::VarVisitor& v) { v("coinposition", coinposition); }

// ---------------------------------------------------------------- the aim

double wellarrows_object::throw_for(double arrow_x) {
  if (engine::below(arrow_x, well_from_x)) return 1;
  return engine::above(arrow_x, well_to_x) ? 3 : into_well;
}

void wellarrows_object::on_create() {
  set_sprite("wellarrows_sprite");
  image_speed = 0;
  hspeed = speed;
}

// It turns on its end points, so it runs through 190, 202, ... 610 and back for as long as
// the player waits.
void wellarrows_object::on_step() {
  if (hspeed < 0 && engine::near(x, left_x)) hspeed = speed;
  if (hspeed > 0 && engine::near(x, right_x)) hspeed = -speed;
}

void wellarrows_object::on_key_pressed(engine::Key k) {
  if (k != engine::Key::fire) return;
  const double position = throw_for(x);
  write(&wellcontrol_object::coinposition, position);
  play("pump_sound");
  each<wellhero_object>([](wellhero_object& thrower) { thrower.frame = 1; });
  create<wellcoin_object>(coin_start_x, coin_start_y);
  destroy();
}

// ---------------------------------------------------------------- the coin

void wellcoin_object::on_create() {
  set_sprite("coin_sprite");
  frame = 0;
  image_speed = coin_spin;
  const double position = read(&wellcontrol_object::coinposition);
  const Flight& f = flights[size_t(std::clamp(int(position), 1, int(std::size(flights))) - 1)];
  write(&control_object::gamewell, f.gamewell);
  hspeed = f.right;
  vspeed = -f.up;
  gravity = coin_gravity;
}

void wellcoin_object::on_step() {
  if (read(&wellcontrol_object::coinposition) == into_well) {
    if (engine::above(x, opening_x) && engine::above(y, opening_y)) {
      play("collect_sound");
      come_down();
    }
  } else if (engine::above(y, ground_y)) {
    come_down();
  }
}

void wellcoin_object::come_down() {
  each<wellhero_object>([](wellhero_object& thrower) {
    thrower.set_sprite("herostandright_sprite");
    thrower.frame = 0;
  });
  create<wellend_object>(0, 0);
  destroy_all<wellcontrol_object>();
  destroy();
}

// ---------------------------------------------------------------- the result

// The hero is back where he threw, free; after a win the well sends a coin now and the
// host a second one 20 steps later.
void wellend_object::finish() {
  const bool won = outcome() == 1;
  destroy_all<wellhero_object>();
  hero_back_at(herowellintro_object::throw_x, hero_y);
  if (!won) return;
  create<coinwell_object>(first_coin_x, well_coin_y);
  each<home07control_object>([](home07control_object& host) {
    host.timer[home07control_object::second_coin_timer] = second_coin_delay;
  });
}

}  // namespace coinville

// The lantern puzzle: the glow's round of the four lanterns, the manhole and its coin.
#include "districts/city/streets/lantern_puzzle.h"

#include "core/coins.h"
#include "core/game_state.h"
#include "core/hero.h"
#include "core/kinds.h"
#include "core/var_names.h"
#include "districts/city/streets/street_art.h"
#include "engine/numbers.h"

namespace coinville {

namespace {

constexpr double glow_y = 232, start_x = 600;
constexpr double first_glow_x = 308;
// Where the glow goes next from each lantern; the last one opens the manhole.
struct next_glow {
  double from, to;
};
constexpr next_glow round_of_lanterns[] = {{308, 676}, {676, 124}, {124, 492}};
constexpr double last_glow_x = 492;

constexpr double bright_steps = 50, dim_steps = 250;
constexpr double vanish_after = 100;
constexpr double cover_x = 400, cover_y = 300, coin_x = 400, coin_y = 290;
constexpr double slide_speed = 2, slide_steps = 22, slide_back_steps = 23;

}  // namespace

void city05control_object::on_step() {
  room_controller::on_step();
  const hero_object* hero = first<hero_object>();
  if (!hero || !engine::above(hero->x, start_x) || read(&control_object::lantern) != 0) return;
  write(&control_object::lantern, 1);
  create<lanternlight_object>(first_glow_x, glow_y);
}

void lanternlight_object::on_create() {
  set_sprite("lanternlight_sprite");
  frame = 0;
  image_speed = 0;
  blend = engine::white;
  alpha = 0.5;
  lanterntouch = 0;
  timer[0] = bright_steps;
}

// An untouched glow pulses: bright for 50 steps, dim for 250; a touched one settles bright.
void lanternlight_object::on_timer(int n) {
  if (n == 0) {
    if (lanterntouch == 0) frame = 1;
    timer[1] = dim_steps;
  } else if (n == 1) {
    blend = engine::white;
    alpha = 0.5;
    frame = 0;
    if (lanterntouch == 0) timer[0] = bright_steps;
  } else if (n == 2) {
    destroy_all<lanternlight_object>();
  }
}

void lanternlight_object::on_touch(engine::Instance&) {
  if (lanterntouch != 0) return;
  lanterntouch = 1;
  for (const next_glow& step : round_of_lanterns)
    if (engine::near(x, step.from)) create<lanternlight_object>(step.to, glow_y);
  if (engine::near(x, last_glow_x)) {
    write(&manholecover_object::coinget, 1);
    timer[2] = vanish_after;
  }
}

void lanternlight_object::bind(engine::VarVisitor& v) { v(NAMED(lanterntouch)); }

void manholecover_object::on_create() {
  set_sprite("manholecover_sprite");
  image_speed = 0;
  coinget = 0;
}

void manholecover_object::on_step() {
  if (coinget != 1) return;
  coinget = 2;
  hspeed = -slide_speed;
  timer[0] = slide_steps;
}

// The cover slides back to the very place it came from, over the manhole.
void manholecover_object::on_timer(int n) {
  if (n == 0) {
    create<coinlantern_object>(coin_x, coin_y);
    hspeed = slide_speed;
    timer[1] = slide_back_steps;
  } else if (n == 1) {
    hspeed = 0;
    x = xstart;
  }
}

void manholecover_object::bind(engine::VarVisitor& v) { v(NAMED(coinget)); }

void define_lantern_puzzle(engine::GameDef& def) {
  add_kinds<city05control_object, manholecover_object>(def.kinds);
  def.kinds.add<lanternlight_object>().touch<hero_object>();
}

void lay_out_city05(engine::RoomDef& room) {
  room.background = [street = room.background](engine::Image& img) {
    if (street) street(img);
    street_art::paint_lanterns(img);
  };
  room.place<manholecover_object>(cover_x, cover_y);
}

}  // namespace coinville

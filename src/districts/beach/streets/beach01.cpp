// beach01, the beach's bus stop: the boat on the horizon, the lobsters crossing the sand
// from alternate sides, and the man who comes by once with a word about the arcade.
#include "core/var_names.h"
#include "districts/beach/streets/streets.h"
#include "engine/numbers.h"

namespace coinville {

namespace {

constexpr double boat_y = 190, boat_drift = 0.1, boat_animation = 0.5, boat_half_width = 40;
constexpr double lobster_y = 336, lobster_speed = 1;
constexpr double lobster_right_x = 900, lobster_left_x = -100;
constexpr double gone_left_of = -200, gone_right_of = 1000;
constexpr double boat_depth = 60, lobster_depth = -3;

const talk_lines man_lines = {
    {0, "YOU'D  BETTER  STOCK  UP  ON  COINS"},
    {1, "IF  YOU'RE  HEADING  FOR  THE  ARCADE."},
    {2, "SOME  OF  ITS  GAMES  ARE  QUITE  HARD!"},
    {3, "ONLY  A  REAL  ACE  CAN  COMPLETE  THEM  ALL!"},
    {4, {}, &walkin_host<manbeach_object>::walk_on},
};

}  // namespace

void beach01control_object::on_create() {
  lobsterposition = random().integer(1, 2);
  manbeach = 0;
  create<boat_object>(100 + random().real(600), boat_y);
  timer[0] = 500 + random().real(500);
  talk = talkarrow = 0;
}

// A lobster from the side whose turn it is; the next one comes 1500 to 2000 steps later.
void beach01control_object::on_timer(int n) {
  if (n != 0) return;
  const bool from_right = lobsterposition == 1;
  create<lobster_object>(from_right ? lobster_right_x : lobster_left_x, lobster_y);
  lobsterposition = from_right ? 2 : 1;
  timer[0] = 1500 + random().real(500);
}

bool beach01control_object::brings_on() {
  if (manbeach != 0 || !exactly_one<hero_object>()) return false;
  manbeach = 1;
  return true;
}

const talk_lines& beach01control_object::lines() const { return man_lines; }

void beach01control_object::bind(engine::VarVisitor& v) {
  walkin_host::bind(v);
  v(NAMED(lobsterposition))(NAMED(manbeach));
}

boat_object::boat_object() { depth = boat_depth; }

void boat_object::on_create() {
  set_sprite("boat_sprite");
  image_speed = boat_animation;
  hspeed = -boat_drift;
}

// Out of sight on the left, it comes in again on the right.
void boat_object::on_step() {
  if (engine::below(x, -boat_half_width)) x += 800 + 2 * boat_half_width;
}

lobster_object::lobster_object() { depth = lobster_depth; }

void lobster_object::on_create() {
  const bool from_left = engine::below(x, 0);
  set_sprite(from_left ? "lobsterwalkright_sprite" : "lobsterwalkleft_sprite");
  image_speed = 0.25;
  hspeed = from_left ? lobster_speed : -lobster_speed;
}

void lobster_object::on_step() {
  if (engine::below(x, gone_left_of) || engine::above(x, gone_right_of)) destroy();
}

}  // namespace coinville

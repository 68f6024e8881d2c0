// The fountain woman, the fountain and its drops, the rest counter and its coin.
#include "core/coins.h"
#include "core/talk.h"
#include "districts/park/benches/benches.h"
#include "districts/park/fountain/fountain.h"
#include "engine/numbers.h"

namespace coinville {

namespace {

// Runs the fountain's spray, the seated woman's poses and exit, and the reward for a long rest.
// The fountain adds one left and one right spray object per step; each works out its drops' places
// from its start point and a step count instead of moving them. The rest counter lives only while
// the hero's bench object exists, and its two timers first send the woman off, then throw the
// coin.
constexpr double stand_drop = 12, walk_speed = 2, walk_animation = 0.25, gone_right_of = 900;
constexpr double spout_spread = 10;                // the drops' y below the spouts
constexpr double drop_speed_from = 1, drop_speed_step = 0.2;  // 1, 1.2 ... 2.8 px per step
constexpr int drop_speeds = 10;
constexpr double coin_y = 96;

}  // namespace

// ---------------------------------------------------------------- the woman

void womanfountain_object::on_create() { show(0); }

void womanfountain_object::show(int pose) {
  set_sprite("womanfountainstand_sprite");
  frame = pose;
  image_speed = 0;
}

void womanfountain_object::stand_up() {
  show(1);
  y += stand_drop;
}

void womanfountain_object::walk_away() {
  set_sprite("womanfountainwalk_sprite");
  frame = 0;
  image_speed = walk_animation;
  hspeed = walk_speed;
}

void womanfountain_object::on_step() {
  // The walk starts at frame 0 and gains 0.25 a step, so it lands on frame 1 after four steps and
  // the footstep falls there.
  if (shows("womanfountainwalk_sprite") && engine::near(frame, 1)) play("footstep2_sound");
  if (engine::above(x, gone_right_of)) destroy();
}

// ---------------------------------------------------------------- the fountain

void fountain_object::on_create() {
  set_sprite("fountain_sprite");
  image_speed = 0.05;
  spray();
  timer[0] = 1;
}

void fountain_object::on_timer(int n) {
  if (n != 0) return;
  spray();
  // Set again on each firing, which keeps the spray going at one pair per step.
  timer[0] = 1;
}

void fountain_object::spray() {
  create<fountaindropleft_object>(left_spout_x, spout_y);
  create<fountaindropright_object>(right_spout_x, spout_y);
}

// ---------------------------------------------------------------- the drops

void fountain_drop::on_create() {
  set_sprite("fountaindrop_sprite");
  image_speed = 0;
  for (int i = 0; i < drops; ++i) {
    dropbelow[i] = random().real(spout_spread);
    dropspeed[i] = drop_speed_from + drop_speed_step * random().integer(0, drop_speeds - 1);
  }
}

// As the runtime moves a thing under gravity: each step the speed grows, then it moves.
double fountain_drop::drop_y_after(int i, double moves) const {
  // The speed grows before each move, so n moves add 1 + 2 + ... + n times the gravity: after 3
  // moves 0.3 + 0.6 + 0.9 = 1.8 px, the same as 0.3 * 3 * 4 / 2.
  return y + dropbelow[i] + gravity_per_step * moves * (moves + 1) / 2;
}

double fountain_drop::drop_x(int i) const { return x + way_ * dropspeed[i] * fallsteps; }

double fountain_drop::drop_y(int i) const { return drop_y_after(i, fallsteps); }

// A drop leaves on the step that finds it below the pond's surface, before it moves again.
bool fountain_drop::in_air(int i) const {
  // Testing the place one move back keeps the drop visible on its first step under water. A drop
  // starting at y 91 is at 221.5 after 29 moves and 230.5 after 30; it is still drawn at 30 and
  // gone at 31.
  return fallsteps == 0 || !engine::above(drop_y_after(i, fallsteps - 1), pond_y);
}

void fountain_drop::on_step() {
  bool any = false;
  // The object must outlast its slowest drop, so it goes only when all twelve are below the
  // surface; those already under are merely left undrawn.
  for (int i = 0; i < drops; ++i) any = any || !engine::above(drop_y(i), pond_y);
  if (!any) return destroy();
  fallsteps += 1;
}

void fountain_drop::on_draw(engine::Canvas& c) {
  const engine::Sprite& picture = world().def().sprites.get(sprite);
  for (int i = 0; i < drops; ++i)
    if (in_air(i)) c.sprite(picture, 0, drop_x(i), drop_y(i));
}

void fountain_drop::bind(engine::VarVisitor& v) {
  // Both name lists need one entry per drop, in index order: if drops grew without them, the loop
  // would pass null names.
  static const char* speed_names[drops] = {"dropspeed0", "dropspeed1", "dropspeed2", "dropspeed3",
                                           "dropspeed4", "dropspeed5", "dropspeed6", "dropspeed7",
                                           "dropspeed8", "dropspeed9", "dropspeed10", "dropspeed11"};
  static const char* below_names[drops] = {"dropbelow0", "dropbelow1", "dropbelow2", "dropbelow3",
                                           "dropbelow4", "dropbelow5", "dropbelow6", "dropbelow7",
                                           "dropbelow8", "dropbelow9", "dropbelow10", "dropbelow11"};
  for (int i = 0; i < drops; ++i) v(speed_names[i], dropspeed[i])(below_names[i], dropbelow[i]);
  v("fallsteps", fallsteps);
}

// ---------------------------------------------------------------- the rest and its coin

void fountaincounter_object::on_create() {
  timer[woman_timer] = woman_steps;
  timer[coin_timer] = coin_steps;
}

void fountaincounter_object::on_step() {
  // Getting up ends the count, and a later rest starts from zero with a new counter.
  if (!exists<herobench_object>()) destroy();
}

void fountaincounter_object::on_timer(int n) {
  if (n == woman_timer && exactly_one<womanfountain_object>()) {
    destroy_all<block2_object>();
    each<womanfountain_object>([](womanfountain_object& woman) {
      // She is still seated here, so she needs the same 12 px drop that stand_up gives, but goes
      // straight into the walk without the standing pose.
      woman.y += stand_drop;
      woman.walk_away();
    });
  }
  if (n == coin_timer) {
    // Written before the seat is looked up: the coin counts as thrown even if no bench is found,
    // and park07's controller then makes no further counter.
    write(&park07control_object::fountaincoin, 1);
    const herobench_object* seated = first<herobench_object>();
    if (!seated) return;
    // The bench's side of x 400 picks the spout, so a hero seated at 250 gets the coin from the
    // left one at 344.
    if (engine::below(seated->x, 400)) create<coinfountain_object>(fountain_object::left_spout_x, coin_y);
    if (engine::above(seated->x, 400)) create<coinfountain_object>(fountain_object::right_spout_x, coin_y);
  }
}

}  // namespace coinville

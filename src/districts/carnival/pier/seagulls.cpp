// The seagulls over the pier: the flocks, the one carrying a coin, and the one on the sign.
#include "core/coins.h"
#include "core/var_names.h"
#include "districts/carnival/pier/pier.h"
#include "engine/numbers.h"

namespace coinville {

namespace {

constexpr double flight_animation = 0.25;  // frames per step
constexpr double gone_beyond = -100;       // left of the room or above it
constexpr double entry_x = 900;
constexpr double climb_unit = 0.003;  // the upward pull is 1 to 13 of these
constexpr int climb_units = 13;
constexpr double up = 90;             // the direction of the pull

constexpr double coin_bird_speed = 5, coin_bird_climb = 0.003, coin_drop_x = 400;

constexpr double sign_wait = 100, sign_wait_extra = 2000;
constexpr double sign_flight_speed = 5, sign_flight_direction = 25;

void fly_left(engine::Instance& bird, std::string_view picture, double speed, double climb) {
  bird.set_sprite(picture);
  bird.image_speed = flight_animation;
  bird.hspeed = -speed;
  bird.gravity = climb;
  bird.gravity_direction = up;
}

bool flown_off(const engine::Instance& bird) {
  return engine::below(bird.x, gone_beyond) || engine::below(bird.y, gone_beyond);
}

// Which of the three birds fly in each of the seven flocks.
struct flock {
  bool first, second, third;
};
constexpr flock flocks[7] = {{true, false, false}, {false, true, false}, {false, false, true},
                             {true, true, false},  {true, false, true},  {false, true, true},
                             {true, true, true}};

}  // namespace

// ---------------------------------------------------------------- flocks

void flock_seagull::on_create() {
  const double speed = random().integer(0, 1) == 0 ? slow_ : fast_;
  fly_left(*this, "seagullflyleft_sprite", speed, climb_unit * random().integer(1, climb_units));
}

void flock_seagull::on_step() {
  if (flown_off(*this)) destroy();
}

double send_flock(const engine::Instance& by) {
  const int pick = by.random().integer(1, 7);
  if (by.exists<seagullcoin_object>()) return pick;
  const flock& f = flocks[pick - 1];
  if (f.first) by.create<seagull1_object>(entry_x, 100);
  if (f.second) by.create<seagull2_object>(entry_x, 140);
  if (f.third) by.create<seagull3_object>(entry_x, 180);
  return pick;
}

double next_flock_wait(const engine::Instance& by) { return 50 + by.random().real(100); }

// ---------------------------------------------------------------- the coin seagull

void seagullcoin_object::on_create() {
  coinfall = 0;
  fly_left(*this, "seagullcoin_sprite", coin_bird_speed, coin_bird_climb);
}

void seagullcoin_object::on_step() {
  if (coinfall == 0 && engine::at_least(coin_drop_x, x)) {
    coinfall = 1;
    create<coinseagull_object>(x, y);
    set_sprite("seagullflyleft_sprite");
  }
  if (flown_off(*this)) destroy();
}

void seagullcoin_object::bind(engine::VarVisitor& v) { v(NAMED(coinfall)); }

// ---------------------------------------------------------------- the seagull on the sign

void seagullsign_object::on_create() {
  set_sprite("seagullsit_sprite");
  frame = 0;
  image_speed = 0;
  timer[0] = sign_wait + random().real(sign_wait_extra);
}

void seagullsign_object::on_timer(int n) {
  if (n != 0) return;
  set_sprite("seagullflyright_sprite");
  image_speed = flight_animation;
  set_motion(sign_flight_direction, sign_flight_speed);
}

void seagullsign_object::on_step() {
  const bool outside = x > world().room().width + 50 || y < -50;
  if (outside) destroy();
}

}  // namespace coinville

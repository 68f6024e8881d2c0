#pragma once
// The coins the hero picks up: one group of kinds that differ only in who drops them and
// how they fly. Every coin shows the spinning coin_sprite; the pickup is the hero's.
#include "engine/world.h"

namespace coinville {

// Every coin kind; the hero's touch covers them all.
class coin_base : public engine::Instance {
  COINVILLE_KIND(coin_base)

 public:
  void on_create() override;  // coin_sprite from frame 0, spinning

 protected:
  coin_base() = default;
};

// How a bouncing coin is thrown: its first motion, its gravity, and how many steps it flies
// before the floor test starts (for coins that start below the floor line).
struct coin_throw {
  double hspeed = 0;   // px per step, + right
  double vspeed = 0;   // px per step, - up
  double gravity = 0.25;
  double floor_delay = 0;
};

// A coin that bounces on the floor line: every step in which it is below y 277 it is thrown
// up again at `coinbounce` (-5, -4, ... -1, each with coinbounce_sound) until it lies still.
class bouncing_coin : public coin_base {
 public:
  static constexpr double floor_y = 277;

  double coinbounce = -6;     // the speed of the next bounce; 0 at rest
  double bouncepossible = 1;  // coins with a floor delay: 0 until it is over

  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;
  void bind(engine::VarVisitor& v) override;

 protected:
  explicit bouncing_coin(coin_throw how) : how_(how) {}

 private:
  coin_throw how_;
};

// The reward coin most hosts drop at their person after a won challenge.
class coin_object : public bouncing_coin {
  COINVILLE_KIND(coin_object)

 public:
  coin_object() : bouncing_coin({.vspeed = -6}) {}
};

// The wishing well's coins, thrown up out of the well towards the thrower.
class coinwell_object : public bouncing_coin {
  COINVILLE_KIND(coinwell_object)

 public:
  coinwell_object() : bouncing_coin({.hspeed = -2, .vspeed = -9, .floor_delay = 20}) {}
};

// The tipped barrel's coin: it lies where it falls out.
class coinbarrel_object : public coin_base {
  COINVILLE_KIND(coinbarrel_object)
};

// The sprint show's prize coins: laid out, they do not move.
class coinsprint_object : public coin_base {
  COINVILLE_KIND(coinsprint_object)
};

// The fountain's coin, drifting towards the side of the room it came out on.
class coinfountain_object : public bouncing_coin {
  COINVILLE_KIND(coinfountain_object)

 public:
  coinfountain_object() : bouncing_coin({.gravity = 0.3}) {}
  void on_create() override;
};

// The throwing booth's prize coins; after 30 steps they are drawn in front of the keeper.
class cointhrow_object : public bouncing_coin {
  COINVILLE_KIND(cointhrow_object)

 public:
  cointhrow_object() : bouncing_coin({.vspeed = -6}) {}
  void on_create() override;
  void on_timer(int n) override;
};

// The pier seagull's coin, dropped in flight.
class coinseagull_object : public bouncing_coin {
  COINVILLE_KIND(coinseagull_object)

 public:
  coinseagull_object() : bouncing_coin({.hspeed = -2, .gravity = 0.3}) {}
};

// The coins that fall from the dojo master's leap and from the helicopter.
class coindojo_object : public bouncing_coin {
  COINVILLE_KIND(coindojo_object)

 public:
  coindojo_object() : bouncing_coin({}) {}
};

// The lantern puzzle's coin, thrown up out of the manhole.
class coinlantern_object : public bouncing_coin {
  COINVILLE_KIND(coinlantern_object)

 public:
  coinlantern_object() : bouncing_coin({.vspeed = -6, .floor_delay = 20}) {}
};

// The magic quiz's second and third coins, drifting apart.
class coinmagicleft_object : public bouncing_coin {
  COINVILLE_KIND(coinmagicleft_object)

 public:
  coinmagicleft_object() : bouncing_coin({.hspeed = -1, .vspeed = -6}) {}
};

class coinmagicright_object : public bouncing_coin {
  COINVILLE_KIND(coinmagicright_object)

 public:
  coinmagicright_object() : bouncing_coin({.hspeed = 1, .vspeed = -6}) {}
};

void define_coins(engine::GameDef& def);

}  // namespace coinville

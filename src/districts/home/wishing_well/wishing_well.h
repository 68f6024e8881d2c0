#pragma once
// The old well at the right end of the home street (home07): the man who suggests throwing
// a coin in, the throw timed by a sweeping arrow, and the two coins the well sends back
// after a throw into it. Offered once per game; a hero without a coin may come back with one.
#include "core/challenge.h"
#include "core/talk.h"
#include "engine/room.h"
#include "engine/world.h"

namespace coinville {

// The controller of home07: the sign, the man's talk, the launch (which costs the coin),
// the well's second coin, and a balloon far away.
class home07control_object : public talk_controller {
  COINVILLE_KIND(home07control_object)

 public:
  static constexpr int second_coin_timer = 0;

  double welltry = 0;  // 1 while the hero has been sent away for want of a coin

  void on_create() override;
  void on_timer(int n) override;
  void on_draw(engine::Canvas& c) override;
  void bind(engine::VarVisitor& v) override;

  bool has_coin() const;  // afresh on every step

  // ---- the rows' actions
  void launch_throw();
  void send_away();    // for want of a coin
  void ask_again();    // he came back with one
  void decline();      // the end of the "NO" branch

 protected:
  const talk_lines& lines() const override;
  void on_talk_start(hero_object& hero) override;
};

// The well man: stands beside the path facing the hero; walks off to the left for good
// once the offer is taken or turned down.
class manwell_object : public engine::Instance {
  COINVILLE_KIND(manwell_object)

 public:
  void on_create() override;
  void on_step() override;
  void walk_off();
};

// The hero walking to the throwing point at x 100, from either side.
class herowellintro_object : public start_walker {
  COINVILLE_KIND(herowellintro_object)

 public:
  static constexpr double throw_x = 100;

  herowellintro_object() : start_walker({.turn_x = throw_x}) {}

 protected:
  void arrive() override;
};

// The thrower: ready (frame 0) until fire throws (frame 1), then standing again.
class wellhero_object : public engine::Instance {
  COINVILLE_KIND(wellhero_object)

 public:
  void on_create() override;
};

// Holds where the throw goes; makes the aiming arrow.
class wellcontrol_object : public engine::Instance {
  COINVILLE_KIND(wellcontrol_object)

 public:
  double coinposition = 0;  // 0 not yet thrown, 1 short, 2 into the well, 3 too far

  void on_create() override;
  void bind(engine::VarVisitor& v) override;
};

// "GET  READY", then the aim: it makes the control and turns the walker into the thrower.
class wellintro_object
    : public intro_of<wellcontrol_object, herowellintro_object, wellhero_object> {
  COINVILLE_KIND(wellintro_object)
};

// The aiming arrow, sweeping between x 190 and 610 until fire throws the coin.
class wellarrows_object : public engine::Instance {
  COINVILLE_KIND(wellarrows_object)

 public:
  static constexpr double left_x = 190, right_x = 610, at_y = 200, speed = 12;
  static constexpr double well_from_x = 358, well_to_x = 442;  // the arrow's x into the well

  // Where a throw with the arrow at x goes: 1 short, 2 into the well, 3 too far.
  static double throw_for(double arrow_x);

  void on_create() override;
  void on_step() override;
  void on_key_pressed(engine::Key k) override;
};

// The thrown coin, in flight until it drops into the well or comes down beside it.
class wellcoin_object : public engine::Instance {
  COINVILLE_KIND(wellcoin_object)

 public:
  void on_create() override;
  void on_step() override;

 private:
  void come_down();
};

// "CHALLENGE  COMPLETED" or "CHALLENGE  FAILED"; then the hero back at the throwing point,
// and after a win the well's two coins.
class wellend_object : public challenge_result {
  COINVILLE_KIND(wellend_object)

 public:
  wellend_object() : challenge_result(&control_object::gamewell) {}

 protected:
  void finish() override;
};

// A hot-air balloon far off, drifting right until the small balloon has come by.
class balloonwell_object : public engine::Instance {
  COINVILLE_KIND(balloonwell_object)

 public:
  void on_create() override;
  void on_step() override;
};

void define_wishing_well(engine::GameDef& def);
// The well, its sign, the man and his talk zone in home07.
void lay_out_home07(engine::RoomDef& room);

}  // namespace coinville

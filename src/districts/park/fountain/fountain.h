#pragma once
// park07, the fountain room: a woman on the fountain's rim reads out a note she has found,
// which promises luck to those who take their time; a hero who then rests on a bench for 1000
// steps sees a coin leap out of the fountain, once per game. Once the woman has gone, and
// the boy's toy boat has been saved from the log river, the boy plays with it on the pond.
#include "core/talk.h"

namespace coinville {

class park07control_object : public talk_controller {
  COINVILLE_KIND(park07control_object)

 public:
  double fountaincoin = 0;  // 1 once the fountain's coin has been thrown

  void on_create() override;
  void on_step() override;
  void bind(engine::VarVisitor& v) override;

  // ---- the rows' actions
  void woman_reads();
  void woman_looks_up();
  void woman_leaves();

 protected:
  const talk_lines& lines() const override;
  void on_talk_start(hero_object& hero) override;
};

// The woman on the fountain's rim: seated (frame 0), standing (1), reading (2).
class womanfountain_object : public engine::Instance {
  COINVILLE_KIND(womanfountain_object)

 public:
  womanfountain_object() { depth = 15; }
  void on_create() override;
  void on_step() override;
  void show(int pose);
  void stand_up();  // from the rim, 12 px lower
  void walk_away();
};

// The fountain: twelve pairs of drops out of its two spouts in every step.
class fountain_object : public engine::Instance {
  COINVILLE_KIND(fountain_object)

 public:
  static constexpr double middle_x = 398, ground_y = 296;
  static constexpr double left_spout_x = 344, right_spout_x = 452, spout_y = 91;

  fountain_object() { depth = 30; }
  void on_create() override;
  void on_timer(int n) override;

 private:
  void spray();
};

// The drops one spout throws out in one step: twelve drops, each sideways at a speed of its
// own (1 to 2.8 px per step) from a little below the spout, falling under a gravity of 0.3
// until it is back in the pond. One object carries the twelve, moving and drawing each as if
// it were a drop of its own, so that the fountain's spray costs a twelfth of the objects.
class fountain_drop : public engine::Instance {
  COINVILLE_KIND(fountain_drop)

 public:
  static constexpr int drops = 12;
  static constexpr double pond_y = 224, gravity_per_step = 0.3;

  double dropspeed[drops] = {};  // px per step sideways
  double dropbelow[drops] = {};  // px below the spout at the start
  double fallsteps = 0;          // the steps of motion so far

  void on_create() override;
  void on_step() override;
  void on_draw(engine::Canvas& c) override;
  void bind(engine::VarVisitor& v) override;

  // Where drop i is now, and whether it is still in the air.
  double drop_x(int i) const;
  double drop_y(int i) const;
  bool in_air(int i) const;

 protected:
  explicit fountain_drop(double way) : way_(way) { depth = 29; }

 private:
  double drop_y_after(int i, double moves) const;
  double way_;
};

class fountaindropleft_object : public fountain_drop {
  COINVILLE_KIND(fountaindropleft_object)

 public:
  fountaindropleft_object() : fountain_drop(-1) {}
};

class fountaindropright_object : public fountain_drop {
  COINVILLE_KIND(fountaindropright_object)

 public:
  fountaindropright_object() : fountain_drop(1) {}
};

// The rest counter: exists while the hero sits on a bench of park07. After 500 steps it
// sends the woman away unread; after 1000 the fountain throws its coin towards his bench.
class fountaincounter_object : public engine::Instance {
  COINVILLE_KIND(fountaincounter_object)

 public:
  enum : int { woman_timer = 0, coin_timer = 1 };
  static constexpr double woman_steps = 500, coin_steps = 1000;

  fountaincounter_object() { visible = false; }
  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;
};

// The boy's toy boat, sailing across the pond and stopping at the far bank; its picture is
// also its direction.
class parkboat_object : public engine::Instance {
  COINVILLE_KIND(parkboat_object)

 public:
  static constexpr double right_stop = 572, left_stop = 228;

  parkboat_object() { depth = 25; }
  void on_create() override;
  void on_step() override;
  void on_touch(engine::Instance& other) override;

 private:
  void sail(int way);
};

// The boy, waiting at a bank for his boat, jumping for joy as it comes in (which sends it
// back across) and running over to the other bank.
class parkboy_object : public engine::Instance {
  COINVILLE_KIND(parkboy_object)

 public:
  enum : int { landing_timer = 0, run_timer = 1 };
  static constexpr double right_bank = 600, left_bank = 200, bank_y = 252;

  parkboy_object() { depth = 5; }
  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;

 private:
  void stand(std::string_view picture, double at_x);
  void jump(std::string_view picture);
  bool standing() const;
};

}  // namespace coinville

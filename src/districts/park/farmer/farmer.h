#pragma once
// park09, the left end of the park's street: the farmer whose broken-down tractor blocks the
// road, and two snails creeping to and fro across the grass.
#include "core/talk.h"

namespace coinville {

class park09control_object : public talk_controller {
  COINVILLE_KIND(park09control_object)

 public:
  enum : int { turn_to_hero_timer = 0, turn_back_timer = 1 };

  double snaillocation = 0;  // 1 or 2: which half of the room each snail starts on

  void on_create() override;
  void on_timer(int n) override;
  void bind(engine::VarVisitor& v) override;

  void end_farmer_talk();

 protected:
  const talk_lines& lines() const override;
  void on_talk_start(hero_object& hero) override;
};

// The farmer: he scratches his head for 50 steps and looks at his tractor for 200, over and
// over, except while the hero talks.
class farmer_object : public engine::Instance {
  COINVILLE_KIND(farmer_object)

 public:
  enum : int { look_timer = 0, scratch_timer = 1 };
  static constexpr double look_steps = 200, scratch_steps = 50;

  farmer_object() { depth = 5; }
  void on_create() override;
  void on_timer(int n) override;
};

// A snail creeping 8 px at the end of each cycle of its picture; leaving the room at one edge
// it turns into the other kind of snail there, creeping back at the other height.
class park_snail : public engine::Instance {
 public:
  void on_create() override;
  void on_step() override;
  void on_animation_end() override;

 protected:
  park_snail() { depth = 20; }
  // Makes the other kind of snail at (x, its height).
  virtual void turn_into_other(double at_x) = 0;
};

class snail1_object : public park_snail {
  COINVILLE_KIND(snail1_object)

 public:
  static constexpr double creep_y = 270;

 protected:
  void turn_into_other(double at_x) override;
};

class snail2_object : public park_snail {
  COINVILLE_KIND(snail2_object)

 public:
  static constexpr double creep_y = 266;

 protected:
  void turn_into_other(double at_x) override;
};

}  // namespace coinville

#pragma once
// The picnic in park05: once AMY's apple pie has been baked (the apple catching of home04
// won), she walks in from the right with it, sets down eight pieces along the picnic, and
// comes back from the left to a few words with the hero. She is gone from home04 for good.
#include "core/talk.h"

namespace coinville {

class park05control_object : public talk_controller {
  COINVILLE_KIND(park05control_object)

 public:
  static constexpr int arrival_timer = 0;

  void on_step() override;
  void on_timer(int n) override;

  void send_amy_on();  // the end of her talk

 protected:
  const talk_lines& lines() const override;
  void on_talk_start(hero_object& hero) override;
};

// AMY with the pie, walking left and stopping eight times to set a piece down; back from the
// left in her own pictures, her talk zone ahead of her.
class womanpie_object : public engine::Instance {
  COINVILLE_KIND(womanpie_object)

 public:
  static constexpr int set_down_timer = 0;  // timers 1 to 8 walk her on after each piece

  double next = 0;  // pieces set down so far

  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;
  void bind(engine::VarVisitor& v) override;
  void stop();
  void walk_right();

 private:
  void walk_left();
};

// A piece of the pie, lying where AMY set it down.
class piesmall_object : public engine::Instance {
  COINVILLE_KIND(piesmall_object)

 public:
  void on_create() override;
};

}  // namespace coinville

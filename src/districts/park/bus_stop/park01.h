#pragma once
// park01, the park's bus stop: the man who has just missed his bus, the endless chase of
// OSCAR and his owner once the dog has run off in park03, a duck on the pond, and a step of
// the toy-boat boy's way to park07.
#include "core/talk.h"

namespace coinville {

class park01control_object : public talk_controller {
  COINVILLE_KIND(park01control_object)

 public:
  // The chase's runners: a dog from the left, its owner 100 steps behind; the same from the
  // right. The dog sets timers 0 and 2 as it leaves the room.
  enum : int { dog_from_left = 0, man_from_left = 1, dog_from_right = 2, man_from_right = 3 };

  double manbus = 0;  // 1 once the man who missed the bus has been sent in

  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;
  void bind(engine::VarVisitor& v) override;

  void send_man_on();  // the end of his talk

 protected:
  const talk_lines& lines() const override;
  void on_talk_start(hero_object& hero) override;
};

// The man who missed the bus: he runs in, stops, scratches his head and strolls off right.
// A talk that begins while he stands stops his routine until its end sends him on.
class busman_object : public engine::Instance {
  COINVILLE_KIND(busman_object)

 public:
  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;
  void stand();
  void stroll();
};

}  // namespace coinville

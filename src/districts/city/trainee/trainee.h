#pragma once
// city09's street life: the dojo's young trainee, who comes by once the hero has won the
// dojo's test, shows off his kicks to a hero who talks to him and walks on; and the traffic.
#include "core/talk.h"
#include "core/walkin.h"
#include "districts/city/streets/street_traffic.h"

namespace coinville {

// The trainee: he walks in from the right with his talk zone ahead of him; his show runs on
// his timers 0 to 11 while a still figure stands in for the hero.
class dojoman_object : public npc_walkin {
  COINVILLE_KIND(dojoman_object)

 public:
  double dojomanmoves = 0;  // kicks done in the show

  dojoman_object();
  void on_create() override;
  void on_timer(int n) override;
  void on_animation_end() override;
  void bind(engine::VarVisitor& v) override;

 private:
  // Each is run from a timer's handler and sets the show's next timer.
  void jump(int landing_timer);
  void kick(std::string_view picture, int hold_timer);
  void hold_kick(int again_timer, double kicks, int then_timer);
};

// The hero standing still while the trainee shows his kicks.
class cityherofreeze_object : public engine::Instance {
  COINVILLE_KIND(cityherofreeze_object)

 public:
  void on_create() override;
};

class city09control_object : public with_street_traffic<walkin_host<dojoman_object>> {
  COINVILLE_KIND(city09control_object)

 public:
  double dojoman = 0;  // 1 once the trainee has been sent; he comes at most once

  city09control_object();
  void on_create() override;
  void bind(engine::VarVisitor& v) override;

  // ---- the rows' actions
  void start_show();
  void send_on();

 protected:
  const talk_lines& lines() const override;
  bool brings_on() override;
};

void define_trainee(engine::GameDef& def);
void define_trainee_pictures(engine::GameDef& def);

}  // namespace coinville

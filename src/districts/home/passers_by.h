#pragma once
// The two men who walk through the home street and say a few words to the hero: the man
// who crosses the bridge of home05 once the hero has seen the zoo gate, and the man on his
// way to the diner through home08 once the waiting tables have been offered.
#include "core/walkin.h"

namespace coinville {

// Walks right across the bridge at 1 px per step; "frame 0 when standing".
class manbridge_object : public npc_walkin {
  COINVILLE_KIND(manbridge_object)

 public:
  manbridge_object()
      : npc_walkin({.speed = 1, .walk = "manbridge_sprite", .animation = 0.125,
                    .stand = "manbridge_sprite", .leave_x = 850}) {
    depth = -10;  // he walks a little nearer than the hero, on the front of the bridge
  }
};

// Walks left towards the diner at 2 px per step.
class mandiner_object : public npc_walkin {
  COINVILLE_KIND(mandiner_object)

 public:
  mandiner_object()
      : npc_walkin({.speed = -2, .walk = "mandinerwalk_sprite", .animation = 0.25,
                    .stand = "mandinerstand_sprite", .leave_x = -100}) {}
};

// home05: brings on the man on the bridge on the first visit after one to home06.
class home05control_object : public walkin_host<manbridge_object> {
  COINVILLE_KIND(home05control_object)

 public:
  home05control_object()
      : walkin_host({.zone_x = 50, .person_x = -20, .person_y = 264,
                     .hero_faces = "herostandleft_sprite", .resume_frame = 1}) {}

 protected:
  bool brings_on() override;
  const talk_lines& lines() const override;
};

// home08: brings on the man on his way to the diner, once, after the waiting tables.
class home08control_object : public walkin_host<mandiner_object> {
  COINVILLE_KIND(home08control_object)

 public:
  double dinerman = 0;  // 1 once he has been brought on

  home08control_object()
      : walkin_host({.zone_x = 830, .person_x = 900, .person_y = 256,
                     .hero_faces = "herostandright_sprite", .resume_frame = 0}) {}
  void bind(engine::VarVisitor& v) override;

 protected:
  bool brings_on() override;
  const talk_lines& lines() const override;
};

void define_passers_by(engine::GameDef& def);

}  // namespace coinville

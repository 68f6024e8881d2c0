#pragma once
// The beach's street scenes: the bus stop of beach01 with the boat on the horizon, the
// lobsters and the man with a word of advice; beach04, where the skateboarding mailman
// leaps across once; and beach06, with the crabs that knock the coconut down and the
// helicopters crossing the sky.
#include "core/talk.h"
#include "core/walkin.h"
#include "engine/room.h"
#include "engine/world.h"

namespace coinville {

// ---------------------------------------------------------------- beach01

// The man who walks in from the right once per game, and stops to talk when asked.
class manbeach_object : public npc_walkin {
  COINVILLE_KIND(manbeach_object)

 public:
  manbeach_object()
      : npc_walkin({.speed = -2, .walk = "manbeachwalk_sprite", .animation = 0.25,
                    .stand = "manbeachstand_sprite", .leave_x = -100}) {}
};

class beach01control_object : public walkin_host<manbeach_object> {
  COINVILLE_KIND(beach01control_object)

 public:
  double lobsterposition = 0;  // 1 the next lobster comes from the right, 2 from the left
  double manbeach = 0;         // 1 once the man has been sent

  beach01control_object()
      : walkin_host({.zone_x = 830, .person_x = 900, .person_y = 256,
                     .hero_faces = "herostandright_sprite", .resume_frame = 0}) {}
  void on_create() override;
  void on_timer(int n) override;
  void bind(engine::VarVisitor& v) override;

 protected:
  bool brings_on() override;
  const talk_lines& lines() const override;
};

// The sailing boat on the horizon, drifting left for ever.
class boat_object : public engine::Instance {
  COINVILLE_KIND(boat_object)

 public:
  boat_object();
  void on_create() override;
  void on_step() override;
};

// A lobster crossing the sand from one side to the other.
class lobster_object : public engine::Instance {
  COINVILLE_KIND(lobster_object)

 public:
  lobster_object();
  void on_create() override;
  void on_step() override;
};

// ---------------------------------------------------------------- beach04

class beach04control_object : public room_controller {
  COINVILLE_KIND(beach04control_object)

 public:
  double skateboardappear = 0;  // 1 once the mailman's leap has been sent

  void on_step() override;
  void bind(engine::VarVisitor& v) override;
};

// ---------------------------------------------------------------- beach06

class beach06control_object : public room_controller {
  COINVILLE_KIND(beach06control_object)

 public:
  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;
};

// A small helicopter crossing high up, its rotor beating.
class helicopter_object : public engine::Instance {
  COINVILLE_KIND(helicopter_object)

 public:
  helicopter_object();
  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;
};

// A crab that runs off from a hero who comes up facing it, and then waits again.
class herded_crab : public engine::Instance {
 public:
  double crabmove = 0;  // 0 running, 1 waiting (2 at the palm: the bigger crab)

  void on_step() override;
  void on_timer(int n) override;
  void bind(engine::VarVisitor& v) override;

 protected:
  // It runs `away` (+1 right, -1 left) from a hero within `reach` px on the other side.
  herded_crab(std::string_view picture, int away, double reach, double first_run);
  void run();
  virtual void on_run_step() = 0;  // where it has run to

 private:
  bool scared_by_hero() const;
  std::string_view picture_;
  int away_;
  double reach_, first_run_;
};

class crabsmall_object : public herded_crab {
  COINVILLE_KIND(crabsmall_object)

 public:
  crabsmall_object();
  void on_create() override;

 protected:
  void on_run_step() override;
};

// The bigger crab: herded to the palm, it snaps at the trunk until the coconut falls.
class crabcoconut_object : public herded_crab {
  COINVILLE_KIND(crabcoconut_object)

 public:
  crabcoconut_object();
  void on_create() override;
  void on_timer(int n) override;

 protected:
  void on_run_step() override;
};

// The coconut in the palm's crown; it breaks on the ground and leaves a coin.
class beachcoconut_object : public engine::Instance {
  COINVILLE_KIND(beachcoconut_object)

 public:
  beachcoconut_object();
  void on_create() override;
  void on_step() override;
};

void define_beach_streets(engine::GameDef& def);
void lay_out_beach06(engine::RoomDef& room);

namespace street_art {
void define_pictures(engine::GameDef& def);
engine::BackgroundPainter beach06_backdrop();
}  // namespace street_art

}  // namespace coinville

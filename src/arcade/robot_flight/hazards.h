#pragma once
// The course's hazards: the endless spike strip along the top, spike pieces hanging from
// above and rising from below, spiders on their threads, diving bats, and the mosquito that
// chases the robot from behind. None of them reacts to the robot: the robot's own contacts
// bring it down.
#include "core/var_names.h"
#include "engine/world.h"

namespace coinville {

// Everything that brings the flying robot down on contact: the hazards of the course and
// every piece and shot of the two dragons of a pass. A query on it covers all of them.
class robot_hazard {
 public:
  static constexpr const char* kind_name = "robot_hazard";
  virtual ~robot_hazard() = default;
};

// The speed of the course at a level, in px per step to the left.
double course_speed(double level);
// The level of the play room's control (0 without one).
double course_level(const engine::Instance& by);

// One of the two tiles of the top strip, which wraps round to join the other.
class vgspikes_object : public engine::Instance, public robot_hazard {
  COINVILLE_KIND(vgspikes_object)

 public:
  double speedchange = 0;  // the level whose speed and frame the strip has taken on

  void on_create() override;
  void on_step() override;
  void on_draw(engine::Canvas& c) override;
  void bind(engine::VarVisitor& v) override { v(NAMED(speedchange)); }
};

// A spike piece, hanging or rising: the speed and frame of the level it was made at.
class spike_piece : public engine::Instance, public robot_hazard {
 public:
  double speedchange = 0;  // the level whose speed the piece has taken on

  void on_create() override;
  void on_step() override;
  void bind(engine::VarVisitor& v) override { v(NAMED(speedchange)); }

 protected:
  explicit spike_piece(const char* picture) : picture_(picture) {}

 private:
  const char* picture_;
};

class vgspikeceiling_object : public spike_piece {
  COINVILLE_KIND(vgspikeceiling_object)

 public:
  vgspikeceiling_object() : spike_piece("vgspikeceiling_sprite") {}
};

class vgspikefloor_object : public spike_piece {
  COINVILLE_KIND(vgspikefloor_object)

 public:
  vgspikefloor_object() : spike_piece("vgspikefloor_sprite") {}
};

// Drifts left while it sinks and climbs 220 px on its thread, by turns every 110 steps.
class vgspider_object : public engine::Instance, public robot_hazard {
  COINVILLE_KIND(vgspider_object)

 public:
  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;
};

// Dives in a straight line at the height the robot had when the bat came; cries three times.
class vgbat_object : public engine::Instance, public robot_hazard {
  COINVILLE_KIND(vgbat_object)

 public:
  double batsound = 0;  // how often the cry has sounded, up to 3

  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;
  void bind(engine::VarVisitor& v) override { v(NAMED(batsound)); }
};

// What both flying mosquitoes share: struck down by a spike, bat or spider inside the picture.
class flying_mosquito : public engine::Instance, public robot_hazard {
 public:
  void on_touch(engine::Instance& other) override;

 protected:
  flying_mosquito();
  void flee();  // becomes a fleeing mosquito where it is
  void remove_past_right_edge();
};

// Follows the robot's height exactly while it closes in from behind, 1 px per step.
class vgmosquito_object : public flying_mosquito {
  COINVILLE_KIND(vgmosquito_object)

 public:
  void on_create() override;
  void on_step() override;
};

// The mosquito that has lost or overtaken the robot, flying off to the right.
class vgmosquitoexit_object : public flying_mosquito {
  COINVILLE_KIND(vgmosquitoexit_object)

 public:
  void on_create() override;
  void on_step() override;
};

// A struck mosquito, harmless, falling out of the picture.
class vgmosquitofall_object : public engine::Instance {
  COINVILLE_KIND(vgmosquitofall_object)

 public:
  void on_create() override;
  void on_step() override;
};

// The robot form that hazards aim at: the flying robot or the respawn form when exactly
// one of them exists, else null (while the robot falls).
engine::Instance* robot_in_play(const engine::Instance& by);

}  // namespace coinville

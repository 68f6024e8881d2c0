#pragma once
// The race room's controller — the race clock, the fuel, new cars after crashes, the win
// and game over — with the head-up display and the course markers it places.
#include "arcade/shared/arcade_game.h"
#include "core/var_names.h"
#include "engine/world.h"

namespace coinville {

class vgracecontrol_object : public engine::Instance {
  COINVILLE_KIND(vgracecontrol_object)

 public:
  double racetime = 0;         // steps of the race
  double fuel = 12;            // at most 12 after each step
  double crash = 0;            // 1 from the race's first crash on: later cars start immune
  double jump = 0;             // 1 while the car is in the air
  double spin = 0;             // 1 while the car spins or is knocked aside
  double finish = 0;           // 0 racing, 1 the finish line is down, 2 the win is recorded
  double gameover = 0;         // 1 once the race is lost
  double playercreate = 0;     // 1 while a new car is on its way
  double playerposition = 0;   // x of that car
  double playercarfinish = 0;  // 1 once the car has become the finish car
  double textcolor = 1;        // the result text: 1 red, 2 yellow

  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;
  void on_draw(engine::Canvas& c) override;
  void bind(engine::VarVisitor& v) override {
    v(NAMED(racetime))(NAMED(fuel))(NAMED(crash))(NAMED(jump))(NAMED(spin))(NAMED(finish))
     (NAMED(gameover))(NAMED(playercreate))(NAMED(playerposition))(NAMED(playercarfinish))
     (NAMED(textcolor));
  }

 private:
  void place_roadside();
  void hand_over_at_the_finish();
  void win();
  void lose();
  bool race_is_lost() const;
  void roll_the_lost_car_away();
  void schedule_a_new_car();
  void place_markers();
  void start_result();
};

// The engine of the player's car: one looping sound while a car drives.
inline constexpr const char* engine_sound = "car_sound";

// The fuel gauge: frame 12 - fuel, full at frame 0.
class vgracebar_object : public engine::Instance {
  COINVILLE_KIND(vgracebar_object)

 public:
  vgracebar_object();
  void on_create() override;
  void on_step() override;
};

// The progress icon, creeping along its track until the finish or game over.
class vgicon_object : public engine::Instance {
  COINVILLE_KIND(vgicon_object)

 public:
  vgicon_object();
  void on_create() override;
};

// The track the progress icon runs along.
class vgdistance_object : public engine::Instance {
  COINVILLE_KIND(vgdistance_object)

 public:
  vgdistance_object();
  void on_create() override;
};

// Stops every progress icon for good.
void stop_progress(const engine::Instance& by);

// The finish line across the road; at y 240 the race is won.
class vgfinish_object : public engine::Instance {
  COINVILLE_KIND(vgfinish_object)

 public:
  vgfinish_object();
  void on_create() override;
  void on_step() override;
};

// A checkpoint across the road: 4 fuel once it comes down to y 240.
class vgcheckpoint_object : public engine::Instance {
  COINVILLE_KIND(vgcheckpoint_object)

 public:
  double extrafuel = 0;  // 1 once it has paid its fuel

  vgcheckpoint_object();
  void on_create() override;
  void on_step() override;
  void bind(engine::VarVisitor& v) override { v(NAMED(extrafuel)); }
};

class vgcheckpointtext_object : public engine::Instance {
  COINVILLE_KIND(vgcheckpointtext_object)

 public:
  vgcheckpointtext_object();
  void on_create() override;
  void on_step() override;
  void on_draw(engine::Canvas& c) override;
};

// The blinking notice of a paid checkpoint.
class vgbonusfuel_object : public arcade_banner {
  COINVILLE_KIND(vgbonusfuel_object)

 public:
  vgbonusfuel_object() : arcade_banner("CHECKPOINT", "challengestart_sound") {}
};

}  // namespace coinville

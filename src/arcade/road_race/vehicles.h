#pragma once
// The road race's vehicles: the player's car, the computer-driven cars and motorbikes, the
// fast car that comes from behind, the train, and the wreck a crash leaves.
#include <array>
#include <string>
#include <string_view>

#include "core/var_names.h"
#include "engine/world.h"

namespace coinville {

// The player's car: holds its height and steers; crashes off the road and on trains, water
// and wrecks; is knocked aside by traffic, spins on ice and jumps from ramps.
class vgcarplayer_object : public engine::Instance {
  COINVILLE_KIND(vgcarplayer_object)

 public:
  double turnright = 0;   // 1 while Right is held and was taken before Left
  double turnleft = 0;    // the same for Left
  double rightspeed = 0;  // speed built up to the right, 0 to 5.4
  double leftspeed = 0;

  vgcarplayer_object();
  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;
  void on_key_held(engine::Key k) override;
  void on_key_released(engine::Key k) override;
  void on_no_key() override;
  void on_touch(engine::Instance& other) override;
  void bind(engine::VarVisitor& v) override {
    v(NAMED(turnright))(NAMED(turnleft))(NAMED(rightspeed))(NAMED(leftspeed));
  }

  // Whether the car wears one of its start pictures: then nothing on the road harms it.
  bool immune() const;
  void crash();

 private:
  bool guarded() const;  // immune, in the air or below the screen: hazards pass it by
  void steer(int side);
  void bump(engine::Instance& vehicle);
  void slide_on(engine::Instance& ice);
  void take_off();
  void straighten(bool right_turn, bool left_turn);
};

// Whether traffic meeting this player's car is knocked by it: not while the car is immune
// or in the air.
bool knocks_traffic(const engine::Instance& player);

// The wreck left by a crash: deadly to every vehicle while it lasts, 40 steps.
class vgcrash_object : public engine::Instance {
  COINVILLE_KIND(vgcrash_object)

 public:
  vgcrash_object();
  void on_create() override;
  void on_timer(int n) override;
};

// Leaves a wreck where the vehicle stands and removes the vehicle.
void wreck(engine::Instance& vehicle);

// What the computer-driven car and motorbike share: they drive down the screen slower
// than the road, follow its bends, may change lane once, and are shoved, knocked and
// thrown on ice.
class cpu_vehicle : public engine::Instance {
  COINVILLE_KIND(cpu_vehicle)

 public:
  double carcolour = 0;   // 1 to 3: picks the colour of its pictures
  double movement = 0;    // the lane it was created in, 1 to 6
  double pattern = 0;     // 1 the road sets its motion; 2 its own course and a lane change
  double randomcar = 0;   // side of a lane change from a middle lane: 1 right, 2 left
  double spin = 0;        // 1 while shoved, knocked or sliding
  double slip = 0;        // 1 while sliding on ice
  double crash = 0;       // 1 while a bump by the player's car has been charged
  double crashsound = 0;  // 1 once the clearing of `crash` is under way

  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;
  void on_touch(engine::Instance& other) override;
  void bind(engine::VarVisitor& v) override {
    v(NAMED(carcolour))(NAMED(movement))(NAMED(pattern))(NAMED(randomcar))(NAMED(spin))
     (NAMED(slip))(NAMED(crash))(NAMED(crashsound));
  }

  enum class look { straight, turn_right, turn_left, spin_left, spin_right };
  std::string picture(look l) const;

 protected:
  // `family` names its pictures ("vgcar" or "vgbike"), `colours` the three colours.
  cpu_vehicle(std::string_view family, std::array<std::string_view, 3> colours, double straight_speed,
              int lane_change_after);

 private:
  void show(look l);
  void follow(const engine::Instance& piece);
  void change_lane();
  void thrown(const engine::Instance& by, double speed);
  void slide_on(const engine::Instance& ice);
  void meet_water(engine::Instance& water);

  std::string_view family_;
  std::array<std::string_view, 3> colours_;
  double straight_speed_;
  int lane_change_after_;
};

class vgcarcpu_object : public cpu_vehicle {
  COINVILLE_KIND(vgcarcpu_object)

 public:
  vgcarcpu_object();
};

class vgbikecpu_object : public cpu_vehicle {
  COINVILLE_KIND(vgbikecpu_object)

 public:
  vgbikecpu_object();
};

// The fast car: comes up from the bottom edge in the player's line, faster than the road.
class vgcarfastcpu_object : public engine::Instance {
  COINVILLE_KIND(vgcarfastcpu_object)

 public:
  double spin = 0;        // 1 while knocked aside or on ice: the road does not steer it
  double slip = 0;        // 1 from an ice patch until the spin ends
  double crash = 0;       // 1 after a bump that cost the player fuel
  double crashsound = 0;  // 1 while the clearing of `crash` is under way

  vgcarfastcpu_object();
  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;
  void on_touch(engine::Instance& other) override;
  void bind(engine::VarVisitor& v) override {
    v(NAMED(spin))(NAMED(slip))(NAMED(crash))(NAMED(crashsound));
  }

 private:
  void follow(const engine::Instance& piece);
  void thrown(const engine::Instance& by, double speed);
  void slide_on(const engine::Instance& ice);
};

// A train running diagonally along its tracks across the road.
class vgtrain_object : public engine::Instance {
  COINVILLE_KIND(vgtrain_object)

 public:
  vgtrain_object();
  void on_create() override;
  void on_step() override;
};

}  // namespace coinville

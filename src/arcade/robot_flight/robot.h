#pragma once
// The robot, in its four forms (at most one exists at a time), and the hearts that give an
// extra robot.
#include "core/var_names.h"
#include "engine/world.h"

namespace coinville {

// What the respawn form and the flying robot share: Up or fire lifts the robot against
// gravity (the key that acts first keeps pushing until it is released, so both together
// push once per step), the fall is held to 3 px per step, and the rotor ticks.
class robot_flyer : public engine::Instance {
 public:
  double pressup = 0;    // 1 while Up is held and pushing
  double pressfire = 0;  // 1 while fire is held and pushing

  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;
  void on_key_held(engine::Key k) override;
  void on_key_released(engine::Key k) override;
  void on_touch(engine::Instance& other) override;  // crystals and hearts
  void bind(engine::VarVisitor& v) override { v(NAMED(pressup))(NAMED(pressfire)); }

 protected:
  robot_flyer();
  // Moves 3 px sideways unless the robot stands beyond the bound on that side.
  void sidestep(double dx);
  void take_crystal(engine::Instance& crystal);
  void take_heart(engine::Instance& heart);
};

// The respawn form, at the start and after each hit: steered, collecting, but not to be
// hurt; held between y 72 and 328; after 100 steps it becomes the flying robot.
class vgrobotstart_object : public robot_flyer {
  COINVILLE_KIND(vgrobotstart_object)

 public:
  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;
  void on_key_held(engine::Key k) override;
};

// The flying robot: one sideways key at a time; brought down by every hazard and every
// piece of the dragon, and below the bottom of the screen.
class vgrobot_object : public robot_flyer {
  COINVILLE_KIND(vgrobot_object)

 public:
  double pressleft = 0;   // 1 while Left is held and acting
  double pressright = 0;  // 1 while Right is held and acting

  void on_create() override;
  void on_step() override;
  void on_key_held(engine::Key k) override;
  void on_key_released(engine::Key k) override;
  void on_touch(engine::Instance& other) override;
  void bind(engine::VarVisitor& v) override {
    robot_flyer::bind(v);
    v(NAMED(pressleft))(NAMED(pressright));
  }

 private:
  void knocked_down();
};

// The robot knocked out of the air: takes a life, falls, and brings the next respawn form
// once out of sight, or the game over with the last life.
class vgrobotfall_object : public engine::Instance {
  COINVILLE_KIND(vgrobotfall_object)

 public:
  vgrobotfall_object();
  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;
};

// The robot that took the eighth crystal, flying away to the right.
class vgrobotexit_object : public engine::Instance {
  COINVILLE_KIND(vgrobotexit_object)

 public:
  vgrobotexit_object();
  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;
};

// An extra robot on the course.
class vgheart_object : public engine::Instance {
  COINVILLE_KIND(vgheart_object)

 public:
  void on_create() override;
  void on_step() override;
};

}  // namespace coinville

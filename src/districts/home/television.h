#pragma once
// The television in the hero's house. Fire at the set sits the hero down before it (the
// hero's own touch makes the static and the seated hero); the screen crackles with static
// for 20 steps and then shows the next of three programmes, which come in a fixed cycle
// from a random start: a goldfish in its tank, a car, a dancing man. Fire switches it off
// and the hero stands up where he sat.
#include <string_view>

#include "engine/world.h"

namespace coinville {

class television_object : public engine::Instance {
  COINVILLE_KIND(television_object)

 public:
  static constexpr double screen_x = 336, screen_y = 240;  // where every programme stands

  double televisionselect = 0;  // the next programme: 1 fish tank, 2 car, 3 dancer

  television_object() { depth = 10; }  // behind the hero and the screen's pictures
  void on_create() override;
  void on_step() override;   // keeps the "PRESS  E  TO  INTERACT" prompt
  void on_timer(int n) override;
  void on_key_pressed(engine::Key k) override;  // fire switches it off
  void bind(engine::VarVisitor& v) override;

 private:
  bool watched() const;  // the hero sits before it and the static is on the screen
  void show_programme();
  void switch_off();
};

// The hero seated before the set, seen from behind; it stands for the hero while the set
// is on.
class herotelevision_object : public engine::Instance {
  COINVILLE_KIND(herotelevision_object)

 public:
  herotelevision_object() { depth = -5; }
  void on_create() override;
};

// A tile of static: a random one of its nine frames on every step.
class whitenoise_object : public engine::Instance {
  COINVILLE_KIND(whitenoise_object)

 public:
  whitenoise_object() { depth = 5; }
  void on_create() override;
  void on_step() override;
};

// A picture on the screen, animated at its own rate.
class television_picture : public engine::Instance {
 public:
  void on_create() override;

 protected:
  television_picture(std::string_view sprite, double animation, double in_front)
      : sprite_(sprite), animation_(animation) {
    depth = in_front;
  }

 private:
  std::string_view sprite_;
  double animation_;
};

// The goldfish swims one way, holds still for 50 steps, then swims the other way.
class televisionfish_object : public engine::Instance {
  COINVILLE_KIND(televisionfish_object)

 public:
  double fishdirection = 0;  // 1 it starts facing right, 2 facing left

  televisionfish_object() { depth = 3; }  // in its tank
  void on_create() override;
  void on_animation_end() override;
  void on_timer(int n) override;
  void bind(engine::VarVisitor& v) override;

 private:
  void swim(std::string_view picture);
};

class televisionfishscreen_object : public television_picture {
  COINVILLE_KIND(televisionfishscreen_object)

 public:
  televisionfishscreen_object() : television_picture("televisionfishscreen_sprite", 0, 4) {}
  void on_create() override;  // and the fish in its tank
};

class televisioncarscreen_object : public television_picture {
  COINVILLE_KIND(televisioncarscreen_object)

 public:
  televisioncarscreen_object() : television_picture("televisioncar_sprite", 0.25, 4) {}
};

class televisiondanceman_object : public television_picture {
  COINVILLE_KIND(televisiondanceman_object)

 public:
  televisiondanceman_object() : television_picture("televisiondanceman_sprite", 0.05, 3) {}
};

class televisiondancescreen_object : public television_picture {
  COINVILLE_KIND(televisiondancescreen_object)

 public:
  televisiondancescreen_object() : television_picture("televisiondancescreen_sprite", 0, 4) {}
  void on_create() override;  // and the dancer on the stage
};

void define_television(engine::GameDef& def);

}  // namespace coinville

#pragma once
// The dragon passes after the course: a swooping dragon crosses from right to left, then an
// attacking dragon comes in from the left, halts, fires six shots among which are the
// crystals while it changes lanes, and leaves to the right; then the next pass begins.
#include "arcade/robot_flight/dragon_chain.h"
#include "arcade/robot_flight/hazards.h"
#include "core/var_names.h"

namespace coinville {

// ---------------------------------------------------------------- the swooping dragon

// A segment of the swooping dragon: left at 7, climbing or diving by the pass's pattern.
class swoop_segment : public dragon_segment, public robot_hazard {
 protected:
  swoop_segment(std::string_view picture, double animation)
      : dragon_segment(picture, animation, {.speed = 7, .heading = 180, .turns = true}) {}
  double turn_heading(int i) const override;
};

class vgdragonhead1_object : public swoop_segment {
  COINVILLE_KIND(vgdragonhead1_object)

 public:
  vgdragonhead1_object() : swoop_segment("vgdragonheadleft_sprite", 0) {}
};

class vgdragonclaw1_object : public swoop_segment {
  COINVILLE_KIND(vgdragonclaw1_object)

 public:
  vgdragonclaw1_object() : swoop_segment("vgdragonclawleft_sprite", 0.25) {}
};

class vgdragonbody1_object : public swoop_segment {
  COINVILLE_KIND(vgdragonbody1_object)

 public:
  vgdragonbody1_object() : swoop_segment("vgdragonbodyleft_sprite", 0.25) {}
};

// Past x -100 it sends the attacking dragon of the pass.
class vgdragontail1_object : public swoop_segment {
  COINVILLE_KIND(vgdragontail1_object)

 public:
  vgdragontail1_object() : swoop_segment("vgdragontailleft_sprite", 0.25) {}

 protected:
  void on_past_edge() override;
};

class vgdragon1_object : public dragon_spawner<vgdragonhead1_object, vgdragonclaw1_object,
                                               vgdragonbody1_object, vgdragontail1_object> {
  COINVILLE_KIND(vgdragon1_object)

 public:
  vgdragon1_object() : dragon_spawner(4, 180) {}
};

// Starts a pass: the swooping dragon of `pattern` (1 low, climbing; 2 high, diving).
void send_swooping_dragon(const engine::Instance& by, double pattern);

// ---------------------------------------------------------------- the attacking dragon

// The attacking head: flies in, halts, and runs the attack by its timers.
class vgdragonhead2_object : public dragon_segment, public robot_hazard {
  COINVILLE_KIND(vgdragonhead2_object)

 public:
  double dragonfire = 0;          // the current shot, from 0; 6 ends the attack
  double dragonattack = 0;        // the other shots: 1 fireballs, 2 three bombs
  double crystalshootfirst = 0;   // the shot that releases the first crystal
  double crystalshootsecond = 0;  // the shot of the second, 6 for none
  double dragonmove = 0;          // the last lane decision: 1 stay, 2 or 3 a move

  vgdragonhead2_object() : dragon_segment("vgdragonheadright_sprite", 0, {.speed = 4}) {}
  void on_create() override;
  void on_timer(int n) override;
  void bind(engine::VarVisitor& v) override {
    v(NAMED(dragonfire))(NAMED(dragonattack))(NAMED(crystalshootfirst))
     (NAMED(crystalshootsecond))(NAMED(dragonmove));
  }

 private:
  void shoot();
  void decide();
  void leave();
  bool crystal_shot() const;
};

// A segment behind the attacking head: repeats each lane change of the head after its own
// delay in the chain.
class attack_segment : public dragon_segment, public robot_hazard {
  COINVILLE_KIND(attack_segment)

 public:
  void on_create() override;
  void on_timer(int n) override;

 protected:
  attack_segment(std::string_view picture, double animation)
      : dragon_segment(picture, animation, {.speed = 4}) {}
};

class vgdragonclaw2_object : public attack_segment {
  COINVILLE_KIND(vgdragonclaw2_object)

 public:
  vgdragonclaw2_object() : attack_segment("vgdragonclawright_sprite", 0.25) {}
};

class vgdragonbody2_object : public attack_segment {
  COINVILLE_KIND(vgdragonbody2_object)

 public:
  vgdragonbody2_object() : attack_segment("vgdragonbodyright_sprite", 0.25) {}
};

// Past x 900 it begins the next pass.
class vgdragontail2_object : public attack_segment {
  COINVILLE_KIND(vgdragontail2_object)

 public:
  vgdragontail2_object() : attack_segment("vgdragontailright_sprite", 0.25) {}

 protected:
  void on_past_edge() override;
};

class vgdragon2_object : public dragon_spawner<vgdragonhead2_object, vgdragonclaw2_object,
                                               vgdragonbody2_object, vgdragontail2_object> {
  COINVILLE_KIND(vgdragon2_object)

 public:
  vgdragon2_object() : dragon_spawner(7, 0) {}
};

// ---------------------------------------------------------------- shots

// What every shot shares: right at its speed, removed past x 900.
class dragon_shot : public engine::Instance {
 public:
  void on_create() override;
  void on_step() override;

 protected:
  dragon_shot(const char* picture, double speed) : picture_(picture), speed_(speed) {}

 private:
  const char* picture_;
  double speed_;
};

class vgdragonfire_object : public dragon_shot, public robot_hazard {
  COINVILLE_KIND(vgdragonfire_object)

 public:
  vgdragonfire_object() : dragon_shot("vgdragonfire_sprite", 6) {}
};

// A bomb bounces along the bottom of the picture.
class dragon_bomb : public dragon_shot, public robot_hazard {
 public:
  void on_create() override;
  void on_step() override;

 protected:
  explicit dragon_bomb(const char* picture) : dragon_shot(picture, 5) {}
};

class vgdragonbomb1_object : public dragon_bomb {
  COINVILLE_KIND(vgdragonbomb1_object)

 public:
  vgdragonbomb1_object() : dragon_bomb("vgdragonbomb1_sprite") {}
};

class vgdragonbomb2_object : public dragon_bomb {
  COINVILLE_KIND(vgdragonbomb2_object)

 public:
  vgdragonbomb2_object() : dragon_bomb("vgdragonbomb2_sprite") {}
};

class vgdragonbomb3_object : public dragon_bomb {
  COINVILLE_KIND(vgdragonbomb3_object)

 public:
  vgdragonbomb3_object() : dragon_bomb("vgdragonbomb3_sprite") {}
};

// A crystal released by the attacking dragon, for the robot to catch.
class vgcrystal_object : public dragon_shot {
  COINVILLE_KIND(vgcrystal_object)

 public:
  vgcrystal_object() : dragon_shot("vgcrystal_sprite", 6) {}
};

}  // namespace coinville

#pragma once
// The robot flight's title and ending scenes. Title: the logo and a crystal; the first
// press of fire sends a dragon in from the right that swallows the crystal, a second one
// flies back from the left, then the robot walks across under "GET  READY" into the play
// room; a second press skips the dragons. Ending: the robot walks in with a dragon on its
// heels, turns to the front, strikes its winning pose while the eight crystals burst from it
// into a ring that strikes the dragon down, walks off, and the end logo remains.
#include "arcade/robot_flight/dragon_chain.h"
#include "arcade/shared/arcade_game.h"
#include "core/var_names.h"

namespace coinville {

// ---------------------------------------------------------------- title

// The title room's first object: clears the town's actors and leads into the game on fire.
class vgrobottitle_object : public engine::Instance {
  COINVILLE_KIND(vgrobottitle_object)

 public:
  double pressfire = 0;  // 0 before the first press, 1 while the dragons fly, 2 after a skip

  vgrobottitle_object() { visible = false; }
  void on_create() override;
  void on_key_pressed(engine::Key k) override;
  void bind(engine::VarVisitor& v) override { v(NAMED(pressfire)); }

 private:
  void skip();
  void start();
};

// The logo; gone on any step on which the title's pressfire is 1.
class vgrobotlogo_object : public engine::Instance {
  COINVILLE_KIND(vgrobotlogo_object)

 public:
  void on_create() override;
  void on_step() override;
};

// The crystal the first dragon swallows.
class vgcrystaltitle_object : public engine::Instance {
  COINVILLE_KIND(vgcrystaltitle_object)

 public:
  void on_create() override;
};

// The first title dragon, flying left, rising and sinking again.
class title1_segment : public turning_segment {
 protected:
  title1_segment(std::string_view picture, double animation);
};

class vgdragonheadtitle1_object : public title1_segment {
  COINVILLE_KIND(vgdragonheadtitle1_object)

 public:
  vgdragonheadtitle1_object() : title1_segment("vgdragonheadleft_sprite", 0) {}
  void on_touch(engine::Instance& crystal) override;  // swallows it
};

class vgdragonclawtitle1_object : public title1_segment {
  COINVILLE_KIND(vgdragonclawtitle1_object)

 public:
  vgdragonclawtitle1_object() : title1_segment("vgdragonclawleft_sprite", 0.25) {}
};

class vgdragonbodytitle1_object : public title1_segment {
  COINVILLE_KIND(vgdragonbodytitle1_object)

 public:
  vgdragonbodytitle1_object() : title1_segment("vgdragonbodyleft_sprite", 0.25) {}
};

// Sends the second dragon the first time its x is below 100.
class vgdragontailtitle1_object : public title1_segment {
  COINVILLE_KIND(vgdragontailtitle1_object)

 public:
  double dragoncreate = 0;  // 1 once it has sent the second title dragon

  vgdragontailtitle1_object() : title1_segment("vgdragontailleft_sprite", 0.25) {}
  void on_step() override;
  void bind(engine::VarVisitor& v) override { v(NAMED(dragoncreate)); }
};

class vgdragontitle1_object
    : public dragon_spawner<vgdragonheadtitle1_object, vgdragonclawtitle1_object,
                            vgdragonbodytitle1_object, vgdragontailtitle1_object> {
  COINVILLE_KIND(vgdragontitle1_object)

 public:
  vgdragontitle1_object() : dragon_spawner(4, 180) {}
};

// The second title dragon, flying right, sinking and rising again.
class title2_segment : public turning_segment {
 protected:
  title2_segment(std::string_view picture, double animation);
};

class vgdragonheadtitle2_object : public title2_segment {
  COINVILLE_KIND(vgdragonheadtitle2_object)

 public:
  vgdragonheadtitle2_object() : title2_segment("vgdragonheadright_sprite", 0) {}
  void on_touch(engine::Instance& crystal) override;  // swallows it
};

class vgdragonclawtitle2_object : public title2_segment {
  COINVILLE_KIND(vgdragonclawtitle2_object)

 public:
  vgdragonclawtitle2_object() : title2_segment("vgdragonclawright_sprite", 0.25) {}
};

class vgdragonbodytitle2_object : public title2_segment {
  COINVILLE_KIND(vgdragonbodytitle2_object)

 public:
  vgdragonbodytitle2_object() : title2_segment("vgdragonbodyright_sprite", 0.25) {}
};

// Past x 900 it starts the walk-in.
class vgdragontailtitle2_object : public title2_segment {
  COINVILLE_KIND(vgdragontailtitle2_object)

 public:
  vgdragontailtitle2_object() : title2_segment("vgdragontailright_sprite", 0.25) {}

 protected:
  void on_past_edge() override;
};

class vgdragontitle2_object
    : public dragon_spawner<vgdragonheadtitle2_object, vgdragonclawtitle2_object,
                            vgdragonbodytitle2_object, vgdragontailtitle2_object> {
  COINVILLE_KIND(vgdragontitle2_object)

 public:
  vgdragontitle2_object() : dragon_spawner(4, 0) {}
};

// The robot walking across into the play room.
class vgrobottitlestart_object : public engine::Instance {
  COINVILLE_KIND(vgrobottitlestart_object)

 public:
  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;
};

class vggetready_object : public arcade_banner {
  COINVILLE_KIND(vggetready_object)

 public:
  vggetready_object() : arcade_banner("GET  READY", "challengestart_sound") {}
};

// ---------------------------------------------------------------- ending

// The ending room's first object: brings in the winning robot.
class vgrobotending_object : public engine::Instance {
  COINVILLE_KIND(vgrobotending_object)

 public:
  vgrobotending_object() { visible = false; }
  void on_create() override;
};

// Walks in, turns to the front, poses with the crystal burst, walks off, puts up the logo.
class vgrobotwin_object : public engine::Instance {
  COINVILLE_KIND(vgrobotwin_object)

 public:
  double robotstop = 0;  // 1 from the moment it has stopped

  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;
  void on_animation_end() override;
  void bind(engine::VarVisitor& v) override { v(NAMED(robotstop)); }
};

// The ending dragon, on the robot's heels: right at 4, for ever.
class ending_segment : public dragon_segment {
 protected:
  ending_segment(std::string_view picture, double animation)
      : dragon_segment(picture, animation,
                       {.speed = 4, .heading = 0, .removed_past_edge = false}) {}
};

// Struck by the crystals bursting towards the ring's left side, it falls.
class vgdragonheadending_object : public ending_segment {
  COINVILLE_KIND(vgdragonheadending_object)

 public:
  vgdragonheadending_object() : ending_segment("vgdragonheadright_sprite", 0) {}
  void on_touch(engine::Instance& crystal) override;
};

class vgdragonclawending_object : public ending_segment {
  COINVILLE_KIND(vgdragonclawending_object)

 public:
  vgdragonclawending_object() : ending_segment("vgdragonclawright_sprite", 0.25) {}
};

class vgdragonbodyending_object : public ending_segment {
  COINVILLE_KIND(vgdragonbodyending_object)

 public:
  vgdragonbodyending_object() : ending_segment("vgdragonbodyright_sprite", 0.25) {}
};

class vgdragontailending_object : public ending_segment {
  COINVILLE_KIND(vgdragontailending_object)

 public:
  vgdragontailending_object() : ending_segment("vgdragontailright_sprite", 0.25) {}
};

class vgdragonending_object
    : public dragon_spawner<vgdragonheadending_object, vgdragonclawending_object,
                            vgdragonbodyending_object, vgdragontailending_object> {
  COINVILLE_KIND(vgdragonending_object)

 public:
  vgdragonending_object() : dragon_spawner(7, 0) {}
};

// The struck dragon tumbling out of the sky.
class vgdragonfall_object : public engine::Instance {
  COINVILLE_KIND(vgdragonfall_object)

 public:
  void on_create() override;
  void on_step() override;
};

// A crystal of the ring: flies from the robot to its slot, then stays on it.
class ending_crystal : public engine::Instance {
 public:
  void on_create() override;
  void on_step() override;

 protected:
  explicit ending_crystal(int slot) : slot_(slot) {}

 private:
  bool reached_slot() const;
  int slot_;  // 1..8
};

inline constexpr const char* ending_crystal_names[8] = {
    "vgcrystalending1_object", "vgcrystalending2_object", "vgcrystalending3_object",
    "vgcrystalending4_object", "vgcrystalending5_object", "vgcrystalending6_object",
    "vgcrystalending7_object", "vgcrystalending8_object"};

template <int Slot>
class vgcrystalending_object : public ending_crystal {
 public:
  static constexpr const char* kind_name = ending_crystal_names[Slot - 1];
  vgcrystalending_object() : ending_crystal(Slot) {}
};

using vgcrystalending1_object = vgcrystalending_object<1>;
using vgcrystalending2_object = vgcrystalending_object<2>;
using vgcrystalending3_object = vgcrystalending_object<3>;
using vgcrystalending4_object = vgcrystalending_object<4>;
using vgcrystalending5_object = vgcrystalending_object<5>;
using vgcrystalending6_object = vgcrystalending_object<6>;
using vgcrystalending7_object = vgcrystalending_object<7>;
using vgcrystalending8_object = vgcrystalending_object<8>;

// The end logo. Once it stands the scene is at rest: 250 steps later, or at a press of fire,
// the game ends as a won game does.
class vgrobotlogoending_object : public engine::Instance {
  COINVILLE_KIND(vgrobotlogoending_object)

 public:
  void on_create() override;
  void on_timer(int n) override;
  void on_key_pressed(engine::Key k) override;

 private:
  void leave() const;
};

}  // namespace coinville

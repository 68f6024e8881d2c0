#pragma once
// The dojo behind the sliding doors of city10: the ninja master, who greets the hero with
// three leaps and offers him a test; the test itself, in which the hero kicks away the water
// balloons the master throws at three heights while a clock runs down; and its ending, with
// the bow, the walk back and the master's farewell leap that drops the reward coins.
#include <string_view>

#include "core/art/figure.h"
#include "core/challenge.h"
#include "core/door.h"
#include "core/talk.h"
#include "engine/world.h"

namespace coinville {

// ---------------------------------------------------------------- the street and the host

class dojodoors_object : public automatic_doors {
  COINVILLE_KIND(dojodoors_object)

 public:
  dojodoors_object() : automatic_doors("dojodoors_sprite") {}
};

// The master's room controller: the offer, the rules, the launch of the test and the result
// talk, each branch ending in his farewell leap. It also keeps the coins the test will pay.
class dojocontrol_object : public talk_controller {
  COINVILLE_KIND(dojocontrol_object)

 public:
  static constexpr double result_talk = 14;

  double dojocoins = 3;  // lowered by each hit, 0 after a refusal; paid by the farewell leap

  void on_create() override;
  void bind(engine::VarVisitor& v) override;

  // ---- the rows' actions
  void launch_test();
  void decline();
  void end_result_talk();

 protected:
  const talk_lines& lines() const override;
  void on_talk_start(hero_object& hero) override;

 private:
  void farewell_leap();
};

// The master's leap: up at 12 px per step against a gravity of 0.65, sideways at a speed of
// its own, landing 36 steps later exactly on a point of the floor line.
class leaping_ninja : public engine::Instance {
 public:
  static constexpr double floor_y = 260;

  double ninjamove = 0;

  void bind(engine::VarVisitor& v) override;

 protected:
  leaping_ninja() { depth = 5; }
  void leap(double hspeed, std::string_view picture);
  void land(double at_x, std::string_view picture);
  bool stands() const;  // on the floor, showing a standing picture
};

// The master before his farewell: the entry leaps over the hero, the throws and bows of the
// test (set by the test's objects), and his stance facing left while the hero is dizzy.
class ninja_object : public leaping_ninja {
  COINVILLE_KIND(ninja_object)

 public:
  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;
  void on_animation_end() override;
};

// The master after his farewell leap: he drops the reward coins during it, then keeps to
// the half of the room away from the hero.
class ninjafinish_object : public leaping_ninja {
  COINVILLE_KIND(ninjafinish_object)

 public:
  double cointhrow = 0;  // coins still to drop

  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;
  void bind(engine::VarVisitor& v) override;

  void first_leap();  // to the left, from the master's place

 private:
  void drop_coins();
};

// The master's look, set by the test and its ending: a picture from frame 0, at a speed.
void ninja_shows(const engine::Instance& by, std::string_view picture, double speed = 0);

// ---------------------------------------------------------------- the test

// The walk from the talk to the hero's place at x 250, and the bow with the master.
class dojoherostart_object : public hero_standin {
  COINVILLE_KIND(dojoherostart_object)

 public:
  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;
};

// The defender: Up kicks high, Right or fire in the middle, Down low. A balloon met by the
// kick of its height bursts; any other touch soaks him and costs an attempt.
class dojohero_object : public engine::Instance {
  COINVILLE_KIND(dojohero_object)

 public:
  double heromove = 0;  // 0 ready to kick, 1 kicking or dizzy

  dojohero_object() { depth = 0; }
  void on_create() override;
  void on_key_pressed(engine::Key k) override;
  void on_timer(int n) override;
  void on_touch(engine::Instance& other) override;
  void bind(engine::VarVisitor& v) override;

  bool dizzy() const;

 private:
  void kick(int lane);
  void soaked(engine::Instance& balloon);
};

class dojogamecontrol_object;

class dojointro_object
    : public intro_of<dojogamecontrol_object, dojoherostart_object, dojohero_object> {
  COINVILLE_KIND(dojointro_object)
};

// The clock, the pace of the throws, the attempts and the win.
class dojogamecontrol_object : public engine::Instance {
  COINVILLE_KIND(dojogamecontrol_object)

 public:
  double dojotime = challenge_time;  // falls by 2 per step of play; won once below 0
  double ninjacounter = 2000;        // the pace: falls by 2 while the defender is ready
  double attempt = 1;                // 1 first, 2 second, 3 final
  double ninjachoose = 0;            // the lane of the latest throw, 1 high to 3 low

  dojogamecontrol_object() { depth = text_depth; }
  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;
  void on_draw(engine::Canvas& c) override;
  void bind(engine::VarVisitor& v) override;

 private:
  void throw_balloon();
  void win_when_time_is_up();
};

class dojobar_object : public challenge_timebar {
  COINVILLE_KIND(dojobar_object)

 public:
  dojobar_object() : challenge_timebar(&dojogamecontrol_object::dojotime) {}
};

// The steps between two throws at a pace counter's value.
double throw_interval(double ninjacounter);

// A water balloon flying level in its lane.
class ninjaorb_object : public engine::Instance {
  COINVILLE_KIND(ninjaorb_object)

 public:
  ninjaorb_object() { depth = -5; }
  void on_create() override;
  void on_step() override;
  void on_animation_end() override;

  int lane() const;  // 1 high, 2 middle, 3 low, by its height
  bool bursting() const;
  void burst();
};

// The splash of a balloon: droplets thrown up and away, right from a burst, left over the
// soaked hero.
class orb_drop : public engine::Instance {
 public:
  void on_create() override;
  void on_step() override;

 protected:
  explicit orb_drop(double way) : way_(way) { depth = -6; }

 private:
  double way_;
};

class orbdropright_object : public orb_drop {
  COINVILLE_KIND(orbdropright_object)

 public:
  orbdropright_object() : orb_drop(1) {}
};

class orbdropleft_object : public orb_drop {
  COINVILLE_KIND(orbdropleft_object)

 public:
  orbdropleft_object() : orb_drop(-1) {}
};

class dojoflame_object : public engine::Instance {
  COINVILLE_KIND(dojoflame_object)

 public:
  dojoflame_object() { depth = 40; }
  void on_create() override;
};

// ---------------------------------------------------------------- the ending

// The result banner; as it ends the hero walks back to the master and the test's clock and
// bar go.
class dojoend_object : public challenge_result {
  COINVILLE_KIND(dojoend_object)

 public:
  // Its end fires after the bow's end of the same step, so the walk starts from the stance.
  dojoend_object() : challenge_result(&control_object::gamedojo, {.end_timer = 1, .blink_timer = 0}) {}

 protected:
  void finish() override;
};

// The defender's place after a win, until the bow.
class dojoherofinish_object : public engine::Instance {
  COINVILLE_KIND(dojoherofinish_object)

 public:
  void on_create() override;  // the stance, still
};

// The bow with the master after the result, then the walk back to the talk spot.
class dojoheroend_object : public hero_standin {
  COINVILLE_KIND(dojoheroend_object)

 public:
  void on_create() override;
  void on_timer(int n) override;

  void walk_back();
};

void define_dojo(engine::GameDef& def);
// The master, the flames and the controller's room.
void lay_out_dojo(engine::RoomDef& dojo);

namespace dojo_art {
void define_pictures(engine::GameDef& def);
}  // namespace dojo_art

}  // namespace coinville

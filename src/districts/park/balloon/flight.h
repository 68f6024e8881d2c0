#pragma once
// The balloon flight in room `balloon`: the "GET  READY" with the flight's own sky, the
// balloon drifting in, the balloon the player steers with its two hit zones, the hazards and
// the goal flag that the flight's schedule sends in, the scrolling landscape, the fall after
// the third hit, and the result banner with the way back to the park.
#include <string_view>

#include "core/challenge.h"
#include "districts/park/spawn_schedule.h"
#include "engine/world.h"

namespace coinville {

// ---------------------------------------------------------------- the start

// The flight's "GET  READY": the park's clouds make way for the flight's two rows of them,
// the balloon drifts in from the left, and at the end the flight's control begins.
class balloongameintro_object : public challenge_intro {
  COINVILLE_KIND(balloongameintro_object)

 public:
  void on_create() override;

 protected:
  void start_challenge() override;
};

// The balloon drifting in during "GET  READY"; when the banner ends it becomes the balloon
// the player steers.
class balloonstart_object : public engine::Instance {
  COINVILLE_KIND(balloonstart_object)

 public:
  static constexpr double drift_steps = 150;

  balloonstart_object();
  void on_create() override;
  void on_timer(int n) override;
};

// ---------------------------------------------------------------- the control

// The flight's control: the metres still to fly, shown with "M"; the hits taken and the
// grace after each, which the balloon's zones write; and the schedule that sends in the
// hazards and at last the flag. It decides no result itself.
class ballooncontrol_object : public engine::Instance {
  COINVILLE_KIND(ballooncontrol_object)

 public:
  static constexpr double steps_per_metre = 5;

  double balloondistance = 999;  // metres still to fly, never below 0
  double distancecount = steps_per_metre;
  double balloonhits = 0;  // 0 to 3
  double canhit = 0;       // 1 during the grace after a hit
  double objectcreate = 99;  // the schedule's count: its first row runs on the first step
  double volcano = 0;      // how many volcanoes have left the screen

  ballooncontrol_object();
  void on_create() override;
  void on_step() override;
  void on_draw(engine::Canvas& c) override;
  void bind(engine::VarVisitor& v) override;
};

// When the flight sends in what, as the table of its rows.
const spawn_table& flight_schedule();

// The hit meter at the top of the screen: how many of the three hits are taken.
class balloonhits_object : public engine::Instance {
  COINVILLE_KIND(balloonhits_object)

 public:
  balloonhits_object();
  void on_create() override;
  void on_step() override;
};

// ---------------------------------------------------------------- the balloon

// The three objects of the steered balloon, which always stand at one place: a group, never
// created, so that a query covers all three.
class balloon_part : public engine::Instance {
  COINVILLE_KIND(balloon_part)

 protected:
  balloon_part();
};

// The balloon with the hero aboard, steered with the arrow keys 3 px a step along each held
// axis within x 57..743 and y 133..267. Of two opposite keys the one that moved it first
// keeps control until it is let go.
class balloonhero_object : public balloon_part {
  COINVILLE_KIND(balloonhero_object)

 public:
  double heroright = 0, heroleft = 0, herodown = 0, heroup = 0;  // 1 while that key steers

  void on_create() override;
  void on_key_held(engine::Key k) override;
  void on_key_released(engine::Key k) override;
  void bind(engine::VarVisitor& v) override;

 private:
  void steer(double balloonhero_object::*holding, double balloonhero_object::*blocked_by,
             bool within, double dx, double dy);
};

// A zone of the balloon that takes the hits of its own hazards (the registered touches):
// the first two hits flash it and start a grace of 50 steps shared by both zones; the third
// sends the balloon down.
class balloon_zone : public balloon_part {
 public:
  static constexpr int grace_timer = 0;
  static constexpr double grace_steps = 50;

  void on_create() override;
  void on_touch(engine::Instance& hazard) override;
  void on_timer(int n) override;

 protected:
  explicit balloon_zone(std::string_view picture) : picture_(picture) {}

 private:
  std::string_view picture_;
};

// The envelope: hurt by the birds' beaks and the falling rocks.
class balloonherotop_object : public balloon_zone {
  COINVILLE_KIND(balloonherotop_object)

 public:
  balloonherotop_object();
};

// The basket: hurt by the mountains and the falling rocks.
class balloonherobottom_object : public balloon_zone {
  COINVILLE_KIND(balloonherobottom_object)

 public:
  balloonherobottom_object();
};

// The balloon going down after its third hit, or after it has let the flag pass: the flight
// is lost.
class balloonherofall_object : public engine::Instance {
  COINVILLE_KIND(balloonherofall_object)

 public:
  balloonherofall_object();
  void on_create() override;
  void on_step() override;
};

// Takes the balloon out of the sky where it flies: its parts give way to the fall.
void balloon_goes_down(const engine::Instance& by);

// The balloon with the flag aboard, standing where it grabbed it until the room is left.
class balloonheroend_object : public engine::Instance {
  COINVILLE_KIND(balloonheroend_object)

 public:
  balloonheroend_object();
  void on_create() override;
};

// The flight's "CHALLENGE  COMPLETED" or "CHALLENGE  FAILED": back to park06 for the
// landing, or, lost, on foot from park07.
class balloonend_object : public challenge_result {
  COINVILLE_KIND(balloonend_object)

 public:
  balloonend_object() : challenge_result(&control_object::gameballoon) {}

 protected:
  void finish() override;
};

// ---------------------------------------------------------------- the landscape

// What drifts across the flight's screen at a speed of its own, a layer of the landscape
// further off the slower it goes, and is gone once wholly past the far edge.
struct flight_drift {
  std::string_view picture;  // empty: the kind chooses it
  double image_speed = 0;
  double speed = 0;          // px a step, negative to the left
  double gone_past = 0;      // the x beyond which it is gone
  std::string_view sound;    // played when it comes in
  double depth = 0;
  bool seen = true;          // a bird's beak is a collision shape only, its bird shows it
};

class flight_drifter : public engine::Instance {
 public:
  void on_create() override;
  void on_step() override;

 protected:
  explicit flight_drifter(const flight_drift& d);
  virtual void on_gone() {}  // just before it removes itself

 private:
  flight_drift drift_;
};

// The row of trees along the bottom and the far mountains behind them, made from the start of
// the room: a tree every 30 steps, far mountains at steps 0, 1800, 3800 and 4800.
class objectmaker_object : public engine::Instance {
  COINVILLE_KIND(objectmaker_object)

 public:
  double mountaincount = 0;  // far mountains made so far; chooses the next one's picture

  void on_create() override;
  void on_timer(int n) override;
  void bind(engine::VarVisitor& v) override;
};

class treeballoon_object : public flight_drifter {
  COINVILLE_KIND(treeballoon_object)

 public:
  treeballoon_object();
};

class mountainsfar_object : public flight_drifter {
  COINVILLE_KIND(mountainsfar_object)

 public:
  mountainsfar_object();
  void on_create() override;
};

// A mountain close by, which the basket must clear.
class mountain_object : public flight_drifter {
  COINVILLE_KIND(mountain_object)

 public:
  mountain_object();
};

// The birds, each sent in with its beak at one place and one speed: only the beak hurts.
class hawk_object : public flight_drifter {
  COINVILLE_KIND(hawk_object)

 public:
  hawk_object();
};
class hawkbeak_object : public flight_drifter {
  COINVILLE_KIND(hawkbeak_object)

 public:
  hawkbeak_object();
};
class vultureleft_object : public flight_drifter {
  COINVILLE_KIND(vultureleft_object)

 public:
  vultureleft_object();
};
class vulturebeakleft_object : public flight_drifter {
  COINVILLE_KIND(vulturebeakleft_object)

 public:
  vulturebeakleft_object();
};
class vultureright_object : public flight_drifter {
  COINVILLE_KIND(vultureright_object)

 public:
  vultureright_object();
};
class vulturebeakright_object : public flight_drifter {
  COINVILLE_KIND(vulturebeakright_object)

 public:
  vulturebeakright_object();
};

// A volcano far off: it rumbles as it comes near the middle, and the first throws three
// rocks up, the second five.
class volcano_object : public flight_drifter {
  COINVILLE_KIND(volcano_object)

 public:
  double rumble = 0;  // 0 before, 1 while rumbling, 2 after

  volcano_object();
  void on_step() override;
  void bind(engine::VarVisitor& v) override;

 protected:
  void on_gone() override;  // counted in the control, which chooses the next eruption

 private:
  void erupt();
};

// The volcano's glowing top, a second picture that moves and rumbles with it.
class volcanotop_object : public flight_drifter {
  COINVILLE_KIND(volcanotop_object)

 public:
  volcanotop_object();
};

// A rock thrown up out of the volcano, harmless; 200 steps later it comes down from above
// the screen as a falling rock at its own x.
class volcano_throw : public engine::Instance {
 public:
  static constexpr int fall_timer = 0;
  static constexpr double up_steps = 200;

  void on_create() override;
  void on_timer(int n) override;

 protected:
  volcano_throw(std::string_view picture, double hspeed, double falls_at_x)
      : picture_(picture), hspeed_(hspeed), falls_at_x_(falls_at_x) {}

 private:
  std::string_view picture_;
  double hspeed_, falls_at_x_;
};

class volcanorocksmall_object : public volcano_throw {
  COINVILLE_KIND(volcanorocksmall_object)

 public:
  volcanorocksmall_object() : volcano_throw("volcanorocksmallright_sprite", 0, 400) {}
};
class volcanorocksmallright_object : public volcano_throw {
  COINVILLE_KIND(volcanorocksmallright_object)

 public:
  volcanorocksmallright_object() : volcano_throw("volcanorocksmallright_sprite", 2, 500) {}
};
class volcanorocksmallleft_object : public volcano_throw {
  COINVILLE_KIND(volcanorocksmallleft_object)

 public:
  volcanorocksmallleft_object() : volcano_throw("volcanorocksmallleft_sprite", -2, 300) {}
};

// A rock falling from the sky, straight down in the middle or slanting outwards: it hurts
// both parts of the balloon.
class volcanorock_object : public engine::Instance {
  COINVILLE_KIND(volcanorock_object)

 public:
  volcanorock_object();
  void on_create() override;
  void on_step() override;
};

// The goal: a flag on the last mountain. Grabbed by any part of the balloon, it wins the
// flight; let pass off the screen, it loses it.
class mountainflag_object : public flight_drifter {
  COINVILLE_KIND(mountainflag_object)

 public:
  mountainflag_object();
  void on_touch(engine::Instance& balloon) override;

 protected:
  void on_gone() override;
};

// ---------------------------------------------------------------- pictures and sounds

namespace flight_art {
void define_balloon_pictures(engine::GameDef& def);     // balloon_art.cpp
void define_landscape_pictures(engine::GameDef& def);   // landscape_art.cpp
void define_sounds(engine::GameDef& def);               // landscape_art.cpp
void paint_sky(engine::Image& img);                     // landscape_art.cpp
}  // namespace flight_art

}  // namespace coinville

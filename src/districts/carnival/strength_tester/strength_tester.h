#pragma once
// The strength tester of carnival06: the attendant's offer, five swings of the hammer timed
// on a running power bar, a puck that rings the bell on a strong blow, five lamps for the
// swings, the coin for three rings, and a visitor who strikes on and on afterwards; beside
// it an ice-cream stand whose people start at every blow.
#include "core/challenge.h"
#include "core/score_lamps.h"
#include "core/talk.h"
#include "engine/room.h"
#include "engine/world.h"

namespace coinville {

// ---------------------------------------------------------------- the host

// The controller of carnival06: the attendant's talk, the launch in the room itself, the
// result talk, the coin, and the visitor once the coin is picked up.
class carnival06control_object : public talk_controller {
  COINVILLE_KIND(carnival06control_object)

 public:
  static constexpr int visitor_timer = 0;

  void on_timer(int n) override;

  // ---- the rows' actions
  void launch_swings();
  void decline();    // the end of the "NO" branch
  void ask_again();  // back after a "NO": the question again
  void pay();        // the end of the won talk: the coin
  void console();    // the end of the lost talk

 protected:
  const talk_lines& lines() const override;
  void on_talk_start(hero_object& hero) override;
};

// The game's count of rings; it sets up the lamps and the bar and opens the play.
class hammercontrol_object : public engine::Instance {
  COINVILLE_KIND(hammercontrol_object)

 public:
  double hammerpoints = 0;  // bell rings in the hero's five swings

  void on_create() override;
  void bind(engine::VarVisitor& v) override;
};

// ---------------------------------------------------------------- the attendant

// He hands the hammer over, steps 136 px aside while someone strikes and walks back 138 px
// after the hero's game, to x 480, where the hero is handed back.
class highstrikerman_object : public engine::Instance {
  COINVILLE_KIND(highstrikerman_object)

 public:
  static constexpr double home_x = 480;
  static constexpr int wave_timer = 0, aside_timer = 1, back_timer = 2;

  void on_step() override;
  void on_timer(int n) override;

  void give_hammer(double frame);  // 0 holding it out, 1 let go
  void walk_aside();
  void walk_back();
  void wave();  // after a blow, for 12 steps

 private:
  void hand_back();  // the hero at the striker becomes himself again
};

// ---------------------------------------------------------------- the hero's game

// The hero walking to the striker; he takes the hammer as he passes the attendant.
class herohammerstart_object : public hero_standin {
  COINVILLE_KIND(herohammerstart_object)

 public:
  void on_create() override;
  void on_step() override;
  void on_touch(engine::Instance& attendant) override;
};

// The hero at the striker: five swings, each started by fire while the bar runs.
class herohammer_object : public engine::Instance {
  COINVILLE_KIND(herohammer_object)

 public:
  static constexpr int swing_timer = 0, rest_timer = 1;

  double attempt = 1;         // the swing being played, 1 to 5; 6 when all are done
  double hammerpossible = 1;  // 0 while a swing may start

  void on_create() override;
  void on_timer(int n) override;
  void on_key_pressed(engine::Key k) override;
  void bind(engine::VarVisitor& v) override;
};

// The hero walking back from the striker, to be himself again for the result talk.
class herohammerend_object : public hero_standin {
  COINVILLE_KIND(herohammerend_object)

 public:
  static constexpr int stop_timer = 0;

  void on_create() override;
  void on_timer(int n) override;
};

// The power bar: its frame runs 0 to 29, one a step, while a swing may start, and stands
// still on the frame of the press.
class powerbar_object : public engine::Instance {
  COINVILLE_KIND(powerbar_object)

 public:
  double powerbarchange = 0;  // the next frame to show

  void on_create() override;
  void on_timer(int n) override;
  void bind(engine::VarVisitor& v) override;

  void restart();
  bool strong() const;  // the frame shown is one of a strong blow
};

// "GET  READY", then the play.
class hammerintro_object : public challenge_intro {
  COINVILLE_KIND(hammerintro_object)

 protected:
  void start_challenge() override;
};

// "CHALLENGE  COMPLETED" or "CHALLENGE  FAILED"; then the attendant walks back.
class hammerend_object : public challenge_result {
  COINVILLE_KIND(hammerend_object)

 public:
  hammerend_object() : challenge_result(&control_object::gamehammer) {}

 protected:
  void finish() override;
};

// ---------------------------------------------------------------- the machine

// The pad: a blow on it sends the puck up the post, at 10 px per step for a strong one and
// 6 for a weak one, for 16 steps, and back down for 16.
class highstrikertarget_object : public engine::Instance {
  COINVILLE_KIND(highstrikertarget_object)

 public:
  // The hero's blow runs on timers 1 and 2, the visitor's on 3 and 4; timer 0 lifts the pad.
  static constexpr int lift_timer = 0, hero_turn_timer = 1, hero_stop_timer = 2,
                       visitor_turn_timer = 3, visitor_stop_timer = 4;

  double targethit = 0;   // 1 once the current swing has struck it
  double hammertouch = 0;  // steps of contact since the last blow

  void on_create() override;
  void on_timer(int n) override;
  void on_touch(engine::Instance& striker) override;

  // The blow of the swing under way: by the third step of contact, or, should the hammer
  // touch the pad for fewer, when the hammer comes to lie on it.
  void strike(bool by_hero);
  void bind(engine::VarVisitor& v) override;

 private:
  double puck_speed(bool by_hero) const;
  void send_puck(double vspeed) const;
};

// The puck: moved only by the pad.
class highstrikerpoint_object : public engine::Instance {
  COINVILLE_KIND(highstrikerpoint_object)

 public:
  static constexpr double rest_y = 260;

  void on_create() override;
};

// The bell: rung once per swing by the puck.
class highstrikerbell_object : public engine::Instance {
  COINVILLE_KIND(highstrikerbell_object)

 public:
  double bellhit = 0;  // 1 once it has rung for the current swing

  void on_create() override;
  void on_timer(int n) override;
  void on_touch(engine::Instance& puck) override;
  void bind(engine::VarVisitor& v) override;
};

// ---------------------------------------------------------------- the people around it

// The visitor who comes after the hero's game and swings for as long as the room exists.
class highstrikerplayer_object : public engine::Instance {
  COINVILLE_KIND(highstrikerplayer_object)

 public:
  static constexpr int swing_timer = 0, down_timer = 1, raise_timer = 2;

  double highstrikerplayerstart = 0;  // 1 once at the striker
  double highstrikerplayerhit = 0;    // the strength of the swing: 1 strong, 2 or 3 weak

  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;
  void on_touch(engine::Instance& attendant) override;
  void bind(engine::VarVisitor& v) override;
};

// The ice-cream chef: every now and then he serves a cone to the man or the woman.
class chef_object : public engine::Instance {
  COINVILLE_KIND(chef_object)

 public:
  double orderselect = 0;  // 1 the man, 2 the woman

  void on_create() override;
  void on_timer(int n) override;
  void bind(engine::VarVisitor& v) override;

 private:
  void turn(std::string_view picture, double frame);
  std::string_view turned() const;  // the picture that faces the customer
};

// The chef's hat: it follows his turns and hops off his head at a blow.
class chefhat_object : public engine::Instance {
  COINVILLE_KIND(chefhat_object)

 public:
  void on_create() override;
  void on_timer(int n) override;
  void follow_chef();  // the hat of the chef's facing, at the frame it shows
  void hop();
};

class mancarnival_object : public engine::Instance {
  COINVILLE_KIND(mancarnival_object)

 public:
  void on_create() override;
};

class womancarnival_object : public engine::Instance {
  COINVILLE_KIND(womancarnival_object)

 public:
  void on_create() override;
};

// A bystander's thing that starts at a blow and settles 12 steps later: the served cone
// wobbles, the trash can rattles.
class startled_prop : public engine::Instance {
  COINVILLE_KIND(startled_prop)

 public:
  void on_create() override;
  void on_timer(int n) override;
  void start();

 protected:
  explicit startled_prop(std::string_view picture) : picture_(picture) {}

 private:
  std::string_view picture_;
};

class icecream_object : public startled_prop {
  COINVILLE_KIND(icecream_object)

 public:
  icecream_object();
};

// The chef's cart, in front of him; the cones he serves pass over it.
class icecreamcart_object : public engine::Instance {
  COINVILLE_KIND(icecreamcart_object)

 public:
  icecreamcart_object();
  void on_create() override;
};

class trashcan_object : public startled_prop {
  COINVILLE_KIND(trashcan_object)

 public:
  trashcan_object() : startled_prop("trashcan_sprite") {}
};

// The flag on the big tent, fluttering for ever.
class tentbigflag_object : public engine::Instance {
  COINVILLE_KIND(tentbigflag_object)

 public:
  void on_create() override;
};

// Every blow on the pad, the hero's or the visitor's, startles the people around.
void startle_bystanders(const engine::Instance& pad);

void define_strength_tester(engine::GameDef& def);
void define_strength_tester_art(engine::GameDef& def);
void lay_out_carnival06(engine::RoomDef& room);
void paint_strength_tester(engine::Image& background);

}  // namespace coinville

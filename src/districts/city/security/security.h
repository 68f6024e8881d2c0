#pragma once
// The inventor's security building: his offer in front of it (city06), the walk in and out
// of its sliding doors, and the break-in inside: the lobby, ten floors joined by lifts, the
// droids, beams and nets that guard them, and the control terminal at the top where the
// code he told resets the system.
#include <string_view>
#include <vector>

#include "core/challenge.h"
#include "core/talk.h"
#include "engine/numbers.h"
#include "engine/world.h"

namespace coinville {

// ================================================================ city06, the host

// The inventor ALOYSIUS's talk: the offer, the code, the launch, and the result talk with a
// retry after a loss (its question takes the answers 1 and 2 like the first).
class city06control_object : public talk_controller {
  COINVILLE_KIND(city06control_object)

 public:
  void on_step() override;

  // ---- the rows' actions
  void launch_break_in();  // YES, and YES again after a loss
  void decline();          // NO, and NO again after a loss
  void thank();            // the end of a won break-in: the coin, and he goes inside

 protected:
  const talk_lines& lines() const override;
  void on_talk_start(hero_object& hero) override;
};

// The inventor, standing right of the doors; he walks left 8 px every 35 steps on one of two
// timer loops: off the street after a refusal (timers 0 and 1), or to the doors after the
// win (timers 2 and 3), where he turns into the figure walking in.
class inventor_object : public engine::Instance {
  COINVILLE_KIND(inventor_object)

 public:
  static constexpr int leave_timer = 0, win_timer = 2;
  static constexpr double first_stride = 30;

  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;
};

// The building's sliding doors: shut at frame 0, open at 8, closing after it.
class officedoors_object : public engine::Instance {
  COINVILLE_KIND(officedoors_object)

 public:
  static constexpr double open_frame = 8;
  double dooropen = 0;  // 1 while held open

  officedoors_object() { depth = 10; }
  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;
  void on_animation_end() override;
  void bind(engine::VarVisitor& v) override;
  void open();  // from frame 0, next step
};

// The inventor seen from behind, walking into the doorway; the first form counts its
// cycles and opens the doors, the second walks on until the doors' closing takes it.
class inventor_walkup : public engine::Instance {
  COINVILLE_KIND(inventor_walkup)

 public:
  void on_create() override;
  void on_timer(int n) override;

 protected:
  inventor_walkup() { depth = 11; }  // behind the doors
  virtual void counted_cycle(int /*timer*/) {}
};

class inventorwalkup_object : public inventor_walkup {
  COINVILLE_KIND(inventorwalkup_object)

 public:
  double inventorstep = 0;  // walking cycles counted, up to 3
  void bind(engine::VarVisitor& v) override;

 protected:
  void counted_cycle(int timer) override;
};

class inventorwalkupend_object : public inventor_walkup {
  COINVILLE_KIND(inventorwalkupend_object)
};

// The hero walking to the doors and in: sideways at 4 px to x 400, then up at 2 px for
// 25 steps into the building's lobby.
class officeherostart_object : public hero_standin {
  COINVILLE_KIND(officeherostart_object)

 public:
  officeherostart_object() { depth = 11; }
  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;
};

// The hero coming back out of the doors, down at 2 px for 25 steps, into the result talk.
class officeherofinish_object : public hero_standin {
  COINVILLE_KIND(officeherofinish_object)

 public:
  officeherofinish_object() { depth = 11; }
  void on_create() override;
  void on_timer(int n) override;
};

// ================================================================ the lobby and the lifts

// The lobby's start: the town hero and the clouds go; the hero walks in from the left.
class elevatorbegin_object : public engine::Instance {
  COINVILLE_KIND(elevatorbegin_object)

 public:
  void on_create() override;
};

class elevatorherobegin_object : public hero_standin {
  COINVILLE_KIND(elevatorherobegin_object)

 public:
  void on_create() override;
  void on_timer(int n) override;
};

// The hero waiting in the lobby for the end of "GET  READY" (or, without it, 100 steps).
class elevatorherostart_object : public engine::Instance {
  COINVILLE_KIND(elevatorherostart_object)

 public:
  void on_create() override;
  void on_timer(int n) override;
};

// The run's counter of floors, carried through the building's rooms; it draws the caption
// of the floor a ride goes to.
class elevatorcontrol_object : public engine::Instance {
  COINVILLE_KIND(elevatorcontrol_object)

 public:
  double floors = 0;          // the room the hero is in: 0 lobby .. 10 top floor
  double caughtposition = 0;  // 1 caught on his feet facing right, 2 facing left

  elevatorcontrol_object() {
    persistent = true;
    depth = text_depth;
  }
  void on_draw(engine::Canvas& c) override;
  void bind(engine::VarVisitor& v) override;
};

// The lobby's "GET  READY": then the counter is made and the waiting hero takes control.
class elevatorintro_object : public challenge_intro {
  COINVILLE_KIND(elevatorintro_object)

 protected:
  void start_challenge() override;
};

// The building's outer walls, drawn over every room of the run; the end of the run takes
// them away with the counter.
class elevatorborders_object : public engine::Instance {
  COINVILLE_KIND(elevatorborders_object)

 public:
  elevatorborders_object() {
    persistent = true;
    depth = -50;
  }
  void on_create() override;
};

// The lifts: doors shut at frame 0, open at 7. Drawn in front of the hero in the lift.
class lift_base : public engine::Instance {
  COINVILLE_KIND(lift_base)

 public:
  void on_create() override;

 protected:
  lift_base() { depth = -5; }
};
class elevatorright_object : public lift_base {
  COINVILLE_KIND(elevatorright_object)
};
class elevatorleft_object : public lift_base {
  COINVILLE_KIND(elevatorleft_object)
};

// The hero walking into a lift, stepping in, and the ride's screen made.
class lift_walkin : public hero_standin {
  COINVILLE_KIND(lift_walkin)

 public:
  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;

 protected:
  struct side {
    engine::KindId lift;
    double place_x;  // the hero's place in the lift
    double shaft_x;  // where the car rides
    engine::KindId ride_picture;
  };
  lift_walkin() { depth = 5; }  // behind the lift's doors
  virtual side which() const = 0;
};
class elevatorheroright_object : public lift_walkin {
  COINVILLE_KIND(elevatorheroright_object)

 protected:
  side which() const override;
};
class elevatorheroleft_object : public lift_walkin {
  COINVILLE_KIND(elevatorheroleft_object)

 protected:
  side which() const override;
};

// The ride's screen: the building cut open around the shaft of either side, the shaft's
// light, and the car climbing with the hero in it.
class elevatorintermissionbordersright_object : public engine::Instance {
  COINVILLE_KIND(elevatorintermissionbordersright_object)

 public:
  elevatorintermissionbordersright_object() { depth = -60; }
  void on_create() override;
};
class elevatorintermissionbordersleft_object : public engine::Instance {
  COINVILLE_KIND(elevatorintermissionbordersleft_object)

 public:
  elevatorintermissionbordersleft_object() { depth = -60; }
  void on_create() override;
};
class elevatorintermissioncolour_object : public engine::Instance {
  COINVILLE_KIND(elevatorintermissioncolour_object)

 public:
  elevatorintermissioncolour_object() { depth = -55; }
  void on_create() override;
};
class elevatorintermission_object : public engine::Instance {
  COINVILLE_KIND(elevatorintermission_object)

 public:
  elevatorintermission_object() { depth = -58; }
  void on_create() override;
  void on_step() override;
};

// The hero stepping out of the arrival lift of a floor, then free as the floor hero.
class elevatorheronext_object : public hero_standin {
  COINVILLE_KIND(elevatorheronext_object)

 public:
  elevatorheronext_object() { depth = 5; }
  void on_create() override;
  void on_timer(int n) override;

 private:
  engine::Instance* arrival_lift() const;
};

// ================================================================ the floor hero

// The hero inside the building: walks 4 px per step, jumps on Up or fire, enters a lift
// or the terminal on his feet, and is caught by the hazards. His pose is his state.
class elevatorhero_object : public engine::Instance {
  COINVILLE_KIND(elevatorhero_object)

 public:
  static constexpr double jump_steps = 42;

  double heroright = 0;  // Right is held and obeyed
  double heroleft = 0;   // Left is held and obeyed
  double caught = 0;     // 1 once a hazard has caught him

  elevatorhero_object() { depth = -2; }
  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;
  void on_key_held(engine::Key k) override;
  void on_key_pressed(engine::Key k) override;
  void on_key_released(engine::Key k) override;
  void on_no_key() override;
  void on_touch(engine::Instance& other) override;
  void bind(engine::VarVisitor& v) override;

  bool facing_right() const;
  bool in_jump() const;  // jumping, netted or not

 private:
  void steer(int direction);  // +1 right, -1 left
  void jump();
  void land();
  void enter(engine::Instance& where);
  void caught_by_droid(engine::Instance& droid);
  void caught_by_net(engine::Instance& net);
};

// ================================================================ hazards

// Droids patrolling between x 130 and 670, turning at their partner kind; a droid that
// catches the hero turns into its carrying form, which stills its class.
class patrol_droid : public engine::Instance {
  COINVILLE_KIND(patrol_droid)

 public:
  struct look {
    std::string_view right, left, front;
    double speed, animation;
    bool fast;
  };

  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;

  bool fast() const { return look_.fast; }
  // Takes the hero: turns into its carrying form, away from the lift still in the room.
  void carry_off();

 protected:
  patrol_droid(look l, bool starts_right) : look_(l), starts_right_(starts_right) {}
  virtual engine::KindId partner() const = 0;

 private:
  void move(int direction);
  void face_front(int timer);
  look look_;
  bool starts_right_;
};

class droidright_object : public patrol_droid {
  COINVILLE_KIND(droidright_object)

 public:
  droidright_object();

 protected:
  engine::KindId partner() const override;
};
class droidleft_object : public patrol_droid {
  COINVILLE_KIND(droidleft_object)

 public:
  droidleft_object();

 protected:
  engine::KindId partner() const override;
};
class droidfastright_object : public patrol_droid {
  COINVILLE_KIND(droidfastright_object)

 public:
  droidfastright_object();

 protected:
  engine::KindId partner() const override;
};
class droidfastleft_object : public patrol_droid {
  COINVILLE_KIND(droidfastleft_object)

 public:
  droidfastleft_object();

 protected:
  engine::KindId partner() const override;
};

// A droid carrying the hero off the floor, at 2 px per step; it keeps the frame it showed.
class droid_carrier : public engine::Instance {
  COINVILLE_KIND(droid_carrier)

 public:
  void on_create() override;
  bool fast() const { return fast_; }

 protected:
  droid_carrier(std::string_view picture, int direction, bool fast)
      : picture_(picture), direction_(direction), fast_(fast) {}

 private:
  std::string_view picture_;
  int direction_;
  bool fast_;
};
class droidheroright_object : public droid_carrier {
  COINVILLE_KIND(droidheroright_object)

 public:
  droidheroright_object() : droid_carrier("droidheroright_sprite", 1, false) {}
};
class droidheroleft_object : public droid_carrier {
  COINVILLE_KIND(droidheroleft_object)

 public:
  droidheroleft_object() : droid_carrier("droidheroleft_sprite", -1, false) {}
};
class droidfastheroright_object : public droid_carrier {
  COINVILLE_KIND(droidfastheroright_object)

 public:
  droidfastheroright_object() : droid_carrier("droidfastheroright_sprite", 1, true) {}
};
class droidfastheroleft_object : public droid_carrier {
  COINVILLE_KIND(droidfastheroleft_object)

 public:
  droidfastheroleft_object() : droid_carrier("droidfastheroleft_sprite", -1, true) {}
};

// A droid stopped for good while one of its class carries the hero away.
class droidstill_object : public engine::Instance {
  COINVILLE_KIND(droidstill_object)

 public:
  void on_create() override;
};
class droidfaststill_object : public engine::Instance {
  COINVILLE_KIND(droidfaststill_object)

 public:
  void on_create() override;
};

// Light beams, on (frame 0, half transparent) and off (frame 1) for 100 steps in turn.
class security_beam : public engine::Instance {
  COINVILLE_KIND(security_beam)

 public:
  static constexpr double phase_steps = 100;

  void on_create() override;
  void on_timer(int n) override;
  bool on() const { return engine::near(frame, 0); }

 protected:
  security_beam(std::string_view picture, bool starts_on)
      : picture_(picture), starts_on_(starts_on) {
    depth = -3;
  }

 private:
  void show(bool lit);
  std::string_view picture_;
  bool starts_on_;
};
class beamvertical1_object : public security_beam {
  COINVILLE_KIND(beamvertical1_object)

 public:
  beamvertical1_object() : security_beam("beamvertical_sprite", true) {}
};
class beamvertical2_object : public security_beam {
  COINVILLE_KIND(beamvertical2_object)

 public:
  beamvertical2_object() : security_beam("beamvertical_sprite", false) {}
};
class beamhorizontal_object : public security_beam {
  COINVILLE_KIND(beamhorizontal_object)

 public:
  beamhorizontal_object() : security_beam("beamhorizontal_sprite", true) {}
};

// A net hanging from the ceiling: it drops once the hero comes within 60 px.
class net1_object : public engine::Instance {
  COINVILLE_KIND(net1_object)

 public:
  static constexpr double reach = 60, fall_speed = 8;
  double netmove = 0;  // 1 once released

  net1_object() { depth = -4; }
  void on_create() override;
  void on_step() override;
  void bind(engine::VarVisitor& v) override;
};

// The net dropped on a hero caught on his feet.
class net2_object : public engine::Instance {
  COINVILLE_KIND(net2_object)

 public:
  net2_object() { depth = -4; }
  void on_create() override;
  void on_step() override;
};

// The hero caught on his feet, standing while a net drops on him.
class elevatorherocaught_object : public engine::Instance {
  COINVILLE_KIND(elevatorherocaught_object)

 public:
  elevatorherocaught_object() { depth = -2; }
  void on_create() override;
  void on_touch(engine::Instance& other) override;
};

// The netted hero, lying where the net took him.
class elevatorheronet_object : public engine::Instance {
  COINVILLE_KIND(elevatorheronet_object)

 public:
  elevatorheronet_object() { depth = -2; }
  void on_create() override;
  void on_touch(engine::Instance& other) override;
};

// A netted hero dropping to the floor (no part of the break-in makes one).
class elevatorheronetjump_object : public engine::Instance {
  COINVILLE_KIND(elevatorheronetjump_object)

 public:
  void on_create() override;
  void on_step() override;
};

// The building's alarm: the break-in is lost, and its end begins.
class alarm_object : public engine::Instance {
  COINVILLE_KIND(alarm_object)

 public:
  alarm_object() { depth = -45; }
  void on_create() override;
};

// ================================================================ the terminal

class terminal_object : public engine::Instance {
  COINVILLE_KIND(terminal_object)

 public:
  void on_create() override;
};

// The hero stepping up to the terminal; 4 steps after he stands there, its screen opens.
class elevatorheroterminal_object : public hero_standin {
  COINVILLE_KIND(elevatorheroterminal_object)

 public:
  static constexpr double stand_x = 740;

  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;
};

// The screen's code entry, the check 50 steps after the fourth digit, and 150 steps later
// the verdict's consequence.
class terminalcontrol_object : public engine::Instance {
  COINVILLE_KIND(terminalcontrol_object)

 public:
  static constexpr int check_timer = 0, hand_over_timer = 1;
  double terminalend = 0;  // 1 once the verdict is shown

  terminalcontrol_object() { depth = text_depth; }
  void on_create() override;
  void on_timer(int n) override;
  void on_draw(engine::Canvas& c) override;
  void bind(engine::VarVisitor& v) override;
};

// The cursor under the digits 1 to 9; fire takes the digit above it.
class terminalselect_object : public engine::Instance {
  COINVILLE_KIND(terminalselect_object)

 public:
  static constexpr double first_x = 272, last_x = 528, stop_gap = 32, at_y = 282;
  double select = 0;  // digits taken so far

  terminalselect_object() { depth = text_depth + 1; }
  void on_create() override;
  void on_key_pressed(engine::Key k) override;
  void bind(engine::VarVisitor& v) override;
};

class terminalbig_object : public engine::Instance {
  COINVILLE_KIND(terminalbig_object)

 public:
  terminalbig_object() { depth = text_depth + 3; }
  void on_create() override;
};
class terminalborder_object : public engine::Instance {
  COINVILLE_KIND(terminalborder_object)

 public:
  terminalborder_object() { depth = text_depth + 2; }
  void on_create() override;
};
class elevatorherowin_object : public engine::Instance {
  COINVILLE_KIND(elevatorherowin_object)

 public:
  void on_create() override;
};

// The end of every run: "CHALLENGE  COMPLETED" or "CHALLENGE  FAILED", then out to city06.
class elevatorend_object : public challenge_result {
  COINVILLE_KIND(elevatorend_object)

 public:
  elevatorend_object() : challenge_result(&control_object::gameelevator) {}

 protected:
  void finish() override;
};

// ================================================================ assembly

void define_security_building(engine::GameDef& def);
void define_security_art(engine::GameDef& def);
// The inventor, his talk zone and the doors in city06.
void lay_out_city06(engine::RoomDef& room);
// The lobby and the ten floors, in their order.
std::vector<engine::RoomDef> security_building_rooms();

}  // namespace coinville

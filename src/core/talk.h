#pragma once
// How the people of the town speak: the talk zone beside a person, the arrows of a talk,
// and the room controller's dialogue, whose lines are a table of (talk value, condition,
// line or action) rows drawn by one routine. A person's dialogue is written like this:
//
//   class home04control_object : public talk_controller {
//     COINVILLE_KIND(home04control_object)
//    public:
//     void launch_catching();  // the rows' actions: public member functions
//    protected:
//     const talk_lines& lines() const override;
//     bool may_start_talk() const override { return read(&control_object::catchplay) == 0; }
//     void on_talk_start(hero_object& hero) override { hero.set_sprite("herostandright_sprite"); }
//   };
//
//   const talk_if offer = var_is(&control_object::catchplay, 0);
//   const talk_lines amy_lines = {
//       {0, offer, "NICE  TO  MEET  YOU!  MY  NAME  IS  AMY!"},
//       {5, offer, yes_no_prompt},
//       {6, offer && answered(1), "GREAT!  LET'S  GET  STARTED,  SHALL  WE?"},
//       {7, offer && answered(1), &home04control_object::launch_catching},
//   };
//   const talk_lines& home04control_object::lines() const { return amy_lines; }
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/hero.h"
#include "core/room_controller.h"
#include "engine/numbers.h"
#include "engine/world.h"

namespace coinville {

// Lines, prompts, arrows and banners are drawn in front of every actor.
inline constexpr double text_depth = -1000;

// ---------------------------------------------------------------- talk zone and arrows

// The talk zone beside a person: invisible, its x marks the person (y 260 by convention).
// While the hero stands within 20 px of the room's earliest-created zone, on either side,
// `interact` of control_object is 1, and "PRESS  E  TO  TALK" shows.
class block2_object : public engine::Instance {
  COINVILLE_KIND(block2_object)

 public:
  block2_object() { visible = false; }
  void on_step() override;
};

// Puts a talk zone at (x, 260).
block2_object* make_talk_zone(const engine::Instance& by, double x);

// An animated arrow that invites a key: it goes by itself at a YES/NO question, and when
// its talk no longer needs it.
class hint_arrow : public engine::Instance {
 public:
  void on_create() override;
  void on_step() override;

 protected:
  explicit hint_arrow(std::string_view sprite) : sprite_(sprite) { depth = text_depth; }
  virtual bool gone() const;  // exactly one YES/NO pointer exists

 private:
  std::string_view sprite_;
};

// The arrow at (750,384) that invites the next press of fire in a room controller's talk;
// it also goes once the hero is free.
class talkarrow1_object : public hint_arrow {
  COINVILLE_KIND(talkarrow1_object)

 public:
  talkarrow1_object() : hint_arrow("talkarrow_sprite") {}

 protected:
  bool gone() const override;
};

// The same arrow while a seated figure stands in for the hero: it also goes as soon as the
// hero is back.
class talkarrow2_object : public hint_arrow {
  COINVILLE_KIND(talkarrow2_object)

 public:
  talkarrow2_object() : hint_arrow("talkarrow_sprite") {}

 protected:
  bool gone() const override;
};

// The YES/NO pointer: Left puts it on "YES" (x 250), Right on "NO" (x 450), with
// select1_sound when it really moves. Its controller reads it and removes it on fire.
class arrow_object : public engine::Instance {
  COINVILLE_KIND(arrow_object)

 public:
  static constexpr double yes_x = 250, no_x = 450, at_y = 380;

  arrow_object() { depth = text_depth; }
  void on_create() override;
  void on_key_pressed(engine::Key k) override;
};

// The arrows around a number being chosen (at 400,380): they go at a YES/NO question, and
// otherwise when their creator removes them.
class arrows_object : public hint_arrow {
  COINVILLE_KIND(arrows_object)

 public:
  arrows_object() : hint_arrow("arrows_sprite") {}
};

// ---------------------------------------------------------------- dialogue tables

class talk_controller;

// A condition of a dialogue row. Built from a test on the controller, from a const member
// function of the host (`&home07control_object::has_coin`), or from the helpers below, and
// combined with && and !. The empty condition always holds.
class talk_if {
 public:
  talk_if() = default;
  template <class F>
    requires std::is_invocable_r_v<bool, F, const talk_controller&>
  talk_if(F test) : test_(std::move(test)) {}
  template <class Host>
  talk_if(bool (Host::*test)() const)
      : test_([test](const talk_controller& c) {
          const Host* host = dynamic_cast<const Host*>(&c);
          return host && (host->*test)();
        }) {}

  bool operator()(const talk_controller& c) const { return !test_ || test_(c); }
  friend talk_if operator&&(talk_if a, talk_if b);
  friend talk_if operator!(talk_if a);

 private:
  std::function<bool(const talk_controller&)> test_;
};

// The controller's `answer` is `value`.
talk_if answered(double value);

// A variable of the first instance of K (control_object, the host itself, anyone) equals
// `value`; a missing instance reads 0.
template <class K>
talk_if var_is(double K::*var, double value);

// What a row does while it is the current one (in the controller's drawing): a branch
// end, a launch, a change of picture. Built from a member function of the host
// (`&dinercontrol_object::launch_work`) or from a function of the controller.
class talk_action {
 public:
  talk_action() = default;
  template <class F>
    requires std::is_invocable_v<F, talk_controller&>
  talk_action(F act) : act_(std::move(act)) {}
  template <class Host>
  talk_action(void (Host::*act)())
      : act_([act](talk_controller& c) {
          if (Host* host = dynamic_cast<Host*>(&c)) (host->*act)();
        }) {}

  explicit operator bool() const { return bool(act_); }
  void operator()(talk_controller& c) const {
    if (act_) act_(c);
  }

 private:
  std::function<void(talk_controller&)> act_;
};

// A line made when it is shown, for lines that tell a number ("YOU  HAVE  3  COINS.").
struct talk_text {
  std::function<std::string(const talk_controller&)> make;
};

// A question in a dialogue: the first (answers 1 YES, 2 NO) or the second question of a
// host's offer of a harder level (answers 3 YES, 4 NO).
struct talk_question {
  int level;
};
inline constexpr talk_question yes_no_prompt{1};
inline constexpr talk_question level2_prompt{2};

// One row of a dialogue: at this value of `talk`, while the condition holds, show the line
// (or "YES" and "NO" for a question) and run the action. A row with an action and no line
// is a branch end or a launch: its value never shows a line.
struct talk_row {
  double talk = 0;
  talk_if when;
  std::string_view line;
  talk_text text;    // or a line made when it is shown
  int question = 0;  // 0, or the level of the question asked here
  talk_action action;

  talk_row(double at, std::string_view text) : talk(at), line(text) {}
  talk_row(double at, talk_question q) : talk(at), question(q.level) {}
  talk_row(double at, talk_action act) : talk(at), action(std::move(act)) {}
  talk_row(double at, talk_if cond, std::string_view text, talk_action act = {})
      : talk(at), when(std::move(cond)), line(text), action(std::move(act)) {}
  talk_row(double at, talk_if cond, talk_question q, talk_action act = {})
      : talk(at), when(std::move(cond)), question(q.level), action(std::move(act)) {}
  talk_row(double at, talk_if cond, talk_action act)
      : talk(at), when(std::move(cond)), action(std::move(act)) {}
  talk_row(double at, talk_if cond, talk_text made)
      : talk(at), when(std::move(cond)), text(std::move(made)) {}
};

// A person's dialogue. Where several rows match, the first one counts.
using talk_lines = std::vector<talk_row>;

// ---------------------------------------------------------------- the room controller

// A room controller whose person talks (npc_dialogue). After the room's upkeep it runs the
// talk with the controller's dialogue variables (talk, talkarrow, select, answer):
//  - step: when the hero stands at the talk zone and presses fire (and may_start_talk()),
//    removes the talk zones, freezes the hero, calls on_talk_start() and plays talk_sound;
//    puts up the talk arrow while the hero is frozen, in place of any arrow left from an
//    earlier run; puts up the YES/NO pointer when the current row is a question not yet
//    asked;
//  - fire: at a question takes the answer from the pointer; then, while the hero is
//    frozen, talk_sound and talk + 1 (the press that starts a talk does not advance it);
//    a press at a question whose pointer is not up yet does nothing;
//  - drawing: while the hero is frozen, the current row's line centred at (400,362), or
//    "YES" at (300,362) and "NO" at (500,362), then the row's action.
// A host derives from it, gives its rows in lines(), and overrides on_step, on_draw or
// on_key_pressed for its own work, calling these versions for the talk; its own variables
// follow talk_controller::bind(v) in its bind().
class talk_controller : public room_controller {
 public:
  void on_step() override;
  void on_key_pressed(engine::Key k) override;
  void on_draw(engine::Canvas& c) override;

  // ---- for the rows' actions
  hero_object* hero() const { return first<hero_object>(); }
  // The usual branch end: removes the talk arrows, frees the hero, sets `talk` to where the
  // next conversation starts and `talkarrow` to 0. The host undoes its own start changes.
  void end_talk(double next_talk);
  // The end of a person's only talk: removes the talk arrows and frees the hero; `talk` and
  // `talkarrow` stay where they are, so that nothing of the talk comes back.
  void end_only_talk();
  // The usual launch of a challenge: its start walker at the hero's position (moved by
  // dx, dy), the hero removed, `select` and `talkarrow` 0, `talk` the value at which the
  // result talk begins. Returns the walker (null when there was no hero).
  template <class Standin>
  Standin* launch(double result_talk, double dx = 0, double dy = 0);

 protected:
  talk_controller() { depth = text_depth; }

  virtual const talk_lines& lines() const = 0;
  // The host's own conditions for starting a talk at its zone.
  virtual bool may_start_talk() const { return true; }
  // Turns the hero and the person to each other as the talk starts.
  virtual void on_talk_start(hero_object& /*hero*/) {}
  // Whether a talk is going on: exactly one hero and he is frozen.
  virtual bool in_talk() const;

  // The pieces of the step and of the fire press, for hosts that order their own.
  void start_talk_on_fire();
  void keep_talk_arrow();
  void put_question();
  bool question_pending() const;  // the current row asks a question not yet put up
  void take_answer();
  void advance_talk();
  void draw_talk(engine::Canvas& c);
  const talk_row* current_row() const;
};

// Registers the talk frame's kinds, pictures and sounds, and those of the clouds, coins and
// challenge frame.
void define_talk_frame(engine::GameDef& def);
void define_talk(engine::GameDef& def);

// ---------------------------------------------------------------- templates

template <class K>
talk_if var_is(double K::*var, double value) {
  return talk_if([var, value](const talk_controller& c) { return engine::near(c.read(var), value); });
}

template <class Standin>
Standin* talk_controller::launch(double result_talk, double dx, double dy) {
  Standin* walker = nullptr;
  if (hero_object* h = hero()) {
    walker = create<Standin>(h->x + dx, h->y + dy);
    h->destroy();
  }
  select = 0;
  talkarrow = 0;
  talk = result_talk;
  return walker;
}

}  // namespace coinville

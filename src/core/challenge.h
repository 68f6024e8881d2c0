#pragma once
// The shape every challenge shares, as building blocks that each challenge configures: the
// walkers that take the hero's place, the "GET  READY" banner, the time counter and bar,
// the result banner, and the ways back to the host (or to the room next to it on a loss).
#include <functional>
#include <optional>
#include <string_view>

#include "core/game_state.h"
#include "core/hero.h"
#include "core/talk.h"
#include "engine/world.h"

namespace coinville {

// ---------------------------------------------------------------- banners

inline constexpr double banner_steps = 150;  // how long either banner stands
inline constexpr double blink_steps = 4;     // steps per colour

// The blinking "GET  READY", run on its owner's `getready` and `getreadycolor` and two of
// its timers: blank for the first 4 steps, then red and yellow in turn every 4 steps, until
// the end timer fires 150 steps after start() (the owner then sets `getready` to 1).
struct ready_banner {
  int end_timer = 0, blink_timer = 1;

  void start(engine::Instance& owner) const;  // challengestart_sound and both timers
  void blink(engine::Instance& owner, double getready, double& getreadycolor) const;
  static void draw(engine::Canvas& c, const engine::Instance& owner, double getready,
                   double getreadycolor);
};

// The blinking "CHALLENGE  COMPLETED" (outcome 1) or "CHALLENGE  FAILED" (outcome 2), run on
// its owner's `endgamecolor` (1 from the start) and two of its timers: red from its first
// step, then yellow and red in turn every 4 steps, until the end timer fires after 150.
struct result_banner {
  int end_timer = 0, blink_timer = 1;

  void start(engine::Instance& owner, double outcome) const;  // the win or lose sound, timers
  void blink(engine::Instance& owner, double& endgamecolor) const;
  static void draw(engine::Canvas& c, const engine::Instance& owner, double outcome,
                   double endgamecolor);
};

// ---------------------------------------------------------------- intro

// A challenge's "GET  READY" object (named after its challenge, `wellintro_object`): made
// at (0,0) by the walker that has brought the hero to the start; 150 steps later it starts
// the play (start_challenge()) and removes itself.
class challenge_intro : public engine::Instance {
 public:
  double getready = 0;       // 1 once the banner is over
  double getreadycolor = 0;  // 0 nothing drawn, 1 red, 2 yellow

  void on_create() override;
  void on_timer(int n) override;
  void on_draw(engine::Canvas& c) override;
  void bind(engine::VarVisitor& v) override;

 protected:
  challenge_intro() { depth = text_depth; }
  virtual void start_challenge() = 0;

  // The challenge's control at (0,0), unless the room already holds one.
  template <class Control>
  void create_control() const;
  // The standing walker becomes the object the player steers (same place, picture, frame).
  template <class Walker, class Player>
  void turn_walker() const;

 private:
  static constexpr ready_banner banner{0, 1};
};

// The usual intro: creates Control and turns Walker into Player.
//   class wellintro_object
//       : public intro_of<wellcontrol_object, herowellintro_object, wellhero_object> {
//     COINVILLE_KIND(wellintro_object)
//   };
template <class Control, class Walker, class Player>
class intro_of : public challenge_intro {
 protected:
  void start_challenge() override {
    create_control<Control>();
    turn_walker<Walker, Player>();
  }
};

// ---------------------------------------------------------------- time

inline constexpr double challenge_time = 6000;  // where every time counter starts

// The frame of the 61-frame time bar for a counter: 0 while it is at least 5900, one more
// for each further 100 it falls (5900 - 100k <= t < 6000 - 100k shows k), 60 below 0.
int timebar_frame(double counter);

// A timed challenge's bar (named after it, `dinerbar_object`): bar_sprite, never animated,
// showing in its own step the frame for the counter of the first instance of its control.
//   class dinerbar_object : public challenge_timebar {
//     COINVILLE_KIND(dinerbar_object)
//    public:
//     dinerbar_object() : challenge_timebar(&dinergamecontrol_object::dinertime) {}
//   };
class challenge_timebar : public engine::Instance {
 public:
  static constexpr double at_x = 436, at_y = 380;

  void on_create() override;
  void on_step() override;

 protected:
  template <class Control>
  explicit challenge_timebar(double Control::*counter)
      : counter_([counter](const engine::Instance& by) { return by.read(counter); }) {}

 private:
  std::function<double(const engine::Instance&)> counter_;
};

// A timed control makes its bar when it is made, and labels it with "TIME" every step.
template <class Bar>
Bar* make_timebar(const engine::Instance& control) {
  return control.create<Bar>(challenge_timebar::at_x, challenge_timebar::at_y);
}
void draw_time_label(engine::Canvas& c, const engine::Instance& control);

// ---------------------------------------------------------------- result

// A challenge's result object (named after it, `wellend_object`), made at (0,0) by the
// object that settled the outcome, after it has set the result flag. Its banner reads the
// flag; 150 steps later finish() does what the challenge does next.
//   class logend_object : public challenge_result {
//     COINVILLE_KIND(logend_object)
//    public:
//     logend_object() : challenge_result(&control_object::gamelog) {}
//    protected:
//     void finish() override { outcome() == 1 ? back_to("home11") : lose_to("home10"); }
//   };
class challenge_result : public engine::Instance {
 public:
  double endgamecolor = 1;  // 1 red, 2 yellow

  void on_create() override;
  void on_timer(int n) override;
  void on_draw(engine::Canvas& c) override;
  void bind(engine::VarVisitor& v) override;

 protected:
  // A result whose finish must follow another object's timer of the same step picks its
  // own timer numbers.
  explicit challenge_result(double control_object::*result_flag, result_banner timers = {0, 1})
      : banner_(timers), result_flag_(result_flag) {
    depth = text_depth;
  }
  virtual void finish() = 0;

  double outcome() const { return read(result_flag_); }  // 1 won, 2 lost
  // Back to the host room, without a hero: the host's controller makes the return walker.
  void back_to(std::string_view host_room) const;
  // To the room next to the host after a loss: the hero made on the ground line at x 400,
  // free, or at another x where the loss room's wall stands left of 400.
  void lose_to(std::string_view loss_room, double hero_x = 400) const;
  // The end of a challenge played in the host room: the hero back where it was played, free;
  // the result removes itself.
  hero_object* hero_back_at(double hero_x, double hero_y);

 private:
  result_banner banner_;
  double control_object::*result_flag_;
};

// ---------------------------------------------------------------- walkers

enum class heading { left, right, up, down };

// The pictures a walker shows per heading: the hero's walking pictures unless a challenge
// has its own (the hero carrying the boat).
struct walk_pictures {
  std::string_view left = "herowalkleft_sprite";
  std::string_view right = "herowalkright_sprite";
  std::string_view up = "herowalkup_sprite";
  std::string_view down = "herowalkdown_sprite";
};

// A scripted figure that takes the hero's place while the player has no control, and makes
// a new hero_object when it is done. It walks 4 px per step with the walking picture of its
// heading at 0.25 frames per step, with footstep1_sound when a sideways picture comes to
// frame 1 and an upward or downward one to frames 1 and 5. It has no variables: its state
// is its picture, position and motion.
class hero_standin : public engine::Instance {
 public:
  void on_step() override;  // the footsteps

 protected:
  explicit hero_standin(walk_pictures pictures = {}) : pictures_(pictures) {}

  void walk(heading h);  // keeps the frame shown
  void walk_sideways_to(double target_x);  // left when right of it, else right
  void stand(std::string_view sprite, double frame = 0);
  bool walking_sideways() const { return hspeed != 0; }
  bool walking_upright() const { return vspeed != 0; }
  // Whether the walk so far has reached or passed x (sideways) or y (upright).
  bool reached_x(double target_x) const;
  bool reached_y(double target_y) const;
  // The new hero at (hero_x, hero_y), frozen for the result talk, showing `sprite`; the
  // walker removes itself.
  hero_object* hand_back(double hero_x, double hero_y, std::string_view sprite,
                         double frame = 0);

 private:
  walk_pictures pictures_;
};

// Where a start walker goes: sideways to turn_x (toward it, or always one way), then up or
// down out of the room into `room` (upwards once y <= leave_y, downwards once y > leave_y),
// or, with no `then`, it stops on turn_x, stands and calls arrive().
struct start_route {
  enum class side { toward, left, right };
  side sideways = side::toward;
  double turn_x = 400;
  std::optional<heading> then;      // heading::up or heading::down
  double leave_y = 400;
  std::string_view room;            // the challenge room it walks into
  std::string_view stand_sprite = "herostandright_sprite";  // when it stops on turn_x
};

// The walker that takes the hero from the host's talk to the challenge.
class start_walker : public hero_standin {
 public:
  void on_create() override;
  void on_step() override;

 protected:
  explicit start_walker(start_route route, walk_pictures pictures = {})
      : hero_standin(pictures), route_(route) {}
  virtual void arrive() {}    // stopped on turn_x: typically creates the intro
  virtual void on_leave() {}  // just before it goes into the challenge room

 private:
  start_route route_;
};

// Where a return walker goes: from its starting point (below the view or by the back wall)
// straight up or down to ground_y, then sideways toward the host to stop_x, where it makes
// the hero (at stop_x, hero_y) frozen, showing hero_sprite at hero_frame.
struct return_route {
  double ground_y = 256;
  double stop_x = 400;
  double hero_y = 256;
  std::string_view hero_sprite = "herostandright_sprite";
  double hero_frame = 0;
};

// The walker that brings the hero back to the host for the result talk.
class return_walker : public hero_standin {
 public:
  void on_create() override;
  void on_step() override;

 protected:
  explicit return_walker(return_route route, walk_pictures pictures = {})
      : hero_standin(pictures), route_(route) {}
  virtual void on_ground() {}                  // turning toward the host
  virtual void on_arrive(hero_object& /*hero*/) {}  // the hero has just been made

 private:
  return_route route_;
};

// The host's call for its return walker, every step: made at (x, y) while the result flag
// is set, no hero exists and no such walker is on its way.
template <class Walker>
void call_back_hero(const engine::Instance& host, double result_flag, double x, double y) {
  if (result_flag != 0 && !host.exists<hero_object>() && !host.exists<Walker>())
    host.create<Walker>(x, y);
}

void define_challenge_frame(engine::GameDef& def);

// ---------------------------------------------------------------- templates

template <class Control>
void challenge_intro::create_control() const {
  if (!exists<Control>()) create<Control>(0, 0);
}

template <class Walker, class Player>
void challenge_intro::turn_walker() const {
  if (Walker* walker = first<Walker>()) world().change_kind(*walker, engine::kind_id<Player>());
}

}  // namespace coinville

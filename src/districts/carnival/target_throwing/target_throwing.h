#pragma once
// The throwing booth of carnival08: a customer's demonstration, the keeper's offer, the game
// of green and red targets at two levels, the prize coins, and a second customer who plays
// on for the rest of the game.
#include <string_view>

#include "core/challenge.h"
#include "core/talk.h"
#include "engine/room.h"
#include "engine/world.h"

namespace coinville {

// ---------------------------------------------------------------- the host

// The controller of carnival08: starts the demonstration, runs the keeper's talk with its
// first offer and the harder second level, launches both levels in the room itself, pays
// one or three prize coins, and brings the second customer once the hero is done.
class carnival08control_object : public talk_controller {
  COINVILLE_KIND(carnival08control_object)

 public:
  static constexpr int prize_timer = 0, woman_timer = 4;

  double throwwomanappear = 0;  // 1 once the second customer's arrival is scheduled
  double redtarget = 0;         // 1 once a red target was hit on level 2

  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;
  void bind(engine::VarVisitor& v) override;

  // ---- the rows' actions
  void launch_level1();
  void launch_level2();
  void decline();    // the end of the "NO" branch
  void ask_again();  // back after a "NO": the first question again
  void pay();        // the end of a won talk: the prize coins one step later
  void console();    // the end of a lost talk

 protected:
  const talk_lines& lines() const override;
  void on_talk_start(hero_object& hero) override;

 private:
  void launch(double level);
  void schedule_woman();
};

// ---------------------------------------------------------------- the keeper

// The booth keeper. He walks 140 px between his aside place, where he stands while someone
// throws, and his talking place 10 px higher, where he stands in front of his counter.
class throwman_object : public engine::Instance {
  COINVILLE_KIND(throwman_object)

 public:
  // The timers that end his walks and moods; who sets which is told in throw_keeper.cpp.
  static constexpr int intro_timer = 0, scratch_timer = 1, hand_back_timer = 2,
                       demo_done_timer = 3, open_timer = 4, aside_timer = 5;

  throwman_object();
  void on_step() override;
  void on_timer(int n) override;

  // Down 10 px and left to the aside place, or right to the talking place: 70 moves of 2 px,
  // ended by the timer given after `steps`.
  static constexpr double walk_steps = 70;
  void start_walk_aside(int timer, double steps = walk_steps);
  void start_walk_to_counter(int timer);
  void scratch_head();  // after a red hit, for 50 steps

 private:
  void stop_at_counter(std::string_view picture);
  void stand(std::string_view picture);
};

// ---------------------------------------------------------------- the demonstration

// The first customer: stands at the throwing spot when the room is first made, knocks down
// the three demonstration targets and walks off to the right.
class throwplayer_object : public engine::Instance {
  COINVILLE_KIND(throwplayer_object)

 public:
  static constexpr int release_timer = 0, walk_off_timer = 4;

  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;
  void on_animation_end() override;
};

// The second customer: walks in from the right, waits, sends the keeper aside and throws at
// demonstration targets for as long as the room exists.
class throwwoman_object : public engine::Instance {
  COINVILLE_KIND(throwwoman_object)

 public:
  static constexpr int release_timer = 0, walk_on_timer = 4;

  double throwwomanstop = 0;  // 0 walking in, 1 waiting at x 460, 2 at the throwing spot

  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;
  void on_animation_end() override;
  void bind(engine::VarVisitor& v) override;

 private:
  void walk_left();
};

// A thrown ball of either customer; it meets only demonstration targets.
class throwplayerball_object : public engine::Instance {
  COINVILLE_KIND(throwplayerball_object)

 public:
  throwplayerball_object();
  void on_create() override;
  void on_step() override;
};

// ---------------------------------------------------------------- targets

// What every target of the booth shares: the green or red disc, `ballhit`, the rise from
// the counter, the slide along the row, the drop, and the place where a ball may hit it.
class booth_target : public engine::Instance {
 public:
  static constexpr double row_y = 140, counter_y = 180, hittable_y = 156;
  static constexpr double slide_left_x = 230, slide_right_x = 570;

  double ballhit = 0;  // 1 once a ball has hit it

  void on_create() override;
  void bind(engine::VarVisitor& v) override;

  void rise();
  void slide();  // towards the middle: right when made left of x 400, left when right of it
  void drop();   // stops, then falls at 4 px per step
  bool falling() const;
  bool hittable() const;  // unhit and up at y 156 or less
  void knock_down();      // the hit picture and the drop

 protected:
  explicit booth_target(std::string_view picture) : picture_(picture) {}

  enum class gone { no, down, side };
  // The step's motion tests: stops on the row, and says whether it has left (and how).
  gone move_on();

 private:
  std::string_view picture_;
};

// A demonstration target: rises in a lane, waits for a customer's ball and falls out, which
// brings the next one.
class throwtargetintro_object : public booth_target {
  COINVILLE_KIND(throwtargetintro_object)

 public:
  static constexpr int drop_timer = 0;

  throwtargetintro_object() : booth_target("throwtargetgreen_sprite") {}
  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;
  void on_touch(engine::Instance& other) override;
};

// A green target of the game: a hit scores, and every green that leaves brings the next
// step of the schedule.
class throwtargetgreen_object : public booth_target {
  COINVILLE_KIND(throwtargetgreen_object)

 public:
  static constexpr int stay_timer = 0;

  throwtargetgreen_object() : booth_target("throwtargetgreen_sprite") {}
  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;
  void on_touch(engine::Instance& other) override;

 private:
  void leave(double next_step_delay);
};

// A red target of the game: a hit costs a point, and on level 2 the game.
class throwtargetred_object : public booth_target {
  COINVILLE_KIND(throwtargetred_object)

 public:
  throwtargetred_object() : booth_target("throwtargetred_sprite") {}
  void on_create() override;
  void on_step() override;
  void on_touch(engine::Instance& other) override;
};

// ---------------------------------------------------------------- the game

// The hero at the throwing spot: Left throws up-left, Right up-right, Up, Down and fire
// straight up; one throw at a time.
class throwhero_object : public engine::Instance {
  COINVILLE_KIND(throwhero_object)

 public:
  static constexpr int release_timer = 0;

  double movepossible = 0;  // 0 ready, 1 while a throw plays

  void on_create() override;
  void on_timer(int n) override;
  void on_animation_end() override;
  void on_key_pressed(engine::Key k) override;
  void bind(engine::VarVisitor& v) override;
};

// The hero's ball; only the game's targets take its hits.
class throwball_object : public engine::Instance {
  COINVILLE_KIND(throwball_object)

 public:
  throwball_object();
  void on_create() override;
  void on_step() override;
};

// The game: the target schedule of the level, the time, the score and the three endings.
class throwcontrol_object : public engine::Instance {
  COINVILLE_KIND(throwcontrol_object)

 public:
  static constexpr int schedule_timer = 0;
  static constexpr double points_to_win = 30;

  double throwtime = challenge_time;
  double throwpoints = 0;
  double target = 1;         // the schedule step the next firing of timer 0 raises
  double targetmove = 1;     // 1 pop-up, 2 sliding: read by a target as it is made
  double targetposition = 0;  // the random pick of the step being raised
  double redhit = 0;         // 1 once a red target was hit on level 2

  throwcontrol_object();
  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;
  void on_draw(engine::Canvas& c) override;
  void bind(engine::VarVisitor& v) override;

  // A green target has left: the next step comes `delay` steps later.
  void green_left(double delay);

 private:
  void raise_step();
  void end(double outcome);
};

class throwbar_object : public challenge_timebar {
  COINVILLE_KIND(throwbar_object)

 public:
  throwbar_object() : challenge_timebar(&throwcontrol_object::throwtime) {}
};

// ---------------------------------------------------------------- the course of a game

// The hero walking from the talk to the throwing spot (400,260).
class throwherostart_object : public start_walker {
  COINVILLE_KIND(throwherostart_object)

 public:
  throwherostart_object()
      : start_walker({.turn_x = 400, .stand_sprite = "herothrow_sprite"}) {}

 protected:
  void arrive() override;
};

// "GET  READY"; then the game, and the walker becomes the thrower.
class throwintro_object
    : public intro_of<throwcontrol_object, throwherostart_object, throwhero_object> {
  COINVILLE_KIND(throwintro_object)
};

// "CHALLENGE  COMPLETED" or "CHALLENGE  FAILED"; then the hero steps back and the keeper
// comes back to hand him over.
class throwend_object : public challenge_result {
  COINVILLE_KIND(throwend_object)

 public:
  throwend_object() : challenge_result(&control_object::gamethrow) {}

 protected:
  void finish() override;
};

// The hero after the game: stepped back from the throwing spot, waiting for the keeper.
class throwheroend_object : public hero_standin {
  COINVILLE_KIND(throwheroend_object)

 public:
  static constexpr int stop_timer = 0;

  void on_create() override;
  void on_timer(int n) override;
  void step_back();
};

// ---------------------------------------------------------------- the booth

// The front of the booth, drawn over the targets' posts: targets rise from behind it.
class throwcounter_object : public engine::Instance {
  COINVILLE_KIND(throwcounter_object)

 public:
  throwcounter_object();
  void on_create() override;
};

void define_target_throwing(engine::GameDef& def);
void define_target_throwing_art(engine::GameDef& def);
// The booth, the keeper and the first customer in carnival08.
void lay_out_carnival08(engine::RoomDef& room);
void paint_throwing_booth(engine::Image& background);

}  // namespace coinville

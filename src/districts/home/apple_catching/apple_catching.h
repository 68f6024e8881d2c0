#pragma once
// The apple tree of home04 and AMY, who needs at least ten apples for a pie: her offer, the
// catching itself (the hero with a basket under the tree while its fifteen apples drop one
// at a time), her thanks or comfort, the coin, and the tree hung full again later.
#include <array>

#include "core/hero.h"
#include "core/talk.h"
#include "districts/home/apple_catching/apple_schedule.h"
#include "engine/room.h"
#include "engine/world.h"

namespace coinville {

// The controller of home04: brings AMY in, runs her talk, launches the catching in the room
// itself, pays after a win and refills the tree once she has gone and the hero has been away.
class home04control_object : public talk_controller {
  COINVILLE_KIND(home04control_object)

 public:
  void on_create() override;
  void on_step() override;

  // ---- the rows' actions
  void launch_catching();
  void decline();  // the end of the "NO" branch
  void thank();    // the end of the won result talk: the coin
  void console();  // the end of the lost result talk

 protected:
  const talk_lines& lines() const override;
  bool may_start_talk() const override;
  void on_talk_start(hero_object& hero) override;

 private:
  void end_with_amy_leaving();
  void refill_tree() const;
};

// AMY: walks in from the right pushing her talk zone, stops at x 440 (or where the talk
// starts), and walks off to the left for good when her talk is over.
class womancatch_object : public engine::Instance {
  COINVILLE_KIND(womancatch_object)

 public:
  static constexpr double stop_x = 440;

  void on_create() override;
  void on_step() override;
  void stand();
  void walk_left();  // her walking picture, 2 px per step
};

// The one control object of a running catch: the "GET  READY" banner, the turns and slots
// of the apples, the count, and the result banner.
class catchcontrol_object : public engine::Instance {
  COINVILLE_KIND(catchcontrol_object)

 public:
  static constexpr int turn_timer = 4;  // set by an apple that ends; frees the turn

  double apples = 0;     // caught
  double applefall = 0;  // 1 while an apple has the turn
  std::array<double, apple_schedule::slots> applefall_slots{};  // applefall1..15: 1 once an apple took slot k
  double getready = 0;   // 1 once "GET  READY" is over
  double getreadycolor = 0;
  double endgame = 0;    // 1 once no apple is left
  double endgamecolor = 1;
  double endsound = 0;   // 1 once the win or loss sound has played

  catchcontrol_object();
  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;
  void on_draw(engine::Canvas& c) override;
  void bind(engine::VarVisitor& v) override;

  double& slot(int k) { return applefall_slots[size_t(k - 1)]; }  // k 1..15
  double won() const;  // 1 for ten apples or more, else 2

 private:
  void finish();
};

// The hero carrying the basket: sidesteps 6 px per step under the tree while Right or Left
// is held, one direction at a time; gives way to the hero and AMY when the catch is over.
class basketwalk_object : public engine::Instance {
  COINVILLE_KIND(basketwalk_object)

 public:
  double change = 0;     // 1 asks it to hand back to the town hero
  double heroright = 0;  // 1 while a hold of Right has been accepted
  double heroleft = 0;   // 1 while a hold of Left has been accepted

  void on_create() override;
  void on_step() override;
  void on_key_held(engine::Key k) override;
  void on_key_released(engine::Key k) override;
  void on_no_key() override;
  void bind(engine::VarVisitor& v) override;

 private:
  bool playing() const;
  void sidestep(double dx);
  void hand_back();
};

// The basket itself: held at the walker's point and moved with it; apples are caught on it.
class basket_object : public engine::Instance {
  COINVILLE_KIND(basket_object)

 public:
  basket_object();
  void on_create() override;
};

// An apple of the tree. While a catch runs it takes a slot of the schedule, waits for it,
// waits for the turn, blinks, falls, and is caught or lost below the room.
class apple_object : public engine::Instance {
  COINVILLE_KIND(apple_object)

 public:
  double applestart = 0;  // 1 once it has asked for a slot
  double appleorder = 0;  // the slot it drew last

  apple_object();
  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;
  void on_touch(engine::Instance& other) override;
  void bind(engine::VarVisitor& v) override;

 private:
  void ask_for_slot();
  void ask_for_turn();
  void end_turn();
};

void define_apple_catching(engine::GameDef& def);
// The tree and its fifteen apples in home04.
void lay_out_home04(engine::RoomDef& room);

}  // namespace coinville

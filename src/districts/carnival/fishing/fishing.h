#pragma once
// The river clean-up, played in room `fishing`: cans and bottles drift from right to left on
// four lanes of the river; Up and Down raise and lower the fisherman's line so that its hook
// takes them, and each one that drifts off is a miss. Five misses lose; holding out until
// the time runs out wins.
#include <string_view>

#include "core/challenge.h"
#include "core/game_state.h"
#include "engine/room.h"
#include "engine/world.h"

namespace coinville {

namespace fishing {

inline constexpr double line_x = 174;  // where the line hangs and the reeled trash rises
inline constexpr double top_depth = 24;  // the line's frame at its highest; 0 is the deepest
inline constexpr double misses_to_lose = 5;
inline constexpr double time_per_step = 1.8;

// A lane of the river: its row, and the speed of what drifts on it.
struct lane {
  double y;
  double speed;  // px per step to the left
};
inline constexpr lane lanes[4] = {{260, 3}, {292, 4}, {324, 5}, {356, 6}};
inline constexpr double can_start_x = 850, bottle_start_x = 1000;

}  // namespace fishing

// The clean-up's control: counts the steps, releases the trash by the schedule, runs the
// clock, and decides the result (lost at the fifth miss, won when the time runs out).
class fishingcontrol_object : public engine::Instance {
  COINVILLE_KIND(fishingcontrol_object)

 public:
  double fishingtime = challenge_time;
  double fishingpoints = 0;  // the misses, counted by the trash itself
  double objectcreate = 0;   // the steps run so far: the schedule's key
  double fishingend = 0;     // 1 once the result is decided

  void on_create() override;
  void on_step() override;
  void on_draw(engine::Canvas& c) override;
  void bind(engine::VarVisitor& v) override;

 private:
  void release(int count) const;
  void finish(double result);
};

// "GET  READY": the hero is cleared away at once, and the play starts 150 steps later.
class fishingintro_object : public challenge_intro {
  COINVILLE_KIND(fishingintro_object)

 public:
  void on_create() override;

 protected:
  void start_challenge() override { create_control<fishingcontrol_object>(); }
};

class fishingbar_object : public challenge_timebar {
  COINVILLE_KIND(fishingbar_object)

 public:
  fishingbar_object() : challenge_timebar(&fishingcontrol_object::fishingtime) {}
};

// The misses so far, 0 to 5, as a row of five cans that turn red.
class fishingmissed_object : public engine::Instance {
  COINVILLE_KIND(fishingmissed_object)

 public:
  void on_create() override;
  void on_step() override;
};

// The result: back to the pier end after a win (the host brings the hero back), to the pier
// with a new hero after a loss.
class fishingend_object : public challenge_result {
  COINVILLE_KIND(fishingend_object)

 public:
  fishingend_object() : challenge_result(&control_object::gamefishing) {}

 protected:
  void finish() override;
};

// ---------------------------------------------------------------- the trash

// A can or a bottle drifting left on its lane; past x -50 it is a miss.
class floating_trash : public engine::Instance {
  COINVILLE_KIND(floating_trash)

 public:
  void on_create() override;
  void on_step() override;
  bool is_can() const { return can_; }

 protected:
  floating_trash(int lane, bool can) : lane_(lane), can_(can) {}

 private:
  int lane_;  // 1 to 4
  bool can_;
};

#define COINVILLE_TRASH(name, lane, can)                      \
  class name : public floating_trash {                        \
    COINVILLE_KIND(name)                                      \
                                                              \
   public:                                                    \
    name() : floating_trash(lane, can) {}                     \
  };
COINVILLE_TRASH(can1_object, 1, true)
COINVILLE_TRASH(bottle1_object, 1, false)
COINVILLE_TRASH(can2_object, 2, true)
COINVILLE_TRASH(bottle2_object, 2, false)
COINVILLE_TRASH(can3_object, 3, true)
COINVILLE_TRASH(bottle3_object, 3, false)
COINVILLE_TRASH(can4_object, 4, true)
COINVILLE_TRASH(bottle4_object, 4, false)
#undef COINVILLE_TRASH

// A hooked can or bottle: it moves under the line and rises until the reel is nearly up.
class reeled_trash : public engine::Instance {
  COINVILLE_KIND(reeled_trash)

 public:
  void on_create() override;
  void on_step() override;

 protected:
  explicit reeled_trash(std::string_view picture) : picture_(picture) {}

 private:
  std::string_view picture_;
};

class can5_object : public reeled_trash {
  COINVILLE_KIND(can5_object)

 public:
  can5_object() : reeled_trash("can_sprite") {}
};

class bottle5_object : public reeled_trash {
  COINVILLE_KIND(bottle5_object)

 public:
  bottle5_object() : reeled_trash("bottle_sprite") {}
};

// ---------------------------------------------------------------- line and hook

// The line or its hook: its depth is a frame of its picture, 24 at the top, 0 the deepest.
// Held Down lowers it a frame per step and Up raises it, while the play runs and nothing is
// being reeled in; a key that has moved it keeps the other one dead until it is released.
// While a catch is reeled, it plays its frames upward at 2 per step and comes back to the
// depth of the take.
class fishing_tackle : public engine::Instance {
  COINVILLE_KIND(fishing_tackle)

 public:
  double linemove = fishing::top_depth;
  double raised = 0;   // lineup / hookup: 1 while a hold of Up has moved it
  double lowered = 0;  // linedown / hookdown

  void on_create() override;
  void on_key_held(engine::Key k) override;
  void on_key_released(engine::Key k) override;
  void bind(engine::VarVisitor& v) override;

 protected:
  fishing_tackle(std::string_view picture, const char* up_name, const char* down_name)
      : picture_(picture), up_name_(up_name), down_name_(down_name) {}

  void start_reel();
  bool reel_done();  // back at its depth once the reel is up

 private:
  bool may_move() const;
  void move_to(double depth, double& mark);

  std::string_view picture_;
  const char* up_name_;
  const char* down_name_;
};

class fishingline_object : public fishing_tackle {
  COINVILLE_KIND(fishingline_object)

 public:
  fishingline_object() : fishing_tackle("fishingline_sprite", "lineup", "linedown") {}
  void on_step() override;
};

class fishinghook_object : public fishing_tackle {
  COINVILLE_KIND(fishinghook_object)

 public:
  double catching = 0;  // `catch`: 0 at rest, 1 just taken, 2 reeling

  fishinghook_object() : fishing_tackle("fishinghook_sprite", "hookup", "hookdown") {}
  void on_step() override;
  void on_touch(engine::Instance& other) override;
  void bind(engine::VarVisitor& v) override;
};

// ---------------------------------------------------------------- water

// A strip of ripples scrolling left without end: past x -200 it makes its successor 1600 px
// further right, and past x -2000 it is gone.
class water_strip : public engine::Instance {
  COINVILLE_KIND(water_strip)

 public:
  double create_ = 0;  // `create`: 1 once the successor is made

  void on_create() override;
  void on_step() override;
  void bind(engine::VarVisitor& v) override;

 protected:
  water_strip(std::string_view picture, double speed) : picture_(picture), speed_(speed) {}
  virtual void make_successor(double at_x) const = 0;

 private:
  std::string_view picture_;
  double speed_;
};

template <class Self>
class water_strip_of : public water_strip {
 protected:
  using water_strip::water_strip;
  void make_successor(double at_x) const override { create<Self>(at_x, y); }
};

class water1_object : public water_strip_of<water1_object> {
  COINVILLE_KIND(water1_object)

 public:
  water1_object() : water_strip_of("water1_sprite", 3) {}
};

class water2_object : public water_strip_of<water2_object> {
  COINVILLE_KIND(water2_object)

 public:
  water2_object() : water_strip_of("water2_sprite", 4) {}
};

class water3_object : public water_strip_of<water3_object> {
  COINVILLE_KIND(water3_object)

 public:
  water3_object() : water_strip_of("water3_sprite", 5) {}
};

// Registers the clean-up's kinds, pictures and sounds.
void define_fishing(engine::GameDef& def);
void define_fishing_art(engine::GameDef& def);
void paint_fishing_river(engine::Image& img);
// Room `fishing`, built afresh on every visit.
engine::RoomDef fishing_room();

}  // namespace coinville

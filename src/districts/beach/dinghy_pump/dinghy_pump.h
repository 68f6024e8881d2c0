#pragma once
// beach05, the right end of the beach: the old man who cannot inflate his grandchildren's
// rubber dinghy, the pump race against the crab that the hero runs for him, and the family
// that sails out to sea after a win or walks off to the carnival after a loss.
#include <string_view>

#include "core/challenge.h"
#include "core/talk.h"
#include "engine/room.h"
#include "engine/world.h"

namespace coinville {

// Where the scene stands: the pump and the hero's place at it, the old man's place aside
// while the hero pumps, and the dinghy with its boarding marks.
inline constexpr double pump_hero_x = 358, pump_hero_y = 256;
inline constexpr double oldman_aside_x = 210, oldman_y = 262;
inline constexpr double dinghy_x = 486, dinghy_y = 268;

// The game's pump result as the family and the host must still see it after the hero has
// passed beach04, whose neighbour reset clears `gamepump`: 1 won, 2 lost, 0 not yet.
double pump_outcome(const engine::Instance& by);

// ---------------------------------------------------------------- the host

// The room's controller and the old man's dialogue: the offer, the launch of the pump in this
// room, the thanks or the consolation, and the family's departure. Once the after-story has
// taken the family elsewhere it clears them out of the room.
class beach05control_object : public talk_controller {
  COINVILLE_KIND(beach05control_object)

 public:
  void on_step() override;

  // The rows' actions.
  void launch_pump();
  void decline();
  void sail_off();
  void walk_off();

 protected:
  const talk_lines& lines() const override;
  void on_talk_start(hero_object& hero) override;
};

// ---------------------------------------------------------------- the family

// The old man. What he does follows from the picture he shows: pumping in vain, turned to
// the hero, walking aside, standing, walking off, pushing the dinghy out, wading after it.
class oldman_object : public engine::Instance {
  COINVILLE_KIND(oldman_object)

 public:
  oldman_object();
  void on_create() override;
  void on_step() override;

  void animate(std::string_view picture, double speed);  // from the frame he shows
  void walk(std::string_view picture, double px_per_step);
};

// A grandchild: fidgets while somebody pumps, stands still while grandpa talks or walks.
class beach_child : public engine::Instance {
 public:
  double kidmove = 0;  // 1 while standing still

  void on_create() override;
  void on_step() override;
  void bind(engine::VarVisitor& v) override;

  void walk(std::string_view picture, double px_per_step);

 protected:
  beach_child(std::string_view idle, double first_frame, std::string_view walk_right,
              std::string_view walk_left);
  virtual void on_boarding_mark() = 0;  // reached the dinghy
  virtual double boarding_x() const = 0;

 private:
  void fidget();
  std::string_view idle_, walk_right_, walk_left_;
  double first_frame_;
};

class boybeach_object : public beach_child {
  COINVILLE_KIND(boybeach_object)

 public:
  boybeach_object();

 protected:
  void on_boarding_mark() override;
  double boarding_x() const override { return 440; }
};

class girlbeach_object : public beach_child {
  COINVILLE_KIND(girlbeach_object)

 public:
  girlbeach_object();

 protected:
  void on_boarding_mark() override;
  double boarding_x() const override { return 470; }
};

// The empty dinghy, flat (frame 0) to full (frame 4).
class rubberboat_object : public engine::Instance {
  COINVILLE_KIND(rubberboat_object)

 public:
  rubberboat_object();
  void on_create() override;
  void on_step() override;
};

// The full dinghy with the boy in it, and the girl once she has joined him.
class rubberboatboy_object : public engine::Instance {
  COINVILLE_KIND(rubberboatboy_object)

 public:
  rubberboatboy_object();
  void on_create() override;
};

// The family sailing in the dinghy, out of beach05 or across the park01 pond.
class rubberboatfull_object : public engine::Instance {
  COINVILLE_KIND(rubberboatfull_object)

 public:
  rubberboatfull_object();
  void on_create() override;
  void on_step() override;
};

// The sailing dinghy's wake.
class rubberboatwater_object : public engine::Instance {
  COINVILLE_KIND(rubberboatwater_object)

 public:
  rubberboatwater_object();
  void on_create() override;
};

// ---------------------------------------------------------------- the pump race

// The foot pump: counts a stroke on the step its handle is first seen down, the old man's
// in vain (the dinghy only twitches), the hero's into the dinghy.
class pump_object : public engine::Instance {
  COINVILLE_KIND(pump_object)

 public:
  double bubble = 0;  // 1 while the handle it watches is down

  pump_object();
  void on_create() override;
  void on_step() override;
  void bind(engine::VarVisitor& v) override;
};

// The walk from the talk to the pump.
class heropumpstart_object : public start_walker {
  COINVILLE_KIND(heropumpstart_object)

 public:
  double pumpstart = 0;  // 1 once it has arrived

  heropumpstart_object();
  void bind(engine::VarVisitor& v) override;

 protected:
  void arrive() override;
};

// The hero at the pump: Down or fire pushes the handle down for 4 steps (frame 1).
class heropump_object : public engine::Instance {
  COINVILLE_KIND(heropump_object)

 public:
  void on_create() override;
  void on_key_pressed(engine::Key k) override;
  void on_timer(int n) override;
};

// The race's control: the strokes counted, the dinghy's stages, the crab's coming, and the
// outcome: full at 120 strokes, or burst by the crab's pinch.
class pumpcontrol_object : public engine::Instance {
  COINVILLE_KIND(pumpcontrol_object)

 public:
  static constexpr double full = 120;

  double inflation = 0;    // strokes counted, 0..120
  double pumpsound = 0;    // the last stage announced, 0..4
  double pumpend = 0;      // 1 once the outcome is decided
  double crabattack = 0;   // 1 once the crab's pinch has landed

  void on_create() override;
  void on_step() override;
  void bind(engine::VarVisitor& v) override;

 private:
  void show_stage();
  void win();
  void burst();
};

class pumpintro_object
    : public intro_of<pumpcontrol_object, heropumpstart_object, heropump_object> {
  COINVILLE_KIND(pumpintro_object)
};

// The gauge: one frame of 13 per ten strokes.
class pumpbar_object : public engine::Instance {
  COINVILLE_KIND(pumpbar_object)

 public:
  pumpbar_object();
  void on_create() override;
  void on_step() override;
};

// The crab that comes along the sand once the dinghy is half full and pinches it.
class crab_object : public engine::Instance {
  COINVILLE_KIND(crab_object)

 public:
  double crabpinch = 0;  // 1 once the pinch has begun
  double crabexit = 0;   // 1 once it has turned away from a full dinghy

  crab_object();
  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;
  void bind(engine::VarVisitor& v) override;

 private:
  void scuttle_off();
};

// A piece of the burst dinghy, flung up and falling out of the room.
class rubberboat_piece : public engine::Instance {
 public:
  void on_create() override;
  void on_step() override;

 protected:
  rubberboat_piece(std::string_view picture, double drift) : picture_(picture), drift_(drift) {}

 private:
  std::string_view picture_;
  double drift_;  // px per step, + right
};

#define COINVILLE_PIECE(n, drift)                                                   \
  class rubberboatpiece##n##_object : public rubberboat_piece {                     \
    COINVILLE_KIND(rubberboatpiece##n##_object)                                     \
                                                                                    \
   public:                                                                          \
    rubberboatpiece##n##_object() : rubberboat_piece("rubberboatpiece" #n "_sprite", drift) {} \
  };
COINVILLE_PIECE(1, -3)
COINVILLE_PIECE(2, -2)
COINVILLE_PIECE(3, -1)
COINVILLE_PIECE(4, 1)
COINVILLE_PIECE(5, 2)
COINVILLE_PIECE(6, 3)
#undef COINVILLE_PIECE

// "CHALLENGE  COMPLETED" or "CHALLENGE  FAILED"; then the hero walks back to the old man.
class pumpend_object : public challenge_result {
  COINVILLE_KIND(pumpend_object)

 public:
  pumpend_object() : challenge_result(&control_object::gamepump) {}

 protected:
  void finish() override;
};

// The walk back from the pump: 25 steps left, then the hero, frozen, facing the old man.
class heropumpend_object : public hero_standin {
  COINVILLE_KIND(heropumpend_object)

 public:
  void on_create() override;
  void on_timer(int n) override;
  void walk_back();
};

// ---------------------------------------------------------------- setting up

void define_dinghy_pump(engine::GameDef& def);
// The pump, the family, the dinghy and the talk zone in beach05, and its picture.
void lay_out_beach05(engine::RoomDef& room);

namespace pump_art {
void define_pictures(engine::GameDef& def);
engine::BackgroundPainter beach05_backdrop();
}  // namespace pump_art

}  // namespace coinville

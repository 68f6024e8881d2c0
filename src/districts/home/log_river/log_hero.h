#pragma once
// The hero on the river: the walker who comes down the bank, the "GET  READY" banner, the
// hero who jumps from row to row with Down, lands or falls in, the boat on the still log,
// and the result that leads back to the boy or, after a fall, to the room next to him.
#include "core/challenge.h"
#include "districts/home/log_river/course.h"

namespace coinville {

// Where the hero stands on the river, before every jump and after every landing.
inline constexpr double river_stand_y = 104;

// Walks the hero down the bank from (400,0) to y 104, where he stands and the banner comes.
class logherostart_object : public hero_standin {
  COINVILLE_KIND(logherostart_object)

 public:
  void on_create() override;
  void on_step() override;
};

class loghero_object;

// "GET  READY": after it, the standing walker becomes the hero on the river (the course's
// controller is already in the room).
class logintro_object
    : public intro_of<logcontrol_object, logherostart_object, loghero_object> {
  COINVILLE_KIND(logintro_object)
};

// The hero on the river. He has no variables: his picture is his state, and the course
// reads it (it scrolls while he jumps and carries him while he stands).
//   standing: herowalkdown_sprite, frame 3, still
//   jumping: herojumpdown_sprite, frame 2, still
//   in the water: herowaterdown_sprite, animated
//   holding the boat: heroboatget_sprite, then resting on frame 2
// Down jumps (only while he stands and the river has no result): 25 steps later, by the
// end of a chain of three timers, the course has moved one row and the landing test runs.
class loghero_object : public engine::Instance {
  COINVILLE_KIND(loghero_object)

 public:
  void on_create() override;
  void on_key_pressed(engine::Key k) override;
  void on_timer(int n) override;
  void on_animation_end() override;
  void on_draw(engine::Canvas& c) override;  // in the air, his shadow under him

  bool standing() const;
  bool jumping() const;

 private:
  // The jump's timers, each set by the one before it: a higher-numbered timer that sets a
  // lower one is never counted twice in a step, so each runs exactly its steps.
  enum jump_timer { fall_timer = 0, landing_timer = 1, glide_timer = 2, takeoff_timer = 3 };

  void stand();
  void jump();
  void land_or_sink();
  void reach_boat();
  void fall_in();
};

// The toy boat on the still log: it moves up with the course until the hero picks it up.
class toyboatend_object : public engine::Instance {
  COINVILLE_KIND(toyboatend_object)

 public:
  toyboatend_object();
  void on_create() override;
  void on_step() override;
};

// The result: after its banner, back to the boy with the boat, or to home10 after a fall.
class logend_object : public challenge_result {
  COINVILLE_KIND(logend_object)

 public:
  logend_object() : challenge_result(&control_object::gamelog) {}

 protected:
  void finish() override;
};

void define_log_hero(engine::GameDef& def);

}  // namespace coinville

#pragma once
// Two people throwing a frisbee to each other: the man stands left of the room's middle,
// the woman right of it. Each catch is followed by the thrower's next release 131 steps
// later: catch 4, catching 8, hold 50, turn 10, ready 50, throw 9.
#include "core/scenery/depth.h"
#include "engine/world.h"

namespace coinville {

struct frisbee_phase;

// A player's phases, each started by a timer of its own; the catch is started by the
// touch of a frisbee. Each phase sets the timer of the next with a lower number than its
// own, so that no timer is counted twice in the step in which it is set.
class frisbee_player : public engine::Instance {
 public:
  enum Timer { release_timer, throw_timer, ready_timer, turn_timer, hold_timer, catching_timer };

  void on_create() override;
  void on_timer(int n) override;
  void on_touch(engine::Instance& other) override;

 protected:
  frisbee_player(const char* picture, double first_throw, double hand)
      : picture_(picture), first_throw_(first_throw), hand_(hand) {
    depth = scenery_depth;
  }

 private:
  void start(const frisbee_phase& phase);

  const char* picture_;
  double first_throw_;  // steps from creation to the first throw; 0: waits for a catch
  double hand_;         // where the frisbee leaves his hand, from his x
};

// The left player: he waits for the first frisbee, holding his arm out.
class frisbeeman_object : public frisbee_player {
  COINVILLE_KIND(frisbeeman_object)

 public:
  frisbeeman_object() : frisbee_player("frisbeeman_sprite", 0, 14) {}
};

// The right player: she starts the game 20 steps after her creation.
class frisbeewoman_object : public frisbee_player {
  COINVILLE_KIND(frisbeewoman_object)

 public:
  frisbeewoman_object() : frisbee_player("frisbeewoman_sprite", 20, -14) {}
};

// The frisbee: flies towards the other side of the room's middle at 4 pixels per step.
class frisbee_object : public engine::Instance {
  COINVILLE_KIND(frisbee_object)

 public:
  frisbee_object() { depth = scenery_depth - 1; }
  void on_create() override;
};

// The pair on the ground line, the man at `man_x` (left of 400), the woman at `woman_x`.
void place_frisbee(engine::RoomDef& room, double man_x, double woman_x);

}  // namespace coinville

#pragma once
// Two men kicking a football to each other: each kicks for 25 steps and stands for 44, the
// right one 35 steps after the left; the ball rolls from one to the other and back for ever.
#include "core/scenery/depth.h"
#include "engine/world.h"

namespace coinville {

// A player's cycle of 69 steps: timer 0 ends a kick, timer 1 starts the next one.
class football_player : public engine::Instance {
 public:
  void on_create() override;
  void on_timer(int n) override;

 protected:
  football_player(const char* picture, double first_kick)
      : picture_(picture), first_kick_(first_kick) {
    depth = scenery_depth;
  }

 private:
  void kick();
  void stand();

  const char* picture_;
  double first_kick_;  // steps from his creation to his first kick
};

// The left player: he kicks from his creation on.
class manfootball1_object : public football_player {
  COINVILLE_KIND(manfootball1_object)

 public:
  manfootball1_object() : football_player("manfootball1_sprite", 0) {}
};

// The right player: he first kicks 35 steps after his creation.
class manfootball2_object : public football_player {
  COINVILLE_KIND(manfootball2_object)

 public:
  manfootball2_object() : football_player("manfootball2_sprite", 35) {}
};

// The ball: lies still until it touches the left player, then rolls away from whichever
// player it touches while rolling towards him.
class football_object : public engine::Instance {
  COINVILLE_KIND(football_object)

 public:
  football_object() { depth = scenery_depth - 1; }  // in front of the players' feet

  void on_create() override;
  void on_touch(engine::Instance& other) override;
};

// The left player at `left_x`, the right one far enough away that the ball comes to each
// about as he kicks, and the ball at the left one's feet.
void place_football(engine::RoomDef& room, double left_x);

}  // namespace coinville

#pragma once
// The path between the home street's home06 and the zoo's gate room zoo01, which the hero
// does not walk under the player's control: a walker takes his place where he pressed the
// key, walks to the middle of the room, turns onto the path, changes the room, walks onto
// the ground line there and hands control back to a new hero at (400,256).
#include "core/challenge.h"

namespace coinville {

// A path walker: survives the change of room with its position, picture and motion; it
// tells the two rooms apart by their controllers.
class zoo_path_walker : public hero_standin {
 public:
  static constexpr double middle_x = 400, ground_y = 256;
  static constexpr double zoo_bottom_y = 400;  // where the path meets zoo01's bottom edge
  static constexpr double path_top_y = 196;    // how far up the path of home06 it climbs

  void on_create() override;  // sideways towards the middle, right when standing on it
  // The path climbs from home06's ground line and comes up to zoo01's from below: off its
  // path (in the step in which it jumps to the other room) the walker is not drawn.
  void on_draw(engine::Canvas& c) override;

 protected:
  zoo_path_walker() { persistent = true; }
  // Whether the sideways walk has reached the middle; the walker then turns onto the path.
  bool at_middle() const { return walking_sideways() && reached_x(middle_x); }
  bool in_room_of(const char* controller) const;
  void hand_over();  // a free hero at (400,256); the walker is gone
  void move_into(const char* room, double to_x, double to_y);  // jumps there, and on
};

// Up from home06 into the zoo: 15 steps up the path (timer 0), then from the bottom of
// zoo01 up onto the ground line.
class herohomezoo_object : public zoo_path_walker {
  COINVILLE_KIND(herohomezoo_object)

 public:
  static constexpr double climb_steps = 15;

  void on_step() override;
  void on_timer(int n) override;
};

// Down from zoo01 to home06: down out of zoo01 to its bottom edge, then from 60 px up the
// path of home06 down onto the ground line.
class herozoohome_object : public zoo_path_walker {
  COINVILLE_KIND(herozoohome_object)

 public:
  void on_step() override;
};

void define_zoo_path(engine::GameDef& def);

}  // namespace coinville

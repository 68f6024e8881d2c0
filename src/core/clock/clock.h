#pragma once
// The wall clock: a case, an hour hand of eight positions and a minute hand of four that
// show the game's own time (the step counters of control_object), and a cuckoo that comes
// out and calls once at every full hour.
#include "engine/world.h"

namespace coinville {

// The case. Each step on which the hour turns (clockminutes 0) it lets the cuckoo out.
class clock_object : public engine::Instance {
  COINVILLE_KIND(clock_object)

 public:
  clock_object() { depth = 30; }  // on the wall, behind the people
  void on_create() override;
  void on_step() override;
};

// The hour hand: frame clockhours div 4000, 0..7.
class clockhours_object : public engine::Instance {
  COINVILLE_KIND(clockhours_object)

 public:
  clockhours_object() { depth = 29; }
  void on_create() override;
  void on_step() override;
};

// The minute hand: frame clockminutes div 1000, 0..3.
class clockminutes_object : public engine::Instance {
  COINVILLE_KIND(clockminutes_object)

 public:
  clockminutes_object() { depth = 28; }  // over the hour hand
  void on_create() override;
  void on_step() override;
};

// The cuckoo: opens its doors, comes out, calls twice and goes back in, in one run of its
// animation at half a frame per step; then it is gone.
class cuckoo_object : public engine::Instance {
  COINVILLE_KIND(cuckoo_object)

 public:
  cuckoo_object() { depth = 28; }
  void on_create() override;
  void on_step() override;
  void on_animation_end() override;
};

// Where the cuckoo comes out: the little door at the top of the case.
inline constexpr double cuckoo_x = 378, cuckoo_y = 160;

// Places the case with its cuckoo door at (x, y) and the two hands on its dial. The cuckoo
// always comes out at (cuckoo_x, cuckoo_y), so a room places the clock there.
void place_clock(engine::RoomDef& room, double x = cuckoo_x, double y = cuckoo_y);

// Registers the clock's kinds, pictures and sounds.
void define_clock(engine::GameDef& def);

// The clock's pictures and sounds (clock_art.cpp).
void define_clock_art(engine::GameDef& def);

}  // namespace coinville

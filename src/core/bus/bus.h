#pragma once
// The bus between the districts. At each of the five stops an empty bus comes by now and
// then and waits; the hero gets in with Up; the bus drives off to the destination map, a
// short ride follows, and the bus pulls in at the chosen stop with the hero aboard, where
// Down lets him out. Whether the hero is aboard is told by the bus's picture: bus_sprite
// is the bus alone, bushero_sprite the bus with the hero in a window.
#include <string_view>
#include <vector>

#include "engine/world.h"

namespace coinville {

// Back to front: the stop sign, its lettering, the bus, then the hero (depth 0) in front
// of it, so that a hero waiting at the door stays in sight.
inline constexpr double busstop_depth = 30, busstoptext_depth = 29, bus_depth = 20;

// ---------------------------------------------------------------- the stop

// The stop sign on the pavement; it makes its lettering when it is made.
class busstop_object : public engine::Instance {
  COINVILLE_KIND(busstop_object)

 public:
  static constexpr double at_x = 654, at_y = 256;  // the pole, standing on the ground line

  busstop_object() { depth = busstop_depth; }
  void on_create() override;
};

// "BUS" in black on the sign, every step.
class busstoptext_object : public engine::Instance {
  COINVILLE_KIND(busstoptext_object)

 public:
  busstoptext_object() { depth = busstoptext_depth; }
  void on_draw(engine::Canvas& c) override;
};

// The stop's controller: sends an empty bus 50 steps after it is made and every 1000
// steps after that (counted while the hero is in the room), sends the bus that brings a
// riding hero at once, keeps the clouds outside the park and shows the bus prompts.
class buscontrol_object : public engine::Instance {
  COINVILLE_KIND(buscontrol_object)

 public:
  static constexpr double first_bus_steps = 50, bus_interval_steps = 1000;

  void on_create() override;
  void on_timer(int n) override;
  void on_step() override;
  void on_draw_screen(engine::Canvas& c) override;

 private:
  bool bus_may_come() const;  // one stop sign and no bus in the room
  void send_bus() const;
};

// ---------------------------------------------------------------- the bus

// Arrives from the left at 5 px per step, slows to 1 px per step after 120 steps, stands
// 20 steps later for 300 steps (the only time it can be entered or left), then pulls away
// at 6 px per step. Beyond x 1000 with the hero aboard it takes him to the map; beyond
// x 1200 it is gone.
class bus_object : public engine::Instance {
  COINVILLE_KIND(bus_object)

 public:
  static constexpr double start_x = -219, start_y = 200;
  static constexpr double arrive_speed = 5, slow_speed = 1, leave_speed = 6;
  static constexpr double arrive_steps = 120, slow_steps = 20, stand_steps = 300;

  double busmessage = 0;  // 1 came empty (a hero was in the room), 2 came with the hero

  bus_object() { depth = bus_depth; }
  void on_create() override;
  void on_timer(int n) override;
  void on_step() override;
  void on_key_pressed(engine::Key k) override;
  void bind(engine::VarVisitor& v) override;

  bool standing() const { return speed() == 0; }
  bool carries_hero() const { return shows("bushero_sprite"); }

 private:
  void show_who_rides();  // the bus alone while a hero is in the room, with him otherwise
};

// ---------------------------------------------------------------- the map

// The destination map: clears the sky, puts the cursor on the last chosen stop and asks
// for a destination.
class busmapcontrol_object : public engine::Instance {
  COINVILLE_KIND(busmapcontrol_object)

 public:
  void on_create() override;
  void on_draw_screen(engine::Canvas& c) override;
};

// The cursor on the map: Left and Right go from stop to stop, round at either end; fire
// sets `destination` and starts the ride.
class busmapselect_object : public engine::Instance {
  COINVILLE_KIND(busmapselect_object)

 public:
  void on_create() override;
  void on_key_pressed(engine::Key k) override;
};

// ---------------------------------------------------------------- the ride

// The ride between the map and the chosen stop: now and then a car overtakes, and 20
// steps in the bus crosses the screen with the hero aboard.
class busscenecontrol_object : public engine::Instance {
  COINVILLE_KIND(busscenecontrol_object)

 public:
  static constexpr double bus_delay_steps = 20;

  void on_create() override;
  void on_timer(int n) override;
};

// The ride's bus: crosses at 8 px per step; beyond x 1000 the ride is over and the game
// goes to the chosen stop.
class busscene_object : public engine::Instance {
  COINVILLE_KIND(busscene_object)

 public:
  static constexpr double start_x = -200, start_y = 200, speed_px = 8;

  busscene_object() { depth = bus_depth; }
  void on_create() override;
  void on_step() override;
};

// A car that overtakes the ride's bus in the near lane at 11 px per step.
class passing_car : public engine::Instance {
 public:
  static constexpr double start_x = -214, start_y = 280, speed_px = 11;

  void on_create() override;
  void on_step() override;

 protected:
  explicit passing_car(std::string_view sprite) : sprite_(sprite) { depth = bus_depth - 1; }

 private:
  std::string_view sprite_;
};

class car1 : public passing_car {
  COINVILLE_KIND(car1)

 public:
  car1() : passing_car("car1_sprite") {}
};
class car2 : public passing_car {
  COINVILLE_KIND(car2)

 public:
  car2() : passing_car("car2_sprite") {}
};
class car3 : public passing_car {
  COINVILLE_KIND(car3)

 public:
  car3() : passing_car("car3_sprite") {}
};
class car4 : public passing_car {
  COINVILLE_KIND(car4)

 public:
  car4() : passing_car("car4_sprite") {}
};

// ---------------------------------------------------------------- rooms

// Places the stop sign and its controller in a district's stop room.
void place_bus_stop(std::vector<engine::RoomDef>& rooms, std::string_view room);

// The map and, right after it in the room order, the ride; both start afresh on every
// visit.
std::vector<engine::RoomDef> bus_rooms();

// Registers the bus's kinds, pictures and sounds.
void define_bus(engine::GameDef& def);

}  // namespace coinville

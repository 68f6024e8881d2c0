#pragma once
// The balloon flight from park06: the balloon woman who lands in her hot-air balloon and
// offers the hero a flight, his walk to the basket and the take-off, and, after a won flight,
// the landing that brings him back to her for the reward. The flight itself, in room
// `balloon`, is flight.h.
#include <string_view>

#include "core/challenge.h"
#include "core/talk.h"
#include "engine/room.h"
#include "engine/world.h"

namespace coinville {

// Where the scene stands in park06: the balloon lands on the middle of the lawn, beyond the
// wall that stops the hero at 356; the woman steps out of it and walks left to her place.
inline constexpr double balloon_field_x = 400, landed_balloon_y = 200;
inline constexpr double balloon_woman_y = 260;

// The game's flight result, also after the hero has passed park05, whose neighbour reset
// clears `gameballoon`: 1 won, 2 lost, 0 not flown.
double balloon_outcome(const engine::Instance& by);

// ---------------------------------------------------------------- the host

// The room's controller and the balloon woman's dialogue: the offer, the launch of the flight,
// the refusal, the landing after a won flight with the reward, and the consolation after a
// lost one. It also keeps the room's animals: a rabbit, a duck and the leaping fish of the
// pond.
class park06control_object : public talk_controller {
  COINVILLE_KIND(park06control_object)

 public:
  static constexpr int leaping_fish_timer = 0;

  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;

  // The rows' actions.
  void launch_flight();
  void decline();
  void reward();
  void console();

 protected:
  const talk_lines& lines() const override;
  void on_talk_start(hero_object& hero) override;

 private:
  void land_after_win();
  void offer_zone_after_loss();
};

// The balloon woman: she steps out of the landed balloon, walks a little way left and waits
// by her talk zone; she turns to watch the hero climb into the basket, and walks off left for
// good once her talk is over.
class womanballoon_object : public engine::Instance {
  COINVILLE_KIND(womanballoon_object)

 public:
  static constexpr int stop_timer = 0, turn_timer = 1;
  static constexpr double walk_speed = 2, zone_ahead = 70;

  womanballoon_object();
  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;

  void watch_the_basket();  // turned to the basket, then facing it 10 steps later
  void walk_off();
};

// ---------------------------------------------------------------- take-off and landing

// A balloon that comes down onto the field at 2 px a step, bumps down on touching it (frame 1
// for 10 steps), and 50 steps later shows its empty basket (frame 2) as its rider steps out.
class landing_balloon : public engine::Instance {
 public:
  static constexpr int bump_timer = 0, step_out_timer = 1;

  double balloonmove = 0;  // 1 once it has touched down

  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;
  void bind(engine::VarVisitor& v) override;

 protected:
  explicit landing_balloon(std::string_view picture);
  virtual void let_out() = 0;  // the rider steps out

 private:
  std::string_view picture_;
};

// The balloon placed in park06: it brings the woman, and with the hero aboard it rises out of
// the room into the flight.
class balloonintro_object : public landing_balloon {
  COINVILLE_KIND(balloonintro_object)

 public:
  balloonintro_object() : landing_balloon("balloon_sprite") {}
  void on_step() override;

  void take_off();

 protected:
  void let_out() override;
};

// The hero walking from the talk to the basket, past the woman.
class heroballoonstart_object : public hero_standin {
  COINVILLE_KIND(heroballoonstart_object)

 public:
  double balloonturn = 0;  // 1 once he has passed the woman

  void on_create() override;
  void on_step() override;
  void bind(engine::VarVisitor& v) override;
};

// The balloon bringing the hero back after a won flight; it stays landed for good.
class balloonherofinish_object : public landing_balloon {
  COINVILLE_KIND(balloonherofinish_object)

 public:
  balloonherofinish_object() : landing_balloon("balloonherofinish_sprite") {}

 protected:
  void let_out() override;
};

// The hero stepping out of the landed balloon and walking to the woman, where he stands,
// frozen, for her result talk.
class heroballoonfinish_object : public hero_standin {
  COINVILLE_KIND(heroballoonfinish_object)

 public:
  void on_create() override;
  void on_step() override;
};

// ---------------------------------------------------------------- setting up

void define_balloon_flight(engine::GameDef& def);
// park06's balloon, placed above the field.
void lay_out_park06(engine::RoomDef& room);
// Room `balloon`, where the flight is played, afresh on every visit.
engine::RoomDef balloon_room();

}  // namespace coinville

#pragma once
// The carnival's street rooms around the booths: the family of four walking through the bus
// stop (carnival01), the signs and the old couple strolling towards the pier (carnival02),
// the bumper cars and, after a lost dinghy pump, the old man and his grandchildren
// (carnival07), and the fairground's rides and stalls that animate by themselves.
#include "core/scenery/looping.h"
#include "core/talk.h"
#include "core/walkin.h"
#include "engine/room.h"
#include "engine/world.h"

namespace coinville {

// ---------------------------------------------------------------- carnival01, the family

// The family of four: the father leads and carries the talk zone; the mother walks two
// frames out of step with him, the children silently.
class carnival_family : public npc_walkin {
  COINVILLE_KIND(carnival_family)

 protected:
  using npc_walkin::npc_walkin;
};

class carnivalman_object : public carnival_family {
  COINVILLE_KIND(carnivalman_object)

 public:
  carnivalman_object();
};

class carnivalwoman_object : public carnival_family {
  COINVILLE_KIND(carnivalwoman_object)

 public:
  carnivalwoman_object();
};

class carnivalgirl_object : public carnival_family {
  COINVILLE_KIND(carnivalgirl_object)

 public:
  carnivalgirl_object();
};

class carnivalboy_object : public carnival_family {
  COINVILLE_KIND(carnivalboy_object)

 public:
  carnivalboy_object();
};

class carnival01control_object : public walkin_host<carnival_family, carnivalman_object> {
  COINVILLE_KIND(carnival01control_object)

 public:
  double carnivalpeople = 0;  // 1 once the family has come

  carnival01control_object();
  void bind(engine::VarVisitor& v) override;

 protected:
  bool brings_on() override;
  void bring_on_others() override;
  const talk_lines& lines() const override;
};

// ---------------------------------------------------------------- carnival02, the couple

// The old couple shuffle right in steps of 4 px on two alternating timers; a step that falls
// due while the hero is frozen is not taken and stops them until their talk is over. The
// grandfather moves the talk zone with him.
class pier_stroller : public engine::Instance {
  COINVILLE_KIND(pier_stroller)

 public:
  void on_timer(int n) override;
  void on_step() override;
  // Sets off again after a talk: the first shuffle at once for him, later for her.
  virtual void stroll_on() = 0;

 protected:
  pier_stroller(std::string_view picture, bool leads, double wait0, double wait1,
                double timer0_frame);
  void shuffle();

  std::string_view picture_;
  bool leads_;
  double wait0_, wait1_;  // the timers' waits: timer 0 sets timer 1 to wait1_, and back
  double timer0_frame_;   // the picture of the step timer 0 takes
};

class piergrandpa_object : public pier_stroller {
  COINVILLE_KIND(piergrandpa_object)

 public:
  piergrandpa_object();
  void on_create() override;
  void stroll_on() override;
};

class piergranny_object : public pier_stroller {
  COINVILLE_KIND(piergranny_object)

 public:
  piergranny_object();
  void on_create() override;
  void stroll_on() override;
};

// Draws the signs over the gate and brings on the couple that the pier has sent.
class carnival02control_object : public talk_controller {
  COINVILLE_KIND(carnival02control_object)

 public:
  void on_step() override;
  void on_draw(engine::Canvas& c) override;
  void stroll_on();  // the end of the talk

 protected:
  const talk_lines& lines() const override;
  bool may_start_talk() const override;
  void on_talk_start(hero_object& hero) override;
};

// ---------------------------------------------------------------- carnival07

// The old man from the beach and his grandchildren, come to the carnival after the dinghy
// could not be pumped up.
class dinghy_family : public npc_walkin {
  COINVILLE_KIND(dinghy_family)

 protected:
  using npc_walkin::npc_walkin;
};

class oldmancarnival_object : public dinghy_family {
  COINVILLE_KIND(oldmancarnival_object)

 public:
  oldmancarnival_object();
};

class boycarnival_object : public dinghy_family {
  COINVILLE_KIND(boycarnival_object)

 public:
  boycarnival_object();
};

class girlcarnival_object : public dinghy_family {
  COINVILLE_KIND(girlcarnival_object)

 public:
  girlcarnival_object();
};

// The bumper cars' room: builds the ride at its start places on every visit, and brings the
// dinghy family once, 200 steps after it first finds the pump lost.
class carnival07control_object : public walkin_host<dinghy_family, oldmancarnival_object> {
  COINVILLE_KIND(carnival07control_object)

 public:
  double greenmove = 1;   // 1: the green car's next lane run is to the right, 0 to the left
  double purplemove = 0;  // the same for the purple car

  carnival07control_object();
  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;
  void bind(engine::VarVisitor& v) override;

 protected:
  bool brings_on() override { return false; }  // its timer brings them
  void bring_on_others() override;
  const talk_lines& lines() const override;

 private:
  void build_ride();
};

// ---------------------------------------------------------------- bumper cars

// The blue and the red car charge at each other along the middle lane; on contact each
// backs off for 59 steps, waits 36 and charges again.
class bumper_car : public engine::Instance {
  COINVILLE_KIND(bumper_car)

 public:
  void on_create() override;
  void on_timer(int n) override;
  void on_touch(engine::Instance& other) override;

 protected:
  bumper_car(std::string_view picture, double driving_frame, double heading, bool sounds);

 private:
  std::string_view picture_;
  double driving_frame_, heading_;  // heading +1 right, -1 left
  bool sounds_;
};

class bumpercarblue_object : public bumper_car {
  COINVILLE_KIND(bumpercarblue_object)

 public:
  bumpercarblue_object() : bumper_car("bumpercarblue_sprite", 0, 1, true) {}
};

class bumpercarred_object : public bumper_car {
  COINVILLE_KIND(bumpercarred_object)

 public:
  bumpercarred_object() : bumper_car("bumpercarred_sprite", 2, -1, false) {}
};

// A car of the figure of eight: on the back lane (y 178) it drives to the crossing at x 400
// and down; on the front lane (y 202) it drives to an end (x 180 or 620) and up. Its colour's
// direction lives in the controller.
class lane_car : public engine::Instance {
  COINVILLE_KIND(lane_car)

 public:
  void on_create() override;
  void on_step() override;

 protected:
  lane_car(std::string_view picture, double carnival07control_object::*direction, bool back);
  virtual void change_lane() const = 0;  // the other lane's object at this place

 private:
  std::string_view picture_;
  double carnival07control_object::*direction_;
  bool back_;
};

template <class Other>
class lane_car_of : public lane_car {
 protected:
  using lane_car::lane_car;
  void change_lane() const override { create<Other>(x, y); }
};

class bumpercargreenfront_object;
class bumpercarpurplefront_object;

class bumpercargreenback_object : public lane_car_of<bumpercargreenfront_object> {
  COINVILLE_KIND(bumpercargreenback_object)

 public:
  bumpercargreenback_object();
};

class bumpercargreenfront_object : public lane_car_of<bumpercargreenback_object> {
  COINVILLE_KIND(bumpercargreenfront_object)

 public:
  bumpercargreenfront_object();
};

class bumpercarpurpleback_object : public lane_car_of<bumpercarpurplefront_object> {
  COINVILLE_KIND(bumpercarpurpleback_object)

 public:
  bumpercarpurpleback_object();
};

class bumpercarpurplefront_object : public lane_car_of<bumpercarpurpleback_object> {
  COINVILLE_KIND(bumpercarpurplefront_object)

 public:
  bumpercarpurplefront_object();
};

// ---------------------------------------------------------------- fairground props

// Rides and stalls that only play their pictures: the Ferris wheel, two rows of tents, the
// five swings of the swing ride (each three frames on from the one before) and its lights,
// and the claw crane's cabinet.
class ferriswheel_object : public looping_picture {
  COINVILLE_KIND(ferriswheel_object)

 public:
  ferriswheel_object();
};

class tents1_object : public looping_picture {
  COINVILLE_KIND(tents1_object)

 public:
  tents1_object();
};

class tents2_object : public looping_picture {
  COINVILLE_KIND(tents2_object)

 public:
  tents2_object();
};

class swingride_seat : public looping_picture {
  COINVILLE_KIND(swingride_seat)

 protected:
  explicit swingride_seat(double first_frame);
};

class swingride1_object : public swingride_seat {
  COINVILLE_KIND(swingride1_object)

 public:
  swingride1_object() : swingride_seat(0) {}
};

class swingride2_object : public swingride_seat {
  COINVILLE_KIND(swingride2_object)

 public:
  swingride2_object() : swingride_seat(3) {}
};

class swingride3_object : public swingride_seat {
  COINVILLE_KIND(swingride3_object)

 public:
  swingride3_object() : swingride_seat(6) {}
};

class swingride4_object : public swingride_seat {
  COINVILLE_KIND(swingride4_object)

 public:
  swingride4_object() : swingride_seat(9) {}
};

class swingride5_object : public swingride_seat {
  COINVILLE_KIND(swingride5_object)

 public:
  swingride5_object() : swingride_seat(12) {}
};

class swingridelights_object : public looping_picture {
  COINVILLE_KIND(swingridelights_object)

 public:
  swingridelights_object();
};

class clawcrane_object : public looping_picture {
  COINVILLE_KIND(clawcrane_object)

 public:
  clawcrane_object();
};

// The woman playing the claw crane: frame 0 while she waits, 1 while the claw grabs.
class womanclaw_object : public engine::Instance {
  COINVILLE_KIND(womanclaw_object)

 public:
  void on_create() override;
};

// The claw of the claw crane: it sways to and fro between x 26 and 34, and from time to time
// makes a grab while the woman at the crane leans in.
class claw_object : public engine::Instance {
  COINVILLE_KIND(claw_object)

 public:
  double clawmove = 0;   // 1 while it grabs
  double movecount = 0;  // the sway counter

  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;
  void on_animation_end() override;
  void bind(engine::VarVisitor& v) override;

 private:
  void wait_for_grab();
};

void define_streets(engine::GameDef& def);
void define_streets_art(engine::GameDef& def);
engine::BackgroundPainter carnival02_backdrop();
engine::BackgroundPainter carnival07_backdrop();
void dress_carnival01(engine::RoomDef& room);
void dress_carnival02(engine::RoomDef& room);
void dress_carnival07(engine::RoomDef& room);

}  // namespace coinville

#pragma once
// Room `skate`: the mailman's board lent to the hero on a street that scrolls under him.
// Two runs share the room: the mail delivery (letters thrown into the mailboxes of passing
// houses, traffic cones avoided) while `gameskate` is 0, and otherwise the cone clearing
// (every cone ridden into, none let past). Five misses lose a run at once; lasting out the
// clock wins it. Every run, won or lost, ends back with the mailman in city08.
#include <string_view>

#include "core/challenge.h"
#include "core/game_state.h"
#include "engine/room.h"
#include "engine/world.h"

namespace coinville {

// ---------------------------------------------------------------- the room and its street

// The room's "GET  READY": removes the clouds, brings the rider in and starts the scenery;
// when the banner ends it starts the run that `gameskate` calls for and hands over to the
// board hero.
class skateintro_object : public challenge_intro {
  COINVILLE_KIND(skateintro_object)

 public:
  void on_create() override;

 protected:
  void start_challenge() override;
};

// The hero riding in from the left before the start; stops at x 100.
class heroskatestart_object : public engine::Instance {
  COINVILLE_KIND(heroskatestart_object)

 public:
  static constexpr double start_x = -50, stop_x = 100, ride_y = 278;

  void on_create() override;
  void on_step() override;
};

// The street's schedule: trees, fast cars, houses with their mailboxes, hydrants and bins.
class scrollcontrol_object : public engine::Instance {
  COINVILLE_KIND(scrollcontrol_object)

 public:
  void on_create() override;
  void on_timer(int n) override;
};

// One piece of a band of city that slides left for ever: each piece makes the next one of
// its band 1664 px further right once it is past x -200. A group: never created.
class city_band : public engine::Instance {
  COINVILLE_KIND(city_band)

 public:
  static constexpr double piece_width = 1664;

  double create_next = 0;  // 1 once this piece has made the next (`create`)

  void on_create() override;
  void on_step() override;
  void bind(engine::VarVisitor& v) override;

 protected:
  city_band(std::string_view picture, double speed, double band_depth);

 private:
  virtual void make_next(double at_x) const = 0;
  std::string_view picture_;
  double speed_;
};

class cityscroll1_object : public city_band {
  COINVILLE_KIND(cityscroll1_object)
 public:
  cityscroll1_object() : city_band("cityscroll1_sprite", 4, 60) {}
 private:
  void make_next(double at_x) const override;
};
class cityscroll2_object : public city_band {
  COINVILLE_KIND(cityscroll2_object)
 public:
  cityscroll2_object() : city_band("cityscroll2_sprite", 3, 70) {}
 private:
  void make_next(double at_x) const override;
};
class cityscroll3_object : public city_band {
  COINVILLE_KIND(cityscroll3_object)
 public:
  cityscroll3_object() : city_band("cityscroll3_sprite", 2, 80) {}
 private:
  void make_next(double at_x) const override;
};

// A thing of the street that rides in from the right at its own speed, showing its picture
// (those that choose one at creation give none), and goes once it is past its left edge.
// A group: never created.
class street_mover : public engine::Instance {
  COINVILLE_KIND(street_mover)

 public:
  void on_create() override;
  void on_step() override;

 protected:
  street_mover(std::string_view picture, double speed, double gone_x, double mover_depth);

 private:
  std::string_view picture_;
  double speed_, gone_x_;
};

class treeskate_object : public street_mover {
  COINVILLE_KIND(treeskate_object)
 public:
  treeskate_object() : street_mover("treeskate_sprite", 7, -100, 30) {}
};
class treeskatesmall_object : public street_mover {
  COINVILLE_KIND(treeskatesmall_object)
 public:
  treeskatesmall_object() : street_mover("treeskatesmall_sprite", 6, -100, 35) {}
};
class minicarfast_object : public street_mover {
  COINVILLE_KIND(minicarfast_object)
 public:
  double carcolour = 0;  // 0..5: the frame of minicar_sprite
  minicarfast_object() : street_mover({}, 11, -50, 40) {}
  void on_create() override;
  void bind(engine::VarVisitor& v) override;
};
class houseskate_object : public street_mover {
  COINVILLE_KIND(houseskate_object)
 public:
  houseskate_object() : street_mover("houseskate_sprite", 8, -250, 20) {}
};
class trashhydrant_object : public street_mover {
  COINVILLE_KIND(trashhydrant_object)
 public:
  double hydranttrash = 0;  // 1 fire hydrant, 2 trash can
  trashhydrant_object() : street_mover({}, 8, -100, 10) {}
  void on_create() override;
  void bind(engine::VarVisitor& v) override;
};

// ---------------------------------------------------------------- the board hero

// A figure on the skate road: drawn in front of what stands higher on the screen. A group:
// never created; cones knock against its members in their lane.
class skate_figure : public engine::Instance {
  COINVILLE_KIND(skate_figure)

 public:
  void on_step() override;  // depth 150 - y
};

// The hero on the board, steered freely within the road; in the mail delivery fire throws
// a letter up and to the right.
class heroskate_object : public skate_figure {
  COINVILLE_KIND(heroskate_object)

 public:
  static constexpr double right_bound = 766, left_bound = 34, low_bound = 322, high_bound = 234;

  double heroright = 0, heroleft = 0;  // the horizontal hold taken
  double heroup = 0, herodown = 0;     // the vertical hold taken by a move
  double herofire = 0;                 // 1 for the 8 steps of a throw
  double herowait = 0;                 // 1 for the 30 steps after an accepted throw

  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;
  void on_key_held(engine::Key k) override;
  void on_key_pressed(engine::Key k) override;
  void on_key_released(engine::Key k) override;
  void on_no_key() override;
  void bind(engine::VarVisitor& v) override;

 private:
  enum class lean { none, up, down };
  void ride_vertically(lean way);
  void show(lean way, bool throwing);  // keeps the frame
  lean leaning() const;
  bool throwing() const;
};

// A letter on its way up and to the right.
class letter_object : public engine::Instance {
  COINVILLE_KIND(letter_object)

 public:
  void on_create() override;
  void on_step() override;
};

// ---------------------------------------------------------------- the runs

// The clock, the cones and the end of a run; the two runs differ in their cone spacing,
// where cones are put, and which flags they write. A group: never created.
class skate_run : public engine::Instance {
  COINVILLE_KIND(skate_run)

 public:
  double skatetime = challenge_time;  // falls 2.8 a step while the board hero rides
  double skatepoints = 0;             // misses
  double difficulty = 0;              // steps to the next cone

  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;
  void on_draw(engine::Canvas& c) override;
  void bind(engine::VarVisitor& v) override;

 protected:
  struct rules {
    double spacing[3];                // steps between cones: from the start, below 4000, below 2000
    double control_object::*play;     // set to 1 at the end
    double control_object::*result;   // 1 won, 2 lost
  };
  explicit skate_run(rules r);
  virtual double next_cone_lane();  // a random lane of the road

 private:
  virtual void make_timebar() const = 0;
  virtual void make_end_figures(double at_x, double at_y) const = 0;
  void send_cone();
  void end_run(double outcome);
  rules rules_;
};

// The mail delivery's control: every letter into a mailbox, no cone bumped.
class skatecontrol_object : public skate_run {
  COINVILLE_KIND(skatecontrol_object)

 public:
  double coneposition = 0;  // 1 in the rider's lane, 2..4 a random lane
  skatecontrol_object();
  void bind(engine::VarVisitor& v) override;

 protected:
  double next_cone_lane() override;

 private:
  void make_timebar() const override;
  void make_end_figures(double at_x, double at_y) const override;
};

// The cone clearing's control: every cone knocked off the road.
class conecontrol_object : public skate_run {
  COINVILLE_KIND(conecontrol_object)

 public:
  conecontrol_object();

 private:
  void make_timebar() const override;
  void make_end_figures(double at_x, double at_y) const override;
};

class skatebar_object : public challenge_timebar {
  COINVILLE_KIND(skatebar_object)
 public:
  skatebar_object() : challenge_timebar(&skatecontrol_object::skatetime) {}
};
class conebar_object : public challenge_timebar {
  COINVILLE_KIND(conebar_object)
 public:
  conebar_object() : challenge_timebar(&conecontrol_object::skatetime) {}
};

// The misses so far, 0 to 5, of whichever run is on.
class skatemissed_object : public engine::Instance {
  COINVILLE_KIND(skatemissed_object)

 public:
  void on_create() override;
  void on_step() override;
};

// A traffic cone on the road: a miss when bumped in the mail delivery, a miss when let past
// in the cone clearing.
class cone_object : public engine::Instance {
  COINVILLE_KIND(cone_object)

 public:
  void on_create() override;
  void on_step() override;
  void on_touch(engine::Instance& other) override;
};

// A bumped cone flying off the road.
class conespin_object : public engine::Instance {
  COINVILLE_KIND(conespin_object)

 public:
  void on_create() override;
  void on_step() override;
};

// A house's mailbox: unfed (frame 0) in the mail delivery until a letter reaches it, and a
// miss if it leaves unfed; always fed in the cone clearing.
class mailbox_object : public engine::Instance {
  COINVILLE_KIND(mailbox_object)

 public:
  void on_create() override;
  void on_step() override;
  void on_touch(engine::Instance& other) override;
};

// The flag beside a mailbox: up once the mailbox is fed.
class mailboxflag_object : public engine::Instance {
  COINVILLE_KIND(mailboxflag_object)

 public:
  void on_create() override;
  void on_step() override;
};

// A run's result banner; either result goes back to the mailman, who takes his board back
// and tells the hero how it went.
class skate_result : public challenge_result {
 protected:
  using challenge_result::challenge_result;
  void finish() override;
};
class skateend_object : public skate_result {
  COINVILLE_KIND(skateend_object)
 public:
  skateend_object() : skate_result(&control_object::gameskate) {}
};
class coneend_object : public skate_result {
  COINVILLE_KIND(coneend_object)
 public:
  coneend_object() : skate_result(&control_object::gamecone) {}
};

// The hero on the board under the result banner: cheering after a win, downcast after a loss.
class board_end_pose : public skate_figure {
 public:
  void on_create() override;
  void on_timer(int n) override;

 protected:
  explicit board_end_pose(double control_object::*result) : result_(result) {}

 private:
  double control_object::*result_;
};
class heroskateend_object : public board_end_pose {
  COINVILLE_KIND(heroskateend_object)
 public:
  heroskateend_object() : board_end_pose(&control_object::gameskate) {}
};
class heroconeend_object : public board_end_pose {
  COINVILLE_KIND(heroconeend_object)
 public:
  heroconeend_object() : board_end_pose(&control_object::gamecone) {}
};

void define_skate(engine::GameDef& def);
void define_skate_art(engine::GameDef& def);
engine::RoomDef skate_room();

}  // namespace coinville

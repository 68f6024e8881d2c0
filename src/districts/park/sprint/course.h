#pragma once
// The SILLY SPRINT's course in room `chase`: the runner walks in and waits through the
// banner, then runs on the spot while gaps, blocks, balls and at last the finish line scroll
// in by a fixed schedule; he jumps, slides and steps aside, and has three attempts to cover
// 299 metres. A win leads back to the show in park08, a loss to park09.
#include <string_view>

#include "core/challenge.h"
#include "districts/park/spawn_schedule.h"
#include "districts/park/sprint/show.h"
#include "engine/room.h"

namespace coinville {

// The runner is on the course while exactly one chasehero_object exists; while he falls,
// stands in the water, dries himself or cheers, other objects stand for him.
bool runner_on_course(const engine::Instance& by);

// The objects of the schedule rows for `chaselevel` 1 or 2; any other level has none.
const spawn_table& sprint_schedule(double level);

// ---------------------------------------------------------------- the control

// Counts the distance and the schedule while the runner is on the course, lays out the
// obstacles, and decides the win. Losses are the fallen runner's.
class chasecontrol_object : public engine::Instance {
  COINVILLE_KIND(chasecontrol_object)

 public:
  static constexpr double course_metres = 299, steps_per_metre = 10;

  double herodistance = course_metres;  // metres left; drawn
  double distancecount = steps_per_metre;
  double objectcreate = 0;  // running steps of the course so far
  double attempt = 1;       // 1 to 3

  chasecontrol_object() { depth = text_depth; }
  void on_step() override;
  void on_draw(engine::Canvas& c) override;
  void bind(engine::VarVisitor& v) override;

 private:
  bool finished() const;
};

// ---------------------------------------------------------------- start and end

// Placed in the room: the walk-in starts with the room.
class chasebegin_object : public engine::Instance {
  COINVILLE_KIND(chasebegin_object)

 public:
  void on_create() override;
};

// The hero walking in from the left to the start at x 100.
class chaseherobegin_object : public hero_standin {
  COINVILLE_KIND(chaseherobegin_object)

 public:
  void on_create() override;
  void on_timer(int n) override;
};

// The runner at the start, waiting through the banner.
class chaseherostart_object : public engine::Instance {
  COINVILLE_KIND(chaseherostart_object)

 public:
  void on_create() override;
};

// The course's "GET  READY": then the control, the runner, and the scenery moving.
class chaseintro_object : public challenge_intro {
  COINVILLE_KIND(chaseintro_object)

 protected:
  void start_challenge() override;
};

class chaseend_object : public challenge_result {
  COINVILLE_KIND(chaseend_object)

 public:
  // Where the loser comes out in park09: on the ground line, right of its wall at 532.
  static constexpr double loss_x = 700;

  chaseend_object() : challenge_result(&control_object::gamechase) {}

 protected:
  void finish() override;
};

// ---------------------------------------------------------------- the runner

class chasehero_object : public engine::Instance {
  COINVILLE_KIND(chasehero_object)

 public:
  static constexpr int slide_timer = 0, jump_timer = 1;
  static constexpr double ground_y = 256, start_x = 100;

  double heroright = 0;  // 1 while Right is held and has been handled
  double heroleft = 0;

  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;
  void on_key_held(engine::Key k) override;
  void on_key_pressed(engine::Key k) override;
  void on_key_released(engine::Key k) override;
  void on_touch(engine::Instance& other) override;
  void bind(engine::VarVisitor& v) override;

  bool running() const;
  bool sliding() const;
  bool jumping() const;

 private:
  void run();
  void step_aside(double by, bool allowed);
};

// What a fall and a gap have in common: the end of the attempt, after 100 steps the next one
// or, on the third, the lost sprint.
class fallen_runner : public engine::Instance {
 public:
  static constexpr int next_attempt_timer = 0;

  void on_timer(int n) override;

 protected:
  void end_attempt();
};

// Knocked off by a ball or a block: he tips over and falls into the water below the room.
class chaseherofall_object : public fallen_runner {
  COINVILLE_KIND(chaseherofall_object)

 public:
  double dropcreate = 0;  // 1 once the splash below the room is made

  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;
  void bind(engine::VarVisitor& v) override;
};

// Run into a gap: he stands in the water.
class chaseherowater_object : public fallen_runner {
  COINVILLE_KIND(chaseherowater_object)

 public:
  static constexpr double water_y = 264;

  void on_create() override;
};

// Out of the water, shaking himself dry before he runs on.
class chaseherodry_object : public engine::Instance {
  COINVILLE_KIND(chaseherodry_object)

 public:
  static constexpr int stand_timer = 0, run_timer = 1;

  double dropcreate = 0;  // steps so far, for the drops he throws off

  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;
  void bind(engine::VarVisitor& v) override;
};

// The small drops the drying runner shakes off.
class small_drop : public engine::Instance {
 public:
  void on_create() override;
  void on_step() override;

 protected:
  small_drop(std::string_view picture, double side, std::string_view sound)
      : picture_(picture), side_(side), sound_(sound) {}

 private:
  std::string_view picture_;
  double side_;
  std::string_view sound_;
};

class dropsmallleft_object : public small_drop {
  COINVILLE_KIND(dropsmallleft_object)

 public:
  dropsmallleft_object() : small_drop("dropsmallleft_sprite", -1, "footstep2_sound") {}
};

class dropsmallright_object : public small_drop {
  COINVILLE_KIND(dropsmallright_object)

 public:
  dropsmallright_object() : small_drop("dropsmallright_sprite", 1, "footstep1_sound") {}
};

// The runner's win pose, where he stands when the win is decided.
class chaseherowin_object : public win_pose {
  COINVILLE_KIND(chaseherowin_object)
};

// ---------------------------------------------------------------- obstacles and scenery

inline constexpr double course_speed = 8;  // px per step to the left

// A gap or a block: moves left with the course and stops for good when the runner leaves it.
class course_obstacle : public engine::Instance {
 public:
  void on_create() override;
  void on_step() override;

 protected:
  course_obstacle(std::string_view picture, std::string_view mask, double gone_x)
      : picture_(picture), mask_(mask), gone_x_(gone_x) {}

 private:
  std::string_view picture_, mask_;
  double gone_x_;
};

// A gap in the track over the water: the runner who touches it drops in.
class sprint_gap : public course_obstacle {
  COINVILLE_KIND(sprint_gap)

 protected:
  sprint_gap(std::string_view picture, std::string_view mask) : course_obstacle(picture, mask, -400) {}
};

class gap1_object : public sprint_gap {
  COINVILLE_KIND(gap1_object)

 public:
  gap1_object() : sprint_gap("gap1_sprite", "gap1mask_sprite") {}
};

class gap2_object : public sprint_gap {
  COINVILLE_KIND(gap2_object)

 public:
  gap2_object() : sprint_gap("gap2_sprite", "gap2mask_sprite") {}
};

class redblock_object : public course_obstacle {
  COINVILLE_KIND(redblock_object)

 public:
  static constexpr double height = 52;

  redblock_object() : course_obstacle("redblock_sprite", {}, -200) {}
};

// How a ball bounces.
struct ball_bounce {
  double rise;          // px per step up at the take-off
  double flight_steps;  // in the air
  double ground_y;      // where it rests
};

// A ball that bounces along the track: it rolls on when the course stops, and falls into a
// gap it lands on.
class sprint_ball : public engine::Instance {
  COINVILLE_KIND(sprint_ball)

 public:
  static constexpr int flight_timer = 0, rest_timer = 1;

  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;
  void on_touch(engine::Instance& other) override;

 protected:
  sprint_ball(std::string_view picture, ball_bounce bounce) : picture_(picture), bounce_(bounce) {}

 private:
  void take_off();
  std::string_view picture_;
  ball_bounce bounce_;
};

class ball1_object : public sprint_ball {
  COINVILLE_KIND(ball1_object)

 public:
  ball1_object() : sprint_ball("ball1_sprite", {16, 31, 262}) {}
};

class ball2_object : public sprint_ball {
  COINVILLE_KIND(ball2_object)

 public:
  ball2_object() : sprint_ball("ball2_sprite", {15, 29, 232}) {}
};

// The finish line: it moves with the runner, stops while he is away and moves on with the
// next; it is gone once past x -20.
class chaseline_object : public engine::Instance {
  COINVILLE_KIND(chaseline_object)

 public:
  void on_create() override;
  void on_step() override;
};

// A strip of scenery that drifts behind the course more slowly than it, and makes its
// successor once, so that the strips never end.
class scenery_strip : public engine::Instance {
 public:
  double create = 0;  // 1 once the successor is made

  void on_create() override;
  void on_step() override;
  void bind(engine::VarVisitor& v) override;
  void set_moving();

 protected:
  scenery_strip(std::string_view picture, double speed, double width, double depth_)
      : picture_(picture), speed_(speed), width_(width) {
    depth = depth_;
  }
  virtual void make_successor(double at_x) const = 0;

 private:
  std::string_view picture_;
  double speed_, width_;
};

class hedge_object : public scenery_strip {
  COINVILLE_KIND(hedge_object)

 public:
  static constexpr double width = 1564, speed = 6;

  hedge_object() : scenery_strip("hedge_sprite", speed, width, 40) {}

 protected:
  void make_successor(double at_x) const override { Instance::create<hedge_object>(at_x, y); }
};

class smalltrees_object : public scenery_strip {
  COINVILLE_KIND(smalltrees_object)

 public:
  static constexpr double width = 1620, speed = 5;

  smalltrees_object() : scenery_strip("smalltrees_sprite", speed, width, 50) {}

 protected:
  void make_successor(double at_x) const override { Instance::create<smalltrees_object>(at_x, y); }
};

// Sets every strip of scenery moving, as a runner starts.
void start_scenery(const engine::Instance& by);

void define_sprint_course(engine::GameDef& def);
engine::RoomDef chase_room();

}  // namespace coinville

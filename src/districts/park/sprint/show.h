#pragma once
// The SILLY SPRINT game show of park08: the host's controller with its talk, the crowd's
// applause, the prize coins and the harder rematch; the show's cast; and the walkers that
// take the hero from the stage down to the course in room `chase` and back.
#include <vector>

#include "core/challenge.h"
#include "core/talk.h"
#include "engine/room.h"

namespace coinville {

// What the hero's last course came to: 1 won, 2 lost, 0 none. The result flag while it
// stands; once park07 or park09 has cleared it, the lasting records. A lost course ends the
// show, so a loss on record is always the last course.
double sprint_outcome(const engine::Instance& by);

// ---------------------------------------------------------------- the host's controller

// The controller of park08: keeps the room's walk hand-over and no clouds, runs the host's
// talk, launches the course at two levels, receives the hero back, lays out the prize coins,
// drives the applause (`applause`, the show's progress from 0 to 5) and, once the show is
// over, sends in the next contestant. Its rows and their actions are in park08.cpp.
class park08control_object : public talk_controller {
  COINVILLE_KIND(park08control_object)

 public:
  static constexpr int applause_timer = 0, contestant_timer = 1;
  // Where the hero stands before the host, and where the walk-on brings him back.
  static constexpr double talk_place_x = 400;

  double applause = 0;

  void on_step() override;
  void on_timer(int n) override;
  void bind(engine::VarVisitor& v) override;

  // ---- the rows' actions
  void launch_level1();
  void launch_level2();
  void end_refused();
  void end_level1_failure();
  void end_declined();
  void end_victory();
  void end_rematch_failure();
  template <int Frame>
  void host_looks();  // the talking host's picture frame

 protected:
  const talk_lines& lines() const override;
  void on_talk_start(hero_object& hero) override;

 private:
  void return_from_course();
  void meet_hero_after_loss();
  void begin_result_talk();
  void launch(double level);
  void applaud();
  void end_with_applause(double next_applause);
  void close_show(double contestant_delay);
  bool show_over() const;
};

// ---------------------------------------------------------------- the cast

// The host, idling between his talks: he looks about him on a random rhythm.
class host_object : public engine::Instance {
  COINVILLE_KIND(host_object)

 public:
  void on_create() override;
  void on_timer(int n) override;
};

// The host while he speaks: his frames are set by whoever he speaks with.
class hosttalk_object : public engine::Instance {
  COINVILLE_KIND(hosttalk_object)

 public:
  void on_create() override;
};

// The audience behind the stage: waiting, watching the host, or applauding.
class crowd_object : public engine::Instance {
  COINVILLE_KIND(crowd_object)

 public:
  static constexpr double depth_behind = 20;

  crowd_object() { depth = depth_behind; }
  void on_create() override;
  void show(std::string_view picture);  // still on frame 0, or the applause animated
};

// A man of the audience who now and then cheers on his own: a burst of seven cheers every
// 200 to 1200 steps.
class crowd_man : public engine::Instance {
 public:
  void on_create() override;
  void on_timer(int n) override;

 protected:
  explicit crowd_man(std::string_view picture) : picture_(picture) { depth = crowd_object::depth_behind - 1; }

 private:
  std::string_view picture_;
};

class crowdman1_object : public crowd_man {
  COINVILLE_KIND(crowdman1_object)

 public:
  crowdman1_object() : crowd_man("crowdman1_sprite") {}
};

class crowdman2_object : public crowd_man {
  COINVILLE_KIND(crowdman2_object)

 public:
  crowdman2_object() : crowd_man("crowdman2_sprite") {}
};

class crowdman3_object : public crowd_man {
  COINVILLE_KIND(crowdman3_object)

 public:
  crowdman3_object() : crowd_man("crowdman3_sprite") {}
};

// The show's cameraman, who looks up from his camera now and then.
class cameraman_object : public engine::Instance {
  COINVILLE_KIND(cameraman_object)

 public:
  void on_create() override;
  void on_timer(int n) override;
};

// The next contestant: walks in from the right once the show is over, stops before the host
// and talks with him for the rest of the game.
class contestant_object : public engine::Instance {
  COINVILLE_KIND(contestant_object)

 public:
  static constexpr double stop_x = 380;

  double contestantstop = 0;  // 1 once arrived

  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;
  void bind(engine::VarVisitor& v) override;
};

// ---------------------------------------------------------------- the walkers

// The hero's win pose, frames 0 and 1 by turns every 15 steps on timers 0 and 1.
class win_pose : public engine::Instance {
 public:
  void on_create() override;
  void on_timer(int n) override;

 protected:
  static constexpr int pose_timer = 0, back_timer = 1;
};

// The hero cheered by the crowd as the course is launched; after the applause he walks off.
class herochaseintro_object : public win_pose {
  COINVILLE_KIND(herochaseintro_object)

 public:
  static constexpr int walk_timer = 2;

  void on_create() override;
  void on_timer(int n) override;
};

// The walk to the middle of the stage and down off its front into the course. As he leaves
// he takes any prize coin still lying there with him: accepting the rematch gives it up.
class herochasestart_object : public start_walker {
  COINVILLE_KIND(herochasestart_object)

 public:
  herochasestart_object();
  void on_step() override;

 protected:
  void on_leave() override;
};

// The walk back up onto the stage after a won course; the hero is made frozen before the host.
class herochasefinish_object : public return_walker {
  COINVILLE_KIND(herochasefinish_object)

 public:
  static constexpr double from_y = 400;

  herochasefinish_object();
};

void define_sprint_show(engine::GameDef& def);
// park08's stage, its cast and the host's talk zone.
void dress_park08(engine::RoomDef& park08);

}  // namespace coinville

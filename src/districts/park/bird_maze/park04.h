#pragma once
// park04, the granny's room: her bird CHIRPY has flown into the hedge maze up the path at
// x 400. She asks the hero to bring him back, sends him up the path into the maze, and
// thanks him with a coin or asks him to try again when he comes back; declining sends her
// up the path herself.
#include "core/challenge.h"
#include "core/talk.h"
#include "engine/room.h"

namespace coinville {

// The bird maze's result as the granny must still see it after the hero has passed park03
// or park05, whose neighbour reset clears `gamemaze`: 1 won, 2 lost, 0 not yet.
double maze_outcome(const engine::Instance& by);

// The room's controller and the granny's dialogue.
class park04control_object : public talk_controller {
  COINVILLE_KIND(park04control_object)

 public:
  void on_create() override;
  void on_step() override;

  // The rows' actions.
  void launch_maze();
  void retry_maze();
  void decline();
  void reward();

 protected:
  const talk_lines& lines() const override;
  void on_talk_start(hero_object& hero) override;

 private:
  void call_back_from_maze();
  void wait_after_loss();
};

// The granny on the street (origin at the middle of her body, y 264). She moves in jumps of
// 4 px on two alternating timers, her talk zone with her; a talk stops her until the dialogue
// sets her off again. She walks up the path once she reaches x 400, and is gone past 850.
class granny_object : public engine::Instance {
  COINVILLE_KIND(granny_object)

 public:
  static constexpr double street_y = 264;
  static constexpr double waiting_x = 444;  // where she stops, her talk zone 70 px left

  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;

  void set_off(bool rightwards);  // the first jump 30 steps from now

 private:
  void jump(double frame_shown);
  bool rightwards() const;
};

// The granny walking up the path into the maze, 4 px a jump, gone at y 200.
class grannywalkup_object : public engine::Instance {
  COINVILLE_KIND(grannywalkup_object)

 public:
  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;
};

// CHIRPY flying in from the right on the first visit and up into the maze.
class mazebirdstart_object : public engine::Instance {
  COINVILLE_KIND(mazebirdstart_object)

 public:
  mazebirdstart_object() { depth = -10; }
  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;
};

// The walk from the talk up the path into maze01.
class mazeherostart_object : public start_walker {
  COINVILLE_KIND(mazeherostart_object)

 public:
  mazeherostart_object();

 protected:
  void on_leave() override;
};

// The walk back down the path after a win, CHIRPY beside the hero; the hero stands frozen at
// (400,256) for the result talk.
class mazeherofinish_object : public return_walker {
  COINVILLE_KIND(mazeherofinish_object)

 public:
  mazeherofinish_object();
  void on_create() override;

 protected:
  void on_arrive(hero_object& hero) override;
};

// CHIRPY back with the hero: he comes down the path, waits beside the talk, and flies home
// with the granny.
class mazebirdfinish_object : public engine::Instance {
  COINVILLE_KIND(mazebirdfinish_object)

 public:
  mazebirdfinish_object() { depth = -10; }
  void on_create() override;
  void on_step() override;
  void on_draw(engine::Canvas& c) override;  // fluttering beside the hero's head
};

// The kinds of the granny's scene (the controller is the park's), their pictures.
void define_park04(engine::GameDef& def);
void define_park04_pictures(engine::GameDef& def);
// park04's picture: the park's street with the path up to the maze's hedges.
engine::BackgroundPainter park04_backdrop(engine::BackgroundPainter street);

}  // namespace coinville

#pragma once
// home11, the left end of the home street: the boy whose toy boat has drifted away down the
// river, his offer and his thanks, the walkers into the river and back with the boat, and
// the caterpillars that crawl along the river wall.
#include "core/challenge.h"
#include "core/talk.h"

namespace coinville {

// Where the boy waits, and his talk zone 70 px to his right, where the hero comes back to.
inline constexpr double boy_x = 258, boy_y = 256;
inline constexpr double boy_zone_x = 328;

// The room's controller and the boy's dialogue. Timer 0 brings the left caterpillar,
// timer 1 the right one, timer 2 turns the boy to the hero once a talk has begun.
class home11control_object : public talk_controller {
  COINVILLE_KIND(home11control_object)

 public:
  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;

  // The rows' actions.
  void launch_river();
  void decline();
  void give_reward();

 protected:
  const talk_lines& lines() const override;
  void on_talk_start(hero_object& hero) override;

 private:
  void offer_again_after_loss();
};

// The boy. He waits looking after his boat, turns to the hero in a talk, and walks off to
// the right (with his boat after a win) until he is out of the room.
class boyboat_object : public engine::Instance {
  COINVILLE_KIND(boyboat_object)

 public:
  boyboat_object();
  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;

  void show(std::string_view picture, double still_frame = 0);
  void walk_off(std::string_view picture);
};

// The boat drifting away along the river, until it is out of sight.
class toyboat_object : public engine::Instance {
  COINVILLE_KIND(toyboat_object)

 public:
  toyboat_object();
  void on_create() override;
  void on_step() override;
};

// The walk into the river: to x 400, then down out of the room into `log`.
class herologintro_object : public start_walker {
  COINVILLE_KIND(herologintro_object)

 public:
  herologintro_object();

 protected:
  void on_leave() override;  // the drifting boat is gone for good
};

// The walk back with the boat: up from (400,400) to the ground line, then left to the boy.
class herologend_object : public return_walker {
  COINVILLE_KIND(herologend_object)

 public:
  herologend_object();

 protected:
  void on_ground() override;
  void on_arrive(hero_object& hero) override;
};

// A caterpillar crawling 8 px at the end of each turn of its picture: the left one from
// x 850 to the middle of the room, the right one back again. Each, when done, sets the
// controller's timer for the other.
class caterpillar : public engine::Instance {
 public:
  void on_create() override;
  void on_step() override;
  void on_animation_end() override;

 protected:
  caterpillar(std::string_view picture, double crawl, int next_timer);
  virtual bool done() const = 0;

 private:
  std::string_view picture_;
  double crawl_;  // px per turn of the picture, + right
  int next_timer_;
};

class caterpillarleft_object : public caterpillar {
  COINVILLE_KIND(caterpillarleft_object)

 public:
  caterpillarleft_object();

 protected:
  bool done() const override;
};

class caterpillarright_object : public caterpillar {
  COINVILLE_KIND(caterpillarright_object)

 public:
  caterpillarright_object();

 protected:
  bool done() const override;
};

void define_home11(engine::GameDef& def);

}  // namespace coinville

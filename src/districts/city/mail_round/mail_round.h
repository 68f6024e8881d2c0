#pragma once
// CHIP, the mailman of city08 who rides a skateboard: he rides in, offers the mail round
// on his board, lends the board for the run in room `skate`, takes it back when the hero
// rides up again and tells him how it went; after a lost mail round he offers the cone
// run. At the end of every branch he rides away for good (and may be seen jumping across
// beach04 while he is not in city08).
#include <string_view>

#include "core/talk.h"
#include "engine/world.h"

namespace coinville {

class city08control_object : public talk_controller {
  COINVILLE_KIND(city08control_object)

 public:
  // Where the hero stands once the board is back: facing CHIP, who stands at 216.
  static constexpr double board_return_x = 270, board_return_y = 400;

  void on_create() override;
  void on_step() override;

  // ---- the rows' actions
  void launch_run();
  void decline_mail_round();  // "NO" to the first offer: neither run is played
  void decline_cone_run();
  void pay_and_leave();
  void leave();

 protected:
  const talk_lines& lines() const override;
  bool may_start_talk() const override;
  void on_talk_start(hero_object& hero) override;

 private:
  void bring_board_back() const;
};

// CHIP on his board: rides in from the left, stops, stands and puts his talk zone up; rides
// off for good when the controller sends him.
class manskateboard_object : public engine::Instance {
  COINVILLE_KIND(manskateboard_object)

 public:
  static constexpr double start_x = -100, ride_y = 252, gone_x = 900;

  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;
  void ride_off();  // pushes off 10 steps later
};

// The board handed over: the hero takes it and rides down out of the picture into `skate`.
class skateherostart_object : public engine::Instance {
  COINVILLE_KIND(skateherostart_object)

 public:
  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;
};

// The board brought back: the hero rides up, steps off and gives it back, and stands frozen
// for the result talk.
class skateheroend_object : public engine::Instance {
  COINVILLE_KIND(skateheroend_object)

 public:
  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;
};

// CHIP's jump across beach04 while he is not in city08.
class manskateboardintro_object : public engine::Instance {
  COINVILLE_KIND(manskateboardintro_object)

 public:
  static constexpr double start_x = 850, ride_y = 252;

  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;
};

// The four people who pace city08 for ever, mostly beyond its edges. A group: never created.
class skate_walker : public engine::Instance {
  COINVILLE_KIND(skate_walker)

 public:
  double peoplemove = 0;  // 1 walking right, 2 walking left

  void on_create() override;
  void on_step() override;
  void bind(engine::VarVisitor& v) override;

 protected:
  // They walk along the back of the pavement, behind the hero and CHIP.
  explicit skate_walker(int which) : which_(which) { depth = 10; }

 private:
  void walk(double way);
  int which_;  // 1..4: which pictures
};

class skatepeople1_object : public skate_walker {
  COINVILLE_KIND(skatepeople1_object)
 public:
  skatepeople1_object() : skate_walker(1) {}
};
class skatepeople2_object : public skate_walker {
  COINVILLE_KIND(skatepeople2_object)
 public:
  skatepeople2_object() : skate_walker(2) {}
};
class skatepeople3_object : public skate_walker {
  COINVILLE_KIND(skatepeople3_object)
 public:
  skatepeople3_object() : skate_walker(3) {}
};
class skatepeople4_object : public skate_walker {
  COINVILLE_KIND(skatepeople4_object)
 public:
  skatepeople4_object() : skate_walker(4) {}
};

void define_mail_round(engine::GameDef& def);
void define_mail_round_art(engine::GameDef& def);

}  // namespace coinville

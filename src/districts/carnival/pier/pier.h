#pragma once
// The pier (carnival03) and its end (carnival04): the man who saw a seagull carrying a coin,
// that seagull and its coin, the flocks of seagulls over both rooms, the seagull on the
// sign, and the fisherman at the pier end who offers the river clean-up.
#include "core/talk.h"
#include "core/walkin.h"
#include "engine/room.h"
#include "engine/world.h"

namespace coinville {

// ---------------------------------------------------------------- seagulls

// A seagull of a flock: flies left from where it is made at one of two speeds, drawn then,
// climbing ever more steeply under an upward pull drawn from thirteen values; gone once
// above or left of the room by 100 px.
class flock_seagull : public engine::Instance {
  COINVILLE_KIND(flock_seagull)

 public:
  void on_create() override;
  void on_step() override;

 protected:
  flock_seagull(double slow, double fast) : slow_(slow), fast_(fast) {}

 private:
  double slow_, fast_;
};

class seagull1_object : public flock_seagull {
  COINVILLE_KIND(seagull1_object)

 public:
  seagull1_object() : flock_seagull(5, 7) {}
};

class seagull2_object : public flock_seagull {
  COINVILLE_KIND(seagull2_object)

 public:
  seagull2_object() : flock_seagull(4, 6) {}
};

// The lowest flock's bird; a slow glider.
class seagull3_object : public flock_seagull {
  COINVILLE_KIND(seagull3_object)

 public:
  seagull3_object() : flock_seagull(3, 5) {}
};

// Picks a flock, 1 to 7, and makes its birds beyond the right edge unless the coin seagull
// is in the air; returns the pick.
double send_flock(const engine::Instance& by);
// The wait before the next pick: 50 steps and a random part below 100.
double next_flock_wait(const engine::Instance& by);

// The seagull carrying a coin: flies left from (900,150), drops the coin at x 400.
class seagullcoin_object : public engine::Instance {
  COINVILLE_KIND(seagullcoin_object)

 public:
  double coinfall = 0;  // 1 once the coin is dropped

  void on_create() override;
  void on_step() override;
  void bind(engine::VarVisitor& v) override;
};

// The seagull sitting on the sign; some time after the room is first shown it flies off
// to the upper right.
class seagullsign_object : public engine::Instance {
  COINVILLE_KIND(seagullsign_object)

 public:
  void on_create() override;
  void on_timer(int n) override;
  void on_step() override;
};

// ---------------------------------------------------------------- carnival03, the pier

// The man walking along the pier to the left; once out of the room he sets the coin
// seagull on its way.
class manpier_object : public npc_walkin {
  COINVILLE_KIND(manpier_object)

 public:
  manpier_object()
      : npc_walkin({.speed = -2, .walk = "manpierwalk_sprite", .stand = "manpierstand_sprite",
                    .leave_x = -100}) {}
  void on_step() override;
};

// The pier's controller: opens the pier couple's walk-on next door, brings the man (timer
// 0), the flocks (timer 1) and the coin seagull (timer 2).
class carnival03control_object : public walkin_host<manpier_object> {
  COINVILLE_KIND(carnival03control_object)

 public:
  static constexpr int coin_seagull_timer = 2;

  double seagullcreate = 0;  // the last flock picked

  carnival03control_object();
  void on_create() override;
  void on_timer(int n) override;
  void bind(engine::VarVisitor& v) override;

 protected:
  bool brings_on() override { return false; }  // his timer brings him
  const talk_lines& lines() const override;
};

// ---------------------------------------------------------------- carnival04, the pier end

// The fisherman seated at the end of the pier, fishing cans and bottles out of the water
// from time to time; whenever one is made it makes his talk zone.
class fisherman_object : public engine::Instance {
  COINVILLE_KIND(fisherman_object)

 public:
  static constexpr double seat_x = 378, seat_y = 252;
  static constexpr double stand_drop = 8;  // standing up for a talk moves him down

  void on_create() override;
  void on_timer(int n) override;
  void on_step() override;
  void stand_up();

 private:
  void cast_again_later(double shortest);
};

// The can or bottle on his line, rising out of the water.
class bottlecan_object : public engine::Instance {
  COINVILLE_KIND(bottlecan_object)

 public:
  double objectchoice = 0;  // 1 a can, 2 a bottle

  void on_create() override;
  void on_step() override;
  void bind(engine::VarVisitor& v) override;
};

// The fisherman taking his seat again; then a seated fisherman takes his place.
class fishermansitdown_object : public engine::Instance {
  COINVILLE_KIND(fishermansitdown_object)

 public:
  void on_create() override;
  void on_animation_end() override;
};

// The fisherman after a won clean-up: stands until the thanks are over, then walks off to
// the left for good.
class fishermanwin_object : public engine::Instance {
  COINVILLE_KIND(fishermanwin_object)

 public:
  void on_create() override;
  void on_step() override;
  void walk_off();
};

// Where the hero stood when he went to the clean-up; he comes back there after a win.
class herofishingstart_object : public engine::Instance {
  COINVILLE_KIND(herofishingstart_object)

 public:
  herofishingstart_object() { visible = false; }
};

// The pier end's controller and the fisherman's dialogue: the offer of the clean-up, his
// excuse after a "NO", his thanks and a coin after a win, and the offer anew after a loss.
class carnival04control_object : public talk_controller {
  COINVILLE_KIND(carnival04control_object)

 public:
  static constexpr int flock_timer = 1;

  double seagullcreate = 0;  // the last flock picked

  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;
  void bind(engine::VarVisitor& v) override;

  // The rows' actions.
  void launch_cleanup();
  void sit_down();
  void end_excuse();
  void give_reward();

 protected:
  const talk_lines& lines() const override;
  void on_talk_start(hero_object& hero) override;

 private:
  void bring_back_winner();
  void offer_again_after_loss();
};

void define_pier(engine::GameDef& def);
void define_pier_art(engine::GameDef& def);
engine::BackgroundPainter carnival03_backdrop();
engine::BackgroundPainter carnival04_backdrop();
engine::BackgroundPainter pier_sky();  // the pier's own, under which both are painted
void dress_carnival03(engine::RoomDef& room);
void dress_carnival04(engine::RoomDef& room);

}  // namespace coinville

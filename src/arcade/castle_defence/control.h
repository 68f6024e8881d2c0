#pragma once
// The game room's frame: the opening banner, the control with its wave clock, the wave end
// and the banners between waves and at the end, the castle flag and the closing room.
#include "arcade/shared/arcade_game.h"
#include "arcade/shared/arcade_games.h"
#include "core/var_names.h"
#include "engine/world.h"

namespace coinville {

class vgknightcontrol_object : public engine::Instance {
  COINVILLE_KIND(vgknightcontrol_object)

 public:
  double level = 1;       // the wave: 1 to 5 monster waves, 6 the swordsman's
  double nextlevel = 1;   // level + 1 once the wave has ended
  double gametime = 99;   // the wave clock
  double archerpattern = 0;
  double demonbluepattern = 0;
  double beamspeed = 0;

  vgknightcontrol_object();
  void on_create() override;
  void on_step() override;
  void on_draw(engine::Canvas& c) override;  // the wave display
  void bind(engine::VarVisitor& v) override {
    v(NAMED(level))(NAMED(nextlevel))(NAMED(gametime))(NAMED(archerpattern))
     (NAMED(demonbluepattern))(NAMED(beamspeed));
  }

 private:
  bool wave_over() const;
  void end_wave();
};

// The four sounds stopped whenever play halts.
void stop_knight_sounds(const engine::Instance& by);
void draw_wave_number(engine::Canvas& c, const engine::Instance& by, double level);

// The castle banners keep `getready`, 1 once the banner is over.
class castle_banner : public arcade_banner {
 public:
  double getready = 0;

  void bind(engine::VarVisitor& v) override {
    arcade_banner::bind(v);
    v(NAMED(getready));
  }
  void on_draw(engine::Canvas& c) override {
    if (getready == 0) arcade_banner::on_draw(c);
  }

 protected:
  using arcade_banner::arcade_banner;
};

class vgintro_object : public castle_banner {
  COINVILLE_KIND(vgintro_object)

 public:
  vgintro_object() : castle_banner("DEFEND  THE  CASTLE", "challengestart_sound") {}
  void on_draw(engine::Canvas& c) override;

 protected:
  void on_start() override;
  void on_end() override;
};

// Between waves: "WAVE  n  COMPLETED" and the gate's regained point blinking on its bar.
class vgnextlevel_object : public castle_banner {
  COINVILLE_KIND(vgnextlevel_object)

 public:
  vgnextlevel_object() : castle_banner("", "challengestart_sound") {}
  void on_timer(int n) override;

 protected:
  void on_start() override;
  void on_end() override;
  std::string_view banner_text() const override;  // the wave just completed
};

class vgwin_object : public castle_banner {
  COINVILLE_KIND(vgwin_object)

 public:
  vgwin_object() : castle_banner("MISSION  ACCOMPLISHED", "challengewin_sound") {}

 protected:
  void on_start() override;
  void on_end() override;
};

class vgknightgameover_object : public castle_banner {
  COINVILLE_KIND(vgknightgameover_object)

 public:
  vgknightgameover_object() : castle_banner("MISSION  FAILED", "challengelose_sound") {}

 protected:
  void on_start() override;
  void on_end() override;
};

class vgcastleflag_object : public engine::Instance {
  COINVILLE_KIND(vgcastleflag_object)

 public:
  void on_create() override;
};

// The closing room: after 430 steps, the all-games-won check.
class vgtheend_object : public engine::Instance {
  COINVILLE_KIND(vgtheend_object)

 public:
  vgtheend_object() { visible = false; }
  void on_create() override { timer[0] = 430; }
  void on_timer(int) override { all_games_won_check(*this); }
};

}  // namespace coinville

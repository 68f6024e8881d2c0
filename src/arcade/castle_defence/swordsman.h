#pragma once
// The swordsman of the last wave, his beams and skulls with their debris, his fall, and the
// two health bars of the game room.
#include <optional>

#include "arcade/castle_defence/groups.h"
#include "arcade/castle_defence/lanes.h"

namespace coinville {

// His behaviour runs on eleven timers (0 to 10) and one check made every step; his pose (the
// picture he shows) is his state.
class vgswordsman_object : public engine::Instance, public wave_watched {
  COINVILLE_KIND(vgswordsman_object)

 public:
  double height = 2;
  double intro = 0;          // 1 once he has reached his post for the first time
  double attackpattern = 0;  // hits taken, 0 to 5
  double attacks = 2;        // shots left in the volley
  double jumppattern = 0;    // 1 when he changes lane after the current shot
  double jumpdirection = 0;  // on lane 2: 1 up, 2 down
  double attackselect = 0;   // the current shot: 1 beam, 2 skull

  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;
  void on_touch(engine::Instance& other) override;
  void bind(engine::VarVisitor& v) override {
    v(NAMED(height))(NAMED(intro))(NAMED(attackpattern))(NAMED(attacks))(NAMED(jumppattern))
     (NAMED(jumpdirection))(NAMED(attackselect));
  }

  bool stunned() const { return shows("vgswordsmanstun_sprite"); }
  bool hit() const { return shows("vgswordsmanhit_sprite"); }
  bool recovering() const { return shows("vgswordsmanrestart_sprite"); }
  bool slashing() const { return shows("vgswordsmanslash_sprite"); }
  bool walking_right() const { return shows("vgswordsmanwalkright_sprite"); }

 private:
  void pose(const char* sprite, double speed, double from_frame = 0);
  void on_lane();  // motion and gravity cleared, y on his lane
  void take_post();
  void change_lane();
  void refill_volley();
  void stun();
  void take_hit();
  void bounce();
  void reset();
};

class vgbeam_object : public engine::Instance, public gate_missile, public flash_knockable {
  COINVILLE_KIND(vgbeam_object)

 public:
  void on_create() override;
  void on_step() override;
  void on_touch(engine::Instance& other) override;
};

class vgskull_object : public engine::Instance, public gate_missile, public flash_knockable {
  COINVILLE_KIND(vgskull_object)

 public:
  void on_create() override;
  void on_step() override;
  void on_animation_end() override;
  void on_touch(engine::Instance& other) override;
};

class vgbeampiece_object : public engine::Instance {
  COINVILLE_KIND(vgbeampiece_object)

 public:
  double colourselect = 1;

  void on_create() override;
  void on_step() override;
  void bind(engine::VarVisitor& v) override { v(NAMED(colourselect)); }
};

class vgskullfall_object : public engine::Instance {
  COINVILLE_KIND(vgskullfall_object)

 public:
  double dropcreate = 0;

  void on_create() override;
  void on_step() override;
  void bind(engine::VarVisitor& v) override { v(NAMED(dropcreate)); }
};

class vgswordsmanfall_object : public knockdown_fall, public wave_watched {
  COINVILLE_KIND(vgswordsmanfall_object)

 public:
  vgswordsmanfall_object() : knockdown_fall("vgswordsmanfall_sprite") {}
  void on_create() override;
};

class vgswordsmanfallsword_object : public spinning_debris {
  COINVILLE_KIND(vgswordsmanfallsword_object)

 public:
  vgswordsmanfallsword_object() : spinning_debris("vgswordsmanfallsword_sprite", -2, -6) {}
};

// A bar of seven frames: 0 full to 6 empty, set every step from what it watches.
class health_bar : public engine::Instance {
 public:
  void on_create() override;
  void on_step() override;

 protected:
  explicit health_bar(const char* sprite) : sprite_(sprite) { depth = -60; }
  // The frame to show, or nothing to leave it as it is.
  virtual std::optional<double> watched_frame() const = 0;

 private:
  const char* sprite_;
};

class vgknightbar_object : public health_bar {
  COINVILLE_KIND(vgknightbar_object)

 public:
  vgknightbar_object() : health_bar("vgknightbar_sprite") {}

 protected:
  std::optional<double> watched_frame() const override;
};

class vgswordsmanbar_object : public health_bar {
  COINVILLE_KIND(vgswordsmanbar_object)

 public:
  vgswordsmanbar_object() : health_bar("vgswordsmanbar_sprite") {}

 protected:
  std::optional<double> watched_frame() const override;
};

}  // namespace coinville

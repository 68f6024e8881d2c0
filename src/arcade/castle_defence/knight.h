#pragma once
// The knight, his sword, his fall and his return with the restart flash.
#include "arcade/castle_defence/lanes.h"

namespace coinville {

class vgknight_object : public engine::Instance {
  COINVILLE_KIND(vgknight_object)

 public:
  double height = 2;  // the lane he stands on, or is hopping to

  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;
  void on_key_pressed(engine::Key k) override;
  void on_touch(engine::Instance& other) override;
  void bind(engine::VarVisitor& v) override { v(NAMED(height)); }

  bool hopping() const { return shows("vgknightjump_sprite"); }
  bool shielding() const { return shows("vgknightdefend_sprite"); }
  bool slashing() const { return shows("vgknightslash_sprite"); }
  void knock_down();

 private:
  void hop(bool up);
  void sword_pose(const char* sprite, bool animating) const;
  void make_sword_if_none() const;
};

// Harms nothing at rest; strikes in its slash and hop poses.
class vgknightsword_object : public engine::Instance {
  COINVILLE_KIND(vgknightsword_object)

 public:
  void on_create() override;
  bool at_rest() const { return shows("vgknightstandsword_sprite"); }
};

// True when a sword is out in a pose that strikes.
bool striking_sword(const engine::Instance& sword);

// The knight standing still between waves and under the opening banner; nothing reacts to it.
class vgknightstart_object : public engine::Instance {
  COINVILLE_KIND(vgknightstart_object)

 public:
  void on_create() override;
};

class vgknightfall_object : public tumbling_body {
  COINVILLE_KIND(vgknightfall_object)

 public:
  vgknightfall_object() : tumbling_body("vgknightfall_sprite", 0) {}
  void on_create() override;
  void on_timer(int n) override;

 protected:
  void on_splash() override {}  // it stays until its 100 steps are over
};

class vgknightfallsword_object : public spinning_debris {
  COINVILLE_KIND(vgknightfallsword_object)

 public:
  vgknightfallsword_object() : spinning_debris("vgknightfallsword_sprite", 2, -6) {}
};

class vgknightrestart_object : public engine::Instance {
  COINVILLE_KIND(vgknightrestart_object)

 public:
  vgknightrestart_object() { visible = false; }
  void on_create() override;
  void on_timer(int n) override;
};

// Its picture spans the field from the gate to beyond the swordsman's post on all three lanes.
class vgknightflash_object : public engine::Instance {
  COINVILLE_KIND(vgknightflash_object)

 public:
  vgknightflash_object() { depth = -50; }  // over the field
  void on_create() override;
  void on_touch(engine::Instance& other) override;  // knocks down or sweeps away
  void on_animation_end() override { destroy(); }
};

}  // namespace coinville

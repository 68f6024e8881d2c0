#pragma once
// The monsters of the five waves: the walkers (zombie and demons) with the blue demon's
// knives, the wizard with his fire and the archer with his arrow, and their falls.
#include "arcade/castle_defence/groups.h"
#include "arcade/castle_defence/lanes.h"

namespace coinville {

// A walker on a lane: left at its speed towards the gate, which may send it back right.
struct walker_look {
  const char* left;
  const char* right;
  const char* jump;  // demons only
  double speed;
};

class lane_walker : public engine::Instance, public wave_watched, public flash_knockable {
 public:
  static constexpr const char* kind_name = "lane_walker";
  double wallhit = 0;  // 1 once the gate has counted this walker
  double height = 0;   // the lane (demons hop between lanes)
  double updown = 0;   // a hop from lane 2: 1 up, 2 down

  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;
  void on_touch(engine::Instance& other) override;
  void bind(engine::VarVisitor& v) override {
    v(NAMED(wallhit))(NAMED(height))(NAMED(updown));
  }

  void walk_left();
  void send_back();             // by the gate
  void knock_down(bool sound);  // replaced by its fall
  bool walking_left() const { return shows(look_.left); }

 protected:
  lane_walker(walker_look look, int hop_lo, int hop_hi)
      : look_(look), hop_lo_(hop_lo), hop_hi_(hop_hi) {}
  virtual bool may_hop() const { return true; }
  virtual void make_fall() = 0;

  walker_look look_;

 private:
  int hop_lo_, hop_hi_;
};

class vgzombie_object : public lane_walker {
  COINVILLE_KIND(vgzombie_object)

 public:
  vgzombie_object()
      : lane_walker({"vgzombiewalkleft_sprite", "vgzombiewalkright_sprite", nullptr, 2}, 0, 0) {}

 protected:
  bool may_hop() const override { return false; }
  void make_fall() override;
};

// From wave 3 on it may change lane once.
class vgdemonred_object : public lane_walker {
  COINVILLE_KIND(vgdemonred_object)

 public:
  vgdemonred_object()
      : lane_walker({"vgdemonredrunleft_sprite", "vgdemonredrunright_sprite",
                     "vgdemonredjump_sprite", 4},
                    50, 99) {}

 protected:
  bool may_hop() const override;
  void make_fall() override;
};

// May change lane once in any wave; in wave 5 it halts at x 340 to throw its knives.
class vgdemonblue_object : public lane_walker {
  COINVILLE_KIND(vgdemonblue_object)

 public:
  double pattern = 0;     // knives still to throw
  double knifethrow = 0;  // 1 once it has halted to throw

  vgdemonblue_object()
      : lane_walker({"vgdemonbluerunleft_sprite", "vgdemonbluerunright_sprite",
                     "vgdemonbluejump_sprite", 6},
                    25, 49) {}
  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;
  void bind(engine::VarVisitor& v) override {
    lane_walker::bind(v);
    v(NAMED(pattern))(NAMED(knifethrow));
  }

 protected:
  void make_fall() override;
};

#define CASTLE_FALL(name, sprite)                                  \
  class name : public knockdown_fall, public wave_watched {        \
    COINVILLE_KIND(name)                                           \
                                                                   \
   public:                                                         \
    name() : knockdown_fall(sprite) {}                             \
  };
CASTLE_FALL(vgzombiefall_object, "vgzombiefall_sprite")
CASTLE_FALL(vgdemonredfall_object, "vgdemonredfall_sprite")
CASTLE_FALL(vgdemonbluefall_object, "vgdemonbluefall_sprite")
CASTLE_FALL(vgwizardfall_object, "vgwizardfall_sprite")
CASTLE_FALL(vgarcherfall_object, "vgarcherfall_sprite")
#undef CASTLE_FALL

// A missile flying left along a lane, gone once it is past x -50.
class lane_missile : public engine::Instance, public gate_missile, public flash_knockable {
 public:
  void on_step() override;
};

class vgdemonknife_object : public lane_missile, public wave_watched {
  COINVILLE_KIND(vgdemonknife_object)

 public:
  void on_create() override;
  void on_touch(engine::Instance& other) override;
};

class vgarrow_object : public lane_missile, public wave_watched {
  COINVILLE_KIND(vgarrow_object)

 public:
  void on_create() override;
  void on_touch(engine::Instance& other) override;
};

// Knife and arrow turned away by the shield: they harm nothing.
class vgdemonknifespin_object : public spinning_debris, public wave_watched,
                                public flash_knockable {
  COINVILLE_KIND(vgdemonknifespin_object)

 public:
  vgdemonknifespin_object() : spinning_debris("vgdemonknifespin_sprite", 2, -4) {}
};

class vgarrowspin_object : public spinning_debris, public wave_watched, public flash_knockable {
  COINVILLE_KIND(vgarrowspin_object)

 public:
  vgarrowspin_object() : spinning_debris("vgarrowspin_sprite", 2, -4) {}
};

// Three stations, x 680, 500 and 320, one fire cast at each; the stage of his cycle runs on
// timer 0.
class vgwizard_object : public engine::Instance, public wave_watched, public flash_knockable {
  COINVILLE_KIND(vgwizard_object)

 public:
  double stage = 0;  // the step of his cycle at which timer 0 runs out next

  void on_create() override;
  void on_timer(int n) override;
  void bind(engine::VarVisitor& v) override { v(NAMED(stage)); }
  void knock_down(bool sound);

 private:
  void begin_cycle();
};

class vgwizardfire_object : public lane_missile, public wave_watched {
  COINVILLE_KIND(vgwizardfire_object)

 public:
  double firebounce = 0;  // 1 once the shield has sent it back

  void on_create() override;
  void on_step() override;
  void on_touch(engine::Instance& other) override;
  void bind(engine::VarVisitor& v) override { v(NAMED(firebounce)); }
  bool going_right() const { return shows("vgwizardfireright_sprite"); }

 private:
  void burn_out();
};

// Walks in, aims for the time of his `pattern`, shoots one arrow and walks out.
class vgarcher_object : public engine::Instance, public wave_watched, public flash_knockable {
  COINVILLE_KIND(vgarcher_object)

 public:
  double pattern = 0;  // aiming time: 100 + 40 x pattern steps

  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;
  void bind(engine::VarVisitor& v) override { v(NAMED(pattern)); }
  void knock_down(bool sound);
};

}  // namespace coinville

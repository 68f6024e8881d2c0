#pragma once
// RAVOK, the little platform game on cabinet 1 of the second hall: an attract screen, a
// logo and a title in a loop, three levels in which GORVANTH runs and jumps for gems past
// monsters and spikes, and two end rooms that send the hero back to the hall, five coins
// richer after a win. Its objects carry the prefix obj_.
#include <vector>

#include "engine/world.h"

namespace coinville {

// ---------------------------------------------------------------- counters

// The run's gem count and lives: kept with the game, through level restarts.
double platformer_gems(const engine::Instance& by);
double platformer_lives(const engine::Instance& by);
void add_platformer_gems(const engine::Instance& by, double n);
void add_platformer_lives(const engine::Instance& by, double n);
void reset_platformer_counters(const engine::Instance& by);  // 0 gems, 3 lives

// ---------------------------------------------------------------- screens

class obj_attractcontrol : public engine::Instance {
  COINVILLE_KIND(obj_attractcontrol)
 public:
  void on_create() override;
  void on_timer(int n) override;
  void on_draw(engine::Canvas& c) override;
};

class obj_logocontrol : public engine::Instance {
  COINVILLE_KIND(obj_logocontrol)
 public:
  void on_create() override;
  void on_timer(int n) override;
  void on_draw(engine::Canvas& c) override;
};

class obj_titlecontrol : public engine::Instance {
  COINVILLE_KIND(obj_titlecontrol)
 public:
  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;
  void on_draw(engine::Canvas& c) override;
};

// Ends the run in either end room: pays the win, and 200 steps later the hero stands in
// the hall again.
class obj_gameover : public engine::Instance {
  COINVILLE_KIND(obj_gameover)
 public:
  void on_create() override;
  void on_timer(int n) override;
  void on_draw(engine::Canvas& c) override;
};

// The cabinet's bezel around the picture; the attract screen clears any it finds.
class border_object : public engine::Instance {
  COINVILLE_KIND(border_object)
 public:
  void on_create() override;
  void on_draw_screen(engine::Canvas& c) override;
};

// Decoration.
class obj_ancientlandtext : public engine::Instance {
  COINVILLE_KIND(obj_ancientlandtext)
 public:
  void on_create() override;
};
class obj_victorytext : public engine::Instance {
  COINVILLE_KIND(obj_victorytext)
 public:
  void on_create() override;
};
class obj_playerstatic : public engine::Instance {
  COINVILLE_KIND(obj_playerstatic)
 public:
  void on_create() override;
};
class obj_cloud : public engine::Instance {
  COINVILLE_KIND(obj_cloud)
 public:
  void on_create() override;
  void on_step() override;
};

// ---------------------------------------------------------------- solid pieces

// Everything the player and the walkers stand on and stop at. A group: never created.
class obj_solid : public engine::Instance {
  COINVILLE_KIND(obj_solid)
 public:
  obj_solid() { solid = true; }
};

class obj_wall : public obj_solid {
  COINVILLE_KIND(obj_wall)
 public:
  void on_create() override;
};

// Crumbles away 10 steps after the player first stands on it.
class obj_walltemp : public obj_solid {
  COINVILLE_KIND(obj_walltemp)
 public:
  double disatimer = 10, candisa = 0, disappearing = 0;
  void on_create() override;
  void on_step() override;
  void bind(engine::VarVisitor& v) override;
};

class obj_lifthoriz : public obj_solid {
  COINVILLE_KIND(obj_lifthoriz)
 public:
  double hsp = 2;
  void on_create() override;
  void on_step() override;
  void bind(engine::VarVisitor& v) override;
};

class obj_liftvert : public obj_solid {
  COINVILLE_KIND(obj_liftvert)
 public:
  double vsp = 2;
  void on_create() override;
  void on_step() override;
  void bind(engine::VarVisitor& v) override;
};

// Where the walkers turn; not drawn.
class obj_turn : public engine::Instance {
  COINVILLE_KIND(obj_turn)
 public:
  obj_turn() { visible = false; }
  void on_create() override;
};

// ---------------------------------------------------------------- hazards

// Whatever the living player must not touch. A group: never created.
class obj_hazard : public engine::Instance {
  COINVILLE_KIND(obj_hazard)
};

// A monster that walks its ledge, falling where the ground ends.
class obj_walker : public obj_hazard {
 public:
  void on_create() override;
  void on_step() override;
  void on_touch(engine::Instance& other) override;

 protected:
  obj_walker(double speed, const char* right, const char* left, bool turns)
      : speed_(speed), right_(right), left_(left), turns_(turns) {}

 private:
  void head(int direction);
  double speed_;
  const char* right_;
  const char* left_;
  bool turns_;
};

class obj_bear : public obj_walker {
  COINVILLE_KIND(obj_bear)
 public:
  obj_bear() : obj_walker(1.5, "spr_bearright", "spr_bearleft", true) {}
};
class obj_goblin : public obj_walker {
  COINVILLE_KIND(obj_goblin)
 public:
  obj_goblin() : obj_walker(2, "spr_goblinright", "spr_goblinleft", true) {}
};
class obj_ogre : public obj_walker {
  COINVILLE_KIND(obj_ogre)
 public:
  obj_ogre() : obj_walker(1, "spr_ogreright", "spr_ogreleft", true) {}
};
class obj_skeleton : public obj_walker {
  COINVILLE_KIND(obj_skeleton)
 public:
  obj_skeleton() : obj_walker(2, "spr_skeleton", "spr_skeleton", false) {}
};

// Flies at where the player stood when it was made, and on.
class obj_bat : public obj_hazard {
  COINVILLE_KIND(obj_bat)
 public:
  void on_create() override;
};

class obj_fireball : public obj_hazard {
  COINVILLE_KIND(obj_fireball)
 public:
  void on_create() override;
  void on_step() override;
  void on_touch(engine::Instance& other) override;
};

// Hangs from the ceiling, and now and then lets go.
class obj_spike1 : public obj_hazard {
  COINVILLE_KIND(obj_spike1)
 public:
  void on_create() override;
  void on_step() override;
};

class obj_spikefalling : public obj_hazard {
  COINVILLE_KIND(obj_spikefalling)
 public:
  void on_create() override;
  void on_step() override;
};

// Drops a spike at a random place every 40 steps, the first 50 steps after it is made.
class obj_spikecontrol : public engine::Instance {
  COINVILLE_KIND(obj_spikecontrol)
 public:
  obj_spikecontrol() { visible = false; }
  void on_create() override;
  void on_timer(int n) override;
};

// ---------------------------------------------------------------- pickups and exits

class obj_diamond : public engine::Instance {
  COINVILLE_KIND(obj_diamond)
 public:
  void on_create() override;
  void on_touch(engine::Instance& other) override;
};
class obj_1up : public engine::Instance {
  COINVILLE_KIND(obj_1up)
 public:
  void on_create() override;
  void on_touch(engine::Instance& other) override;
};
class obj_amulet : public engine::Instance {
  COINVILLE_KIND(obj_amulet)
 public:
  void on_create() override;
  void on_touch(engine::Instance& other) override;
};
class obj_goal : public engine::Instance {
  COINVILLE_KIND(obj_goal)
 public:
  void on_create() override;
  void on_touch(engine::Instance& other) override;
};

// ---------------------------------------------------------------- the player

class obj_player : public engine::Instance {
  COINVILLE_KIND(obj_player)
 public:
  double dir = 1;   // facing: 1 right, 0 left
  double jump = 1;  // the controller's jump is armed: 1 yes, 0 no

  void on_create() override;
  void on_timer(int n) override;
  void on_key_held(engine::Key k) override;
  void on_key_pressed(engine::Key k) override;
  void on_no_key() override;
  bool reads_controller() const override { return true; }
  void on_controller(engine::Pad p) override;
  void on_step() override;
  void on_touch(engine::Instance& other) override;
  void bind(engine::VarVisitor& v) override;

  bool on_ground() const;
  void lose();  // a hazard or the room's edge: a life, and the dead form

 private:
  void pose(const char* right, const char* left, double speed);
  void walk(int direction);
  void jump_if_standing();
};

class obj_playerdead : public engine::Instance {
  COINVILLE_KIND(obj_playerdead)
 public:
  void on_create() override;
  void on_animation_end() override;
};

class obj_playerfrozen : public engine::Instance {
  COINVILLE_KIND(obj_playerfrozen)
 public:
  void on_create() override;
  void on_timer(int n) override;
};

// ---------------------------------------------------------------- status line and timer

class obj_gamecontrol : public engine::Instance {
  COINVILLE_KIND(obj_gamecontrol)
 public:
  void on_create() override;
  void on_step() override;
  void on_draw(engine::Canvas&) override {}
  void on_draw_screen(engine::Canvas& c) override;
};

class obj_timer : public engine::Instance {
  COINVILLE_KIND(obj_timer)
 public:
  void on_create() override;
  void on_timer(int n) override;
  void on_draw(engine::Canvas&) override {}
  void on_draw_screen(engine::Canvas& c) override;
};

void define_platformer(engine::GameDef& def);
// The platformer's rooms in play order: attract, logo, title, the levels, the end rooms.
std::vector<engine::RoomDef> platformer_rooms();

}  // namespace coinville

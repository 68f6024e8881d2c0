#pragma once
// The robot flight's play room: its control object, which runs the course schedule and
// holds the variables every object of the game shares; the game's banners; and the three
// displays of the course's state.
#include "arcade/shared/arcade_game.h"
#include "core/var_names.h"
#include "engine/world.h"

namespace coinville {

// The one control object of the play room. It draws nothing.
class vgrobotcontrol_object : public engine::Instance {
  COINVILLE_KIND(vgrobotcontrol_object)

 public:
  double level = 0;          // speed level of the course, 0 to 3
  double robottime = 0;      // steps since the game began: the key of the course schedule
  double robotlife = 4;      // robots left, the one in play included
  double crystals = 0;       // crystals taken; 8 win
  double dragoncount = 0;    // dragon passes begun
  double dragonpattern = 0;  // swoop of the current pass, 1 or 2 (drawn first at 10400)

  vgrobotcontrol_object() { visible = false; }
  void on_create() override;
  void on_step() override;
  void bind(engine::VarVisitor& v) override {
    v(NAMED(level))(NAMED(robottime))(NAMED(robotlife))(NAMED(crystals))(NAMED(dragoncount))
     (NAMED(dragonpattern));
  }
};

// The looping tune of the play room, started with the game and stopped by its game over.
inline constexpr const char* robot_music = "vgrobotmusic_sound";

class vgspeedup_object : public arcade_banner {
  COINVILLE_KIND(vgspeedup_object)

 public:
  vgspeedup_object() : arcade_banner("SPEED  UP", "challengestart_sound") {}
};

class vgdragonapproaching_object : public arcade_banner {
  COINVILLE_KIND(vgdragonapproaching_object)

 public:
  vgdragonapproaching_object() : arcade_banner("DRAGON  APPROACHING", "challengestart_sound") {}
};

// Made by the robot that takes the eighth crystal: the win, then the ending room.
class vgcongratulations_object : public arcade_banner {
  COINVILLE_KIND(vgcongratulations_object)

 public:
  vgcongratulations_object() : arcade_banner("CONGRATULATIONS", "challengewin_sound") {}

 protected:
  void on_start() override;
  void on_end() override;
};

// Made by the falling robot that took the last life: the loss, then the hall. While it
// stands no other banner is drawn over it and the tune stays silent.
class vgrobotgameover_object : public arcade_banner {
  COINVILLE_KIND(vgrobotgameover_object)

 public:
  vgrobotgameover_object() : arcade_banner("GAME  OVER", "challengelose_sound") {}
  void on_step() override;

 protected:
  void on_start() override;
  void on_end() override;

 private:
  void silence_the_course() const;
};

// The displays: each shows in every step the frame that one variable of the control asks.
class vgrobotcolours_object : public engine::Instance {
  COINVILLE_KIND(vgrobotcolours_object)

 public:
  vgrobotcolours_object();
  void on_create() override;
  void on_step() override;  // the frame of the speed level
};

class vgrobotbar_object : public engine::Instance {
  COINVILLE_KIND(vgrobotbar_object)

 public:
  vgrobotbar_object();
  void on_create() override;
  void on_step() override;  // the robots in reserve
};

class vgcrystalbar_object : public engine::Instance {
  COINVILLE_KIND(vgcrystalbar_object)

 public:
  vgcrystalbar_object();
  void on_create() override;
  void on_step() override;  // the crystals taken
};

}  // namespace coinville

#pragma once
// The boss of each world's last room: it hunts the alien like a follow guard at the alien's
// own pace and stops now and then to attack with a burst of lasers, a flight across the
// maze or, in the last world, a clone of itself. Six beam hits fell it.
#include "arcade/alien_maze/guards.h"
#include "arcade/alien_maze/maze.h"
#include "core/var_names.h"
#include "engine/world.h"

namespace coinville {

class vgroboguard_object : public maze_walker {
  COINVILLE_KIND(vgroboguard_object)

 public:
  double robohit = 0;       // 1 for 20 steps after a hit: no further hit counts meanwhile
  double roboshoot = 0;     // walk decisions since it was made or last attacked
  double attackpattern = 0; // the attack drawn by the second and third boss
  double flypattern = 0;    // 1 passes along the alien's row, 2 along his column
  double attack = 0;        // the attack under way: 1 lasers, 2 flight, 3 clone

  vgroboguard_object() { depth = alien_maze::boss_depth; }
  void on_create() override;
  void on_timer(int n) override;
  void on_touch(engine::Instance& piece) override;
  void bind(engine::VarVisitor& v) override {
    maze_walker::bind(v);
    v(NAMED(robohit))(NAMED(roboshoot))(NAMED(attackpattern))(NAMED(flypattern))(NAMED(attack));
  }

 private:
  void decide();
  void choose_attack();
  void begin_attack();
  void first_pass();
  void second_pass();
  void land();
  void stand(double image_speed);
  void fell(alien_maze::heading beam);
};

// ---------------------------------------------------------------- lasers

class boss_laser : public engine::Instance {
 public:
  static constexpr const char* kind_name = "boss_laser";  // the group of the eight

  void on_create() override;
  void on_step() override;

 protected:
  boss_laser(double direction, const char* look) : direction_(direction), look_(look) {
    depth = alien_maze::laser_depth;
  }

 private:
  double direction_;
  const char* look_;
};

class vglaserright_object : public boss_laser {
  COINVILLE_KIND(vglaserright_object)

 public:
  vglaserright_object() : boss_laser(0, "vglaserhorizontal_sprite") {}
};
class vglaserleft_object : public boss_laser {
  COINVILLE_KIND(vglaserleft_object)

 public:
  vglaserleft_object() : boss_laser(180, "vglaserhorizontal_sprite") {}
};
class vglaserdown_object : public boss_laser {
  COINVILLE_KIND(vglaserdown_object)

 public:
  vglaserdown_object() : boss_laser(270, "vglaservertical_sprite") {}
};
class vglaserup_object : public boss_laser {
  COINVILLE_KIND(vglaserup_object)

 public:
  vglaserup_object() : boss_laser(90, "vglaservertical_sprite") {}
};
class vglaserrightup_object : public boss_laser {
  COINVILLE_KIND(vglaserrightup_object)

 public:
  vglaserrightup_object() : boss_laser(45, "vglaserdiagonal1_sprite") {}
};
class vglaserleftup_object : public boss_laser {
  COINVILLE_KIND(vglaserleftup_object)

 public:
  vglaserleftup_object() : boss_laser(135, "vglaserdiagonal2_sprite") {}
};
class vglaserrightdown_object : public boss_laser {
  COINVILLE_KIND(vglaserrightdown_object)

 public:
  vglaserrightdown_object() : boss_laser(315, "vglaserdiagonal2_sprite") {}
};
class vglaserleftdown_object : public boss_laser {
  COINVILLE_KIND(vglaserleftdown_object)

 public:
  vglaserleftdown_object() : boss_laser(225, "vglaserdiagonal1_sprite") {}
};

// ---------------------------------------------------------------- hits and falls

class vgexplosion_object : public engine::Instance {
  COINVILLE_KIND(vgexplosion_object)

 public:
  vgexplosion_object() { depth = alien_maze::laser_depth; }
  void on_create() override;
  void on_step() override;
  void on_animation_end() override { destroy(); }
};

inline constexpr fall_looks boss_fall_looks{"vgroboguardfallright_sprite",
                                            "vgroboguardfallleft_sprite", false};

class vgroboguardfallright_object : public knocked_figure {
  COINVILLE_KIND(vgroboguardfallright_object)

 public:
  vgroboguardfallright_object() : knocked_figure(boss_fall_looks, alien_maze::heading::right) {}
};
class vgroboguardfallleft_object : public knocked_figure {
  COINVILLE_KIND(vgroboguardfallleft_object)

 public:
  vgroboguardfallleft_object() : knocked_figure(boss_fall_looks, alien_maze::heading::left) {}
};
class vgroboguardfalldown_object : public knocked_figure {
  COINVILLE_KIND(vgroboguardfalldown_object)

 public:
  vgroboguardfalldown_object() : knocked_figure(boss_fall_looks, alien_maze::heading::down) {}
};
class vgroboguardfallup_object : public knocked_figure {
  COINVILLE_KIND(vgroboguardfallup_object)

 public:
  vgroboguardfallup_object() : knocked_figure(boss_fall_looks, alien_maze::heading::up) {}
};

class vgroboguardlife_object : public engine::Instance {
  COINVILLE_KIND(vgroboguardlife_object)

 public:
  vgroboguardlife_object() { depth = alien_maze::icon_depth; }
  void on_create() override;
};

// The new life's icon after a boss, blinking every 15 steps.
class vgalienlifeextra_object : public engine::Instance {
  COINVILLE_KIND(vgalienlifeextra_object)

 public:
  vgalienlifeextra_object() { depth = alien_maze::icon_depth; }
  void on_create() override;
  void on_timer(int n) override;
};

// One icon per point of robolife, from x 780 leftwards.
void show_boss_life_row(const engine::Instance& by);

// ---------------------------------------------------------------- clones

inline constexpr const char* clone_split_look = "vgroboclonedouble_sprite";

class vgroboclone_object : public maze_walker {
  COINVILLE_KIND(vgroboclone_object)

 public:
  double cloneright = 0, cloneleft = 0, clonedown = 0, cloneup = 0;  // free neighbours at birth

  vgroboclone_object() { depth = alien_maze::boss_depth + 1; }
  void on_create() override;
  void on_timer(int n) override;
  void on_touch(engine::Instance& piece) override;
  void bind(engine::VarVisitor& v) override {
    maze_walker::bind(v);
    v(NAMED(cloneright))(NAMED(cloneleft))(NAMED(clonedown))(NAMED(cloneup));
  }
};

inline constexpr fall_looks clone_fall_looks{"vgroboclonefallright_sprite",
                                             "vgroboclonefallleft_sprite", true};

class vgroboclonefallright_object : public knocked_figure {
  COINVILLE_KIND(vgroboclonefallright_object)

 public:
  vgroboclonefallright_object() : knocked_figure(clone_fall_looks, alien_maze::heading::right) {}
};
class vgroboclonefallleft_object : public knocked_figure {
  COINVILLE_KIND(vgroboclonefallleft_object)

 public:
  vgroboclonefallleft_object() : knocked_figure(clone_fall_looks, alien_maze::heading::left) {}
};
class vgroboclonefalldown_object : public knocked_figure {
  COINVILLE_KIND(vgroboclonefalldown_object)

 public:
  vgroboclonefalldown_object() : knocked_figure(clone_fall_looks, alien_maze::heading::down) {}
};
class vgroboclonefallup_object : public knocked_figure {
  COINVILLE_KIND(vgroboclonefallup_object)

 public:
  vgroboclonefallup_object() : knocked_figure(clone_fall_looks, alien_maze::heading::up) {}
};

}  // namespace coinville

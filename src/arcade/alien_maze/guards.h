#pragma once
// The guards: every maze walker but the alien decides its way by the guard step rule; the
// four guards differ in what they steer by and how fast they go. A guard knocked out by a
// beam flies off, and comes back later at a random corner, one return at a time.
#include "arcade/alien_maze/maze.h"
#include "core/var_names.h"
#include "engine/world.h"

namespace coinville {

// The four walk looks of a walker, which give its heading.
struct walk_looks {
  const char* stem;  // "vgguardwalk": + right, left, down or up + "_sprite"
};

enum class steer_sense { none, toward, away };

// A walker of the maze that takes its way by the guard step rule, and its working values.
class maze_walker : public engine::Instance {
 public:
  double guardspeed = 0, guardpause = 0;
  double rightpossible = 0, leftpossible = 0, downpossible = 0, uppossible = 0;
  double rightfollow = 0, leftfollow = 0, downfollow = 0, upfollow = 0;
  double guarddirection = 0;  // 0 none, 1 right, 2 left, 3 down, 4 up

  void bind(engine::VarVisitor& v) override;

 protected:
  static constexpr int decision_timer = 0;
  // One decision: the open ways (not back where it came from), the preferred ones toward or
  // away from `point` (null: none), the choice, and the move to the next cell.
  void guard_step_rule(walk_looks looks, const engine::Instance* point, steer_sense sense,
                       double speed, double pause);
};

// A walker's steering point, which counts only while exactly one of it exists.
template <class T>
const engine::Instance* the_one(const engine::Instance& by) {
  return by.exactly_one<T>() ? by.first<T>() : nullptr;
}

// The guards' common part: made on a cell, first decision a step later, knocked out by a
// beam piece.
class maze_guard : public maze_walker {
 public:
  static constexpr const char* kind_name = "maze_guard";  // the group of the four

  void on_create() override;
  void on_timer(int n) override;
  void on_touch(engine::Instance& piece) override;

 protected:
  virtual const engine::Instance* steering_point() const { return nullptr; }
  virtual steer_sense sense() const { return steer_sense::toward; }
  virtual void set_speed_for_world();
  virtual void make_creator() const = 0;
};

class vgguardrandom_object : public maze_guard {
  COINVILLE_KIND(vgguardrandom_object)

 protected:
  steer_sense sense() const override { return steer_sense::none; }
  void make_creator() const override;
};

class vgguardfollow_object : public maze_guard {
  COINVILLE_KIND(vgguardfollow_object)

 protected:
  const engine::Instance* steering_point() const override;
  void make_creator() const override;
};

class vgguardsurround_object : public maze_guard {
  COINVILLE_KIND(vgguardsurround_object)

 protected:
  const engine::Instance* steering_point() const override;
  void make_creator() const override;
};

class vgguardscared_object : public maze_guard {
  COINVILLE_KIND(vgguardscared_object)

 protected:
  const engine::Instance* steering_point() const override;
  steer_sense sense() const override { return steer_sense::away; }
  void set_speed_for_world() override;
  void make_creator() const override;
};

// ---------------------------------------------------------------- knocked out

// A figure knocked out by a beam, flying off along a diagonal at 10 px per step until it
// is past its bound: the guards', the clones' and the boss's.
struct fall_looks {
  const char* right;
  const char* left;
  bool sound;  // knighthit_sound when made
};

class knocked_figure : public engine::Instance {
 public:
  void on_create() override;
  void on_step() override;

 protected:
  knocked_figure(fall_looks looks, alien_maze::heading beam) : looks_(looks), beam_(beam) {
    depth = alien_maze::flight_depth;
  }

 private:
  fall_looks looks_;
  alien_maze::heading beam_;
};

inline constexpr fall_looks guard_fall_looks{"vgguardfallright_sprite", "vgguardfallleft_sprite",
                                             true};

class vgguardfallright_object : public knocked_figure {
  COINVILLE_KIND(vgguardfallright_object)

 public:
  vgguardfallright_object() : knocked_figure(guard_fall_looks, alien_maze::heading::right) {}
};
class vgguardfallleft_object : public knocked_figure {
  COINVILLE_KIND(vgguardfallleft_object)

 public:
  vgguardfallleft_object() : knocked_figure(guard_fall_looks, alien_maze::heading::left) {}
};
class vgguardfalldown_object : public knocked_figure {
  COINVILLE_KIND(vgguardfalldown_object)

 public:
  vgguardfalldown_object() : knocked_figure(guard_fall_looks, alien_maze::heading::down) {}
};
class vgguardfallup_object : public knocked_figure {
  COINVILLE_KIND(vgguardfallup_object)

 public:
  vgguardfallup_object() : knocked_figure(guard_fall_looks, alien_maze::heading::up) {}
};

// Makes the fall figure of a beam's direction at the struck walker's position.
template <class Right, class Left, class Down, class Up>
void make_fall(const engine::Instance& struck, alien_maze::heading beam) {
  switch (beam) {
    case alien_maze::heading::right: struck.create<Right>(struck.x, struck.y); break;
    case alien_maze::heading::left: struck.create<Left>(struck.x, struck.y); break;
    case alien_maze::heading::down: struck.create<Down>(struck.x, struck.y); break;
    default: struck.create<Up>(struck.x, struck.y); break;
  }
}

// ---------------------------------------------------------------- the return

// Waits 200 steps, then until no start marker is left, and puts its guard's marker in a
// random corner.
class guard_creator : public engine::Instance {
 public:
  static constexpr const char* kind_name = "guard_creator";  // the group of the four
  double guardlocation = 0;  // the corner drawn, 1 to 4

  guard_creator() { visible = false; }
  void on_create() override { timer[0] = 200; }
  void on_timer(int n) override;
  void bind(engine::VarVisitor& v) override { v(NAMED(guardlocation)); }

 protected:
  virtual void make_marker(double at_x, double at_y) const = 0;
};

// Blinks with a warning for 160 steps, then turns into its guard.
class guard_start_marker : public engine::Instance {
 public:
  static constexpr const char* kind_name = "guard_start_marker";  // the group of the four
  double blinks = 0;  // 20-step halves shown so far

  guard_start_marker() { depth = alien_maze::guard_depth; }
  void on_create() override;
  void on_timer(int n) override;
  void bind(engine::VarVisitor& v) override { v(NAMED(blinks)); }

 protected:
  virtual void make_guard() const = 0;
};

template <class Marker>
class creator_of : public guard_creator {
 protected:
  void make_marker(double at_x, double at_y) const override { create<Marker>(at_x, at_y); }
};

template <class Guard>
class marker_of : public guard_start_marker {
 protected:
  void make_guard() const override { create<Guard>(x, y); }
};

class vgguardrandomstart_object : public marker_of<vgguardrandom_object> {
  COINVILLE_KIND(vgguardrandomstart_object)
};
class vgguardfollowstart_object : public marker_of<vgguardfollow_object> {
  COINVILLE_KIND(vgguardfollowstart_object)
};
class vgguardsurroundstart_object : public marker_of<vgguardsurround_object> {
  COINVILLE_KIND(vgguardsurroundstart_object)
};
class vgguardscaredstart_object : public marker_of<vgguardscared_object> {
  COINVILLE_KIND(vgguardscaredstart_object)
};
class vgguardrandomcreator_object : public creator_of<vgguardrandomstart_object> {
  COINVILLE_KIND(vgguardrandomcreator_object)
};
class vgguardfollowcreator_object : public creator_of<vgguardfollowstart_object> {
  COINVILLE_KIND(vgguardfollowcreator_object)
};
class vgguardsurroundcreator_object : public creator_of<vgguardsurroundstart_object> {
  COINVILLE_KIND(vgguardsurroundcreator_object)
};
class vgguardscaredcreator_object : public creator_of<vgguardscaredstart_object> {
  COINVILLE_KIND(vgguardscaredcreator_object)
};

// Takes the hunters off the field: every guard, every pending return and every laser.
void remove_hunters(const engine::Instance& by);

}  // namespace coinville

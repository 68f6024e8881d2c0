#pragma once
// A squirrel that runs from the hero: each touch while it stands sends it off the other way
// from its last run, each run 5 steps shorter than the one before, until the ninth, which
// goes on until it meets its tree and climbs away up it.
#include "core/scenery/depth.h"
#include "engine/world.h"

namespace coinville {

class squirrel_object : public engine::Instance {
  COINVILLE_KIND(squirrel_object)

 public:
  squirrel_object() { depth = scenery_depth - 2; }  // in front of its tree

  double squirrelmove = 0;   // runs made so far
  double squirreltime = 60;  // length of the next run, in steps
  double squirreltree = 0;   // 1 once it has started up its tree

  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;  // 0: the end of a run
  void on_touch(engine::Instance& other) override;
  void bind(engine::VarVisitor& v) override;

 private:
  void run_from_hero();
  void climb();
  void stand(const char* picture);
};

// The squirrel's tree; only its trunk is touched.
class squirreltree_object : public engine::Instance {
  COINVILLE_KIND(squirreltree_object)

 public:
  squirreltree_object() { depth = scenery_depth - 1; }
  void on_create() override;
};

// The squirrel standing at `x` and its tree at `tree_x`, far enough right that no run but
// the last reaches it.
void place_squirrel(engine::RoomDef& room, double x, double tree_x);

void define_squirrel_sound(engine::GameDef& def);

}  // namespace coinville

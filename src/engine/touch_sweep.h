#pragma once
// The boxes the touch phase looks through for one target kind (or group), sorted by left
// edge, so that the boxes a box may meet are found by a binary search instead of a walk over
// all. The boxes of members that stand fixed are kept between steps while the target's
// members neither come nor go and stand as they were laid; only the moving ones are boxed
// every step.
#include <cstdint>
#include <vector>

#include "engine/collision_index.h"

namespace engine {

class Instance;

struct SweepList {
  struct Entry {
    Bounds box;
    const Instance* instance;
  };
  std::vector<Entry> entries;
  double widest = 0;

  void clear() { entries.clear(), widest = 0; }
  void sort();
  // Appends the instances whose boxes meet `box`.
  void meeting(const Bounds& box, std::vector<const Instance*>& out) const;
};

struct TargetSweep {
  uint64_t layout = 0;         // the members' layout the fixed part was made for; 0: none yet
  SweepList fixed;             // the members that stand fixed
  std::vector<CollisionIndex::Laid> laid;  // the fixed members, with what their boxes were made from
  std::vector<int> moving;     // places in the members' list of those that may move
  SweepList moved;             // the moving members' boxes of this step
};

}  // namespace engine

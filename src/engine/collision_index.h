#pragma once
// Answers "which instances of a kind may touch this box" without looking at every one of
// them. The members of kinds that stand fixed (their boxes stay as they were made while they
// live: walls, maze pieces) are kept in a uniform grid of cells; the others move, are few,
// and are looked at one by one.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/instance.h"

namespace engine {

// A room-position box; right and bottom are exclusive.
struct Bounds {
  double left, top, right, bottom;
};

inline bool boxes_meet(const Bounds& a, const Bounds& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// What a fixed member's box was made from when it was put in the grid: while these stay the
// same, so does its box.
struct BoxStamp {
  double x, y, xscale, yscale, angle;
  int sprite, mask;
  bool operator==(const BoxStamp&) const = default;
};
// Inline: the checks that fixed members still stand as laid ask it of every one each step.
inline BoxStamp stamp_of(const Instance& inst) {
  return {inst.x, inst.y, inst.xscale, inst.yscale, inst.angle, inst.sprite, inst.mask};
}

class CollisionIndex {
 public:
  struct Member {
    const Instance* instance;
    bool fixed;
    std::optional<Bounds> box;  // fixed members only; none when it has no box
  };
  // Lays out the grid for the members (in creation order) of one kind.
  void rebuild(const std::vector<Member>& members);
  // Positions (in the members' order, ascending) of every moving member and of every fixed
  // member whose cell meets `box`.
  void candidates(const Bounds& box, std::vector<int>& out) const;
  // The fixed members, with the stamps they were laid out with.
  struct Laid {
    const Instance* instance;
    BoxStamp stamp;
  };
  const std::vector<Laid>& laid() const { return laid_; }
  const std::vector<int>& moving() const { return moving_; }

 private:
  // Cell rows and columns of a box, clamped to the grid; false when it lies outside.
  bool cell_span(const Bounds& box, int& c0, int& r0, int& c1, int& r1) const;

  double origin_x_ = 0, origin_y_ = 0, cell_ = 64;
  int columns_ = 0, rows_ = 0;
  std::vector<int> cell_start_;  // per cell, where its members start in `in_cells_`
  std::vector<int> in_cells_;    // member positions, cell after cell
  std::vector<int> moving_;      // member positions of the members that may move
  std::vector<Laid> laid_;
  mutable std::vector<uint32_t> seen_;  // per member: the query that last took it
  mutable uint32_t query_ = 0;
};

}  // namespace engine

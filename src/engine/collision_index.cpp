/*
 * Narrows a box query to the few members that may touch it. A rebuild sorts one kind's members
 * into moving ones, kept as a plain list, and fixed ones, filed under every grid cell their boxes
 * reach. A query starts from the whole moving list and adds the fixed members of the cells under
 * its box. Results are positions in the member list of the last rebuild, so any change to that
 * list needs a new one.
 */
#include "engine/collision_index.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Cells this size hold a few wall pieces each; rooms far larger than the screen get larger
// cells, so that the grid stays small.
constexpr double base_cell = 64;
// Compared with the area in cells before the extra column and row are added, so the real count can
// end slightly higher.
constexpr double most_cells = 1 << 16;

}  // namespace

void CollisionIndex::rebuild(const std::vector<Member>& members) {
  moving_.clear();
  laid_.clear();
  in_cells_.clear();
  seen_.assign(members.size(), 0);
  query_ = 0;
  double left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
  for (size_t n = 0; n < members.size(); ++n) {
    const Member& m = members[n];
    if (!m.fixed) {
      moving_.push_back(int(n));
      continue;
    }
    // A fixed member without a box is stamped too, but never enters the grid.
    laid_.push_back({m.instance, stamp_of(*m.instance)});
    if (!m.box) continue;
    left = std::min(left, m.box->left), right = std::max(right, m.box->right);
    top = std::min(top, m.box->top), bottom = std::max(bottom, m.box->bottom);
  }
  columns_ = rows_ = 0;
  cell_start_.assign(1, 0);
  // With no boxed fixed member the infinities remain and this returns; zero columns then tell
  // cell_span there is no grid.
  if (!(left < right && top < bottom)) return;
  cell_ = base_cell;
  while ((right - left) / cell_ * ((bottom - top) / cell_) > most_cells) cell_ *= 2;
  origin_x_ = left, origin_y_ = top;
  // The extra column holds the far edge: a width of 128 with cells of 64 puts that edge at index
  // 2, so three columns are needed.
  columns_ = int((right - left) / cell_) + 1;
  rows_ = int((bottom - top) / cell_) + 1;
  // Two passes: count the members of each cell, then lay them out cell after cell.
  std::vector<int> count(size_t(columns_) * size_t(rows_) + 1, 0);
  auto each_cell = [&](const Bounds& box, auto&& visit) {
    int c0, r0, c1, r1;
    if (!cell_span(box, c0, r0, c1, r1)) return;
    for (int r = r0; r <= r1; ++r)
      for (int c = c0; c <= c1; ++c) visit(size_t(r) * size_t(columns_) + size_t(c));
  };
  for (const Member& m : members)
    if (m.fixed && m.box) each_cell(*m.box, [&](size_t cell) { ++count[cell + 1]; });
  // Running sums turn counts into starts: cells holding 2, 0 and 3 members give 0, 2, 2, 5. The
  // starts are saved before the second pass advances `count` as its write positions.
  for (size_t c = 1; c < count.size(); ++c) count[c] += count[c - 1];
  cell_start_ = count;
  in_cells_.resize(size_t(count.back()));
  for (size_t n = 0; n < members.size(); ++n)
    if (members[n].fixed && members[n].box)
      each_cell(*members[n].box, [&](size_t cell) { in_cells_[size_t(count[cell]++)] = int(n); });
}

bool CollisionIndex::cell_span(const Bounds& box, int& c0, int& r0, int& c1, int& r1) const {
  if (columns_ == 0 || !(box.left < box.right && box.top < box.bottom)) return false;
  auto cell_of = [&](double v, double origin, int cells) {
    // Clamping before the conversion keeps huge values within int; -1 and `cells` still mark a box
    // as outside.
    return int(std::clamp(std::floor((v - origin) / cell_), -1.0, double(cells)));
  };
  c0 = std::max(cell_of(box.left, origin_x_, columns_), 0);
  r0 = std::max(cell_of(box.top, origin_y_, rows_), 0);
  c1 = std::min(cell_of(box.right, origin_x_, columns_), columns_ - 1);
  r1 = std::min(cell_of(box.bottom, origin_y_, rows_), rows_ - 1);
  return c0 <= c1 && r0 <= r1;
}

void CollisionIndex::candidates(const Bounds& box, std::vector<int>& out) const {
  out.assign(moving_.begin(), moving_.end());
  int c0, r0, c1, r1;
  if (!cell_span(box, c0, r0, c1, r1)) return;
  // A member spanning several cells is met repeatedly; the query number marks it as taken without
  // clearing `seen_` each time.
  if (++query_ == 0) {  // the marks wrapped round: start them afresh
    std::fill(seen_.begin(), seen_.end(), 0);
    query_ = 1;
  }
  const size_t before = out.size();
  for (int r = r0; r <= r1; ++r)
    for (int c = c0; c <= c1; ++c) {
      const size_t cell = size_t(r) * size_t(columns_) + size_t(c);
      for (int k = cell_start_[cell]; k < cell_start_[cell + 1]; ++k) {
        const int n = in_cells_[size_t(k)];
        if (seen_[size_t(n)] == query_) continue;
        seen_[size_t(n)] = query_;
        out.push_back(n);
      }
    }
  // Restores creation order across moving and fixed members; the moving list alone is already
  // ascending.
  if (out.size() > before) std::sort(out.begin(), out.end());
}

}  // namespace engine

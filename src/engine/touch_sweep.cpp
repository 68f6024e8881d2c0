/*
 * Keeps boxes ordered by left edge so that a query scans one short run of them; sort must follow
 * any change to entries before meeting is called.
 */
#include "engine/touch_sweep.h"

#include <algorithm>

namespace engine {

void SweepList::sort() {
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.box.left < b.box.left; });
  widest = 0;
  for (const Entry& e : entries) widest = std::max(widest, e.box.right - e.box.left);
}

void SweepList::meeting(const Bounds& box, std::vector<const Instance*>& out) const {
  // With widest 32 and box.left 100, entries starting before 68 end before 100 and are skipped.
  auto it = std::lower_bound(entries.begin(), entries.end(), box.left - widest,
                             [](const Entry& e, double left) { return e.box.left < left; });
  for (; it != entries.end() && it->box.left < box.right; ++it)
    if (boxes_meet(it->box, box)) out.push_back(it->instance);
}

}  // namespace engine

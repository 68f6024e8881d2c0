// The world's lists of live instances per kind and the collision grids laid over them.
#include <algorithm>
#include <stdexcept>

#include "engine/world.h"

namespace engine {

// Keeps, for each kind asked about, its live instances and, laid over them, a collision grid and
// the touch phase's boxes. The grid and the boxes both start from live_of, which creates the
// kind's slot and brings its list up to date. When instances come or go, just the flags drop, and
// the next query rebuilds what it needs. A fixed instance found moved marks its kind as moving,
// and everything is then taken afresh.
void World::forget_taken() const {
  for (KindId k : taken_kinds_) live_of_[size_t(k)].taken = live_of_[size_t(k)].indexed = false;
  taken_kinds_.clear();
}

void World::live_changed() {
  ++live_generation_;
  forget_taken();
}

// A list taken for a group is dropped too when an instance of a member kind comes or goes; lists
// of unrelated kinds stay.
void World::live_changed(KindId kind) {
  ++live_generation_;
  for (size_t n = 0; n < taken_kinds_.size();) {
    const KindId k = taken_kinds_[n];
    if (!def_.kinds.matches(kind, k)) {
      ++n;
      continue;
    }
    live_of_[size_t(k)].taken = live_of_[size_t(k)].indexed = false;
    // The last entry fills the gap and n stays put, so that the entry moved in is tested as well.
    taken_kinds_[n] = taken_kinds_.back();
    taken_kinds_.pop_back();
  }
}

const std::vector<Instance*>& World::live_of(KindId kind) const {
  static const std::vector<Instance*> none;
  if (kind < 0) return none;
  if (size_t(kind) >= live_of_.size()) live_of_.resize(size_t(kind) + 1);
  LiveOfKind& of = live_of_[size_t(kind)];
  if (!of.taken) {
    of.instances.clear();
    for (auto& i : live_)
      if (def_.kinds.matches(i->kind_, kind)) of.instances.push_back(i.get());
    of.taken = true;
    of.indexed = false;
    // One counter serves all kinds, so a list taken again gets a number that no earlier list had.
    of.layout = ++layouts_;
    taken_kinds_.push_back(kind);
  }
  return of.instances;
}

bool World::stands_fixed(const Instance& inst) const {
  const KindInfo* info = def_.kinds.info(inst.kind_);
  // The marks are kept by the instance's own kind, not the group asked for; a kind past the end of
  // the vector has not been found moved.
  return info && info->fixed && !(size_t(inst.kind_) < moved_fixed_.size() && moved_fixed_[size_t(inst.kind_)]);
}

const CollisionIndex& World::index_of(KindId kind) const {
  static const CollisionIndex none;
  const std::vector<Instance*>& members = live_of(kind);
  if (kind < 0) return none;
  LiveOfKind& of = live_of_[size_t(kind)];
  if (of.indexed) {
    if (checking_fixed_) check_fixed(of.index);
    return of.index;
  }
  std::vector<CollisionIndex::Member> laid;
  laid.reserve(members.size());
  for (Instance* i : members) {
    const bool fixed = stands_fixed(*i);
    laid.push_back({i, fixed, fixed ? bounds_at(*i, i->x, i->y) : std::nullopt});
  }
  of.index.rebuild(laid);
  of.indexed = true;
  return of.index;
}

std::optional<uint64_t> World::fixed_layout(KindId kind) const {
  if (kind < 0 || !index_of(kind).moving().empty()) return std::nullopt;
  return live_of_[size_t(kind)].layout;
}

const TargetSweep& World::touch_sweep(KindId target) {
  const std::vector<Instance*>& members = live_of(target);
  TargetSweep& sweep = live_of_[size_t(target)].sweep;
  const uint64_t layout = live_of_[size_t(target)].layout;
  // The kept boxes hold while the members are the same (the layout, checked first: a
  // member that went may be freed) and none of the fixed ones has moved.
  const bool kept = sweep.layout == layout &&
                    std::all_of(sweep.laid.begin(), sweep.laid.end(), [](const CollisionIndex::Laid& laid) {
                      return stamp_of(*laid.instance) == laid.stamp;
                    });
  if (!kept) {
    sweep.layout = layout;
    sweep.fixed.clear();
    sweep.laid.clear();
    sweep.moving.clear();
    for (size_t n = 0; n < members.size(); ++n) {
      const Instance& i = *members[n];
      if (!stands_fixed(i)) {
        sweep.moving.push_back(int(n));
        continue;
      }
      // Noted even when it has no box, so that a change of its stamp also rebuilds the sweep.
      sweep.laid.push_back({&i, stamp_of(i)});
      if (const auto box = bounds_at(i, i.x, i.y)) sweep.fixed.entries.push_back({*box, &i});
    }
    sweep.fixed.sort();
  }
  // Boxes of moving members are taken on each call, even when the fixed ones are kept.
  sweep.moved.clear();
  for (int n : sweep.moving) {
    const Instance& i = *members[size_t(n)];
    if (const auto box = bounds_at(i, i.x, i.y)) sweep.moved.entries.push_back({*box, &i});
  }
  sweep.moved.sort();
  return sweep;
}

void World::check_fixed(const CollisionIndex& index) const {
  for (const CollisionIndex::Laid& laid : index.laid())
    if (stamp_of(*laid.instance) != laid.stamp) return fixed_moved(*laid.instance);
}

void World::check_all_fixed() const {
  // Counted by index because check_fixed may empty taken_kinds_ through fixed_moved: with three
  // kinds taken and the first found moved, the size falls to 0 and the loop ends.
  for (size_t n = 0; n < taken_kinds_.size(); ++n) {
    const LiveOfKind& of = live_of_[size_t(taken_kinds_[n])];
    if (of.indexed) check_fixed(of.index);
  }
}

void World::fixed_moved(const Instance& inst) const {
  if (checking_fixed_)
    throw std::logic_error("an instance of " + inst.kind_name() + ", a kind that stands fixed, has moved");
  if (size_t(inst.kind_) >= moved_fixed_.size()) moved_fixed_.resize(size_t(inst.kind_) + 1);
  moved_fixed_[size_t(inst.kind_)] = true;
  forget_taken();
}

}  // namespace engine

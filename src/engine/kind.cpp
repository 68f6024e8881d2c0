/*
 * Keeps the table of kinds, reached by id or by name, and answers whether a kind counts as another
 * kind or as a group. Registration fills entries through slot, then finalize works out the group
 * lists that matches reads; until then a kind matches only itself. Ids come from one program-wide
 * counter, so a type that has an id but was not added can leave a null entry.
 */
#include "engine/kind.h"

#include <algorithm>
#include <atomic>

#include "engine/instance.h"
#include "engine/names.h"

namespace engine {

namespace detail {
KindId next_kind_id() {
  static std::atomic<KindId> next{0};
  return next++;
}
}  // namespace detail

KindInfo& KindRegistry::slot(KindId id, const char* name) {
  if (size_t(id) >= by_id_.size()) by_id_.resize(size_t(id) + 1);
  // Entries are held by pointer, so a KindInfo& handed out earlier stays valid when the vector
  // grows.
  if (!by_id_[size_t(id)]) by_id_[size_t(id)] = std::make_unique<KindInfo>();
  KindInfo& k = *by_id_[size_t(id)];
  // Adding a kind again reaches the same entry; another kind of the same name is refused.
  if (auto [bound, added] = by_name_.emplace(name, id); !added && bound->second != id)
    defined_twice("kind", name);
  k.id = id;
  k.name = name;
  return k;
}

void KindRegistry::finalize() {
  for (auto& k : by_id_) {
    if (!k || k->group) continue;
    // Cleared first, so that a repeated call does not list groups twice.
    k->groups.clear();
    // Membership is a dynamic_cast on a real object, hence this throwaway instance, which has no
    // world.
    const std::unique_ptr<Instance> prototype = k->make();
    for (auto& g : by_id_)
      if (g && g->group && g->is_member(*prototype)) k->groups.push_back(g->id);
  }
}

KindId KindRegistry::find(std::string_view name) const {
  auto it = by_name_.find(std::string(name));
  return it == by_name_.end() ? no_kind : it->second;
}

KindId KindRegistry::resolve(std::string_view name) const {
  const KindId id = find(name);
  if (id == no_kind) unknown_name("kind", name);
  return id;
}

const KindInfo* KindRegistry::info(KindId id) const {
  if (id < 0 || size_t(id) >= by_id_.size()) return nullptr;
  return by_id_[size_t(id)].get();
}

bool KindRegistry::matches(KindId kind, KindId query) const {
  if (kind == query) return true;
  const KindInfo* k = info(kind);
  return k && std::find(k->groups.begin(), k->groups.end(), query) != k->groups.end();
}

std::vector<const KindInfo*> KindRegistry::all() const {
  std::vector<const KindInfo*> out;
  for (auto& k : by_id_)
    if (k) out.push_back(k.get());
  return out;
}

}  // namespace engine

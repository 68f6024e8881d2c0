#pragma once
// The bookkeeping that the sprite and font banks share: things defined by name with a
// painter, painted on first use and cached.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/names.h"

namespace engine::named_bank {

// Entry is {name, painter, built}. A name is defined once: a second definition of a `what`
// ("sprite", "font") throws.
template <class Entry, class Painter>
int define(std::vector<Entry>& entries, std::unordered_map<std::string, int>& by_name,
           std::string name, Painter painter, std::string_view what) {
  if (by_name.count(name)) defined_twice(what, name);
  int id = int(entries.size());
  by_name.emplace(name, id);
  entries.push_back({std::move(name), std::move(painter), nullptr});
  return id;
}

inline int find(const std::unordered_map<std::string, int>& by_name, std::string_view name) {
  auto known = by_name.find(std::string(name));
  return known == by_name.end() ? -1 : known->second;
}

// The id of a name the game uses; an unknown one is reported (see names.h) and gives -1.
inline int resolve(const std::unordered_map<std::string, int>& by_name, std::string_view name,
                   std::string_view what) {
  const int id = find(by_name, name);
  if (id < 0) unknown_name(what, name);
  return id;
}

inline bool valid(size_t count, int id) { return id >= 0 && size_t(id) < count; }

template <class Entry>
const std::string& name(const std::vector<Entry>& entries, int id) {
  static const std::string none;
  return valid(entries.size(), id) ? entries[size_t(id)].name : none;
}

// The painted thing for id, painting it with paint(entry) the first time; `none` for an
// unknown id.
template <class Entry, class Thing, class Paint>
const Thing& get(std::vector<Entry>& entries, int id, const Thing& none, Paint paint) {
  if (!valid(entries.size(), id)) return none;
  Entry& entry = entries[size_t(id)];
  if (!entry.built) entry.built = paint(entry);
  return *entry.built;
}

}  // namespace engine::named_bank

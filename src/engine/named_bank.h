#pragma once
// The bookkeeping that the sprite and font banks share: things defined by name with a
// painter, painted on first use and cached.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine::named_bank {

// Entry is {name, painter, built}. Defining a known name again replaces its painter and
// drops what was painted, keeping the id.
template <class Entry, class Painter>
int define(std::vector<Entry>& entries, std::unordered_map<std::string, int>& by_name,
           std::string name, Painter painter) {
  if (auto known = by_name.find(name); known != by_name.end()) {
    Entry& entry = entries[size_t(known->second)];
    entry.painter = std::move(painter);
    entry.built.reset();
    return known->second;
  }
  int id = int(entries.size());
  by_name.emplace(name, id);
  entries.push_back({std::move(name), std::move(painter), nullptr});
  return id;
}

inline int find(const std::unordered_map<std::string, int>& by_name, std::string_view name) {
  auto known = by_name.find(std::string(name));
  return known == by_name.end() ? -1 : known->second;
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

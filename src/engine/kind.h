#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace engine {

class Instance;
using KindId = int;
inline constexpr KindId no_kind = -1;

namespace detail {
KindId next_kind_id();
}

// Every C++ class used as a kind (or a group) has one id for the whole program.
template <class T>
KindId kind_id() {
  static const KindId id = detail::next_kind_id();
  return id;
}

// Names a kind class after the game's name for it: `class hero_object : public Instance {
// COINVILLE_KIND(hero_object) ... };`
#define COINVILLE_KIND(name) \
 public:                     \
  static constexpr const char* kind_name = #name;

struct KindInfo {
  KindId id = no_kind;
  std::string name;
  bool group = false;  // an abstract base: never created, a query on it covers its members
  std::function<std::unique_ptr<Instance>()> make;
  std::function<bool(const Instance&)> is_member;  // groups only
  std::vector<KindId> groups;   // the groups a concrete kind belongs to
  std::vector<KindId> touches;  // kinds or groups this kind has a touch handler for

  template <class T>
  KindInfo& touch() {
    touches.push_back(kind_id<T>());
    return *this;
  }
};

// The kinds of a game, registered by name at start-up.
class KindRegistry {
 public:
  template <class T>
  KindInfo& add() {
    static_assert(std::is_base_of_v<Instance, T> && !std::is_abstract_v<T>);
    KindInfo& k = slot(kind_id<T>(), T::kind_name);
    k.make = [] { return std::unique_ptr<Instance>(std::make_unique<T>()); };
    return k;
  }
  template <class G>
  KindInfo& add_group() {
    KindInfo& k = slot(kind_id<G>(), G::kind_name);
    k.group = true;
    k.is_member = [](const Instance& i) { return dynamic_cast<const G*>(&i) != nullptr; };
    return k;
  }

  // Works out which groups every kind belongs to; called once all kinds are in.
  void finalize();

  KindId find(std::string_view name) const;  // no_kind when unknown
  // A name the game uses: an unknown one is reported (engine/names.h), then no_kind.
  KindId resolve(std::string_view name) const;
  const KindInfo* info(KindId id) const;
  bool matches(KindId kind, KindId query) const;  // an instance of `kind` answers `query`
  std::vector<const KindInfo*> all() const;

 private:
  KindInfo& slot(KindId id, const char* name);
  std::vector<std::unique_ptr<KindInfo>> by_id_;  // indexed by id, sparse
  std::unordered_map<std::string, KindId> by_name_;
};

}  // namespace engine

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

// The handlers a kind's class gives code of its own, so that the phases of the step pass by
// the instances that would only run the base class's empty ones.
struct OwnHandlers {
  bool step = true, input = true, draw = true, draw_screen = true;
};

struct KindInfo {
  KindId id = no_kind;
  std::string name;
  bool group = false;  // an abstract base: never created, a query on it covers its members
  std::function<std::unique_ptr<Instance>()> make;
  std::function<bool(const Instance&)> is_member;  // groups only
  std::vector<KindId> groups;   // the groups a concrete kind belongs to
  std::vector<KindId> touches;  // kinds or groups this kind has a touch handler for
  // Its instances keep the box they are made with while they live (no motion, no change of
  // position, picture, mask, scale or angle), so collision queries keep them in a grid.
  bool fixed = false;
  OwnHandlers own;  // worked out from the class when the kind is added

  template <class T>
  KindInfo& touch() {
    touches.push_back(kind_id<T>());
    return *this;
  }
  KindInfo& stands_fixed() {
    fixed = true;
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
    k.own = own_handlers<T>();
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
  // A handler is the class's own unless its pointer is still the one declared by Instance.
  template <class T, class Base = Instance>
  static OwnHandlers own_handlers() {
    auto own = [](auto handler, auto base) { return !std::is_same_v<decltype(handler), decltype(base)>; };
    return {
        .step = own(&T::on_step, &Base::on_step),
        .input = own(&T::on_key_held, &Base::on_key_held) ||
                 own(&T::on_key_pressed, &Base::on_key_pressed) ||
                 own(&T::on_key_released, &Base::on_key_released) ||
                 own(&T::on_no_key, &Base::on_no_key) ||
                 own(&T::on_controller, &Base::on_controller) ||
                 own(&T::on_screen_pressed, &Base::on_screen_pressed) ||
                 own(&T::on_screen_released, &Base::on_screen_released),
        .draw = own(&T::on_draw, &Base::on_draw),
        .draw_screen = own(&T::on_draw_screen, &Base::on_draw_screen),
    };
  }
  KindInfo& slot(KindId id, const char* name);
  std::vector<std::unique_ptr<KindInfo>> by_id_;  // indexed by id, sparse
  std::unordered_map<std::string, KindId> by_name_;
};

}  // namespace engine

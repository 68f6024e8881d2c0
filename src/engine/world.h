#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/canvas.h"
#include "engine/collision_index.h"
#include "engine/font.h"
#include "engine/input.h"
#include "engine/instance.h"
#include "engine/kind.h"
#include "engine/notice.h"
#include "engine/random.h"
#include "engine/room.h"
#include "engine/services.h"
#include "engine/slot_file.h"
#include "engine/sound.h"
#include "engine/sprite.h"
#include "engine/touch_sweep.h"

namespace engine {

// Where the save slots live unless a world is told otherwise: $XDG_DATA_HOME/coinville, or
// ~/.local/share/coinville.
std::string default_save_dir();

class World;

// Everything a game defines once at start-up: kinds, rooms in their order, sprites,
// fonts and sounds. Pictures and sounds are made on first use and shared by every world
// made from the definition.
struct GameDef {
  KindRegistry kinds;
  RoomList rooms;
  SpriteBank sprites;
  FontBank fonts;
  SoundBank sounds;
  // Makes the game state a new game has (used to start a scripted run in any room).
  std::function<void(World&)> new_game;
  // The sprite whose first frame the desktop shows as the window's icon (none when empty).
  std::string icon_sprite;
};

// Game-wide values that belong to no instance: saved with the game, cleared on restart.
using Globals = std::map<std::string, double>;

// The running game: the current room and its instances, the kept rooms, and the step.
class World {
 public:
  explicit World(GameDef& def, uint64_t seed = 1);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  GameDef& def() { return def_; }
  Input& input() { return input_; }
  Canvas& canvas() { return canvas_; }
  Mixer& mixer() { return mixer_; }
  Random& random() { return random_; }
  Globals& globals() { return globals_; }

  // ---- starting
  void start();                          // a new game in the first room
  bool start_in(std::string_view room);  // the room entered at once (tests, scripts)

  // ---- the step (60 per second)
  void step();
  int64_t steps() const { return steps_; }

  // ---- instances of the current room
  Instance* create(KindId kind, double x, double y);
  template <class T>
  T* create(double x, double y) { return static_cast<T*>(create(kind_id<T>(), x, y)); }
  void destroy(Instance& inst);
  void destroy_all(KindId kind);
  int count(KindId kind) const;
  Instance* first(KindId kind) const;
  Instance* find(InstanceId id) const;  // null when gone
  // Every live instance of a kind (or group), in creation order, taken when called.
  std::vector<Instance*> all(KindId kind) const;
  const std::vector<std::unique_ptr<Instance>>& instances() const { return live_; }
  // Turns an instance into another kind in place: same id, position, motion, sprite,
  // frame and timers; the new kind's persistence, depth, solidity and handlers. Returns
  // the new instance (the old object receives nothing more).
  Instance* change_kind(Instance& inst, KindId to, bool run_create = true);

  // ---- collisions (room positions)
  using Bounds = engine::Bounds;
  std::optional<Bounds> bounds_at(const Instance& inst, double at_x, double at_y) const;
  bool overlaps_at(const Instance& a, double ax, double ay, const Instance& b) const;
  bool overlaps(const Instance& a, const Instance& b) const { return overlaps_at(a, a.x, a.y, b); }
  Instance* touching_at(const Instance& a, double ax, double ay, KindId kind) const;
  bool contains_point(const Instance& inst, double px, double py) const;
  Instance* at_point(double px, double py, KindId kind) const;
  // Checks on every collision query that the instances of fixed kinds stand as they were
  // laid in the grid, and throws std::logic_error naming the kind when one does not (tests
  // and scripted runs turn it on). Off, a moved one is found once a step and from then on
  // its kind is treated as moving.
  void set_checking_fixed(bool on) { checking_fixed_ = on; }
  // A number that stays the same while the instances of a kind (or group) neither come nor
  // go, when all of them stand fixed: a test against them alone by an asker that stands
  // still gives the same answer while it does. None when some of them may move.
  std::optional<uint64_t> fixed_layout(KindId kind) const;
  // Something outside the game (a script, a test) has moved instances, fixed ones included:
  // the grids are laid out afresh.
  void moved_from_outside() { forget_taken(); }

  // ---- rooms (changes take effect at the end of the step)
  const RoomDef& room() const { return def_.rooms.at(room_); }
  int room_index() const { return room_; }
  bool goto_room(std::string_view name);  // false for an unknown room
  void goto_room(int index);
  void goto_next();
  void goto_previous();
  void restart_room();
  void restart_game();
  void end_game();
  bool ended() const { return ended_; }
  double view_x = 0, view_y = 0;  // top left of the view in rooms with a view

  // The platform's services (store page, adverts); null in headless runs.
  Services* services = nullptr;

  // Full screen is the platform's: the game asks, the platform takes the request.
  void request_fullscreen(bool on) { fullscreen_request_ = on; }
  std::optional<bool> take_fullscreen_request();

  // ---- the notice over the room (one at a time: a new one takes the old one's place)
  void show_notice(Notice notice);
  const Notice* notice() const { return notice_ ? &*notice_ : nullptr; }  // null when none
  void end_notice() { notice_.reset(); }

  // ---- the save slot
  // Where slots live (default: $XDG_DATA_HOME/coinville, or ~/.local/share/coinville).
  void set_save_dir(std::string dir) { save_dir_ = std::move(dir); }
  const std::string& save_dir() const { return save_dir_; }
  // Writes the whole game to the slot, atomically; when it cannot, the old slot stays as it
  // was and the result says why.
  SlotResult save_slot(std::string_view slot);
  // Reads and checks the slot now; when it is good the running game is replaced by it at
  // the end of the step. A missing, unreadable or damaged slot changes nothing and is left
  // on the disk as it is; the result says which, and why.
  SlotResult load_slot(std::string_view slot);
  // The text saved in a slot, unchecked; none when the slot cannot be read.
  std::optional<std::string> read_slot(std::string_view slot) const;
  std::string save_state() const;               // the whole game as text
  bool load_state(const std::string& text);     // checked, then applied at end of step

  // Calls `visit` for every variable of an instance by name, built-ins included.
  static void visit_vars(Instance& inst, VarVisitor& visit);

 private:
  friend class Instance;
  friend class Timers;
  friend struct SnapshotCodec;
  struct PendingChange;
  struct StoredRoom {
    std::vector<std::unique_ptr<Instance>> instances;
    double view_x = 0, view_y = 0;
  };

  Instance* adopt(std::unique_ptr<Instance> inst, KindId kind, double x, double y);
  // The live instances as a phase begins, in one buffer that each phase of the step refills;
  // each instance notes its place in it.
  const std::vector<Instance*>& phase_list();
  // The instances of the phase list whose kind has what a phase needs, in the same order;
  // taken afresh with the phase list.
  struct PhaseShare {
    uint64_t generation = ~uint64_t(0);  // the phase list's generation it was taken from
    std::vector<Instance*> instances;
  };
  const std::vector<Instance*>& phase_share(PhaseShare& share, bool (*takes_part)(const KindInfo&));
  // The live, visible instances of `list` by depth, deepest first, in creation order among
  // equals; sorted afresh only when instances came or went or a depth or visibility changed.
  struct DrawOrder {
    std::vector<Instance*> all;
    std::vector<Instance*> own_draw, own_draw_screen;  // those whose kind draws with code of its own
  };
  const DrawOrder& draw_order(const std::vector<Instance*>& list);
  void run_timers(const std::vector<Instance*>& list);
  // A timer of `inst` may have been set: the timer phase counts it from now on.
  void may_time(Instance& inst);
  // The instances of `list` that may count a timer down, in its order.
  void gather_timed(const std::vector<Instance*>& list);
  // What timer n of `inst` is set to for `steps` to pass until it fires: one more when the
  // running timer phase has still to count it in this step. Notes the number as set in
  // the running phase, so that the phase does not pass it by.
  double timer_setting(const Instance& inst, int n, double steps);
  void run_input(const std::vector<Instance*>& list);
  // Movers sent back by a solid in this step, with the solid: they touch although the
  // mover now stands clear of it.
  using Contacts = std::vector<std::pair<const Instance*, const Instance*>>;
  Contacts run_motion(const std::vector<Instance*>& list);
  void run_touches(const std::vector<Instance*>& list, const Contacts& sent_back);
  void run_animation(const std::vector<Instance*>& list);
  void run_draw(const std::vector<Instance*>& list);
  void draw_notice();
  void apply_room_change();
  void enter_room(int index);
  // Drops the running game: everything a saved game holds, the keys the game fed and a
  // change asked for. What the run set up for itself stays.
  void clear_game();
  // Drops the game and the run's own set-up with it (key mappings, a notice): a new game.
  void clear_everything();
  std::string slot_path(std::string_view slot) const;
  SlotResult read_slot_text(std::string_view slot, std::string& text) const;
  // The live instances of a kind (or group) in creation order, kept between calls until
  // an instance of it comes or goes: queries ask for the same kinds many times a step.
  const std::vector<Instance*>& live_of(KindId kind) const;
  // The grid of a kind's instances, laid out again when they come or go.
  const CollisionIndex& index_of(KindId kind) const;
  bool stands_fixed(const Instance& inst) const;
  // Finds fixed instances that no longer stand as they were laid in the grid.
  void check_fixed(const CollisionIndex& index) const;
  // The boxes the touch phase looks through for `target`; see TargetSweep.
  const TargetSweep& touch_sweep(KindId target);
  void check_all_fixed() const;
  void fixed_moved(const Instance& inst) const;  // throws when checking; else treats its kind as moving
  void forget_taken() const;                     // every kind's instances are taken afresh
  void live_changed();              // any number of instances came or went
  void live_changed(KindId kind);   // one instance of `kind` came or went

  GameDef& def_;
  Input input_;
  Canvas canvas_;
  Mixer mixer_;
  Random random_;
  Globals globals_;
  std::vector<std::unique_ptr<Instance>> live_;       // creation order
  std::vector<std::unique_ptr<Instance>> graveyard_;  // freed at the end of the step
  std::vector<Instance*> phase_;
  uint64_t live_generation_ = 0;   // counts the changes to `live_`
  uint64_t phase_generation_ = 0;  // the generation `phase_` was taken from
  struct DrawKey {
    bool shown;
    double depth;
    bool operator==(const DrawKey&) const = default;
  };
  std::vector<DrawKey> draw_keys_;  // per place in the phase list `draw_order_` was sorted from
  DrawOrder draw_order_;
  PhaseShare reading_input_, stepping_, touching_;
  std::vector<Instance*> timed_;  // the instances the running timer phase counts
  bool timed_grew_ = false;       // an instance of the phase not in `timed_` had a timer set
  uint64_t draw_generation_ = 0;
  struct LiveOfKind {
    bool taken = false, indexed = false;
    uint64_t layout = 0;  // from `layouts_` when `instances` was taken
    std::vector<Instance*> instances;
    CollisionIndex index;
    TargetSweep sweep;
  };
  mutable std::deque<LiveOfKind> live_of_;  // by kind id (grows without moving the others)
  mutable std::vector<KindId> taken_kinds_;  // the kinds whose `instances` are taken
  mutable std::vector<bool> moved_fixed_;    // by kind id: found moved, now treated as moving
  mutable uint64_t layouts_ = 0;
  bool checking_fixed_ = false;
  std::map<std::string, StoredRoom, std::less<>> stored_;
  int room_ = 0;
  int64_t steps_ = 0;
  InstanceId next_id_ = 100001;
  long next_order_ = 0;
  // Scratch lists of the motion phase, kept for their storage.
  std::vector<Instance*> solids_, met_;
  std::vector<int> near_;
  // The timer number and the place in the phase's list being counted; -1 outside the phase.
  int timer_phase_number_ = -1;
  int timer_phase_place_ = -1;
  uint32_t timers_set_in_phase_ = 0;  // one bit per timer number set during the timer phase
  std::unique_ptr<PendingChange> pending_;
  bool ended_ = false;
  bool drawn_in_room_ = false;  // the current room has had its first drawn step
  std::optional<bool> fullscreen_request_;
  std::optional<Notice> notice_;
  std::string save_dir_;
};

// ---- Instance services that need the world

inline Input& Instance::input() const { return world_->input(); }
inline Random& Instance::random() const { return world_->random(); }
inline void Instance::destroy() { world_->destroy(*this); }
inline void Timers::set(int n, double steps) {
  World* world = owner_.world_;
  if (!world) {
    steps_[n] = steps;
    owner_.may_time_ = true;
    return;
  }
  steps_[n] = world->timer_setting(owner_, n, steps);
  world->may_time(owner_);
}

template <class T>
T* Instance::create(double at_x, double at_y) const { return world_->create<T>(at_x, at_y); }
template <class T>
T* Instance::first() const { return static_cast<T*>(world_->first(kind_id<T>())); }
template <class T>
int Instance::count() const { return world_->count(kind_id<T>()); }
template <class T>
void Instance::destroy_all() const { world_->destroy_all(kind_id<T>()); }
template <class T, class F>
void Instance::each(F&& f) const {
  for (Instance* i : world_->all(kind_id<T>()))
    if (i->alive()) f(*static_cast<T*>(i));
}
template <class T>
double Instance::read(double T::*var) const {
  const T* t = first<T>();
  return t ? t->*var : 0;
}
template <class T>
void Instance::write(double T::*var, double value) const {
  each<T>([&](T& t) { t.*var = value; });
}
template <class T>
T* Instance::touching_at(double at_x, double at_y) const {
  return static_cast<T*>(world_->touching_at(*this, at_x, at_y, kind_id<T>()));
}

}  // namespace engine

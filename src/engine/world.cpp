/*
 * Runs the game world: holds the live instances, carries them through rooms and advances them step
 * by step. A step takes them through timers, input, motion, touches, animation and drawing, and
 * then applies a queued room change. Instances that die are parked in graveyard_, so raw pointers
 * to them last until the step ends. Changes to live_ are followed by live_changed, which makes the
 * cached phase list and the lists drawn from it be taken afresh. Collision tests compare bounding
 * boxes first and look at precise masks only where those overlap.
 */
#include "engine/world.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "engine/numbers.h"
#include "engine/pending_change.h"
#include "engine/snapshot.h"

namespace engine {

std::string default_save_dir() {
  // A variable that is set but empty counts as unset.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
    return std::string(xdg) + "/coinville";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::string(home) + "/.local/share/coinville";
  // With neither variable set the path is relative, so it depends on the directory the process
  // runs in.
  return "coinville";
}

World::World(GameDef& def, uint64_t seed)
    : def_(def), mixer_(def.sounds), random_(seed), save_dir_(default_save_dir()) {
  def_.kinds.finalize();
}

World::~World() = default;

// ---------------------------------------------------------------- starting

void World::clear_game() {
  for (auto& i : live_) {
    i->dead_ = true;
    graveyard_.push_back(std::move(i));
  }
  live_.clear();
  live_changed();
  // Instances parked in kept rooms die too, so the next game finds no room as the last one left
  // it.
  for (auto& [name, stored] : stored_)
    for (auto& i : stored.instances) {
      i->dead_ = true;
      graveyard_.push_back(std::move(i));
    }
  stored_.clear();
  globals_.clear();
  // The presses the last game fed go with it; the keys the player holds stay held.
  input_.reset_state();
  // A change the last game queued must not take effect in the next one.
  pending_.reset();
  view_x = view_y = 0;
}

void World::clear_everything() {
  clear_game();
  // A new game maps its keys afresh and starts with nothing said over it.
  input_.clear_maps();
  notice_.reset();
}

void World::start() {
  clear_everything();
  room_ = 0;
  if (def_.rooms.size() > 0) enter_room(0);
}

bool World::start_in(std::string_view name) {
  const int index = def_.rooms.find(name);
  // The name is looked up before anything is cleared, so an unknown one leaves the running game as
  // it was.
  if (index < 0) return false;
  clear_everything();
  room_ = index;
  // Runs after the clearing, which would wipe the globals it sets, and before the room's instances
  // are made, so their on_create can read them.
  if (def_.new_game) def_.new_game(*this);
  enter_room(index);
  return true;
}

// ---------------------------------------------------------------- instances

Instance* World::adopt(std::unique_ptr<Instance> inst, KindId kind, double x, double y) {
  inst->world_ = this;
  inst->kind_ = kind;
  inst->id_ = next_id_++;
  inst->order_ = next_order_++;
  inst->x = inst->xstart = inst->xprevious = x;
  inst->y = inst->ystart = inst->yprevious = y;
  live_.push_back(std::move(inst));
  live_changed(kind);
  return live_.back().get();
}

// Gives null for an unknown kind, a group or a kind without a maker. The instance is already in
// live_ when on_create runs, so its handler may find it or even destroy it; the pointer returned
// then leads to a dead instance.
Instance* World::create(KindId kind, double x, double y) {
  const KindInfo* info = def_.kinds.info(kind);
  if (!info || info->group || !info->make) return nullptr;
  Instance* inst = adopt(info->make(), kind, x, y);
  inst->on_create();
  return inst;
}

void World::destroy(Instance& inst) {
  if (inst.dead_) return;
  inst.dead_ = true;
  auto it = std::find_if(live_.begin(), live_.end(), [&](auto& p) { return p.get() == &inst; });
  if (it == live_.end()) return;
  // Ownership moves out before the erase, which would otherwise free the instance while a handler
  // of its own may still be running. The erase keeps the others in order, and the phases run in
  // that order.
  graveyard_.push_back(std::move(*it));
  live_.erase(it);
  live_changed(inst.kind_);
}

void World::destroy_all(KindId kind) {
  // all returns a copy, so the loop holds while destroy changes the lists underneath.
  for (Instance* i : all(kind)) destroy(*i);
}

int World::count(KindId kind) const { return int(live_of(kind).size()); }

Instance* World::first(KindId kind) const {
  const std::vector<Instance*>& of = live_of(kind);
  return of.empty() ? nullptr : of.front();
}

// Looks through live_ only: a destroyed instance is not found, while one whose kind changed is
// found by its old id as the new object.
Instance* World::find(InstanceId id) const {
  for (auto& i : live_)
    if (i->id_ == id) return i.get();
  return nullptr;
}

std::vector<Instance*> World::all(KindId kind) const { return live_of(kind); }

// Puts a new object of another kind in the same slot of live_, so the id, the order and the place
// in later phases carry over. Pointers to the old object do not follow; callers go on with the one
// returned. Null means nothing was changed.
Instance* World::change_kind(Instance& inst, KindId to, bool run_create) {
  const KindInfo* info = def_.kinds.info(to);
  if (inst.dead_ || !info || info->group || !info->make) return nullptr;
  auto it = std::find_if(live_.begin(), live_.end(), [&](auto& p) { return p.get() == &inst; });
  if (it == live_.end()) return nullptr;
  std::unique_ptr<Instance> next = info->make();
  Instance& n = *next;
  n.world_ = this;
  n.kind_ = to;
  n.id_ = inst.id_;
  n.order_ = inst.order_;
  n.x = inst.x, n.y = inst.y, n.xprevious = inst.xprevious, n.yprevious = inst.yprevious;
  n.xstart = inst.xstart, n.ystart = inst.ystart;
  n.hspeed = inst.hspeed, n.vspeed = inst.vspeed, n.friction = inst.friction;
  n.gravity = inst.gravity, n.gravity_direction = inst.gravity_direction;
  n.sprite = inst.sprite, n.frame = inst.frame, n.image_speed = inst.image_speed;
  n.xscale = inst.xscale, n.yscale = inst.yscale, n.angle = inst.angle;
  n.alpha = inst.alpha, n.blend = inst.blend;
  std::copy(std::begin(inst.timer.steps_), std::end(inst.timer.steps_), std::begin(n.timer.steps_));
  // Goes along with the timers, since run_timers passes by an instance whose flag is unset,
  // whatever its timers hold.
  n.may_time_ = inst.may_time_;
  inst.dead_ = true;
  // The old object is moved out before the new one takes its slot; assigning over it would free
  // it, perhaps in the middle of its own handler.
  graveyard_.push_back(std::move(*it));
  *it = std::move(next);
  live_changed(inst.kind_);
  live_changed(to);
  if (run_create) n.on_create();
  return &n;
}

// ---------------------------------------------------------------- the step

// Taken afresh only when instances came or went since it was taken last.
const std::vector<Instance*>& World::phase_list() {
  // A phase keeps the list it was given: instances made by a handler join from the next phase on,
  // and destroyed ones stay in it, to be passed over by the alive checks.
  if (phase_generation_ == live_generation_) return phase_;
  phase_.clear();
  for (auto& i : live_) {
    i->phase_place_ = int(phase_.size());
    phase_.push_back(i.get());
  }
  phase_generation_ = live_generation_;
  return phase_;
}

const std::vector<Instance*>& World::phase_share(PhaseShare& share, bool (*takes_part)(const KindInfo&)) {
  const std::vector<Instance*>& list = phase_list();
  // The share is renewed only when the phase list is, so takes_part has to depend on the kind
  // alone and not on an instance's changing state.
  if (share.generation == phase_generation_) return share.instances;
  share.instances.clear();
  for (Instance* i : list)
    if (const KindInfo* info = def_.kinds.info(i->kind_); info && takes_part(*info)) share.instances.push_back(i);
  share.generation = phase_generation_;
  return share.instances;
}

void World::step() {
  check_all_fixed();
  input_.latch();
  run_timers(phase_list());
  run_input(phase_share(reading_input_, [](const KindInfo& k) { return k.own.input; }));
  for (Instance* i : phase_share(stepping_, [](const KindInfo& k) { return k.own.step; }))
    if (i->alive()) i->on_step();
  // Motion puts movers back where they came from, where they may no longer overlap the solid; the
  // contacts are handed on because run_touches could not find them by itself.
  const Contacts sent_back = run_motion(phase_list());
  run_touches(phase_list(), sent_back);
  run_animation(phase_list());
  run_draw(phase_list());
  // Counted down after the draw, so a notice set to 3 steps is drawn three times.
  if (notice_ && --notice_->steps <= 0) notice_.reset();
  // Comes after the draw, so this step still shows the room being left, and before the graveyard
  // is emptied, as the instances left behind go there.
  apply_room_change();
  mixer_.advance(frames_per_step);
  graveyard_.clear();
  ++steps_;
}

void World::run_timers(const std::vector<Instance*>& list) {
  // The numbers some instance counts down; a number none counts is passed by unless a
  // handler sets it during the phase. Only the instances that may count take part: one that
  // counts none is passed by until a timer of it is set again.
  uint32_t counting = 0;
  timed_.clear();
  for (Instance* i : list) {
    if (!i->may_time_) continue;
    uint32_t own = 0;
    // Builds one bit for each number: with timers 0 and 3 running, own is 1 + 8 = 9.
    for (int n = 0; n < timer_count; ++n) own |= uint32_t(above(i->timer.steps_[n], 0)) << n;
    i->may_time_ = own != 0;
    if (i->may_time_) timed_.push_back(i);
    counting |= own;
  }
  timers_set_in_phase_ = 0;
  timed_grew_ = false;
  // Number 0 is counted for all instances before number 1 for any, so handlers run by number first
  // and by place in the list second.
  for (int n = 0; n < timer_count; ++n) {
    timer_phase_number_ = n;
    // Asked anew for each number, because a handler of an earlier number may have set this one.
    if (!((counting | timers_set_in_phase_) & (1u << n))) continue;
    for (size_t k = 0; k < timed_.size(); ++k) {
      Instance* i = timed_[k];
      double& t = i->timer.steps_[n];
      if (!i->alive() || !above(t, 0)) continue;
      // Noted before the handler runs, as timer_setting compares against it.
      timer_phase_place_ = i->phase_place_;
      t -= 1;
      if (at_most(t, 0)) {
        // Zeroed before the handler, so that a handler setting the same timer again is not
        // overwritten.
        t = 0;
        i->on_timer(n);
        if (timed_grew_) {  // an instance joins the phase: the counting goes on after this one
          // Gathering rebuilds timed_ in list order, which shifts the indexes; finding i again
          // keeps the instances after it from being missed or counted twice.
          gather_timed(list);
          k = size_t(std::find(timed_.begin(), timed_.end(), i) - timed_.begin());
        }
      }
    }
  }
  // Minus one tells may_time and timer_setting that no timer phase is running.
  timer_phase_number_ = timer_phase_place_ = -1;
}

void World::may_time(Instance& inst) {
  if (!inst.may_time_ && timer_phase_number_ >= 0 && inst.phase_place_ >= 0) timed_grew_ = true;
  inst.may_time_ = true;
}

void World::gather_timed(const std::vector<Instance*>& list) {
  timed_.clear();
  for (Instance* i : list)
    if (i->may_time_) timed_.push_back(i);
  timed_grew_ = false;
}

// Keeps a timer set during the phase from losing a step to that same phase. If a handler of timer
// 2 sets timer 5 to 10, number 5 is still to be counted, so 11 is stored and 10 is left after this
// step. Timer 1 has had its turn, so 10 is stored as it is.
double World::timer_setting(const Instance& inst, int n, double steps) {
  if (timer_phase_number_ < 0) return steps;
  timers_set_in_phase_ |= 1u << n;
  // An instance made or changed during the phase has no place in it and is not counted.
  if (inst.phase_place_ < 0) return steps;
  // For the number being counted now, only instances later in the list still have their turn to
  // come.
  const bool still_to_count =
      n > timer_phase_number_ || (n == timer_phase_number_ && inst.phase_place_ > timer_phase_place_);
  return still_to_count && above(steps, 0) ? steps + 1 : steps;
}

void World::run_input(const std::vector<Instance*>& list) {
  // One event goes through the whole list before the next begins. Being alive is asked at each
  // turn, because an earlier handler may have destroyed the instance.
  auto deliver = [&](auto&& handler) {
    for (Instance* i : list)
      if (i->alive()) handler(*i);
  };
  // An instance that reads the controller sees the keys without it.
  const KeyStates &with_pad = input_.keys(), &without_pad = input_.keys_without_pad();
  auto keys_of = [&](const Instance& i) -> const KeyStates& {
    return i.reads_controller() ? without_pad : with_pad;
  };
  // Walks the keys set in either view and then asks each instance's own view, so a key that only
  // the pad holds does not reach an instance that reads the controller.
  auto deliver_key = [&](std::array<bool, key_count> KeyStates::*seen, auto&& handler) {
    for (int k = 0; k < key_count; ++k)
      if ((with_pad.*seen)[size_t(k)] || (without_pad.*seen)[size_t(k)])
        deliver([&](Instance& i) {
          if ((keys_of(i).*seen)[size_t(k)]) handler(i, Key(k));
        });
  };
  deliver_key(&KeyStates::held, [](Instance& i, Key k) { i.on_key_held(k); });
  deliver_key(&KeyStates::pressed, [](Instance& i, Key k) { i.on_key_pressed(k); });
  deliver_key(&KeyStates::released, [](Instance& i, Key k) { i.on_key_released(k); });
  const bool none_held = !with_pad.any_held(), none_held_without_pad = !without_pad.any_held();
  if (none_held || none_held_without_pad)
    deliver([&](Instance& i) {
      if (i.reads_controller() ? none_held_without_pad : none_held) i.on_no_key();
    });
  for (const TouchPoint& p : input_.touch_presses())
    deliver([&](Instance& i) {
      // Touches come in screen coordinates and instances stand in room coordinates: with view_x
      // 100, a touch at 20 is tested at 120.
      if (contains_point(i, p.x + view_x, p.y + view_y)) i.on_screen_pressed();
    });
  for (const TouchPoint& p : input_.touch_releases())
    deliver([&](Instance& i) {
      if (contains_point(i, p.x + view_x, p.y + view_y)) i.on_screen_released();
    });
  for (int p = 0; p < pad_count; ++p)
    if (input_.pad_held(Pad(p)))
      deliver([p](Instance& i) {
        if (i.reads_controller()) i.on_controller(Pad(p));
      });
}

namespace {

// cos and sin of degrees, exact at multiples of 90.
double exact_cos(double deg) {
  // Brings any angle, negative ones too, into 0 up to 360: -90 becomes 270. Without the exact
  // cases, std::cos of a right angle gives a tiny number instead of 0, and an instance moving
  // straight up would drift sideways.
  const double r = std::fmod(std::fmod(deg, 360) + 360, 360);
  if (r == 0) return 1;
  if (r == 90 || r == 270) return 0;
  if (r == 180) return -1;
  return std::cos(r * M_PI / 180);
}
double exact_sin(double deg) { return exact_cos(deg - 90); }

}  // namespace

World::Contacts World::run_motion(const std::vector<Instance*>& list) {
  Contacts sent_back;
  // Whether any instance is solid and every solid, found when first needed: no handler runs
  // in this phase, so they stay the same.
  std::optional<bool> any_solid;
  bool solids_taken = false;
  for (Instance* i : list) {
    if (!i->alive()) continue;
    i->xprevious = i->x;
    i->yprevious = i->y;
    // Gravity joins the speed before the move, so it is felt in the same step. The sine is
    // subtracted because y points down: at direction 270 it is -1, so vspeed grows and the
    // instance falls.
    if (i->gravity != 0) {
      i->hspeed += i->gravity * exact_cos(i->gravity_direction);
      i->vspeed -= i->gravity * exact_sin(i->gravity_direction);
    }
    i->x += i->hspeed;
    i->y += i->vspeed;
    if (i->friction > 0) {
      const double s = i->speed();
      if (s > 0) {
        // Shortens the speed without turning it: speed 5 with friction 2 is scaled by 0.6 to 3,
        // and friction 8 scales it to 0 instead of reversing it.
        const double scale = std::max(0.0, s - i->friction) / s;
        i->hspeed *= scale;
        i->vspeed *= scale;
      }
    }
    const bool moved = i->x != i->xprevious || i->y != i->yprevious;
    if (moved && stands_fixed(*i)) fixed_moved(*i);
    // Only a mover can be sent back; one that rests inside a solid is left to run_touches.
    if (!moved) continue;
    const KindInfo* info = def_.kinds.info(i->kind_);
    if (!info || info->touches.empty()) continue;
    if (!any_solid) any_solid = std::any_of(live_.begin(), live_.end(), [](const auto& s) { return s->solid; });
    if (!*any_solid) continue;
    const size_t before = sent_back.size();
    // The solids of each handled kind near_ the mover; solids of two kinds at once are put in
    // creation order by a walk over all of them.
    met_.clear();
    int kinds_met = 0;
    if (const auto box = bounds_at(*i, i->x, i->y)) {
      for (KindId k : info->touches) {
        const CollisionIndex& index = index_of(k);
        const std::vector<Instance*>& members = live_of(k);
        index.candidates(*box, near_);
        const size_t had = met_.size();
        for (int n : near_)
          if (Instance* other = members[size_t(n)]; other != i && other->solid) met_.push_back(other);
        if (met_.size() > had) ++kinds_met;
      }
    }
    if (kinds_met > 1) {
      if (!solids_taken) {
        solids_.clear();
        for (auto& s : live_)
          if (s->solid) solids_.push_back(s.get());
        solids_taken = true;
      }
      // The lists by kind can hold a solid twice, when it matches both a kind and its group; the
      // walk over solids_ takes it once.
      met_.clear();
      for (Instance* other : solids_) {
        bool handled = false;
        for (KindId k : info->touches) handled = handled || def_.kinds.matches(other->kind_, k);
        if (handled && other != i) met_.push_back(other);
      }
    }
    for (Instance* other : met_)
      if (overlaps(*i, *other)) sent_back.emplace_back(i, other);
    // The step back waits until all solids are tested, since the overlaps are those at the new
    // place. It undoes the move on both axes but leaves hspeed and vspeed alone, so the mover
    // tries again next step.
    if (sent_back.size() > before) {
      i->x = i->xprevious;
      i->y = i->yprevious;
    }
  }
  return sent_back;
}

namespace {

// A mover sent back by a solid, with the solid's place in the phase's list.
struct SentBack {
  const Instance* mover;
  const Instance* solid;
  size_t place;  // the list's size when the solid is not in it
};

// The pairs sent back, sorted by mover, so that a mover's are found by a binary search.
template <class PlaceOf>
std::vector<SentBack> sent_back_places(const std::vector<std::pair<const Instance*, const Instance*>>& sent_back,
                                       PlaceOf place_of) {
  std::vector<SentBack> backs;
  for (const auto& [mover, solid] : sent_back) backs.push_back({mover, solid, place_of(*solid)});
  // std::less orders pointers to unrelated objects, which plain < does not promise. The stable
  // sort keeps a mover's solids in the order they were met.
  std::stable_sort(backs.begin(), backs.end(),
                   [](const SentBack& a, const SentBack& b) { return std::less<>()(a.mover, b.mover); });
  return backs;
}

}  // namespace

// Touches are found from the boxes the instances have when the phase begins and are
// confirmed against their masks as they stand when the handler is due, so a handler that
// moves an instance away spares it, and one that moves it into another counts next step.
void World::run_touches(const std::vector<Instance*>& list, const Contacts& sent_back) {
  // The kinds and groups some instance has a handler for, each with its place in `targets`,
  // and the instances with handlers, with their boxes as the phase begins.
  std::vector<KindId> targets;
  std::vector<int> target_of;  // by kind id: the place in `targets`, or -1
  auto place_of = [&](KindId k) { return size_t(k) < target_of.size() ? target_of[size_t(k)] : -1; };
  struct Handler {
    size_t place;
    std::optional<Bounds> box;
  };
  std::vector<Handler> handlers;
  for (Instance* touching : phase_share(touching_, [](const KindInfo& k) { return !k.touches.empty(); })) {
    Instance& i = *touching;
    const KindInfo* info = def_.kinds.info(i.kind_);
    for (KindId t : info->touches)
      if (place_of(t) < 0) {
        if (size_t(t) >= target_of.size()) target_of.resize(size_t(t) + 1, -1);
        target_of[size_t(t)] = int(targets.size());
        targets.push_back(t);
      }
    handlers.push_back({size_t(i.phase_place_), bounds_at(i, i.x, i.y)});
  }
  if (targets.empty()) return;
  std::vector<const TargetSweep*> sweeps;
  // Every sweep is made before the first handler runs. The pointers are kept through the phase, so
  // a sweep must stay where it is while touch_sweep makes the others.
  for (KindId t : targets) sweeps.push_back(&touch_sweep(t));
  const std::vector<SentBack> backs = sent_back_places(sent_back, [&](const Instance& solid) {
    // A place of -1 turns into a huge size_t and fails the range test; comparing the slot as well
    // rejects a place that belongs to another instance.
    const size_t place = size_t(solid.phase_place_);
    return place < list.size() && list[place] == &solid ? place : list.size();
  });
  std::vector<size_t> others;
  std::vector<const Instance*> met;
  for (const auto& [n, box] : handlers) {
    Instance* i = list[n];
    if (!i->alive()) continue;
    const KindInfo* info = def_.kinds.info(i->kind_);
    // Only the mover is compared, so the solid and place of the search key do not matter.
    const auto [first_back, end_back] = std::equal_range(
        backs.begin(), backs.end(), SentBack{i, nullptr, 0},
        [](const SentBack& a, const SentBack& b) { return std::less<>()(a.mover, b.mover); });
    for (KindId target : info->touches) {
      others.clear();
      if (box) {
        const TargetSweep& sweep = *sweeps[size_t(place_of(target))];
        met.clear();
        sweep.fixed.meeting(*box, met);
        sweep.moved.meeting(*box, met);
        for (const Instance* other : met) others.push_back(size_t(other->phase_place_));
      }
      // The solids that sent the mover back are added by hand, as its box may not meet theirs now.
      for (auto b = first_back; b != end_back; ++b)
        if (b->place < list.size() && def_.kinds.matches(b->solid->kind_, target)) others.push_back(b->place);
      // Sorted places make the handlers run in list order, whichever of the two sweeps found the
      // instance.
      std::sort(others.begin(), others.end());
      // An instance is in twice only when both its box and a contact brought it in, so without
      // contacts there is nothing to remove.
      if (first_back != end_back) others.erase(std::unique(others.begin(), others.end()), others.end());
      for (size_t m : others) {
        // Asked before each touch, as the last on_touch may have destroyed this instance.
        if (!i->alive()) break;
        Instance* other = list[m];
        if (other == i || !other->alive()) continue;
        const bool was_sent_back =
            std::any_of(first_back, end_back, [&](const SentBack& b) { return b.solid == other; });
        if (was_sent_back || overlaps(*i, *other)) i->on_touch(*other);
      }
    }
  }
}

void World::run_animation(const std::vector<Instance*>& list) {
  for (Instance* i : list) {
    if (!i->alive() || i->sprite == no_sprite) continue;
    // Standing still on the first frame: adding the speed leaves it there, before any wrap.
    if (i->image_speed == 0 && i->frame == 0 && !std::signbit(i->frame)) continue;
    const int n = def_.sprites.frame_count(i->sprite);
    if (n <= 0) continue;
    i->frame += i->image_speed;
    if (at_least(i->frame, n)) {
      // Takes off whole turns and keeps the rest: with 4 frames, 9.5 loses 8 and becomes 1.5. The
      // tolerance makes a frame just short of 4 count as a full turn.
      i->frame -= n * std::floor((i->frame + tolerance) / n);
      if (i->frame < 0) i->frame = 0;  // a hair below a whole turn
      i->on_animation_end();
    } else if (below(i->frame, 0)) {
      // Playing backwards adds whole turns: with 4 frames, -0.5 becomes 3.5.
      i->frame += n * std::ceil(-i->frame / n);
      if (at_least(i->frame, n)) i->frame = 0;
      i->on_animation_end();
    }
  }
}

const World::DrawOrder& World::draw_order(const std::vector<Instance*>& list) {
  // The key holds just what decides the order, so an instance that moves or changes its sprite
  // causes no new sort, while one that changes depth or is hidden does.
  auto key_of = [](const Instance& i) { return DrawKey{i.alive() && i.visible, i.depth}; };
  bool same = draw_generation_ == phase_generation_ && draw_keys_.size() == list.size();
  for (size_t p = 0; same && p < list.size(); ++p) same = draw_keys_[p] == key_of(*list[p]);
  if (same) return draw_order_;
  draw_generation_ = phase_generation_;
  draw_keys_.clear();
  std::vector<Instance*>& all = draw_order_.all;
  all.clear();
  for (Instance* i : list) {
    draw_keys_.push_back(key_of(*i));
    if (draw_keys_.back().shown) all.push_back(i);
  }
  // Greater depths are drawn first and so lie behind; the stable sort leaves equal depths in list
  // order.
  std::stable_sort(all.begin(), all.end(), [](Instance* a, Instance* b) { return a->depth > b->depth; });
  draw_order_.own_draw.clear();
  draw_order_.own_draw_screen.clear();
  for (Instance* i : all) {
    const KindInfo* info = def_.kinds.info(i->kind_);
    if (!info || info->own.draw) draw_order_.own_draw.push_back(i);
    if (!info || info->own.draw_screen) draw_order_.own_draw_screen.push_back(i);
  }
  return draw_order_;
}

void World::run_draw(const std::vector<Instance*>& list) {
  const DrawOrder& order = draw_order(list);
  canvas_.clear_records();
  canvas_.set_screen_layer(false);
  canvas_.set_view(view_x, view_y);
  canvas_.reset_clip();
  if (room().background) {
    const Image& backdrop = def_.rooms.background(room_);
    canvas_.backdrop(room().clear, backdrop, def_.rooms.background_runs(room_));
  } else {
    canvas_.clear(room().clear);
  }
  if (canvas_.draws_nothing()) {
    // Nothing is painted or recorded: only the kinds that draw with code of their own have
    // anything to do, as their code may do more than draw.
    for (Instance* i : order.own_draw)
      if (i->alive()) i->on_draw(canvas_);
  } else {
    const Image* front = room().front_layer ? &def_.rooms.front_layer(room_) : nullptr;
    if (front && front->width() == 0) front = nullptr;
    for (Instance* i : order.all) {
      // The front layer goes in once, before the first instance at its depth or less: with
      // front_layer_depth 0, depths 10 and 5 lie under it, 0 and -5 over it.
      if (front && i->depth <= room().front_layer_depth) {
        canvas_.image(*front, 0, 0);
        front = nullptr;
      }
      if (i->alive()) i->on_draw(canvas_);
    }
    // Reached with front still set when every instance lies deeper than the layer, or there are
    // none.
    if (front) canvas_.image(*front, 0, 0);
  }
  canvas_.reset_clip();
  canvas_.set_screen_layer(true);
  for (Instance* i : order.own_draw_screen)
    if (i->alive()) i->on_draw_screen(canvas_);
  // The room's own first drawn step paints its pictures; the later ones paint ahead.
  if (canvas_.rasterize() && drawn_in_room_) def_.rooms.paint_one_ahead(def_.sprites);
  drawn_in_room_ = true;
  canvas_.reset_clip();
  draw_notice();
  canvas_.set_screen_layer(false);
}

void World::show_notice(Notice notice) {
  // A notice without steps takes away the one that is showing.
  if (notice.steps > 0) notice_ = std::move(notice);
  else notice_.reset();
}

// Over everything the room drew, where no view moves it.
void World::draw_notice() {
  if (!notice_) return;
  const Font& font = def_.fonts.get(def_.fonts.find(notice_->font));
  canvas_.text(font, notice_->x, notice_->y, notice_->text, notice_->color, Align::center);
}

// ---------------------------------------------------------------- collisions

std::optional<World::Bounds> World::bounds_at(const Instance& inst, double at_x, double at_y) const {
  // A mask, when set, stands in for the sprite. With neither, or with an empty box, the instance
  // has no bounds and meets nothing.
  const SpriteId m = inst.mask != no_sprite ? inst.mask : inst.sprite;
  if (m == no_sprite) return std::nullopt;
  const Sprite& s = def_.sprites.get(m);
  if (s.box.empty()) return std::nullopt;
  // The added 1 makes the far edge exclusive: solid columns 0 to 15 with origin 8 and scale 1
  // reach from -8 to 8, sixteen wide.
  double l = (s.box.left - s.origin_x) * inst.xscale, r = (s.box.right + 1 - s.origin_x) * inst.xscale;
  double t = (s.box.top - s.origin_y) * inst.yscale, b = (s.box.bottom + 1 - s.origin_y) * inst.yscale;
  // A negative scale mirrors the box, which puts its edges the wrong way round.
  if (l > r) std::swap(l, r);
  if (t > b) std::swap(t, b);
  if (inst.angle != 0) {
    const double c = exact_cos(inst.angle), sn = exact_sin(inst.angle);
    // Takes the upright box around the four turned corners, so it can be larger than the shape: a
    // 10 by 10 square turned by 45 degrees gets one about 14.1 wide.
    double minx = 1e18, maxx = -1e18, miny = 1e18, maxy = -1e18;
    for (double cx : {l, r})
      for (double cy : {t, b}) {
        // Counter-clockwise on screen, where y points down.
        const double rx = cx * c + cy * sn, ry = -cx * sn + cy * c;
        minx = std::min(minx, rx), maxx = std::max(maxx, rx);
        miny = std::min(miny, ry), maxy = std::max(maxy, ry);
      }
    l = minx, r = maxx, t = miny, b = maxy;
  }
  return Bounds{at_x + l, at_y + t, at_x + r, at_y + b};
}

namespace {

// Whether an instance standing at (ix, iy) is solid at the room point (px, py), by its
// precise mask; the point is known to lie within its bounds.
bool precise_at(const Sprite& s, const Instance& inst, double ix, double iy, double px, double py) {
  // Undoes what bounds_at does, in reverse: first the turn, then the scale, then the origin.
  // Unturned, with xscale 2 and origin 8, a point 6 to the right falls in column 6 / 2 + 8 = 11.
  double dx = px - ix, dy = py - iy;
  if (inst.angle != 0) {
    const double c = exact_cos(-inst.angle), sn = exact_sin(-inst.angle);
    const double rx = dx * c + dy * sn, ry = -dx * sn + dy * c;
    dx = rx, dy = ry;
  }
  if (inst.xscale == 0 || inst.yscale == 0) return false;
  const double lx = dx / inst.xscale + s.origin_x, ly = dy / inst.yscale + s.origin_y;
  return s.solid_at(whole(inst.frame), int(std::floor(lx)), int(std::floor(ly)));
}

// Whether a (standing at ax, ay) and b overlap, given the boxes they have there.
bool boxes_overlap(SpriteBank& sprites, const Instance& a, double ax, double ay,
                   const World::Bounds& ba, const Instance& b, const World::Bounds& bb) {
  const double left = std::max(ba.left, bb.left), right = std::min(ba.right, bb.right);
  const double top = std::max(ba.top, bb.top), bottom = std::min(ba.bottom, bb.bottom);
  // Edges that only meet do not overlap: boxes from 0 to 16 and 16 to 32 give left and right both
  // 16.
  if (left >= right || top >= bottom) return false;
  const Sprite& sa = sprites.get(a.mask != no_sprite ? a.mask : a.sprite);
  const Sprite& sb = sprites.get(b.mask != no_sprite ? b.mask : b.sprite);
  if (!sa.precise && !sb.precise) return true;
  // Tests the centres of the pixels in the shared area. From 3.7 to 6 it starts at 3.5, passes
  // that by as outside, and tests 4.5 and 5.5. A sprite that is not precise counts as solid all
  // over its box.
  for (double py = std::floor(top) + 0.5; py < bottom; py += 1)
    for (double px = std::floor(left) + 0.5; px < right; px += 1) {
      if (px < left || py < top) continue;
      const bool in_a = !sa.precise || precise_at(sa, a, ax, ay, px, py);
      const bool in_b = !sb.precise || precise_at(sb, b, b.x, b.y, px, py);
      if (in_a && in_b) return true;
    }
  return false;
}

}  // namespace

// Tries a at (ax, ay) without moving it, against b where it stands.
bool World::overlaps_at(const Instance& a, double ax, double ay, const Instance& b) const {
  const auto ba = bounds_at(a, ax, ay), bb = bounds_at(b, b.x, b.y);
  return ba && bb && boxes_overlap(def_.sprites, a, ax, ay, *ba, b, *bb);
}

Instance* World::touching_at(const Instance& a, double ax, double ay, KindId kind) const {
  const auto ba = bounds_at(a, ax, ay);
  if (!ba) return nullptr;
  // Kept between calls to spare an allocation; the loop below must not lead back into this method,
  // which would overwrite the list being walked.
  static thread_local std::vector<int> near;
  index_of(kind).candidates(*ba, near);
  const std::vector<Instance*>& members = live_of(kind);
  for (int n : near) {
    Instance* other = members[size_t(n)];
    if (other == &a) continue;
    const auto bb = bounds_at(*other, other->x, other->y);
    // Most are far off: the boxes alone tell.
    if (!bb || bb->left >= ba->right || ba->left >= bb->right || bb->top >= ba->bottom ||
        ba->top >= bb->bottom)
      continue;
    if (boxes_overlap(def_.sprites, a, ax, ay, *ba, *other, *bb)) return other;
  }
  return nullptr;
}

bool World::contains_point(const Instance& inst, double px, double py) const {
  const auto b = bounds_at(inst, inst.x, inst.y);
  // The left and top edges belong to the box and the right and bottom ones do not, so a point on
  // the edge shared by two neighbours falls in one of them.
  if (!b || px < b->left || px >= b->right || py < b->top || py >= b->bottom) return false;
  const Sprite& s = def_.sprites.get(inst.mask != no_sprite ? inst.mask : inst.sprite);
  return !s.precise || precise_at(s, inst, inst.x, inst.y, px, py);
}

// Gives the first hit in the kind's member order, whatever the depths, so it need not be the one
// drawn on top.
Instance* World::at_point(double px, double py, KindId kind) const {
  for (Instance* i : live_of(kind))
    if (contains_point(*i, px, py)) return i;
  return nullptr;
}

// ---------------------------------------------------------------- rooms

bool World::goto_room(std::string_view name) {
  const int index = def_.rooms.find(name);
  if (index < 0) return false;
  goto_room(index);
  return true;
}

void World::goto_room(int index) {
  // Makes goto_next in the last room and goto_previous in the first do nothing.
  if (index < 0 || index >= def_.rooms.size()) return;
  auto change = std::make_unique<PendingChange>();
  change->room = index;
  // The change is only queued, so a handler can ask for it in mid-step. It replaces a waiting one
  // of equal or lower priority and is dropped when a higher one waits.
  if (!pending_ || pending_->priority() <= change->priority()) pending_ = std::move(change);
}

void World::goto_next() { goto_room(room_ + 1); }
void World::goto_previous() { goto_room(room_ - 1); }

void World::visit_vars(Instance& inst, VarVisitor& visit) {
  visit("x", inst.x)("y", inst.y)("xprevious", inst.xprevious)("yprevious", inst.yprevious);
  visit("xstart", inst.xstart)("ystart", inst.ystart)("hspeed", inst.hspeed)("vspeed", inst.vspeed);
  visit("gravity", inst.gravity)("gravity_direction", inst.gravity_direction);
  visit("friction", inst.friction)("frame", inst.frame)("image_speed", inst.image_speed);
  visit("xscale", inst.xscale)("yscale", inst.yscale)("angle", inst.angle)("alpha", inst.alpha);
  visit("depth", inst.depth);
  static const char* const timer_names[timer_count] = {"timer0", "timer1", "timer2", "timer3",
                                                       "timer4", "timer5", "timer6", "timer7",
                                                       "timer8", "timer9", "timer10", "timer11"};
  for (int n = 0; n < timer_count; ++n) visit(timer_names[n], inst.timer.steps_[n]);
  // The visitor gets the timers by reference and may set them, so the instance has to count as one
  // that may time; otherwise run_timers would pass it by.
  if (inst.world_) inst.world_->may_time(inst);
  else inst.may_time_ = true;
  inst.bind(visit);
}

void World::restart_room() {
  auto change = std::make_unique<PendingChange>();
  change->type = PendingChange::Type::restart_room;
  change->room = room_;
  if (!pending_ || pending_->priority() <= change->priority()) pending_ = std::move(change);
}

void World::restart_game() {
  auto change = std::make_unique<PendingChange>();
  change->type = PendingChange::Type::restart_game;
  if (!pending_ || pending_->priority() <= change->priority()) pending_ = std::move(change);
}

void World::end_game() { ended_ = true; }

std::optional<bool> World::take_fullscreen_request() {
  // Handing the request out clears it, so each is taken once.
  auto r = fullscreen_request_;
  fullscreen_request_.reset();
  return r;
}

void World::apply_room_change() {
  if (!pending_) return;
  // Taken out first, so that a change asked for by an on_create in the new room waits for the next
  // step and is not lost.
  std::unique_ptr<PendingChange> change = std::move(pending_);
  switch (change->type) {
    case PendingChange::Type::load:
      SnapshotCodec::apply(*this, *change->loaded);
      return;
    case PendingChange::Type::restart_game:
      clear_everything();
      mixer_.stop_all();
      room_ = 0;
      enter_room(0);
      return;
    case PendingChange::Type::room:
    case PendingChange::Type::restart_room:
      break;
  }
  // Restarting a kept room does not store it, so it is built anew from its placed instances.
  const bool keep = room().kept && change->type == PendingChange::Type::room;
  std::vector<std::unique_ptr<Instance>> carried;
  StoredRoom left;
  for (auto& i : live_) {
    if (i->persistent) {
      carried.push_back(std::move(i));
    } else if (keep) {
      left.instances.push_back(std::move(i));
    } else {
      i->dead_ = true;
      graveyard_.push_back(std::move(i));
    }
  }
  if (keep) {
    left.view_x = view_x;
    left.view_y = view_y;
    // room() still means the room being left, so this has to come before room_ is set.
    stored_[room().name] = std::move(left);
  } else {
    stored_.erase(room().name);
  }
  // By now every pointer in live_ has been moved out, so replacing the list frees no instance.
  live_ = std::move(carried);
  live_changed();
  room_ = change->room;
  enter_room(room_);
}

void World::enter_room(int index) {
  def_.sprites.begin_visit();
  const RoomDef& r = def_.rooms.at(index);
  std::vector<int> ahead{index + 1, index - 1};
  for (const std::string& name : r.leads_to) ahead.push_back(def_.rooms.find(name));
  def_.rooms.plan_ahead(std::move(ahead));
  drawn_in_room_ = false;
  view_x = view_y = 0;
  auto stored = stored_.find(r.name);
  // A stored room comes back as it was left: its instances follow the persistent ones, nothing
  // placed is created again and no on_create runs.
  if (r.kept && stored != stored_.end()) {
    for (auto& i : stored->second.instances) live_.push_back(std::move(i));
    live_changed();
    view_x = stored->second.view_x;
    view_y = stored->second.view_y;
    stored_.erase(stored);
    return;
  }
  for (const Placed& p : r.placed) {
    Instance* inst = create(def_.kinds.resolve(p.kind), p.x, p.y);
    // Runs after on_create, so what the placement sets wins over the kind's own defaults.
    if (inst && p.setup) p.setup(*inst);
  }
}

// ---------------------------------------------------------------- instance services

const std::string& Instance::kind_name() const {
  static const std::string none;
  const KindInfo* info = world_ ? world_->def().kinds.info(kind_) : nullptr;
  return info ? info->name : none;
}

bool Instance::is(KindId k) const { return world_ && world_->def().kinds.matches(kind_, k); }

double Instance::speed() const { return std::hypot(hspeed, vspeed); }

double Instance::direction() const {
  if (hspeed == 0 && vspeed == 0) return 0;
  // vspeed is negated because y points down: hspeed 0 and vspeed -3 give 90, straight up. atan2
  // goes below 0 for downward motion, so -90 becomes 270.
  const double d = std::atan2(-vspeed, hspeed) * 180 / M_PI;
  return d < 0 ? d + 360 : d;
}

void Instance::set_motion(double degrees, double s) {
  hspeed = s * exact_cos(degrees);
  vspeed = -s * exact_sin(degrees);
}

// At rest direction() is 0, so giving a resting instance a speed sends it to the right.
// set_direction on one leaves it at rest, as its speed is 0.
void Instance::set_speed(double s) { set_motion(direction(), s); }
void Instance::set_direction(double degrees) { set_motion(degrees, speed()); }

void Instance::move_towards(double tx, double ty, double s) {
  // On the target there is no direction to take, and atan2 of two zeros would send it to the
  // right. The speed is set once, so a distance shorter than s is overshot.
  if (tx == x && ty == y) {
    hspeed = vspeed = 0;
    return;
  }
  set_motion(std::atan2(-(ty - y), tx - x) * 180 / M_PI, s);
}

void Instance::draw_self(Canvas& c) const {
  if (sprite == no_sprite) return;
  c.sprite(world_->def().sprites.get(sprite), frame, x, y, xscale, yscale, angle, blend, alpha);
}

void Instance::set_sprite(std::string_view name) { sprite = world_->def().sprites.resolve(name); }

bool Instance::shows(std::string_view sprite_name) const {
  // The first test keeps a name that resolves to no_sprite from counting as shown.
  return sprite != no_sprite && world_->def().sprites.resolve(sprite_name) == sprite;
}

const std::string& Instance::sprite_name() const {
  static const std::string none;
  return sprite == no_sprite ? none : world_->def().sprites.name(sprite);
}

int Instance::frame_count() const {
  return sprite == no_sprite ? 0 : world_->def().sprites.frame_count(sprite);
}

void Instance::play(std::string_view sound, bool loop) const {
  world_->mixer().play(world_->def().sounds.resolve(sound), loop);
}

void Instance::stop(std::string_view sound) const {
  world_->mixer().stop(world_->def().sounds.resolve(sound));
}

}  // namespace engine

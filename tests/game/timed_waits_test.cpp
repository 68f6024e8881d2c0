// Things that wait a stated number of steps between the moves of a routine keep those waits
// to the step: each is watched step by step, and the steps between one change of what it
// shows and the next are counted.
#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "../core/town_fixture.h"
#include "arcade/hall/owner_speech.h"
#include "core/game_state.h"
#include "districts/beach/sand_sculptures/sand_sculptures.h"
#include "districts/city/streets/lantern_puzzle.h"
#include "districts/carnival/streets/streets.h"
#include "districts/carnival/strength_tester/strength_tester.h"
#include "districts/carnival/target_throwing/target_throwing.h"
#include "districts/park/animal_count/animal_count.h"

namespace timed_waits_test {
namespace {

using namespace coinville;
using Seen = std::vector<double>;
using Allowed = std::vector<int>;  // the waits that may come at one place of the routine

template <class T>
T* find(engine::World& w) {
  return static_cast<T*>(w.first(engine::kind_id<T>()));
}
control_object& state(engine::World& w) { return *find<control_object>(w); }

template <class T>
double x_of(engine::World& w) {
  const T* inst = find<T>(w);
  return inst ? inst->x : -1;
}

Allowed from_to(int low, int high) {
  Allowed all;
  for (int n = low; n <= high; ++n) all.push_back(n);
  return all;
}

// Whether `value` is `base + real(spread)` as the generator drew it somewhere between the
// states `before` and `after`: the wait as the game drew it, before any timer counted it.
bool drawn_between(engine::Random before, const engine::Random& after, double base, double spread, double value) {
  for (int i = 0; i < 10000 && before.state() != after.state(); ++i) {
    engine::Random at = before;
    if (std::abs(base + at.real(spread) - value) < 1e-9) return true;
    before.next();
  }
  return false;
}

struct Routine {
  const char* name;
  const char* room;
  void (*set_up)(engine::World&);  // run once the room is open, before the first step
  Seen (*seen)(engine::World&);    // what shows the routine's moves
  std::vector<Allowed> waits;      // from its first change on, the steps until each next one
  bool (*at_last_change)(engine::World&) = nullptr;  // what must hold as the routine ends
  int within = 3000;                                // steps to watch at most
};

void PrintTo(const Routine& r, std::ostream* os) { *os << r.name; }

class TimedWaits : public town_test::Town, public ::testing::WithParamInterface<Routine> {};

TEST_P(TimedWaits, EveryWaitLastsItsStatedSteps) {
  const Routine& r = GetParam();
  open(r.room);
  r.set_up(world);
  Seen last = r.seen(world);
  std::vector<int> changes;
  for (int step = 1; step <= r.within && changes.size() <= r.waits.size(); ++step) {
    steps();
    const Seen now = r.seen(world);
    if (now != last) changes.push_back(step);
    last = now;
  }
  ASSERT_EQ(changes.size(), r.waits.size() + 1) << "too few changes within " << r.within << " steps";
  for (size_t i = 0; i < r.waits.size(); ++i) {
    const int wait = changes[i + 1] - changes[i];
    const Allowed& allowed = r.waits[i];
    EXPECT_NE(std::find(allowed.begin(), allowed.end(), wait), allowed.end())
        << "wait " << i + 1 << " lasted " << wait << " steps; the first allowed is " << allowed.front();
  }
  if (r.at_last_change) {
    EXPECT_TRUE(r.at_last_change(world));
  }
}

void pier_couple_comes(engine::World& w) { state(w).pierappear = 1; }
void nothing(engine::World&) {}

const Allowed sculpting = {80, 120, 160}, sculptor_rest = from_to(50, 99);
const Allowed parade_gap = {100, 200};

INSTANTIATE_TEST_SUITE_P(
    Routines, TimedWaits,
    ::testing::Values(
        // The pier couple shuffles 4 px at a time, 8 px every 35 steps each.
        Routine{"PierGrandfather", "carnival02", pier_couple_comes,
                [](engine::World& w) { return Seen{x_of<piergrandpa_object>(w)}; },
                {{10}, {25}, {10}, {25}, {10}}},
        Routine{"PierGrandmother", "carnival02", pier_couple_comes,
                [](engine::World& w) { return Seen{x_of<piergranny_object>(w)}; },
                {{25}, {10}, {25}, {10}, {25}}},
        // The head-on pair backs off for 59 steps after a bump and waits 36 before charging.
        Routine{"BumperCars", "carnival07", nothing,
                [](engine::World& w) { return Seen{find<bumpercarblue_object>(w)->hspeed}; },
                {{59}, {36}}},
        // An order, then 50, 8, 8 and 50 steps of serving, and the cone held 250 steps in all.
        Routine{"IceCreamChef", "carnival06",
                [](engine::World& w) { find<chef_object>(w)->timer[0] = 1; },
                [](engine::World& w) {
                  const chef_object* chef = find<chef_object>(w);
                  return Seen{double(chef->sprite), chef->frame, double(w.count(engine::kind_id<icecream_object>())),
                              find<mancarnival_object>(w)->frame, find<womancarnival_object>(w)->frame};
                },
                {{50}, {8}, {8}, {50}, {200}}},
        // The sculptor works 80, 120 or 160 steps and rests 50 to 99 between.
        Routine{"SandSculptor", "beach07", nothing,
                [](engine::World& w) { return Seen{find<mansand_object>(w)->image_speed}; },
                {sculpting, sculptor_rest, sculpting, sculptor_rest, sculpting, sculptor_rest, sculpting}},
        // The target throwing's end walker walks for 15 steps once the result has been shown,
        // and stops at x 460, where the hero is brought back.
        Routine{"ThrowEndWalker", "carnival08",
                [](engine::World& w) {
                  state(w).gamethrow = 1;
                  w.create<throwheroend_object>(400, 260);
                  w.create<throwend_object>(0, 0);
                },
                [](engine::World& w) {
                  const throwheroend_object* walker = find<throwheroend_object>(w);
                  return Seen{walker ? walker->hspeed : -1};
                },
                {{15}},
                [](engine::World& w) { return x_of<throwheroend_object>(w) == 460; }},
        // The lantern puzzle's manhole cover slides aside for 22 steps and back for 23, and
        // stops over the manhole.
        Routine{"ManholeCover", "city05",
                [](engine::World& w) { find<manholecover_object>(w)->coinget = 1; },
                [](engine::World& w) { return Seen{find<manholecover_object>(w)->hspeed}; },
                {{22}, {23}},
                [](engine::World& w) {
                  const manholecover_object* cover = find<manholecover_object>(w);
                  return cover->x == cover->xstart;
                }},
        // The animal count's parade brings animals at its start and 100, 200 ... 700 steps on;
        // with this seed one of its moments brings none.
        Routine{"AnimalParade", "park02",
                [](engine::World& w) { w.create<spotcontrol_object>(0, 0); },
                [](engine::World& w) { return Seen{find<spotcontrol_object>(w)->animalcount}; },
                {parade_gap, parade_gap, parade_gap, parade_gap, parade_gap, parade_gap}},
        // At the end of the owner's speech the hero cheers, changing frames every 15 steps.
        Routine{"OwnersSpeechCheer", "arcadeending",
                [](engine::World& w) { find<arcadeendingcontrol_object>(w)->talk = 11; },
                [](engine::World& w) {
                  const heroending_object* hero = find<heroending_object>(w);
                  return Seen{double(hero->sprite), hero->frame};
                },
                {{15}, {15}, {15}, {15}}}),
    [](const auto& info) { return std::string(info.param.name); });

class CountedHorse : public town_test::Town {};

// The counted horse halts once and trots on after the wait it drew at the halt, 200 steps
// plus a random number below 400, to the step.
TEST_F(CountedHorse, TrotsOnAfterTheDrawnHalt) {
  open("park02");
  const engine::InstanceId id = create("spothorse_object", -100, 222)->id();
  auto horse = [&] { return static_cast<spothorse_object*>(world.find(id)); };
  engine::Random before = world.random();
  for (int n = 0; n < 400 && horse()->hspeed != 0; ++n) {
    before = world.random();
    steps();
  }
  ASSERT_EQ(horse()->hspeed, 0);
  const double halt = horse()->timer[spothorse_object::trot_on_timer];
  EXPECT_TRUE(drawn_between(before, world.random(), 200, 400, halt)) << halt;
  int halted = 0;
  while (halted < 700 && horse()->hspeed == 0) {
    steps();
    ++halted;
  }
  EXPECT_EQ(halted, int(std::ceil(halt)));
}

class Demonstration : public town_test::Town {};

// The throwing booth's first customer throws 20 steps after each of his three targets comes,
// the next target comes 20 steps after the last one has fallen out, and 50 and 100 steps
// after his third throw began he walks off and the keeper walks to his talking place.
TEST_F(Demonstration, ThrowsAndLeavesOnTime) {
  open("carnival08");
  std::vector<int> made = {0}, gone, throws;
  int walked_off = 0, keeper_walks = 0;
  int targets = count<throwtargetintro_object>();
  ASSERT_EQ(targets, 1);
  bool throwing = false;
  for (int step = 1; step <= 1000 && !keeper_walks; ++step) {
    steps();
    const int now = count<throwtargetintro_object>();
    if (now > targets) made.push_back(step);
    if (now < targets) gone.push_back(step);
    targets = now;
    const throwplayer_object* player = first<throwplayer_object>();
    const bool walking = player && player->shows("throwplayerwalk_sprite");
    const bool throws_now = player && !walking && player->image_speed > 0;
    if (throws_now && !throwing) throws.push_back(step);
    throwing = throws_now;
    if (walking && !walked_off) walked_off = step;
    if (first<throwman_object>()->hspeed != 0) keeper_walks = step;
  }
  ASSERT_EQ(made.size(), 3u);
  ASSERT_EQ(throws.size(), 3u);
  ASSERT_GE(gone.size(), 2u);
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(throws[i] - made[i], 20) << "throw " << i + 1;
  for (size_t i = 0; i < 2; ++i) EXPECT_EQ(made[i + 1] - gone[i], 20) << "target " << i + 2;
  EXPECT_EQ(walked_off - throws[2], 50);
  EXPECT_EQ(keeper_walks - throws[2], 100);
}

// The second customer begins each throw at her target's lane the drawn 20 to 49 steps after
// the target came.
TEST_F(Demonstration, TheSecondCustomerThrowsAfterTheDrawnWait) {
  open("carnival08");
  world.destroy_all(engine::kind_id<throwplayer_object>());
  world.destroy_all(engine::kind_id<throwtargetintro_object>());
  engine::Instance* woman = create("throwwoman_object", 404, 260);
  static_cast<throwwoman_object*>(woman)->throwwomanstop = 1;  // on her last two steps to the spot
  const engine::InstanceId id = woman->id();
  auto throwing = [&] {
    const engine::Instance* her = world.find(id);
    return her->image_speed > 0 && !her->shows("throwwomanwalk_sprite");
  };
  int targets = 0, throws_seen = 0, made_at = 0;
  double drawn = 0;
  bool was_throwing = false;
  for (int step = 1; step <= 1500 && throws_seen < 4; ++step) {
    const engine::Random before = world.random();
    steps();
    const throwtargetintro_object* target = first<throwtargetintro_object>();
    const int now = count<throwtargetintro_object>();
    if (now > targets) {
      const int lane_timer = target->x == 284 ? 1 : target->x == 516 ? 2 : 3;
      drawn = world.find(id)->timer[lane_timer];
      made_at = step;
      EXPECT_TRUE(drawn_between(before, world.random(), 20, 30, drawn)) << drawn;
    }
    targets = now;
    const bool throws_now = throwing();
    if (throws_now && !was_throwing) {
      ++throws_seen;
      EXPECT_EQ(step - made_at, int(std::ceil(drawn))) << "throw " << throws_seen;
    }
    was_throwing = throws_now;
  }
  EXPECT_EQ(throws_seen, 4);
}

}  // namespace
}  // namespace timed_waits_test

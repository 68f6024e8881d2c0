#include <map>

#include <gtest/gtest.h>

#include "engine/numbers.h"
#include "engine/test_game.h"

namespace engine_test {
namespace {

using Fires = std::map<std::string, std::vector<int>>;  // log entry -> steps it fired in

// Two probes, "a" made before "b". The setup arms timers and reactions; each expected
// entry lists the steps (1-based) in which it is logged within 12 steps.
struct TimerCase {
  const char* name;
  std::function<void(probe_object& a, probe_object& b)> setup;
  Fires expected;
};

// A reaction that sets timer `n` of `target` to `value` when `event` is received.
std::function<void(probe_object&, const std::string&)> on_event_set(const std::string& event,
                                                                     probe_object& target, int n,
                                                                     double value) {
  return [event, &target, n, value](probe_object&, const std::string& e) {
    if (e == event) target.timer[n] = value;
  };
}

// Writes a variable by its name, as a script or a loaded game does: straight into the value.
void write_by_name(engine::Instance& inst, const std::string& name, double value) {
  struct Writer : engine::VarVisitor {
    const std::string& name;
    double value;
    Writer(const std::string& n, double v) : name(n), value(v) {}
    void var(const char* n, double& v) override {
      if (name == n) v = value;
    }
  } writer(name, value);
  engine::World::visit_vars(inst, writer);
}

// A timer set to n steps fires n steps after the step it was set in, whichever handler sets
// it: the timer phase does not count it early for being still to come in that phase.
TEST(WorldTimers, ATimerFiresTheStatedStepsAfterItWasSet) {
  const std::vector<TimerCase> cases = {
      {"a handler of timer 2 sets its own timer 5 to 11",
       [](probe_object& a, probe_object&) {
         a.timer[2] = 1;
         a.react = on_event_set("timer 2", a, 5, 11);
       },
       {{"a:timer 2", {1}}, {"a:timer 5", {12}}}},
      {"a handler of timer 2 sets timer 5 of an earlier instance to 11",
       [](probe_object& a, probe_object& b) {
         b.timer[2] = 1;
         b.react = on_event_set("timer 2", a, 5, 11);
       },
       {{"b:timer 2", {1}}, {"a:timer 5", {12}}}},
      {"the same-numbered timer of a later instance",
       [](probe_object& a, probe_object& b) {
         a.timer[2] = 1;
         a.react = on_event_set("timer 2", b, 2, 3);
       },
       {{"a:timer 2", {1}}, {"b:timer 2", {4}}}},
      {"written by name, the same-numbered timer of a later instance is counted at once",
       [](probe_object& a, probe_object& b) {
         a.timer[2] = 1;
         a.react = [&b](probe_object&, const std::string& e) {
           if (e == "timer 2") write_by_name(b, "timer2", 3);
         };
       },
       {{"a:timer 2", {1}}, {"b:timer 2", {3}}}},
      {"the same-numbered timer of an earlier instance",
       [](probe_object& a, probe_object& b) {
         b.timer[2] = 1;
         b.react = on_event_set("timer 2", a, 2, 3);
       },
       {{"b:timer 2", {1}}, {"a:timer 2", {4}}}},
      {"a lower-numbered timer",
       [](probe_object& a, probe_object&) {
         a.timer[5] = 1;
         a.react = on_event_set("timer 5", a, 2, 3);
       },
       {{"a:timer 5", {1}}, {"a:timer 2", {4}}}},
      {"set in a step handler, outside the timer phase",
       [](probe_object& a, probe_object& b) {
         b.timer[0] = 1;
         b.react = [&a](probe_object&, const std::string& e) {
           if (e == "step" && a.tag == 0) a.tag = 1, a.timer[4] = 3;
         };
       },
       {{"a:timer 4", {4}}}},
      {"a timer that sets itself again repeats with that period",
       [](probe_object& a, probe_object&) {
         a.timer[0] = 3;
         a.react = on_event_set("timer 0", a, 0, 3);
       },
       {{"a:timer 0", {3, 6, 9, 12}}}},
      {"a later timer set to a real value",
       [](probe_object& a, probe_object&) {
         a.timer[0] = 1;
         a.react = on_event_set("timer 0", a, 1, 2.5);
       },
       {{"a:timer 0", {1}}, {"a:timer 1", {4}}}},
      {"real values: 2.5 fires in the third step, 0.5 in the first",
       [](probe_object& a, probe_object& b) {
         a.timer[1] = 2.5;
         b.timer[1] = 0.5;
       },
       {{"a:timer 1", {3}}, {"b:timer 1", {1}}}},
      {"0 or less is off, also for a running timer switched off",
       [](probe_object& a, probe_object& b) {
         a.timer[0] = 0;
         b.timer[0] = -3;
         a.timer[4] = 3;
         b.react = on_event_set("step", a, 4, 0);
       },
       {{"a:timer 0", {}}, {"b:timer 0", {}}, {"a:timer 4", {}}}},
      {"a handler switching a later timer off stops it",
       [](probe_object& a, probe_object& b) {
         a.timer[3] = 1;
         b.timer[3] = 1;
         a.react = on_event_set("timer 3", b, 3, 0);
       },
       {{"a:timer 3", {1}}, {"b:timer 3", {}}}},
  };
  for (const TimerCase& c : cases) {
    SCOPED_TRACE(c.name);
    TestGame game;
    probe_object& a = *game.probe("a");
    probe_object& b = *game.probe("b");
    c.setup(a, b);
    Fires fired;
    for (auto& [entry, steps] : c.expected) fired[entry];
    for (int s = 1; s <= 12; ++s) {
      probe_log().clear();
      game.run();
      for (const std::string& e : probe_log())
        if (fired.count(e)) fired[e].push_back(s);
    }
    EXPECT_EQ(fired, c.expected);
  }
}

// An instance made, or changed into another kind, during the timer phase is not counted in
// it: a timer set on it then runs its stated steps too.
TEST(WorldTimers, InstancesMadeOrChangedInTheTimerPhaseKeepTheStatedSteps) {
  TestGame game;
  probe_object& a = *game.probe("a");
  a.timer[0] = 1;
  a.react = [&game](probe_object& self, const std::string& e) {
    if (e != "timer 0") return;
    game.probe("made")->timer[5] = 3;
    self.world().change_kind(self, engine::kind_id<changed_object>(), false)->timer[5] = 3;
  };
  std::map<std::string, std::vector<int>> fired;
  for (int s = 1; s <= 6; ++s) {
    probe_log().clear();
    game.run();
    for (const std::string& e : probe_log())
      if (e == "made:timer 5" || e == "changed:timer 5") fired[e].push_back(s);
  }
  EXPECT_EQ(fired, (Fires{{"made:timer 5", {4}}, {"changed:timer 5", {4}}}));
}

TEST(WorldTimers, WithinAStepTimerNumberComesBeforeInstanceOrder) {
  TestGame game;
  probe_object& a = *game.probe("a");
  probe_object& b = *game.probe("b");
  a.timer[0] = a.timer[1] = 1;
  b.timer[0] = b.timer[1] = 1;
  probe_log().clear();
  game.run();
  std::vector<std::string> timers;
  for (const std::string& e : game.events())
    if (e.find(":timer") != std::string::npos) timers.push_back(e);
  EXPECT_EQ(timers, (std::vector<std::string>{"a:timer 0", "b:timer 0", "a:timer 1", "b:timer 1"}));
}

TEST(WorldTimers, TimersSetWhileARoomIsBuiltAreFirstCountedInItsFirstStep) {
  // first_room and fresh_room place a probe with timer 0 at 1.
  TestGame at_start("first_room");
  EXPECT_EQ(at_start.steps_logging("first:timer 0", 3), std::vector<int>{1});

  TestGame game;
  game.world.goto_room("fresh_room");
  EXPECT_EQ(game.steps_logging("fresh:timer 0", 3), std::vector<int>{2});
  EXPECT_EQ(game.room_name(), "fresh_room");
}

TEST(WorldTimers, FractionalCountersComeOutAtTheStatedStep) {
  // 6000 lowered by 0.8 per step reaches 0 after exactly 7500 steps.
  TestGame game;
  probe_object& a = *game.probe("a");
  a.tag = 6000;
  a.react = [](probe_object& self, const std::string& e) {
    if (e == "step") self.tag -= 0.8;
  };
  game.run(7500);
  EXPECT_FALSE(engine::below(a.tag, 0)) << a.tag;
  EXPECT_TRUE(engine::near(a.tag, 0)) << a.tag;
  game.run();
  EXPECT_TRUE(engine::below(a.tag, 0)) << a.tag;

  // A timer value summed from tenths (a hair above 60) fires in step 60.
  probe_object& b = *game.probe("b");
  double tenths = 0;
  for (int i = 0; i < 600; ++i) tenths += 0.1;
  b.timer[0] = tenths;
  EXPECT_EQ(game.steps_logging("b:timer 0", 61), std::vector<int>{60});
}

}  // namespace
}  // namespace engine_test

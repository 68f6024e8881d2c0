#include <gtest/gtest.h>

#include "engine/test_game.h"

namespace engine_test {
namespace {

using Log = std::vector<std::string>;
using engine::Key;

// A probe "a" that in its next step has timer 0 firing, a wall under it and its
// animation ending.
probe_object& busy_probe(TestGame& game) {
  game.world.create<wall_object>(2, 0);
  probe_object& a = *game.probe("a");
  a.set_sprite("anim10");
  a.frame = 9.5;
  a.image_speed = 1;
  a.timer[0] = 1;
  return a;
}

TEST(WorldStep, PhasesRunInOrder) {
  TestGame game;
  busy_probe(game);
  game.world.input().key_down(Key::left);
  probe_log().clear();
  game.run();
  EXPECT_EQ(game.events("a"), (Log{"a:timer 0", "a:held left", "a:pressed left", "a:step",
                                   "a:touch wall_object", "a:animation end", "a:draw",
                                   "a:draw screen"}));
}

// The step passes by the handlers a kind's class leaves to Instance; those a class takes
// from a base class of the game's own count as its own.
TEST(WorldStep, AKindHasTheHandlersOfItsClassAndItsOwnBases) {
  TestGame game;
  auto own = [&](engine::KindId k) { return game.def.kinds.info(k)->own; };
  const engine::OwnHandlers wall = own(engine::kind_id<wall_object>());
  const engine::OwnHandlers keeper = own(engine::kind_id<keeper_object>());
  EXPECT_FALSE(wall.step || wall.input || wall.draw || wall.draw_screen);
  EXPECT_TRUE(keeper.step && keeper.input && keeper.draw && keeper.draw_screen);
}

// The busy probe "a", with Left pressed too, makes a probe "child" when it receives
// `trigger`. The child takes part from the next phase on.
TEST(WorldStep, AnInstanceMadeDuringAPhaseTakesPartFromTheNextPhase) {
  struct Case {
    const char* trigger;
    Log child_events;
    bool moved, animated;
  };
  const std::vector<Case> cases = {
      {"timer 0", {"child:held left", "child:pressed left", "child:step", "child:draw",
                   "child:draw screen"}, true, true},
      {"held left", {"child:step", "child:draw", "child:draw screen"}, true, true},
      {"pressed left", {"child:step", "child:draw", "child:draw screen"}, true, true},
      {"step", {"child:draw", "child:draw screen"}, true, true},
      {"touch wall_object", {"child:draw", "child:draw screen"}, false, true},
      {"animation end", {"child:draw", "child:draw screen"}, false, false},
      {"draw", {}, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.trigger);
    TestGame game;
    probe_object& a = busy_probe(game);
    engine::InstanceId child_id = engine::no_instance;
    a.react = [&](probe_object& self, const std::string& e) {
      if (e != c.trigger || child_id != engine::no_instance) return;
      probe_object* child = self.create<probe_object>(100, 100);
      child->label = "child";
      child->set_sprite("anim10");
      child->image_speed = 0.25;
      child->hspeed = 3;
      child_id = child->id();
    };
    game.world.input().key_down(Key::left);
    probe_log().clear();
    game.run();
    EXPECT_EQ(game.events("child"), c.child_events);
    auto* child = static_cast<probe_object*>(game.world.find(child_id));
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->x, c.moved ? 103 : 100);
    EXPECT_EQ(child->frame, c.animated ? 0.25 : 0);
  }
}

// "a" removes "b" (made after it) when it receives `trigger`; both stand on a wall and
// have timer 0 firing. b receives nothing more from then on, and counts see it gone at once.
TEST(WorldStep, ARemovedInstanceReceivesNothingMore) {
  struct Case {
    const char* trigger;
    Log b_events;
  };
  const std::vector<Case> cases = {
      {"timer 0", {}},
      {"no key", {"b:timer 0"}},
      {"step", {"b:timer 0", "b:no key"}},
      {"touch wall_object", {"b:timer 0", "b:no key", "b:step"}},
      {"draw", {"b:timer 0", "b:no key", "b:step", "b:touch wall_object"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.trigger);
    TestGame game;
    game.world.create<wall_object>(4, 0);
    probe_object& a = *game.probe("a");
    probe_object& b = *game.probe("b");
    a.timer[0] = b.timer[0] = 1;
    const engine::InstanceId b_id = b.id();
    a.react = [&](probe_object& self, const std::string& e) {
      if (e != c.trigger || !b.alive()) return;
      b.destroy();
      self.tag = self.count<probe_object>();
    };
    probe_log().clear();
    game.run();
    EXPECT_EQ(game.events("b"), c.b_events);
    EXPECT_EQ(a.tag, 1);
    EXPECT_EQ(game.world.find(b_id), nullptr);
  }
}

TEST(WorldStep, AnInstanceRemovingItselfFinishesTheHandlerAndReceivesNothingMore) {
  TestGame game;
  probe_object& a = *game.probe("a");
  game.probe("b");
  const engine::InstanceId a_id = a.id();
  a.react = [](probe_object& self, const std::string& e) {
    if (e != "step") return;
    self.destroy();
    self.destroy();  // twice is harmless
    probe_log().push_back("a:after removal, probes " + std::to_string(self.count<probe_object>()));
  };
  probe_log().clear();
  game.run();
  EXPECT_EQ(game.events("a"), (Log{"a:no key", "a:step", "a:after removal, probes 1"}));
  EXPECT_EQ(game.world.find(a_id), nullptr);
  EXPECT_EQ(game.world.count(engine::kind_id<probe_object>()), 1);
}

TEST(WorldStep, RemovingAllOfAKindIsSeenAtOnce) {
  TestGame game;
  game.world.create<gold_coin_object>(0, 0);
  game.world.create<silver_coin_object>(0, 0);
  probe_object& a = *game.probe("a");
  a.react = [](probe_object& self, const std::string& e) {
    if (e != "step") return;
    self.destroy_all<gold_coin_object>();
    self.tag = self.count<coin_base>();
  };
  game.run();
  EXPECT_EQ(a.tag, 1);
  EXPECT_FALSE(a.exists<gold_coin_object>());
  EXPECT_TRUE(a.exactly_one<silver_coin_object>());
}

TEST(WorldStep, AMissingInstanceReadsAsZeroAndActsOnNothing) {
  TestGame game;
  probe_object& a = *game.probe("a");
  EXPECT_EQ(a.first<gold_coin_object>(), nullptr);
  EXPECT_EQ(a.read<gold_coin_object>(&gold_coin_object::worth), 0);
  EXPECT_EQ(a.read(&coin_base::worth), 0);
  a.write<gold_coin_object>(&gold_coin_object::worth, 3);  // nothing to write to
  int visited = 0;
  a.each<coin_base>([&](coin_base&) { ++visited; });
  EXPECT_EQ(visited, 0);
  EXPECT_EQ(a.touching<coin_base>(), nullptr);
  EXPECT_EQ(game.world.create(engine::kind_id<coin_base>(), 0, 0), nullptr);  // a group is never made

  gold_coin_object* coin = game.world.create<gold_coin_object>(0, 0);
  EXPECT_EQ(a.read<gold_coin_object>(&gold_coin_object::worth), 1);
  coin->destroy();
  EXPECT_EQ(a.first<gold_coin_object>(), nullptr);
  EXPECT_EQ(a.read<gold_coin_object>(&gold_coin_object::worth), 0);
}

// "a" is changed into a changed_object in its step handler.
TEST(WorldChangeKind, KeepsIdentityMotionFrameAndTimersAndTakesTheNewKindsProperties) {
  TestGame game;
  probe_object& a = *game.probe("a", 10, 20);
  game.probe("b");
  a.set_sprite("anim10");
  a.frame = 3;
  a.image_speed = 0;
  a.hspeed = 2;
  a.vspeed = -1;
  a.timer[4] = 7;
  a.tag = 5;
  const engine::InstanceId id = a.id();
  a.react = [](probe_object& self, const std::string& e) {
    if (e == "step") self.world().change_kind(self, engine::kind_id<changed_object>());
  };
  probe_log().clear();
  game.run();
  auto* changed = dynamic_cast<changed_object*>(game.world.find(id));
  ASSERT_NE(changed, nullptr);
  // The new kind's creation handler ran; it received nothing more in the step phase (b
  // still did), and took part in the later phases, drawn first for its larger depth.
  EXPECT_EQ(game.events(), (Log{"a:no key", "b:no key", "a:step", "changed:create", "b:step",
                                "changed:draw", "b:draw", "changed:draw screen", "b:draw screen"}));
  EXPECT_EQ(changed->x, 12);
  EXPECT_EQ(changed->y, 19);
  EXPECT_EQ(changed->xstart, 10);
  EXPECT_EQ(changed->hspeed, 2);
  EXPECT_EQ(changed->vspeed, -1);
  EXPECT_TRUE(changed->shows("anim10"));
  EXPECT_EQ(changed->frame, 3);
  EXPECT_EQ(changed->timer[4], 6);
  EXPECT_EQ(changed->depth, 7);
  EXPECT_TRUE(changed->persistent);
  EXPECT_EQ(changed->tag, 0);  // the old kind's variables are not carried
  EXPECT_EQ(game.world.count(engine::kind_id<probe_object>()), 1);
  EXPECT_EQ(game.world.count(engine::kind_id<changed_object>()), 1);
  // Creation order is kept: it still comes before b.
  EXPECT_EQ(game.world.instances().front()->id(), id);

  probe_log().clear();
  game.run();
  EXPECT_EQ(game.events("changed").at(1), "changed:step");
}

TEST(WorldChangeKind, InTheTimerPhaseTheRestOfItsTimersWaitForTheNextStep) {
  TestGame game;
  probe_object& a = *game.probe("a");
  a.timer[0] = 1;
  a.timer[3] = 2;
  const engine::InstanceId id = a.id();
  a.react = [](probe_object& self, const std::string& e) {
    if (e == "timer 0") self.world().change_kind(self, engine::kind_id<changed_object>(), false);
  };
  probe_log().clear();
  game.run();
  engine::Instance* changed = game.world.find(id);
  ASSERT_NE(changed, nullptr);
  EXPECT_EQ(changed->timer[3], 2);
  EXPECT_EQ(game.events("changed"), (Log{"changed:no key", "changed:step", "changed:draw",
                                         "changed:draw screen"}));  // no creation handler
  EXPECT_EQ(game.steps_logging("changed:timer 3", 3), std::vector<int>{2});
}

TEST(WorldChangeKind, IntoAGroupOrAGoneInstanceChangesNothing) {
  TestGame game;
  probe_object& a = *game.probe("a");
  EXPECT_EQ(game.world.change_kind(a, engine::kind_id<coin_base>()), nullptr);
  EXPECT_EQ(game.world.first(engine::kind_id<probe_object>()), &a);
  a.destroy();
  EXPECT_EQ(game.world.change_kind(a, engine::kind_id<changed_object>()), nullptr);
  EXPECT_EQ(game.world.count(engine::kind_id<changed_object>()), 0);
}

}  // namespace
}  // namespace engine_test

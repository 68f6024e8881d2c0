/*
 * Checks which instances the engine reports as overlapping, both through touch handlers run during
 * a step and through direct queries such as touching_at, contains_point and at_point. A test, or a
 * row of its table, builds a fresh TestGame, creates coins and probes, sets their sprites and
 * positions, and compares the answers with results worked out by hand. Handlers write into one
 * shared probe log, so tests that read it directly clear it just before the step they judge.
 */
#include <gtest/gtest.h>

#include "engine/test_game.h"

namespace engine_test {
namespace {

using engine::kind_id;
using Log = std::vector<std::string>;

TEST(WorldTouches, TheHandlerRunsEveryStepOfTheOverlap) {
  // a (16 wide) moves right by 4 a step towards a coin at x 30..46: it overlaps the coin
  // after the moves of steps 4 to 11.
  TestGame game;
  game.world.create<gold_coin_object>(30, 0);
  probe_object& a = *game.probe("a");
  a.hspeed = 4;
  // After step n the left edge of a is at 4n and its right edge at 4n + 16. Step 3 reaches only
  // 28, step 4 reaches 32 and so passes 30; step 11 still has its left edge at 44, and step 12
  // stands at 48, beyond the coin. Running 14 steps shows that the touches also stop.
  EXPECT_EQ(game.steps_logging("a:touch gold_coin_object", 14), (std::vector<int>{4, 5, 6, 7, 8, 9, 10, 11}));
}

TEST(WorldTouches, AGroupCoversItsMembersAConcreteKindItselfAlone) {
  TestGame game;
  game.world.create<big_gold_coin_object>(0, 0);
  auto* gold = game.world.create<gold_coin_object>(0, 0);
  game.world.create<silver_coin_object>(0, 0);
  game.probe("a");
  auto* seeker = game.world.create<gold_seeker_object>(0, 0);
  seeker->label = "seeker";
  game.world.create<keeper_object>(100, 100);
  // Drops whatever was logged while the instances were made, so that only the one step below is
  // compared.
  probe_log().clear();
  game.run();
  Log touches;
  for (const std::string& e : game.events())
    if (e.find(":touch") != std::string::npos) touches.push_back(e);
  // The order is checked too: a comes before seeker, and the coins touched by a follow the order
  // of their creation. The seeker lies on all three coins but reports the gold one alone, and the
  // keeper, far away at (100, 100), appears nowhere.
  EXPECT_EQ(touches, (Log{"a:touch big_gold_coin_object", "a:touch gold_coin_object",
                          "a:touch silver_coin_object", "seeker:touch gold_coin_object"}));

  struct Query {
    engine::KindId kind;
    int count;
  };
  // The group counts all three coins, while each concrete kind counts one: the big gold coin does
  // not add to the count of gold coins.
  for (const Query& q : std::vector<Query>{{kind_id<coin_base>(), 3},
                                           {kind_id<gold_coin_object>(), 1},
                                           {kind_id<big_gold_coin_object>(), 1},
                                           {kind_id<silver_coin_object>(), 1},
                                           {kind_id<probe_object>(), 1},
                                           {kind_id<gold_seeker_object>(), 1},
                                           {kind_id<keeper_object>(), 1}}) {
    SCOPED_TRACE(game.def.kinds.info(q.kind)->name);
    EXPECT_EQ(game.world.count(q.kind), q.count);
    EXPECT_EQ(int(game.world.all(q.kind).size()), q.count);
  }
  // The big gold coin was made earlier, so first would return it here if a concrete kind also
  // matched its relatives.
  EXPECT_EQ(game.world.first(kind_id<gold_coin_object>()), gold);
  EXPECT_NE(gold->as<coin_base>(), nullptr);
  EXPECT_EQ(gold->as<big_gold_coin_object>(), nullptr);
  EXPECT_EQ(seeker->as<probe_object>(), nullptr);
  double worth = 0;
  // The query goes by the kind asked for, not by the asker: the seeker has a handler for one coin
  // kind, yet the loop visits the whole group.
  seeker->each<coin_base>([&](coin_base& c) { worth += c.worth; });
  EXPECT_EQ(worth, 6.5);
}

TEST(WorldCollision, PlaceTestsAtAnOffset) {
  // A gold coin covers x 20..36, y 0..16 (right and bottom edges outside).
  struct Case {
    const char* sprite;
    double xscale, dx, dy;
    bool touches;
  };
  // Edges that merely meet do not touch. Plain box16 at +4 covers 4..20 and misses, at +4.5 it
  // reaches 20.5 and hits. The origin of centred16 is its middle, so at 12 it covers 4..20 and
  // misses. With xscale -1 the box lies to the left of its origin: at 21 it covers 5..21 and hits.
  // With xscale 2 it is 32 wide: at -12 it ends at 20 and misses, at -11 it ends at 21.
  const std::vector<Case> cases = {
      {"box16", 1, 4, 0, false},      {"box16", 1, 4.5, 0, true},    {"box16", 1, 35.5, 0, true},
      {"box16", 1, 36, 0, false},     {"box16", 1, 10, 16, false},   {"box16", 1, 10, 15.5, true},
      {"box16", 1, 10, -16, false},   {"centred16", 1, 12, 0, false}, {"centred16", 1, 12.5, 8, true},
      {"centred16", 1, 12.5, 24, false}, {"box16", -1, 20, 0, false}, {"box16", -1, 21, 0, true},
      {"box16", 2, -12, 0, false},    {"box16", 2, -11, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.sprite) + " xscale " + std::to_string(c.xscale) + " at +" +
                 std::to_string(c.dx) + ",+" + std::to_string(c.dy));
    TestGame game;
    auto* coin = game.world.create<gold_coin_object>(20, 0);
    probe_object& p = *game.probe("p");
    p.set_sprite(c.sprite);
    p.xscale = c.xscale;
    // The concrete query must return this very coin and the group query must agree with it. The
    // silver query must stay empty, whatever the position.
    EXPECT_EQ(p.touching_at<gold_coin_object>(p.x + c.dx, p.y + c.dy), c.touches ? coin : nullptr);
    EXPECT_EQ(p.touching_at<coin_base>(p.x + c.dx, p.y + c.dy) != nullptr, c.touches);
    EXPECT_EQ(p.touching_at<silver_coin_object>(p.x + c.dx, p.y + c.dy), nullptr);
    // Asking about another place must leave the probe where it stood.
    EXPECT_EQ(p.x, 0);
  }
}

// The same question asked again after every kind of change to the live instances: each
// answer sees the change (an instance made, destroyed, turned into another kind, carried
// away by a room change, brought back by a load).
TEST(WorldCollision, TouchingSeesEveryChangeToTheLiveInstances) {
  TestGame game;
  probe_object& p = *game.probe("p");
  p.set_sprite("box16");
  // Both questions are lambdas, so each call asks the world anew; an answer kept from before a
  // change would fail the next check.
  auto gold_at_p = [&] { return p.touching_at<gold_coin_object>(p.x, p.y); };
  auto coin_at_p = [&] { return p.touching_at<coin_base>(p.x, p.y); };
  EXPECT_EQ(coin_at_p(), nullptr);
  auto* far = game.world.create<gold_coin_object>(100, 0);
  EXPECT_EQ(coin_at_p(), nullptr);
  auto* gold = game.world.create<gold_coin_object>(4, 0);
  EXPECT_EQ(gold_at_p(), gold);
  far->x = 2;  // moved: made earlier, so found first
  EXPECT_EQ(gold_at_p(), far);
  // Destroying counts at once: no step runs before the question is asked again.
  game.world.destroy(*far);
  EXPECT_EQ(gold_at_p(), gold);
  // Saved while one coin is left and it is still gold, so the load further down must also undo the
  // change to silver.
  const std::string saved = game.world.save_state();
  engine::Instance* silver = game.world.change_kind(*gold, kind_id<silver_coin_object>());
  EXPECT_EQ(gold_at_p(), nullptr);
  EXPECT_EQ(coin_at_p(), silver);
  ASSERT_TRUE(game.world.load_state(saved));
  game.run();
  // The pointers from before the load are not used again; the probe is looked up afresh, as it is
  // after the room change.
  engine::Instance* loaded = game.world.first(kind_id<probe_object>());
  ASSERT_NE(loaded, nullptr);
  loaded->set_sprite("box16");
  EXPECT_EQ(loaded->touching_at<gold_coin_object>(0, 0), game.world.first(kind_id<gold_coin_object>()));
  // The check above would also pass if both sides were null, so this one makes sure that a coin
  // was really found.
  EXPECT_NE(loaded->touching_at<gold_coin_object>(0, 0), nullptr);
  game.world.goto_room("first_room");
  game.run();
  engine::Instance* first = game.world.first(kind_id<probe_object>());
  ASSERT_NE(first, nullptr);
  first->set_sprite("box16");
  // No coin may be left over from the room just quitted, although one lay at this place.
  EXPECT_EQ(first->touching_at<coin_base>(0, 0), nullptr);
}

// A probe showing `sprite` at `frame`, tested at the point or position (x, y).
struct MaskCase {
  const char* sprite;
  double frame, x, y;
  bool hit;
};

std::string describe(const MaskCase& c) {
  return std::string(c.sprite) + " frame " + std::to_string(c.frame) + " at " + std::to_string(c.x) +
         "," + std::to_string(c.y);
}

TEST(WorldCollision, PointTestsByBoxOrPreciseMask) {
  // The probe stands at (10, 10).
  const std::vector<MaskCase> cases = {
      {"box16", 0, 10, 10, true},
      {"box16", 0, 25.9, 25.9, true},
      {"box16", 0, 26, 10, false},
      {"box16", 0, 9.9, 10, false},
      {"centred16", 0, 2, 2, true},
      {"centred16", 0, 17.9, 17.9, true},
      {"centred16", 0, 18, 10, false},
      {"centred16", 0, 1.9, 10, false},
      {"ring16", 0, 11, 11, true},         // on the border
      {"ring16", 0, 18, 18, false},        // in the hole
      {"ring16", 0, 24.5, 18, true},
      {"ring16", 0, 23.9, 18, false},
      {"precise_corners16", 0, 10.5, 10.5, true},
      {"precise_corners16", 0, 25, 25, false},  // that corner is opaque in frame 1 only
      {"precise_corners16", 1, 25, 25, true},
      {"precise_corners16", 1, 10.5, 10.5, false},
      {"corners16", 0, 25, 25, true},      // a box mask spans the opaque pixels of all frames
      {"corners16", 0, 18, 18, true},
  };
  for (const MaskCase& c : cases) {
    SCOPED_TRACE(describe(c));
    TestGame game;
    probe_object& p = *game.probe("p", 10, 10);
    p.set_sprite(c.sprite);
    p.frame = c.frame;
    EXPECT_EQ(game.world.contains_point(p, c.x, c.y), c.hit);
    // The probe is the only one of its kind here, so the search through the kind must give the
    // same answer as asking the probe itself.
    EXPECT_EQ(game.world.at_point(c.x, c.y, kind_id<probe_object>()), c.hit ? &p : nullptr);
  }
}

TEST(WorldCollision, PreciseMasksCollideByOpaquePixels) {
  // A 2 by 2 dot at (x, y) against the probe at (0, 0).
  const std::vector<MaskCase> cases = {
      {"ring16", 0, 7, 7, false},  {"ring16", 0, 0, 7, true},   {"ring16", 0, 13, 7, true},
      {"ring16", 0, 12, 7, false}, {"ring16", 0, 1.5, 7, true}, {"box16", 0, 7, 7, true},
      {"precise_corners16", 0, 0, 0, true},   {"precise_corners16", 0, 14, 14, false},
      {"precise_corners16", 1, 14, 14, true}, {"precise_corners16", 1, 0, 0, false},
      {"corners16", 0, 7, 7, true},
  };
  for (const MaskCase& c : cases) {
    SCOPED_TRACE(describe(c));
    TestGame game;
    game.world.create<gold_coin_object>(c.x, c.y)->set_sprite("dot2");
    probe_object& target = *game.probe("target");
    target.set_sprite(c.sprite);
    target.frame = c.frame;
    // Holds the frame still, so that the step below tests the same mask as the direct question.
    target.image_speed = 0;
    EXPECT_EQ(target.touching<gold_coin_object>() != nullptr, c.hit);
    probe_log().clear();
    game.run();
    Log expected = {"target:no key", "target:step", "target:draw", "target:draw screen"};
    // The touch entry belongs after the step entry and before the drawing, which is index 2 of the
    // list.
    if (c.hit) expected.insert(expected.begin() + 2, "target:touch gold_coin_object");
    EXPECT_EQ(game.events("target"), expected);
  }
}

}  // namespace
}  // namespace engine_test

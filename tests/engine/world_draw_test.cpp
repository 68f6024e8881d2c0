/*
 * Checks what steps leave on the canvas and in the probe log: animation frames, the order of
 * drawing by depth, notices and a room's front layer. A test sets up its probes, runs some steps
 * and then reads the canvas records, the logged handler calls or both. The records cover the
 * latest drawing, so a test that follows a change reads them again after each run. Where order
 * matters, probes stand at x = index * 20, so a record's x tells which probe drew it.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "engine/numbers.h"
#include "engine/test_game.h"

namespace engine_test {
namespace {

using engine::DrawRecord;
using Log = std::vector<std::string>;

// A probe showing "anim10" (10 frames) from `frame` at `speed` for `steps` steps.
TEST(WorldAnimation, TheFrameAdvancesAndWrapsAtTheFrameCount) {
  struct Case {
    const char* name;
    double frame, speed;
    int steps;
    double end_frame;
    int ends;
  };
  // The frame wraps by the count and keeps the rest: 8 + 3 = 11 becomes 1, 12.5 becomes 2.5, and 0
  // - 1 becomes 9. Adding 0.1 a hundred times gives slightly less than 10, which must still count
  // as a full turn. Backwards, the wrap comes on the first step from 0 to 9, so ten steps back to
  // 0 give one end, not two. The rows with speed 0 show that a frame set by code is wrapped as
  // well.
  const std::vector<Case> cases = {
      {"0.02 a step reaches frame 8 after 400 steps", 0, 0.02, 400, 8, 0},
      {"and is still short of it after 399", 0, 0.02, 399, 7.98, 0},
      {"a whole turn wraps once", 0, 1, 10, 0, 1},
      {"two turns at 0.5", 0, 0.5, 40, 0, 2},
      {"tenths summing a hair short of the count wrap", 0, 0.1, 100, 0, 1},
      {"past the count keeps the overshoot", 8, 3, 1, 1, 1},
      {"set by code at the count wraps", 10, 0, 1, 0, 1},
      {"set by code a hair below the count wraps", 10 - 1e-7, 0, 1, 0, 1},
      {"set by code past the count wraps", 12.5, 0, 1, 2.5, 1},
      {"backwards from 0 wraps to the last frame", 0, -1, 1, 9, 1},
      {"backwards a whole turn wraps once", 0, -1, 10, 0, 1},
      {"backwards by a half", 0, -0.5, 1, 9.5, 1},
      {"standing still", 4, 0, 20, 4, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestGame game;
    probe_object& p = *game.probe("p");
    p.set_sprite("anim10");
    p.frame = c.frame;
    p.image_speed = c.speed;
    game.run(c.steps);
    EXPECT_NEAR(p.frame, c.end_frame, engine::tolerance);
    const Log log = game.events("p");
    // The log is not cleared after the setup, so the count covers all the steps of the run.
    EXPECT_EQ(std::count(log.begin(), log.end(), "p:animation end"), c.ends);
  }
}

TEST(WorldAnimation, TheFrameDrawnIsTheWholePartWithinTheTolerance) {
  TestGame game;
  probe_object& p = *game.probe("p");
  p.set_sprite("anim10");
  p.image_speed = 0.02;
  // Four hundred additions of 0.02 need not give exactly 8; if the sum falls a hair short, simply
  // cutting off the fraction would draw frame 7.
  game.run(400);
  const auto& records = game.world.canvas().records();
  auto drawn = std::find_if(records.begin(), records.end(), [](const DrawRecord& r) { return r.name == "anim10"; });
  ASSERT_NE(drawn, records.end());
  EXPECT_EQ(drawn->frame, 8);
}

TEST(WorldDraw, LargerDepthFirstEqualDepthsInCreationOrderThenTheScreenLayer) {
  TestGame game;
  const std::vector<double> depths = {5, -2, 5, 0, 10, 0};
  for (size_t i = 0; i < depths.size(); ++i) {
    probe_object& p = *game.probe(std::to_string(i), double(i) * 20, 0);
    p.depth = depths[i];
  }
  // It must be missing from both the sprite records and the draw entries below.
  game.probe("hidden", 200, 0)->visible = false;
  probe_log().clear();
  game.run();
  std::vector<double> drawn_x;
  for (const DrawRecord& r : game.world.canvas().records())
    if (r.type == DrawRecord::Type::sprite) drawn_x.push_back(r.x);
  // By depth: 10 (probe 4, x 80), then the two at 5 (probes 0 and 2), the two at 0 (3 and 5) and
  // last -2 (probe 1, x 20).
  EXPECT_EQ(drawn_x, (std::vector<double>{80, 0, 40, 60, 100, 20}));
  Log drawing;
  for (const std::string& e : game.events())
    if (e.find(":draw") != std::string::npos) drawing.push_back(e);
  // The screen layer is a second pass over all instances in the same order, and it starts after
  // the last plain draw.
  EXPECT_EQ(drawing, (Log{"4:draw", "0:draw", "2:draw", "3:draw", "5:draw", "1:draw", "4:draw screen",
                          "0:draw screen", "2:draw screen", "3:draw screen", "5:draw screen",
                          "1:draw screen"}));

  // A depth changed by game code takes effect in the next drawing.
  static_cast<probe_object*>(game.world.first(engine::kind_id<probe_object>()))->depth = 20;
  game.run();
  drawn_x.clear();
  for (const DrawRecord& r : game.world.canvas().records())
    if (r.type == DrawRecord::Type::sprite) drawn_x.push_back(r.x);
  // Probe 0 now has depth 20 and overtakes probe 4 at 10; the others keep their order.
  EXPECT_EQ(drawn_x, (std::vector<double>{0, 80, 40, 60, 100, 20}));
}

// With nothing painted or recorded, the draw handlers of the kinds' own code still run by
// depth, as game code may do more than draw in them; a depth changed meanwhile counts.
TEST(WorldDraw, OwnDrawHandlersRunByDepthWhenTheCanvasDrawsNothing) {
  TestGame game;
  game.world.canvas().set_recording(false);
  probe_object& near = *game.probe("near");
  near.depth = -1;
  // The wall lies between the two probes in depth and is expected to add no entry of its own.
  game.world.create<wall_object>(0, 0)->depth = 3;
  game.probe("far")->depth = 5;
  auto drawing = [&] {
    probe_log().clear();
    game.run();
    Log drawn;
    for (const std::string& e : game.events())
      if (e.find(":draw") != std::string::npos) drawn.push_back(e);
    return drawn;
  };
  EXPECT_EQ(drawing(), (Log{"far:draw", "near:draw", "far:draw screen", "near:draw screen"}));
  // Moves near from the front to behind far, 10 against 5, so both passes must swap.
  near.depth = 10;
  EXPECT_EQ(drawing(), (Log{"near:draw", "far:draw", "near:draw screen", "far:draw screen"}));
  EXPECT_TRUE(game.world.canvas().records().empty());
}

// A notice is drawn over everything the room drew, where no view moves it, for exactly its
// steps, through room changes; it is no part of the saved game, and a newer one replaces it.
TEST(WorldNotice, ShowsForItsStepsOverTheRoomAndOutsideTheSavedGame) {
  TestGame game("kept_room");
  // A shifted view would show in the notice's position if the notice were drawn with the room; the
  // x checked below must still be 400.
  game.world.view_x = 30;
  auto notices = [&] {
    std::vector<DrawRecord> found;
    // The room may record texts of its own, so notices are picked out by how their text begins.
    for (const DrawRecord& r : game.world.canvas().records())
      if (r.type == DrawRecord::Type::text && r.text.starts_with("said")) found.push_back(r);
    return found;
  };
  game.world.show_notice({.text = "said", .font = "none", .x = 400, .y = 362, .steps = 3});
  const std::string saved = game.world.save_state();
  EXPECT_EQ(saved.find("said"), std::string::npos);
  game.run();
  const std::vector<DrawRecord> drawn = notices();
  ASSERT_EQ(drawn.size(), 1u);
  // This refers into the canvas's own list, so it is used up before the next run draws again.
  const DrawRecord& last = game.world.canvas().records().back();
  EXPECT_EQ(last.text, "said") << "drawn last, over the room";
  EXPECT_TRUE(last.screen_layer);
  EXPECT_EQ(std::pair(last.x, last.y), std::pair(400.0, 362.0));
  EXPECT_EQ(last.align, engine::Align::center);
  ASSERT_TRUE(game.world.goto_room("empty_room"));
  game.run();
  EXPECT_EQ(notices().size(), 1u) << "the second step, in another room";
  game.run();
  EXPECT_EQ(notices().size(), 1u) << "the third";
  // The three steps are used up, one in the first room and two in the second, so the fourth draws
  // nothing and the world holds no notice any more.
  game.run();
  EXPECT_TRUE(notices().empty());
  EXPECT_EQ(game.world.notice(), nullptr);

  game.world.show_notice({.text = "said first", .steps = 50});
  // Both are shown before a step runs; the newer one takes the place of the older instead of
  // waiting behind it.
  game.world.show_notice({.text = "said again", .steps = 50});
  game.run();
  ASSERT_EQ(notices().size(), 1u);
  EXPECT_EQ(notices()[0].text, "said again");
}

TEST(WorldDraw, FrontLayerLiesAmongTheInstancesAtItsDepth) {
  TestGame game;
  engine::RoomDef& room = game.def.rooms.at(game.def.rooms.find("empty_room"));
  int cuts = 0;
  // The lambda counts its calls through a reference, so cuts has to live as long as this room can
  // still call it.
  room.front_layer = [&cuts](const engine::Image&) {
    ++cuts;
    return engine::Image(2, 2, engine::red);
  };
  room.front_layer_depth = 50;
  const std::vector<double> depths = {100, 50, 10, 60};  // behind, at its depth, before, behind
  for (size_t i = 0; i < depths.size(); ++i) game.probe(std::to_string(i), double(i) * 20, 0)->depth = depths[i];

  auto drawn = [&] {
    std::vector<std::string> order;
    // Turns x back into the probe's index: 60 / 20 is probe 3.
    for (const DrawRecord& r : game.world.canvas().records())
      order.push_back(r.type == DrawRecord::Type::image ? "layer" : std::to_string(int(r.x) / 20));
    return order;
  };
  game.run();
  // The layer at depth 50 comes after 100 and 60. Probe 1 has the same depth and is drawn after
  // the layer, so it stands in front of it.
  EXPECT_EQ(drawn(), (std::vector<std::string>{"0", "3", "layer", "1", "2"}));
  game.run(3);
  EXPECT_EQ(cuts, 1);  // cut once, with the background

  // Nothing in front of it: the layer comes last; an empty layer draws nothing.
  for (engine::Instance* i : game.world.all(engine::kind_id<probe_object>())) i->depth = 80;
  game.run();
  EXPECT_EQ(drawn().back(), "layer");
  room.front_layer = [](const engine::Image&) { return engine::Image{}; };
  // The first game has cut its layer already and keeps it, so the empty one is tried in a new
  // game, set before that game's first step.
  TestGame other;
  other.def.rooms.at(other.def.rooms.find("empty_room")).front_layer = room.front_layer;
  other.probe("p");
  other.run();
  for (const DrawRecord& r : other.world.canvas().records()) EXPECT_NE(r.type, DrawRecord::Type::image);
}

}  // namespace
}  // namespace engine_test

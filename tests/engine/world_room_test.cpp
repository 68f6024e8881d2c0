#include <gtest/gtest.h>

#include "engine/test_game.h"

namespace engine_test {
namespace {

using engine::kind_id;
using engine::Key;
using Log = std::vector<std::string>;

probe_object* first_probe(TestGame& game) {
  return static_cast<probe_object*>(game.world.first(kind_id<probe_object>()));
}

// Runs the step in which the room change is asked for; the new room is in after it.
void change_room(TestGame& game, const char* room) {
  ASSERT_TRUE(game.world.goto_room(room));
  game.run();
  ASSERT_EQ(game.room_name(), room);
}

TEST(WorldRooms, AKeptRoomStandsStillWhileAwayAndIsRestoredAsItWas) {
  TestGame game("kept_room");
  probe_object* kept = first_probe(game);
  ASSERT_NE(kept, nullptr);
  const engine::InstanceId id = kept->id();
  kept->tag = 42;
  kept->x = 123;
  kept->timer[0] = 10;
  game.world.view_x = 40;
  game.run(3);
  change_room(game, "fresh_room");  // the step of the change still counts: 6 left
  EXPECT_EQ(game.world.view_x, 0);
  // Nothing of the stored room is counted, nothing in it runs.
  EXPECT_EQ(game.world.count(kind_id<probe_object>()), 1);
  EXPECT_EQ(first_probe(game)->label, "fresh");
  probe_log().clear();
  game.run(20);
  EXPECT_TRUE(game.events("kept").empty());

  change_room(game, "kept_room");
  EXPECT_EQ(game.world.count(kind_id<probe_object>()), 1);  // not placed again
  kept = first_probe(game);
  EXPECT_EQ(kept->id(), id);
  EXPECT_EQ(kept->tag, 42);
  EXPECT_EQ(kept->x, 123);
  EXPECT_EQ(kept->timer[0], 6);
  EXPECT_EQ(game.world.view_x, 40);
  EXPECT_EQ(game.steps_logging("kept:timer 0", 8), std::vector<int>{6});
}

TEST(WorldRooms, OtherRoomsAndARestartedRoomAreBuiltAfresh) {
  TestGame game("fresh_room");
  probe_object* fresh = first_probe(game);
  const engine::InstanceId first_visit = fresh->id();
  fresh->tag = 9;
  change_room(game, "empty_room");
  EXPECT_EQ(game.world.count(kind_id<probe_object>()), 0);
  change_room(game, "fresh_room");
  fresh = first_probe(game);
  EXPECT_NE(fresh->id(), first_visit);
  EXPECT_EQ(fresh->tag, 0);
  EXPECT_EQ(game.world.count(kind_id<probe_object>()), 1);

  // Starting a kept room anew rebuilds it too.
  change_room(game, "kept_room");
  const engine::InstanceId kept_id = first_probe(game)->id();
  first_probe(game)->tag = 4;
  game.world.restart_room();
  game.run();
  EXPECT_EQ(game.room_name(), "kept_room");
  EXPECT_EQ(game.world.count(kind_id<probe_object>()), 1);
  EXPECT_NE(first_probe(game)->id(), kept_id);
  EXPECT_EQ(first_probe(game)->tag, 0);
}

TEST(WorldRooms, PersistentInstancesTravelAndAreInBeforeThePlacedOnesAreMade) {
  TestGame game;
  auto* keeper = game.world.create<keeper_object>(50, 60);
  keeper->tag = 3;
  const engine::InstanceId id = keeper->id();
  change_room(game, "arrival_room");
  auto* greeter = static_cast<greeter_object*>(game.world.first(kind_id<greeter_object>()));
  ASSERT_NE(greeter, nullptr);
  EXPECT_EQ(greeter->keepers_seen, 1);
  keeper = static_cast<keeper_object*>(game.world.first(kind_id<keeper_object>()));
  ASSERT_NE(keeper, nullptr);
  EXPECT_EQ(keeper->id(), id);
  EXPECT_EQ(keeper->tag, 3);
  EXPECT_EQ(keeper->x, 50);

  // Creation order: the carried instance first, then the placed ones in placement order.
  probe_log().clear();
  game.run();
  Log steps;
  for (const std::string& e : game.events())
    if (e.find(":step") != std::string::npos) steps.push_back(e);
  EXPECT_EQ(steps, (Log{"keeper:step", "greeter:step", "placed:step"}));

  // Into a kept room and back: the carried one stays before the restored ones.
  change_room(game, "kept_room");
  change_room(game, "empty_room");
  change_room(game, "kept_room");
  probe_log().clear();
  game.run();
  steps.clear();
  for (const std::string& e : game.events())
    if (e.find(":step") != std::string::npos) steps.push_back(e);
  EXPECT_EQ(steps, (Log{"keeper:step", "kept:step"}));
}

TEST(WorldRooms, APersistentInstanceMadeInTheStepOfTheChangeGoesAlong) {
  TestGame game;
  probe_object& a = *game.probe("a");
  a.react = [](probe_object& self, const std::string& e) {
    if (e != "step") return;
    self.world().goto_room("arrival_room");
    self.create<keeper_object>(0, 0);
  };
  game.run();
  EXPECT_EQ(game.room_name(), "arrival_room");
  EXPECT_EQ(game.world.count(kind_id<keeper_object>()), 1);
  EXPECT_EQ(game.world.count(kind_id<probe_object>()), 1);  // a stayed behind; "placed" is new
  EXPECT_EQ(static_cast<greeter_object*>(game.world.first(kind_id<greeter_object>()))->keepers_seen, 1);
}

TEST(WorldRooms, OfTwoRequestsInAStepTheLaterWinsAndARestartWinsOverARoomChange) {
  struct Case {
    const char* name;
    std::function<void(engine::World&)> requests;
    const char* room;
  };
  const std::vector<Case> cases = {
      {"two rooms", [](engine::World& w) { w.goto_room("fresh_room"), w.goto_room("kept_room"); },
       "kept_room"},
      {"a room, then the next",
       [](engine::World& w) { w.goto_room("arrival_room"), w.goto_next(); }, "kept_room"},
      {"a restart, then a room", [](engine::World& w) { w.restart_game(), w.goto_room("kept_room"); },
       "first_room"},
      {"a room, then a restart", [](engine::World& w) { w.goto_room("kept_room"), w.restart_game(); },
       "first_room"},
      {"an unknown room changes nothing",
       [](engine::World& w) { w.goto_room("fresh_room"), w.goto_room("no_such_room"); }, "fresh_room"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestGame game;
    probe_object& a = *game.probe("a");
    a.react = [&](probe_object& self, const std::string& e) {
      if (e == "step") c.requests(self.world());
    };
    game.run();
    EXPECT_EQ(game.room_name(), c.room);
  }
}

TEST(WorldRooms, ARestartDiscardsEverythingAndStartsTheFirstRoom) {
  TestGame game("kept_room");
  first_probe(game)->tag = 8;
  game.world.create<keeper_object>(0, 0);
  game.world.globals()["coins"] = 12;
  engine::Input& in = game.world.input();
  in.map(Key::space, Key::fire);
  in.add_touch_key(Key::left, 0, 0, 50, 50);
  in.feed_press(Key::right);
  game.world.show_notice({.text = "said", .steps = 100});
  engine::Mixer& mixer = game.world.mixer();
  mixer.set_output(true);
  const engine::SoundId beep = game.def.sounds.find("beep");
  mixer.play(beep, true);
  change_room(game, "empty_room");
  ASSERT_TRUE(mixer.playing(beep));

  game.world.restart_game();
  game.run();
  EXPECT_EQ(game.room_name(), "first_room");
  EXPECT_EQ(game.world.count(kind_id<keeper_object>()), 0);
  EXPECT_EQ(game.world.count(kind_id<probe_object>()), 1);
  EXPECT_EQ(first_probe(game)->label, "first");
  EXPECT_TRUE(game.world.globals().empty());
  EXPECT_EQ(game.world.notice(), nullptr);
  EXPECT_FALSE(mixer.playing(beep));
  EXPECT_EQ(game.steps_logging("first:timer 0", 2), std::vector<int>{1});  // built as at a start

  in.key_down(Key::space);
  in.touch_down(0, 10, 10);
  game.run();
  EXPECT_FALSE(in.held(Key::fire));  // the mapping is gone
  EXPECT_TRUE(in.held(Key::space));
  EXPECT_FALSE(in.held(Key::right));  // the fed press is gone
  EXPECT_TRUE(in.held(Key::left));    // the touch key stays

  // The stored kept room is gone too: it is built afresh.
  change_room(game, "kept_room");
  EXPECT_EQ(first_probe(game)->tag, 0);
}

// A load replaces the game but not what the run set up for it: the key mappings made once
// (the loaded game's makers of them are not created again), the touch keys and a notice.
TEST(WorldRooms, ALoadKeepsTheRunsKeyMappingsTouchKeysAndNotice) {
  TestGame game("kept_room");
  engine::Input& in = game.world.input();
  const std::string saved = game.world.save_state();
  in.map(Key::space, Key::fire);
  in.add_touch_key(Key::left, 0, 0, 50, 50);
  game.world.show_notice({.text = "said", .steps = 100});
  ASSERT_TRUE(game.world.load_state(saved));
  game.run();
  ASSERT_NE(game.world.notice(), nullptr);
  EXPECT_EQ(game.world.notice()->text, "said");
  in.key_down(Key::space);
  in.touch_down(0, 10, 10);
  game.run();
  EXPECT_TRUE(in.held(Key::fire));
  EXPECT_TRUE(in.held(Key::left));
}

// Drawn steps after the room's first paint ahead, one picture a step, the neighbours in the
// room order and then the rooms this one leads to; steps drawing nothing paint nothing but
// the room's own backdrop.
TEST(WorldRooms, DrawnStepsPaintTheNeighboursAndTheRoomsLedToAhead) {
  engine::GameDef def;
  define_test_game(def);
  std::string painted;
  for (int r = 0; r < def.rooms.size(); ++r) {
    engine::RoomDef& room = def.rooms.at(r);
    room.background = [&painted, name = room.name](engine::Image&) { painted += name + " "; };
  }
  def.rooms.at(def.rooms.find("first_room")).leads_to = {"arrival_room", "no_such_room"};
  engine::World world(def, 1);
  world.canvas().set_rasterize(false);
  world.start_in("first_room");
  for (int s = 0; s < 3; ++s) world.step();
  EXPECT_EQ(painted, "first_room ");
  world.canvas().set_rasterize(true);
  for (int s = 0; s < 4; ++s) world.step();
  EXPECT_EQ(painted, "first_room empty_room arrival_room ");
}

}  // namespace
}  // namespace engine_test

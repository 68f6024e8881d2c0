#include <set>

#include "../core/town_fixture.h"
#include "core/clouds.h"
#include "core/room_facts.h"
#include "game/room_order.h"

namespace town_test {
namespace {

using engine::Key;

class TownRooms : public Town {
 protected:
  // Walks the hero from `from` in one direction until he stands still; returns the rooms
  // he passed through, in order.
  std::vector<std::string> walk_strip(const char* from, Key key) {
    start(from);
    std::vector<std::string> seen{room()};
    down(key);
    double last_x = -1;
    for (int step = 0; step < 20000; ++step) {
      steps();
      if (room() != seen.back()) seen.push_back(room());
      if (hero()->x == last_x) break;
      last_x = hero()->x;
    }
    up(key);
    return seen;
  }
};

TEST_F(TownRooms, EveryTownRoomStandsInTheOrderOnce) {
  std::set<std::string> names;
  int previous = -1;
  for (const char* name : coinville::town_room_order()) {
    const int index = world.def().rooms.find(name);
    ASSERT_GE(index, 0) << name;
    EXPECT_EQ(index, previous < 0 ? index : previous + 1) << name;
    previous = index;
    EXPECT_TRUE(names.insert(name).second) << name;
    EXPECT_TRUE(world.def().rooms.at(index).kept) << name;
    EXPECT_NE(coinville::facts_of_room(name), nullptr) << name;
  }
  EXPECT_EQ(names.size(), 12u + 9 + 7 + 8 + 5 + 11 + 5);
}

TEST_F(TownRooms, EveryDistrictStripWalksFromWallToWall) {
  const std::vector<std::vector<std::string>> strips = {
      {"home11", "home10", "home09", "home08", "home01", "home02", "home12", "home03", "home04",
       "home05", "home06", "home07"},
      {"park09", "park08", "park07", "park01", "park02", "park03", "park04", "park05", "park06"},
      {"beach07", "beach06", "beach01", "beach02", "beach03", "beach04", "beach05"},
      {"carnival08", "carnival07", "carnival06", "carnival05", "carnival01", "carnival02",
       "carnival03", "carnival04"},
      {"zoo05", "zoo04", "zoo01", "zoo02", "zoo03"},
      {"city11", "city10", "city09", "city08", "city01", "city02", "city03", "city04", "city05",
       "city06", "city07"},
  };
  for (const auto& strip : strips) {
    EXPECT_EQ(walk_strip(strip.front().c_str(), Key::right), strip);
    const std::vector<std::string> backwards(strip.rbegin(), strip.rend());
    EXPECT_EQ(walk_strip(strip.back().c_str(), Key::left), backwards);
  }
}

TEST_F(TownRooms, OnlyTheStartRoomsMakeAMissingHero) {
  for (const char* name : coinville::town_room_order()) {
    open(name);
    hero()->destroy();
    steps();
    // beach02 too, where a dive that did not end in beach03 brings the hero back, and city06,
    // whose inventor's controller makes one unless the hero is on his way out of the doors,
    // and park04, unless he is on his way into the bird maze or back.
    const std::string_view n = name;
    const bool makes =
        n == "home01" || n == "city10" || n == "beach02" || n == "city06" || n == "park04";
    ASSERT_EQ(count<coinville::hero_object>(), makes ? 1 : 0) << name;
    if (makes) {
      EXPECT_EQ(hero()->x, 400);
      EXPECT_EQ(hero()->y, 256);
    }
  }
}

TEST_F(TownRooms, StreetRoomsKeepTheWalkHandOverIndoorsNone) {
  const std::set<std::string> without = {"house", "diner", "arcade", "arcade1", "dojo", "home12"};
  for (const char* name : coinville::town_room_order()) {
    start(name);
    steps();
    EXPECT_EQ(count<coinville::movecontrol_object>(), without.count(name) ? 0 : 1) << name;
  }
}

TEST_F(TownRooms, RoomsRememberWhatTheHeroLeftThere) {
  start("home02");
  engine::Instance* left_behind = create("coin_object", 100, 277);
  const engine::InstanceId id = left_behind->id();
  hero()->x = 2;
  down(Key::left);
  steps(3);
  up(Key::left);
  EXPECT_EQ(room(), "home01");
  hero()->x = 798;
  down(Key::right);
  steps(2);
  up(Key::right);
  EXPECT_EQ(room(), "home02");
  ASSERT_NE(world.find(id), nullptr);
  EXPECT_EQ(world.find(id)->x, 100);
}

TEST_F(TownRooms, EveryBackgroundPaints) {
  for (const char* name : coinville::town_room_order()) {
    const engine::Image& img = world.def().rooms.background(world.def().rooms.find(name));
    ASSERT_EQ(img.width(), 800) << name;
    EXPECT_EQ(img.at(400, 300).a, 255) << name;  // the pavement or the floor is solid
  }
}

// The street rooms whose scenery reaches up among the clouds lay it again in front of them;
// in every other street room the cut finds nothing but the district's own sky, and rooms
// under a roof have no such layer.
TEST_F(TownRooms, ScenerySkyHighStandsBeforeTheCloudsAndNowhereElse) {
  const std::set<std::string> tall = {"home04", "park08", "carnival08", "carnival06", "zoo05",
                                      "city01", "city02", "city03", "city04", "city05",
                                      "city06", "city07", "city09", "city10", "city11"};
  const std::set<std::string> roofed = {"arcade1", "arcade", "house", "diner", "dojo"};
  for (const char* name : coinville::town_room_order()) {
    const int index = world.def().rooms.find(name);
    const engine::RoomDef& room = world.def().rooms.at(index);
    ASSERT_EQ(!room.front_layer, roofed.contains(name)) << name;
    if (!room.front_layer) continue;
    EXPECT_LT(room.front_layer_depth, coinville::cloud_depth) << name;
    const engine::Image& front = world.def().rooms.front_layer(index);
    EXPECT_EQ(front.width() > 0, tall.contains(name)) << name;
  }
}

// A cloud over the edge of AMY's apple tree: the leaves (and the apples) cover it, and it
// covers the sky.
TEST_F(TownRooms, ACloudDriftsBehindTheAppleTreeAndBeforeTheSky) {
  start("home04");
  world.canvas().set_rasterize(true);
  steps();
  const engine::Image cloudless = world.canvas().image();
  create("cloud2_object", 150, 50);
  steps();
  const engine::Image& front = world.def().rooms.front_layer(world.def().rooms.find("home04"));
  const engine::Image& shown = world.canvas().image();
  int leaves = 0, clouded_sky = 0;
  for (int y = 26; y < 74; ++y)
    for (int x = 84; x < 216; ++x) {
      if (front.at(x, y).a == 255) {
        ++leaves;
        EXPECT_EQ(shown.at(x, y), cloudless.at(x, y)) << x << "," << y;
      } else {
        clouded_sky += shown.at(x, y) != cloudless.at(x, y);
      }
    }
  EXPECT_GT(leaves, 200);
  EXPECT_GT(clouded_sky, 1000);
}

}  // namespace
}  // namespace town_test

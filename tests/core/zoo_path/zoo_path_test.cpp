// The walks up the path from home06 into the zoo and back down: where the walkers turn,
// how many steps each leg takes, and the free hero at the end.
#include "core/zoo_path/zoo_path.h"

#include "../town_fixture.h"

namespace town_test {
namespace {

using coinville::hero_object;
using coinville::herohomezoo_object;
using coinville::herozoohome_object;
using engine::Key;

class ZooPath : public Town {
 protected:
  // Steps until a hero exists again; returns the steps taken, or -1.
  int steps_until_hero() {
    for (int n = 1; n <= 1000; ++n) {
      steps();
      if (hero()) return n;
    }
    return -1;
  }
  bool drew_sprite(std::string_view name) {
    for (const auto& r : world.canvas().records())
      if (r.type == engine::DrawRecord::Type::sprite && r.name == name) return true;
    return false;
  }
  void expect_free_hero_at_the_gate(const char* gate_room) {
    ASSERT_NE(hero(), nullptr);
    EXPECT_EQ(room(), gate_room);
    EXPECT_EQ(count<hero_object>(), 1);
    EXPECT_EQ(hero()->x, 400);
    EXPECT_EQ(hero()->y, 256);
    EXPECT_EQ(hero()->freeze, 0);
    EXPECT_EQ(hero()->sprite_name(), "herostandright_sprite");
    press(Key::right);  // answers the keys at once
    EXPECT_EQ(hero()->x, 408);
  }
};

TEST_F(ZooPath, UpAtTheGateOfHome06WalksIntoTheZoo) {
  start("home06");
  hero()->x = 400;
  press(Key::up);
  EXPECT_EQ(count<hero_object>(), 0);
  auto* walker = first<herohomezoo_object>();
  ASSERT_NE(walker, nullptr);
  steps();  // at x 400 it turns up at once, without a sideways step
  EXPECT_EQ(walker->x, 400);
  EXPECT_EQ(walker->y, 252);
  EXPECT_EQ(walker->sprite_name(), "herowalkup_sprite");
  steps(14);  // 60 px up the path
  EXPECT_EQ(walker->y, 196);
  EXPECT_EQ(room(), "home06");
  steps();
  ASSERT_EQ(room(), "zoo01");
  ASSERT_EQ(first<herohomezoo_object>(), walker);  // it came along
  EXPECT_EQ(walker->y, 396);
  EXPECT_FALSE(drew_sprite("herowalkup_sprite"));  // not at the foot of home06
  EXPECT_EQ(steps_until_hero(), 36);               // up from the bottom of zoo01
  EXPECT_EQ(count<herohomezoo_object>(), 0);
  expect_free_hero_at_the_gate("zoo01");
}

TEST_F(ZooPath, DownAtTheZooGateWalksBackToHome06) {
  start("zoo01");
  hero()->x = 400;
  press(Key::down);
  EXPECT_EQ(count<hero_object>(), 0);
  auto* walker = first<herozoohome_object>();
  ASSERT_NE(walker, nullptr);
  steps(36);  // it starts on zoo01's ground line, and goes on down
  EXPECT_EQ(walker->y, 400);
  EXPECT_EQ(walker->sprite_name(), "herowalkdown_sprite");
  EXPECT_EQ(room(), "zoo01");
  steps();
  ASSERT_EQ(room(), "home06");
  EXPECT_EQ(walker->x, 400);
  EXPECT_EQ(walker->y, 200);
  EXPECT_FALSE(drew_sprite("herowalkdown_sprite"));  // not up in the sky of zoo01
  steps();
  EXPECT_TRUE(drew_sprite("herowalkdown_sprite"));
  EXPECT_EQ(steps_until_hero(), 14);  // 15 steps down from 196 in all
  EXPECT_EQ(count<herozoohome_object>(), 0);
  expect_free_hero_at_the_gate("home06");
}

TEST_F(ZooPath, WalkersGoSidewaysToTheMiddleBeforeTheyTurn) {
  struct Case {
    double from_x;
    int sideways_steps;
    double turn_x;
  };
  for (Case c : {Case{600, 50, 400}, Case{200, 50, 400}, Case{402, 1, 398}, Case{398, 1, 402}}) {
    for (const char* gate : {"home06", "zoo01"}) {
      start(gate);
      hero()->destroy();
      const bool up = std::string(gate) == "home06";
      engine::Instance* walker =
          create(up ? "herohomezoo_object" : "herozoohome_object", c.from_x, 256);
      for (int n = 0; n < c.sideways_steps; ++n) steps();
      EXPECT_EQ(walker->x, c.turn_x) << gate << " from " << c.from_x;
      EXPECT_EQ(walker->y, 256) << gate << " from " << c.from_x;
      steps();
      EXPECT_EQ(walker->x, c.turn_x) << gate << " from " << c.from_x;
      EXPECT_EQ(walker->y, up ? 252 : 260) << gate << " from " << c.from_x;
    }
  }
}

TEST_F(ZooPath, AWalkerOffTheMiddleIsPutBackOnItWhenItChangesRoom) {
  for (const char* gate : {"home06", "zoo01"}) {
    start(gate);
    hero()->destroy();
    const bool up = std::string(gate) == "home06";
    create(up ? "herohomezoo_object" : "herozoohome_object", 398, 256);
    EXPECT_EQ(steps_until_hero(), 53);  // one sideways step more than from x 400
    expect_free_hero_at_the_gate(up ? "zoo01" : "home06");
  }
}

}  // namespace
}  // namespace town_test

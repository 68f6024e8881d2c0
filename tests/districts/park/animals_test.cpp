#include <cmath>

#include "districts/park/animals/animals.h"
#include "districts/park/controllers.h"
#include "park_fixture.h"

namespace park_test {
namespace {

using namespace coinville;

using Animals = Park;

TEST_F(Animals, TheDuckSwimsToAndFroBeyondTheEdgesAndLeadsItsRipple) {
  start("park03");
  duck_object* duck = first<duck_object>();
  ASSERT_NE(duck, nullptr);
  EXPECT_EQ(count<duck_object>(), 1);
  // A duck made at exactly 400 swims left, its ripple 4 px behind and 16 px below it.
  world.destroy_all(engine::kind_id<duck_object>());
  world.destroy_all(engine::kind_id<duckwater_object>());
  auto* d = static_cast<duck_object*>(create("duck_object", 400, 334));
  EXPECT_TRUE(d->shows("duckleft_sprite"));
  EXPECT_EQ(d->hspeed, -1.5);
  ASSERT_EQ(count<duckwater_object>(), 1);
  EXPECT_EQ(first<duckwater_object>()->x, 404);
  EXPECT_EQ(first<duckwater_object>()->y, 350);
  EXPECT_EQ(first<duckwater_object>()->hspeed, -1.5);
  double lowest = 400, highest = 400;
  for (int i = 0; i < 3000; ++i) {
    steps();
    lowest = std::min(lowest, first<duck_object>()->x);
    highest = std::max(highest, first<duck_object>()->x);
    ASSERT_EQ(count<duckwater_object>(), 1);
    EXPECT_EQ(first<duckwater_object>()->hspeed, first<duck_object>()->hspeed);
  }
  EXPECT_LT(lowest, -200);
  EXPECT_GE(lowest, -202);
  EXPECT_GT(highest, 1000);
  EXPECT_LE(highest, 1002);
}

// Without the beach's dinghy in the game the duck of park01 turns like any other, even after
// a won pump.
TEST_F(Animals, TheDuckOfTheBusStopTurnsIntoTheDinghyOnlyWhereTheBeachHasOne) {
  start("park01");
  state().everwon_pump = 1;
  auto* duck = first<duck_object>();
  duck->x = 999.5;
  duck->hspeed = 1.5;
  duck->set_sprite("duckright_sprite");
  steps(2);
  const bool dinghy = world.def().kinds.find("rubberboatfull_object") != engine::no_kind;
  EXPECT_EQ(state().rubberboat, dinghy ? 1 : 0);
  EXPECT_EQ(count<duck_object>(), dinghy ? 0 : 1);
}

TEST_F(Animals, TheRabbitHopsInFromTheRightAndStaysOnItsLawn) {
  start("park06");
  auto* rabbit = first<rabbit_object>();
  ASSERT_NE(rabbit, nullptr);
  EXPECT_EQ(rabbit->x, 890);
  double lowest = 890;
  int hops = 0;
  for (int i = 0; i < 20000; ++i) {
    const bool was_sitting = rabbit->hspeed == 0;
    steps();
    if (was_sitting && rabbit->hspeed != 0) {
      ++hops;
      // Every hop from above 750 goes left, every hop from below 550 right.
      const double from = rabbit->x - rabbit->hspeed;
      if (from > 750) {
        EXPECT_LT(rabbit->hspeed, 0) << from;
      }
      if (from < 550) {
        EXPECT_GT(rabbit->hspeed, 0) << from;
      }
      const int took = steps_until([&] { return rabbit->hspeed == 0; }, 40);
      EXPECT_EQ(took, 17);  // 17 steps of motion, the first taken above, then it sits
      EXPECT_EQ(rabbit->y, 272);
      EXPECT_NEAR(std::fabs(rabbit->x - from), 68, 1e-9);
    }
    lowest = std::min(lowest, rabbit->x);
  }
  EXPECT_GT(hops, 40);
  EXPECT_GE(lowest, 482);
}

TEST_F(Animals, TheHorsePacesItsPaddockAndTheBirdsCrossTheSkyInFlocks) {
  start("park03");
  auto* horse = first<horse_object>();
  ASSERT_NE(horse, nullptr);
  EXPECT_TRUE(horse->shows(horse->x < 150 ? "horsestandleft_sprite" : "horsestandright_sprite"));
  double lowest = horse->x, highest = horse->x;
  // Birds come in flocks: a bird 50 to 100 steps after the one before, or the first of a new
  // flock 350 to 850 steps after the last flock's first.
  std::vector<int64_t> arrivals;
  int birds_before = 0;
  for (int i = 0; i < 20000; ++i) {
    steps();
    lowest = std::min(lowest, horse->x);
    highest = std::max(highest, horse->x);
    const int birds = count<bird_object>();
    if (birds > birds_before) arrivals.push_back(world.steps());
    birds_before = birds;
  }
  EXPECT_GE(lowest, 48);
  EXPECT_LE(lowest, 50);
  EXPECT_GE(highest, 300);
  EXPECT_LE(highest, 302);
  ASSERT_EQ(count<birdcontrol_object>(), 1);
  ASSERT_GT(arrivals.size(), 20u);
  for (size_t i = 1; i < arrivals.size(); ++i) {
    const int64_t gap = arrivals[i] - arrivals[i - 1];
    EXPECT_TRUE(gap >= 50 && gap <= 850) << gap;
  }
}

TEST_F(Animals, TheFishOfThePondsNeverLeave) {
  start("park04");
  auto* fish = first<fish_object>();
  ASSERT_NE(fish, nullptr);
  EXPECT_EQ(fish->y, 340);
  EXPECT_TRUE(fish->shows("fishright_sprite"));
  double lowest = 0, highest = 0;
  for (int i = 0; i < 2000; ++i) {
    steps();
    lowest = std::min(lowest, fish->x);
    highest = std::max(highest, fish->x);
  }
  EXPECT_LT(lowest, -200);
  EXPECT_GT(highest, 1000);
  EXPECT_EQ(count<fish_object>(), 1);
  start("park07");
  ASSERT_EQ(count<fish_object>(), 1);
  EXPECT_TRUE(first<fish_object>()->xstart == -100 || first<fish_object>()->xstart == 900);
}

}  // namespace
}  // namespace park_test

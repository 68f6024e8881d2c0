#include "core/coins.h"
#include "core/scenery/barrel.h"
#include "scenery_fixture.h"

namespace scenery_test {
namespace {

using coinville::barrel_object;
using coinville::coinbarrel_object;

class Barrel : public Scenery {
 protected:
  void SetUp() override {
    start("carnival05");
    barrel = first<barrel_object>();
    ASSERT_NE(barrel, nullptr);
    hero()->x = barrel->x - 200;
  }
  // The hero walks right up against the barrel and a little beyond.
  void bump() {
    hero()->x = barrel->x - 20;
    steps();
  }
  barrel_object* barrel = nullptr;
};

TEST_F(Barrel, StandsStillUntilTheHeroKnocksItOver) {
  EXPECT_EQ(barrel->barrelfall, 0);
  EXPECT_EQ(barrel->frame, 0);
  steps(100);
  EXPECT_EQ(barrel->frame, 0);
  EXPECT_EQ(count<coinbarrel_object>(), 0);
  world.mixer().clear_played();
  bump();
  EXPECT_EQ(barrel->barrelfall, 1);
  EXPECT_EQ(times_played("bounce_sound"), 1);
  EXPECT_TRUE(engine::near(barrel->frame, 1.25));  // from frame 1 at a quarter frame a step
  // Frames 1 and 2 at a quarter frame a step: the coin falls out 8 steps after the touch.
  steps(6);
  EXPECT_EQ(count<coinbarrel_object>(), 0);
  EXPECT_EQ(shown(*barrel), 2);
  steps();
  ASSERT_EQ(count<coinbarrel_object>(), 1);
  const coinbarrel_object* coin = first<coinbarrel_object>();
  EXPECT_EQ(coin->x, barrel->x + 34);
  EXPECT_EQ(coin->y, barrel->y + 6);
  EXPECT_EQ(barrel->frame, 2);
  EXPECT_EQ(barrel->image_speed, 0);
}

TEST_F(Barrel, TipsAndPaysOnlyOnceHoweverOftenItIsTouched) {
  world.mixer().clear_played();
  bump();
  steps(20);
  // The hero stands against the barrel, on it, beyond it, and comes back again.
  for (double at : {-20, 0, 20, 34, -20}) {
    hero()->x = barrel->x + at;
    steps(30);
    hero()->x = barrel->x - 200;
    steps(5);
  }
  EXPECT_EQ(times_played("bounce_sound"), 1);
  EXPECT_EQ(barrel->frame, 2);
  EXPECT_EQ(barrel->barrelfall, 1);
  EXPECT_LE(count<coinbarrel_object>(), 1);
  EXPECT_EQ(state().coins, 1);  // the one coin, picked up beyond the barrel
}

TEST_F(Barrel, TheHeroPicksUpItsCoinLikeAnyCoin) {
  bump();
  steps(10);
  ASSERT_EQ(count<coinbarrel_object>(), 1);
  world.mixer().clear_played();
  hero()->x = first<coinbarrel_object>()->x;
  steps();
  EXPECT_EQ(count<coinbarrel_object>(), 0);
  EXPECT_EQ(state().coins, 1);
  EXPECT_EQ(times_played("coin_sound"), 1);
}

}  // namespace
}  // namespace scenery_test

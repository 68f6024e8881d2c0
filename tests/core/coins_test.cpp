// The coins: one group, and the bounce that brings a dropped coin to rest.
#include <gtest/gtest.h>

#include <vector>

#include "core/coins.h"
#include "frame_world.h"

namespace {

using frame_test::FrameWorld;

// The speeds a coin is thrown up at by its bounces, over `steps` steps.
template <class Coin>
std::vector<double> bounces(FrameWorld& f, Coin& coin, int steps) {
  // The value is read after the step that played the sound, so it is the speed already set for the
  // new rise. A landing without a sound is not recorded.
  std::vector<double> out;
  for (int i = 0; i < steps; ++i) {
    f.step();
    if (f.played("coinbounce_sound") == 1) out.push_back(coin.coinbounce);
  }
  return out;
}

TEST(Coin, DroppedAtTheHostItBouncesFiveTimesAndLiesStillBelowTheFloorLine) {
  FrameWorld f;
  auto* coin = f.make<coinville::coin_object>(512, 256);
  EXPECT_EQ(coin->vspeed, -6);
  EXPECT_TRUE(coin->shows("coin_sprite"));
  EXPECT_EQ(coin->image_speed, 0.25);
  // The list ends at -1 although coinbounce goes on to 0: the last contact stops the coin and
  // makes no bounce sound.
  EXPECT_EQ(bounces(f, *coin, 300), (std::vector<double>{-5, -4, -3, -2, -1}));
  EXPECT_EQ(coin->coinbounce, 0);
  EXPECT_EQ(coin->gravity, 0);
  EXPECT_EQ(coin->vspeed, 0);
  const double rest = coin->y;
  // The resting height is given as a range, and the exact value found is then compared with itself
  // 100 steps later to show that nothing moves any more.
  EXPECT_GT(rest, 277);
  EXPECT_LT(rest, 280);
  f.step(100);
  EXPECT_EQ(coin->y, rest);
  EXPECT_EQ(coin->x, 512);
}

// Larger y is lower, and even a first rise of 6 px from 290 leaves the coin below the resting
// range of 277 to 280, so the first step must count as a landing.
TEST(Coin, DroppedBelowTheFloorLineItBouncesAtOnce) {
  FrameWorld f;
  auto* coin = f.make<coinville::coin_object>(100, 290);
  f.step();
  EXPECT_EQ(f.played("coinbounce_sound"), 1);
  EXPECT_EQ(coin->coinbounce, -5);
}

TEST(Coin, TheWellsCoinsWaitTwentyStepsBeforeTheFloorAndStopDriftingAtRest) {
  FrameWorld f;
  auto* coin = f.make<coinville::coinwell_object>(380, 290);
  EXPECT_EQ(coin->bouncepossible, 0);
  // It starts as low as the coin in the test above, yet coinbounce keeps its initial -6 throughout
  // the wait. Meanwhile it drifts left at 2 px a step, 380 - 20 * 2 = 340.
  f.step(20);
  EXPECT_EQ(coin->coinbounce, -6);
  EXPECT_EQ(coin->x, 340);
  EXPECT_EQ(coin->bouncepossible, 1);
  EXPECT_EQ(bounces(f, *coin, 400), (std::vector<double>{-5, -4, -3, -2, -1}));
  EXPECT_EQ(coin->hspeed, 0);
  const double x = coin->x;
  f.step(10);
  EXPECT_EQ(coin->x, x);
}

TEST(Coin, EveryCoinKindIsACoin) {
  FrameWorld f;
  f.make<coinville::coin_object>(0, 0);
  f.make<coinville::coinwell_object>(0, 0);
  f.make<coinville::coinbarrel_object>(0, 0);
  f.make<coinville::coinsprint_object>(0, 0);
  f.make<coinville::coinfountain_object>(0, 0);
  f.make<coinville::cointhrow_object>(0, 0);
  f.make<coinville::coinseagull_object>(0, 0);
  f.make<coinville::coindojo_object>(0, 0);
  f.make<coinville::coinlantern_object>(0, 0);
  f.make<coinville::coinmagicleft_object>(0, 0);
  f.make<coinville::coinmagicright_object>(0, 0);
  EXPECT_EQ(f.count<coinville::coin_base>(), 11);
  // Counting a base takes in its derived kinds, so the 1 here shows that none of the other ten
  // derives from coin_object.
  EXPECT_EQ(f.count<coinville::coin_object>(), 1);
}

TEST(Coin, TheFountainsCoinDriftsTowardsItsSide) {
  FrameWorld f;
  // The side is chosen from the x given at creation, before any step: 344 lies left of the
  // dividing point and 452 right of it.
  EXPECT_EQ(f.make<coinville::coinfountain_object>(344, 96)->hspeed, -2);
  EXPECT_EQ(f.make<coinville::coinfountain_object>(452, 96)->hspeed, 2);
}

TEST(Coin, TheBoothsCoinsComeInFrontOfTheKeeperAfterThirtySteps) {
  FrameWorld f;
  auto* coin = f.make<coinville::cointhrow_object>(400, 200);
  f.step(29);
  EXPECT_EQ(coin->depth, 0);
  f.step();
  EXPECT_EQ(coin->depth, -19);
}

}  // namespace

/*
 * Follows one pigeon's visit to home02 through two countdowns: the room's control holds the wait
 * before it arrives, then the bird's own timer holds its rest on the perch. A second test checks
 * that the room's countdown stands still while the hero is elsewhere.
 */
#include "districts/home/pigeon.h"
#include "engine/numbers.h"
#include "street_fixture.h"

namespace street_test {
namespace {

using coinville::home02control_object;
using coinville::pigeon_object;

class Pigeon : public Street {};

TEST_F(Pigeon, ComesOncePerchesAndFliesOffForGood) {
  for (uint64_t seed : {1u, 2u, 3u}) {
    // Must come before the room opens, because the wait is already drawn by then.
    world.random().reseed(seed);
    open("home02");
    const double wait = first<home02control_object>()->timer[0];
    EXPECT_GE(wait, 50) << seed;
    EXPECT_LT(wait, 550) << seed;

    const int arrival = steps_until([&] { return count<pigeon_object>() == 1; });
    EXPECT_EQ(arrival, int(std::ceil(wait))) << seed;
    pigeon_object* bird = first<pigeon_object>();
    EXPECT_TRUE(bird->shows("pigeonflyleft_sprite"));
    EXPECT_NEAR(bird->speed(), 4, 1e-9);

    steps_until([&] { return bird->fly == 1; });
    // Flying left at 4 px a step, it passes 476 by less than one step.
    EXPECT_LE(bird->x, 476);
    EXPECT_GT(bird->x, 472);
    EXPECT_NEAR(bird->y, 172, 3);
    EXPECT_EQ(bird->speed(), 0);
    EXPECT_TRUE(bird->shows("pigeonstandleft_sprite"));
    EXPECT_EQ(bird->image_speed, 0);
    const double stay = bird->timer[0];
    EXPECT_GE(stay, 500) << seed;
    EXPECT_LT(stay, 1500) << seed;

    steps(int(std::ceil(stay)));
    EXPECT_TRUE(bird->shows("pigeonflyleft_sprite"));
    EXPECT_EQ(bird->image_speed, 0.25);
    EXPECT_NEAR(bird->hspeed, -6 / std::sqrt(2.0), 1e-9);
    EXPECT_NEAR(bird->vspeed, -6 / std::sqrt(2.0), 1e-9);
    steps_until([&] { return count<pigeon_object>() == 0; });
    // Over nine times the longest wait of 550, so a second arrival would show.
    steps(5000);
    EXPECT_EQ(count<pigeon_object>(), 0) << "one pigeon in the game";
  }
}

TEST_F(Pigeon, WaitsWhileTheHeroIsAway) {
  start("home02");
  steps(10);
  const double left = first<home02control_object>()->timer[0];
  enter("home01");
  steps(2000);
  enter("home02");
  // Both room changes together cost one tick; the 2000 steps between cost none.
  EXPECT_EQ(first<home02control_object>()->timer[0], left - 1);
  EXPECT_EQ(count<pigeon_object>(), 0);
}

}  // namespace
}  // namespace street_test

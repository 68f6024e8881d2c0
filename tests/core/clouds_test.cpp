// The cloud set: made once, removed, drifting and wrapping, carried from room to room.
#include <gtest/gtest.h>

#include "core/clouds.h"
#include "frame_world.h"

namespace {

using frame_test::FrameWorld;

// The second keep_clouds call must add nothing: two cloud1 and one of each other kind make the
// five.
TEST(Clouds, TheSetIsMadeOnceWhenNoneOfItsCloudsExistsAndRemovedAtOnce) {
  FrameWorld f;
  const engine::Instance& maker = f.state();
  coinville::keep_clouds(maker);
  coinville::keep_clouds(maker);
  EXPECT_EQ(f.count<coinville::cloud_base>(), 5);
  EXPECT_EQ(f.count<coinville::cloud1_object>(), 2);
  auto at = [&](auto* c, double x, double y) {
    ASSERT_TRUE(c);
    EXPECT_EQ(c->x, x);
    EXPECT_EQ(c->y, y);
  };
  at(f.one<coinville::cloud2_object>(), 360, 50);
  at(f.one<coinville::smallcloud1_object>(), 240, 60);
  at(f.one<coinville::smallcloud2_object>(), 600, 60);

  // Each line has to find a cloud1 that still exists, so together they remove both. Gaps are not
  // refilled while a single cloud of the set is left.
  f.one<coinville::cloud1_object>()->destroy();
  f.one<coinville::cloud1_object>()->destroy();
  coinville::keep_clouds(maker);  // three of the set are still there
  EXPECT_EQ(f.count<coinville::cloud_base>(), 3);

  coinville::remove_clouds(maker);
  EXPECT_EQ(f.count<coinville::cloud_base>(), 0);
}

TEST(Clouds, DriftLeftAndGoAlongIntoTheNextRoom) {
  FrameWorld f;
  coinville::keep_clouds(f.state());
  f.step(10);
  // At 0.4 px a step, ten steps take this cloud from 40 to 36, and the small one goes from 240 to
  // 238 at 0.2. Such steps have no exact binary form, hence the tolerance; the two that stand
  // still are compared exactly.
  EXPECT_NEAR(f.one<coinville::cloud1_object>()->x, 36, 1e-9);
  EXPECT_NEAR(f.one<coinville::smallcloud1_object>()->x, 238, 1e-9);
  EXPECT_EQ(f.one<coinville::cloud2_object>()->x, 360);
  EXPECT_EQ(f.one<coinville::smallcloud2_object>()->x, 600);
  f.w().goto_next();
  f.step();
  EXPECT_EQ(f.w().room().name, "frame_next");
  EXPECT_EQ(f.count<coinville::cloud_base>(), 5);
}

TEST(Clouds, ACloudWhollyOutOnTheLeftComesBackInFromTheRight) {
  FrameWorld f;
  auto* cloud = f.make<coinville::cloud1_object>(0, 50);
  const engine::Sprite& picture = f.def.sprites.get(cloud->sprite);
  const double out_x = picture.origin_x - picture.width;  // its right edge on x 0
  cloud->x = out_x + 0.4;
  f.step();
  EXPECT_NEAR(cloud->x, out_x, 1e-9);  // still touching the room
  f.step();
  // The second step ends 0.4 px beyond the edge, and the jump of 800 plus the picture's width
  // keeps that excess, so the left edge comes in at 799.6.
  EXPECT_NEAR(cloud->x, out_x + 800 + picture.width - 0.4, 1e-9);
}

}  // namespace

#include <cmath>

#include "core/river_fish.h"
#include "districts/home/controllers.h"
#include "street_fixture.h"

namespace street_test {
namespace {

using coinville::home10control_object;
using coinville::jumpfish_object;
using coinville::jumpfish_drop;
using coinville::jumpfishdropleft_object;
using coinville::jumpfishdropright_object;

class RiverFish : public Street {
 protected:
  home10control_object* river() { return first<home10control_object>(); }
  int drops() { return count<jumpfishdropleft_object>() + count<jumpfishdropright_object>(); }
};

// Up at 6 px per step against a gravity of 0.25, the fish is back at the water line after
// 47 moves, and dives in on the step that sees it there (its picture dives from step 34).
TEST_F(RiverFish, FishLeapAndDiveBackAtRandomTimes) {
  open("home10");
  const double first_wait = river()->timer[0];
  EXPECT_GE(first_wait, 300);
  EXPECT_LT(first_wait, 600);
  for (int leap = 0; leap < 5; ++leap) {
    const double wait = river()->timer[0];
    const int waited = steps_until([&] { return count<jumpfish_object>() == 1; }, 2000);
    EXPECT_EQ(waited, int(std::ceil(wait))) << leap;
    const jumpfish_object* fish = first<jumpfish_object>();
    EXPECT_GE(fish->xstart, 100);
    EXPECT_LT(fish->xstart, 700);
    EXPECT_EQ(fish->ystart, 240);
    EXPECT_EQ(fish->hspeed, fish->fishchoice == 1 ? 3 : -3);
    EXPECT_TRUE(fish->shows(fish->fishchoice == 1 ? "jumpfishright_sprite" : "jumpfishleft_sprite"));
    EXPECT_EQ(drops(), 2);

    const double start_x = fish->xstart, way = fish->fishchoice == 1 ? 1 : -1;
    const int flight = steps_until([&] { return count<jumpfish_object>() == 0; });
    EXPECT_EQ(flight, 47) << leap;
    // Two new drops where it dived in, 10 px ahead of it.
    int ahead = 0;
    for (engine::Instance* drop : world.all(engine::kind_id<jumpfish_drop>()))
      ahead += std::fabs(drop->xstart - (start_x + way * (3 * 47 + 10))) < 1e-9 && drop->ystart == 260;
    EXPECT_EQ(ahead, 2) << leap;
    EXPECT_GE(river()->timer[0], 200) << leap;
    EXPECT_LT(river()->timer[0], 1000) << leap;
  }
}

TEST_F(RiverFish, TheSplashFallsBackIntoTheRiver) {
  start("home10");
  river()->timer[0] = 1;
  steps();
  ASSERT_EQ(drops(), 2);
  EXPECT_EQ(first<jumpfishdropright_object>()->hspeed, 1);
  EXPECT_EQ(first<jumpfishdropleft_object>()->hspeed, -1);
  EXPECT_EQ(first<jumpfishdropleft_object>()->vspeed, -5 + 0.3);  // moved once under gravity
  steps(29);
  EXPECT_EQ(drops(), 2);
  steps();
  EXPECT_EQ(drops(), 0);
}

}  // namespace
}  // namespace street_test

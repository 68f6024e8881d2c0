/*
 * Follows the small balloon from its creation, which at once sets balloonappear in the game state,
 * along its slanting flight to its removal past x 900. The flag outlasts the balloon.
 */
#include "core/scenery/balloon.h"
#include "scenery_fixture.h"

namespace scenery_test {
namespace {

using coinville::balloonsmall_object;

TEST_F(Scenery, TheBalloonIsSeenTheMomentItIsMadeBeforeItMoves) {
  open_yard();
  ASSERT_EQ(state().balloonappear, 0);
  engine::Instance* balloon = create("balloonsmall_object", 10, 200);
  EXPECT_EQ(state().balloonappear, 1);
  EXPECT_EQ(balloon->x, 10);
  EXPECT_EQ(balloon->y, 200);
}

TEST_F(Scenery, TheBalloonDriftsRightAPixelAStepRisingEveryThirdAndGoesBeyond900) {
  open_yard();
  balloonsmall_object* balloon = static_cast<balloonsmall_object*>(create("balloonsmall_object", 0, 300));
  struct Case {
    int steps;  // since its creation
    double x, y, balloonup;
  };
  // balloonup counts 0, 1, 2 and the balloon rises a pixel when it returns to 0, so 300 steps lift
  // it 100 pixels, from 300 to 200.
  const Case cases[] = {{1, 1, 300, 1}, {2, 2, 300, 2}, {3, 3, 299, 0}, {4, 4, 299, 1},
                        {300, 300, 200, 0}, {900, 900, 0, 0}};
  int at = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.steps);
    steps(c.steps - at);
    at = c.steps;
    ASSERT_EQ(count<balloonsmall_object>(), 1);
    EXPECT_EQ(balloon->x, c.x);
    EXPECT_EQ(balloon->y, c.y);
    EXPECT_EQ(balloon->balloonup, c.balloonup);
  }
  // At exactly 900 it still exists; step 901 removes it, so the pointer must not be read after
  // this.
  steps();
  EXPECT_EQ(count<balloonsmall_object>(), 0);
  EXPECT_EQ(state().balloonappear, 1);  // for good
}

TEST_F(Scenery, ArrivingInTheParkTheBalloonHasAppeared) {
  start("park01");
  EXPECT_EQ(count<balloonsmall_object>(), 1);
  EXPECT_EQ(state().balloonappear, 1);
}

}  // namespace
}  // namespace scenery_test

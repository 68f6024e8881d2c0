#include <gtest/gtest.h>

#include "arcade/hall/doors.h"
#include "engine/numbers.h"
#include "hall_fixture.h"

namespace coinville {
namespace {

using engine::Key;
using hall_test::Hall;

class SlidingDoors : public Hall {
 protected:
  slidingdoors_object& doors() { return *first<slidingdoors_object>(); }
  int shown() { return engine::whole(doors().frame); }
};

TEST_F(SlidingDoors, OpenForAHeroFrom300To500) {
  struct Case {
    double x;
    bool opens;
  } cases[] = {{299, false}, {300, true}, {400, true}, {500, true}, {501, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    open("beach02");
    hero()->x = c.x;
    steps(20);
    EXPECT_EQ(shown(), c.opens ? 8 : 0);
    EXPECT_EQ(doors().dooropen, c.opens ? 2 : 0);
  }
}

TEST_F(SlidingDoors, UpEntersTheHallOnlyOnceTheyStandOpen) {
  for (const char* street : {"beach02", "home12"}) {
    SCOPED_TRACE(street);
    start(street);
    steps(9);
    EXPECT_LT(shown(), 8);
    press(Key::up);
    steps();
    EXPECT_EQ(room(), street);
    steps(8);
    EXPECT_EQ(shown(), 8);
    press(Key::up);
    steps();
    EXPECT_EQ(room(), std::string(street) == "beach02" ? "arcade" : "arcade1");
    EXPECT_EQ(hero()->x, 400);
    // Down at the hall's door leads back out.
    press(Key::down);
    steps();
    EXPECT_EQ(room(), street);
  }
}

TEST_F(SlidingDoors, CloseFromTheStepAfterTheHeroLeavesAndReopenOnceShut) {
  start("beach02");
  steps(20);
  ASSERT_EQ(shown(), 8);
  hero()->x = 520;
  steps();
  EXPECT_EQ(shown(), 8);  // the step in which the timer finds him gone sets them moving
  steps();
  EXPECT_GT(doors().frame, 8);
  hero()->x = 400;  // back in the zone while they close: they finish closing first
  int closing = 2;
  while (closing < 40 && doors().dooropen != 0) {
    steps();
    closing += 1;
  }
  EXPECT_EQ(closing, 16);  // frames 8 to 15 and round to 0 at half a frame a step
  EXPECT_EQ(shown(), 0);
  steps();
  EXPECT_EQ(doors().dooropen, 1);
}

TEST_F(SlidingDoors, WithNoHeroAboutTheyWaitHeldOpenAndCloseWhenHeIsBackAway) {
  // In home12: beach02's controller makes a new hero at once where none is left.
  start("home12");
  steps(20);
  hero()->destroy();
  steps(100);
  EXPECT_EQ(shown(), 8);
  EXPECT_GT(doors().timer[0], 0);
  create("hero_object", 100, 256);
  steps(40);
  EXPECT_EQ(shown(), 0);
  EXPECT_EQ(doors().dooropen, 0);
}

}  // namespace
}  // namespace coinville

/*
 * Checks the two football players' kicking rhythm and the ball that passes between them. Both
 * players repeat a 69-step cycle, the right one 35 steps behind the left, and the ball gets its
 * first push from touching the left player. Without that touch it rests, even at the right
 * player's feet.
 */
#include "core/scenery/football.h"
#include "scenery_fixture.h"

namespace scenery_test {
namespace {

using coinville::football_object;
using coinville::manfootball1_object;
using coinville::manfootball2_object;

class Football : public Scenery {
 protected:
  football_object* ball() { return first<football_object>(); }
};

TEST_F(Football, EachPlayerKicks25StepsOf69TheRightOne35StepsAfterTheLeft) {
  open_yard();
  engine::Instance* left = create("manfootball1_object", 100, 256);
  engine::Instance* right = create("manfootball2_object", 600, 256);
  // Step 0 is the step of their creation; the kick starts on it for the left player.
  auto kicking = [](int s, int first) { return s >= first && (s - first) % 69 < 25; };
  EXPECT_EQ(left->image_speed, 0.25);
  EXPECT_EQ(right->image_speed, 0);
  for (int s = 1; s <= 69 * 4; ++s) {
    steps();
    ASSERT_EQ(left->image_speed, kicking(s, 0) ? 0.25 : 0) << s;
    ASSERT_EQ(right->image_speed, kicking(s, 35) ? 0.25 : 0) << s;
    if (!kicking(s, 0)) {
      ASSERT_EQ(left->frame, 0) << s;
    }
    if (!kicking(s, 35)) {
      ASSERT_EQ(right->frame, 0) << s;
    }
  }
}

TEST_F(Football, ABallThatNeverTouchedTheLeftPlayerLiesStill) {
  struct Case {
    const char* setting;
    double left_x, right_x;  // -1: no such player
  };
  const Case cases[] = {
      {"alone", -1, -1},
      {"at the right player's feet", -1, 400},
      {"the left player too far away", 100, 400},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.setting);
    open_yard();
    if (c.left_x >= 0) create("manfootball1_object", c.left_x, 256);
    if (c.right_x >= 0) create("manfootball2_object", c.right_x, 256);
    create("football_object", 400, 291);
    steps(300);
    EXPECT_EQ(ball()->x, 400);
    EXPECT_EQ(ball()->hspeed, 0);
    EXPECT_TRUE(ball()->shows("footballleft_sprite"));
    EXPECT_EQ(ball()->frame, 0);
  }
}

TEST_F(Football, ThePlacedBallGoesBackAndForthBetweenThePlayersForEver) {
  start("park05");
  const double left = first<manfootball1_object>()->x, right = first<manfootball2_object>()->x;
  ASSERT_GT(right, left);
  EXPECT_EQ(ball()->hspeed, 5);  // it touched the left player at once
  EXPECT_TRUE(ball()->shows("footballright_sprite"));
  int turns = 0;
  double last_speed = ball()->hspeed;
  for (int s = 0; s < 69 * 50; ++s) {
    steps();
    // The ball may run a little past a player before it turns, hence the 30 pixels to spare.
    ASSERT_GT(ball()->x, left - 30);
    ASSERT_LT(ball()->x, right + 30);
    ASSERT_EQ(std::fabs(ball()->hspeed), 5);
    ASSERT_TRUE(ball()->shows(ball()->hspeed > 0 ? "footballright_sprite" : "footballleft_sprite"));
    ASSERT_EQ(ball()->image_speed, 0.25);
    // The speed is held to 5 either way above, so a change can only be a turn.
    if (ball()->hspeed != last_speed) ++turns;
    last_speed = ball()->hspeed;
  }
  // One way takes about half a kicking cycle.
  EXPECT_GE(turns, 96);
  // 50 cycles with two turns each make about 100, give or take 4.
  EXPECT_LE(turns, 104);
}

}  // namespace
}  // namespace scenery_test

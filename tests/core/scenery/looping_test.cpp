/*
 * Sets out four looping pieces one at a time in a fresh yard, checks the starting picture and
 * frame, then runs each past the end of its loop to see that the frame wraps and the speed is
 * unchanged.
 */
#include "core/scenery/looping.h"
#include "scenery_fixture.h"

namespace scenery_test {
namespace {

TEST_F(Scenery, PicturesThatOnlyAnimateRunFromTheirFirstFrameForEver) {
  struct Case {
    const char* kind;
    const char* picture;
    double first_frame, speed;
  };
  const Case cases[] = {
      {"windmill_object", "windmill_sprite", 0, 0.2},
      {"womandance_object", "womandance_sprite", 0, 0.1},
      {"mandance_object", "mandance_sprite", 0, 0.1},
      {"mankite_object", "mankite_sprite", 2, 0.1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    open_yard();
    engine::Instance* piece = create(c.kind, 400, 256);
    EXPECT_TRUE(piece->shows(c.picture));
    EXPECT_EQ(piece->frame, c.first_frame);
    // A whole loop and a little more: it wraps round and goes on at the same pace.
    const int frames = piece->frame_count();
    // Dividing by 0.1 or 0.2 can land just under a whole number, so rounding, not truncating,
    // keeps the loop from losing a step.
    const int steps_per_loop = int(std::lround(frames / c.speed));
    steps(steps_per_loop + 10);
    EXPECT_TRUE(engine::near(piece->frame, c.first_frame + 10 * c.speed)) << piece->frame;
    EXPECT_EQ(piece->image_speed, c.speed);
  }
}

}  // namespace
}  // namespace scenery_test

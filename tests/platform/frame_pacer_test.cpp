#include "platform/frame_pacer.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

constexpr double step = 1.0 / 60;

TEST(FramePacer, StepsFollowTimeWhateverTheFrameRate) {
  // A 144 Hz display: 144 frames make one second, which is 60 steps, never more or fewer.
  FramePacer fast;
  int steps = 0;
  for (int i = 0; i < 144; ++i) steps += fast.advance(1.0 / 144);
  EXPECT_EQ(steps, 60);

  // A 30 Hz display: two steps a frame.
  FramePacer slow;
  for (int i = 0; i < 30; ++i) EXPECT_EQ(slow.advance(1.0 / 30), 2);
}

TEST(FramePacer, CarriesLeftoverTimeAndCatchesUpAfterASlowFrame) {
  FramePacer p;
  EXPECT_EQ(p.advance(step * 0.6), 0);
  EXPECT_NEAR(p.until_next(), step * 0.4, 1e-12);
  EXPECT_EQ(p.advance(step * 0.6), 1);  // 1.2 steps of time: one step, 0.2 carried
  EXPECT_EQ(p.advance(step * 2.8), 3);  // a slow frame: caught up, nothing skipped
  EXPECT_EQ(p.advance(0), 0);
  EXPECT_EQ(p.advance(-1), 0);  // a clock going backwards changes nothing
}

TEST(FramePacer, FarBehindRunsAFewStepsAndDropsTheBacklog) {
  FramePacer p(60, 5);
  EXPECT_EQ(p.advance(2.0), 5);  // two seconds stalled (a dragged window)
  EXPECT_EQ(p.advance(0), 0);    // the backlog is gone
  EXPECT_EQ(p.advance(step), 1); // and the game runs on at its pace
  EXPECT_EQ(p.advance(step * 5), 5);  // exactly the cap is still caught up in full
  EXPECT_EQ(p.advance(0), 0);
}

}  // namespace
}  // namespace platform

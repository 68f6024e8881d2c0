#include "platform/letterbox.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Letterbox, LargestWholeScaleCentredOrShrunkToFit) {
  struct Case {
    int window_w, window_h;
    Letterbox want;
  };
  const Case cases[] = {
      {1600, 800, {0, 0, 1600, 800}},    // exactly twice
      {800, 400, {0, 0, 800, 400}},      // exactly once
      {1920, 1080, {160, 140, 1600, 800}},  // 2x, bars on all sides
      {2400, 800, {400, 0, 1600, 800}},  // wide window: bars left and right
      {1600, 1400, {0, 300, 1600, 800}}, // tall window: bars above and below
      {2399, 1199, {399, 199, 1600, 800}},  // just short of 3x stays 2x
      {2400, 1200, {0, 0, 2400, 1200}},  // 3x
      {400, 400, {0, 100, 400, 200}},    // smaller than the canvas: half, keeping the shape
      {799, 400, {0, 0, 799, 399}},      // a hair too narrow: shrunk, not cropped
      {0, 0, {0, 0, 0, 0}},              // minimised
  };
  for (const Case& c : cases) {
    const Letterbox got = fit_canvas(c.window_w, c.window_h, 800, 400);
    SCOPED_TRACE(testing::Message() << c.window_w << "x" << c.window_h);
    EXPECT_EQ(got.x, c.want.x);
    EXPECT_EQ(got.y, c.want.y);
    EXPECT_EQ(got.width, c.want.width);
    EXPECT_EQ(got.height, c.want.height);
  }
}

TEST(Letterbox, WindowPointsBecomeCanvasPixelsHeldToTheEdges) {
  const Letterbox box = fit_canvas(1920, 1080, 800, 400);  // 2x at (160, 140)
  struct Case {
    double wx, wy;
    CanvasPoint want;
  };
  const Case cases[] = {
      {160, 140, {0, 0, true}},          // top left pixel
      {161, 141, {0, 0, true}},          // still the same canvas pixel
      {162, 140, {1, 0, true}},
      {960, 540, {400, 200, true}},      // centre
      {1759, 939, {799, 399, true}},     // bottom right pixel
      {1760, 939, {799, 399, false}},    // just past the right edge: on the bar
      {100, 500, {0, 180, false}},       // left bar
      {2000, 2000, {799, 399, false}},   // past the window
      {960, 10, {400, 0, false}},        // top bar
  };
  for (const Case& c : cases) {
    const CanvasPoint got = to_canvas(box, c.wx, c.wy, 800, 400);
    SCOPED_TRACE(testing::Message() << c.wx << "," << c.wy);
    EXPECT_EQ(got.x, c.want.x);
    EXPECT_EQ(got.y, c.want.y);
    EXPECT_EQ(got.inside, c.want.inside);
  }
}

TEST(Letterbox, ShrunkPictureMapsBackToTheWholeCanvas) {
  const Letterbox box = fit_canvas(400, 400, 800, 400);  // half size at (0, 100)
  const CanvasPoint p = to_canvas(box, 200, 200, 800, 400);
  EXPECT_TRUE(p.inside);
  EXPECT_EQ(p.x, 400);
  EXPECT_EQ(p.y, 200);
  EXPECT_FALSE(to_canvas(Letterbox{}, 10, 10, 800, 400).inside);  // no picture at all
}

}  // namespace
}  // namespace platform

// Pictures drawn by their row runs come out the same to the pixel as drawn pixel by pixel.
#include <gtest/gtest.h>

#include "engine/canvas.h"
#include "engine/row_runs.h"

namespace engine {
namespace {

// Rows of opaque, partly see-through and clear runs, with single pixels of each between.
Image mixed_picture() {
  Image img(13, 7, transparent);
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) {
      // k runs through 0 to 8 along a row: 0 to 3 are opaque, 4 and 5 partly see-through, 6 to 8
      // clear. Row 0 thus has opaque pixels at x 0..3, part ones at 4..5 and clear ones at 6..8;
      // each further row shifts the pattern by two.
      const int k = (x + 2 * y) % 9;
      if (k < 4) img.at(x, y) = Color{uint8_t(20 * x), uint8_t(30 * y), 200, 255};
      else if (k < 6) img.at(x, y) = Color{250, uint8_t(10 * x), 40, uint8_t(60 + 20 * y)};
    }
  img.at(0, 0) = red;
  return img;
}

// A canvas whose pixels all differ, so that a blended or misplaced pixel shows.
Canvas striped_canvas() {
  // At this size 6 * 39 = 234 and 8 * 29 = 232, so red and green do not wrap and together identify
  // the pixel.
  Canvas canvas(40, 30);
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 40; ++x) canvas.rect(x, y, x, y, Color{uint8_t(6 * x), uint8_t(8 * y), uint8_t(x ^ y), 255});
  return canvas;
}

// The two variants differ only in whether runs is filled, which selects the way of drawing under
// test. The origin is off centre, with 4 columns to its left and 8 to its right, so mirroring
// changes which columns are covered.
Sprite sprite_of(const Image& frame, bool with_runs) {
  Sprite s;
  s.name = "mixed_sprite";
  s.frames = {frame};
  s.width = frame.width();
  s.height = frame.height();
  s.origin_x = 4;
  s.origin_y = 3;
  if (with_runs) s.runs = {RowRuns(frame)};
  return s;
}

TEST(RowRuns, ListTheOpaqueAndPartRunsOfEachRow) {
  Image img(24, 2, transparent);
  img.at(1, 0) = img.at(2, 0) = red;
  img.at(3, 0) = red.with_alpha(9);
  img.at(5, 0) = red;
  const RowRuns runs(img);
  ASSERT_FALSE(runs.empty());
  // Row 0 splits into 1..3 opaque, 3..4 part and 5..6 opaque, each end exclusive; the clear pixel
  // at 4 is in no run.
  ASSERT_EQ(runs.row(0).size(), 3u);
  EXPECT_EQ(runs.row(0)[0].start, 1);
  EXPECT_EQ(runs.row(0)[0].end, 3);
  EXPECT_TRUE(runs.row(0)[0].opaque);
  EXPECT_FALSE(runs.row(0)[1].opaque);
  EXPECT_EQ(runs.row(0)[2].start, 5);
  EXPECT_TRUE(runs.row(1).empty());
  EXPECT_FALSE(runs.opaque());
  EXPECT_TRUE(RowRuns(Image(3, 3, red)).opaque());
  Image speckled(16, 16, transparent);
  // A checkerboard would need eight runs of one pixel in each row, so no runs are kept for it.
  for (int y = 0; y < 16; ++y)
    for (int x = y % 2; x < 16; x += 2) speckled.at(x, y) = red;
  EXPECT_TRUE(RowRuns(speckled).empty());  // drawn pixel by pixel
}

TEST(RowRuns, DrawingByRunsMatchesThePixelByPixelPathInEveryPlacement) {
  struct Case {
    const char* what;
    double x, y, xscale, yscale, angle, alpha;
    Color tint;
  };
  const Color tint{200, 120, 255, 255};
  // With the origin at (4, 3), a plain draw at (1, 1) starts at (-3, -2), and one at (37, 28)
  // reaches (45, 31) on a 40 by 30 canvas.
  const Case cases[] = {
      {"plain", 12, 9, 1, 1, 0, 1, white},           {"off the left and top", 1, 1, 1, 1, 0, 1, white},
      {"off the right and bottom", 37, 28, 1, 1, 0, 1, white},
      {"mirrored", 12, 9, -1, 1, 0, 1, white},       {"mirrored off the left", 2, 9, -1, 1, 0, 1, white},
      {"mirrored off the right", 38, 27, -1, 1, 0, 1, white},
      {"mirrored, tinted, faded", 12, 9, -1, 1, 0, 0.6, tint},
      {"tinted", 12, 9, 1, 1, 0, 1, tint},           {"faded", 12, 9, 1, 1, 0, 0.35, white},
      {"scaled", 12, 9, 2, 2, 0, 1, white},          {"stretched and mirrored", 20, 9, -2, 3, 0, 0.8, tint},
      {"flipped", 12, 9, 1, -1, 0, 1, white},        {"quarter turn", 12, 9, 1, 1, 90, 1, white},
      {"turned and faded", 15, 12, 1.5, 1, 30, 0.5, tint},
  };
  const Image picture = mixed_picture();
  const Sprite by_runs = sprite_of(picture, true), by_pixels = sprite_of(picture, false);
  for (bool clipped : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (clipped ? ", clipped" : ""));
      Canvas fast = striped_canvas(), plain = striped_canvas();
      for (Canvas* canvas : {&fast, &plain})
        if (clipped) canvas->set_clip(int(c.x) - 3, int(c.y) - 2, 6, 5);  // cuts into it
      const Image before = fast.image();
      fast.sprite(by_runs, 0, c.x, c.y, c.xscale, c.yscale, c.angle, c.tint, c.alpha);
      plain.sprite(by_pixels, 0, c.x, c.y, c.xscale, c.yscale, c.angle, c.tint, c.alpha);
      // Without this check, two drawings that both painted nothing would pass as equal.
      EXPECT_NE(fast.image().pixels(), before.pixels());
      EXPECT_EQ(fast.image().pixels(), plain.image().pixels());
    }
  }
}

// An opaque backdrop over the whole canvas leaves the clear out; any other is laid over it.
TEST(RowRuns, BackdropsMatchAClearAndACopy) {
  struct Case {
    const char* what;
    Image picture;
    double view_x;
  };
  Image holed(40, 30, red);
  holed.at(7, 7) = transparent;
  // The first picture covers the canvas exactly; each of the others breaks one condition for
  // leaving out the clear. The 39 wide one, for example, must leave a column of the clear colour
  // showing.
  const Case cases[] = {{"opaque", Image(40, 30, yellow), 0},
                        {"with a hole", holed, 0},
                        {"too small", Image(39, 30, yellow), 0},
                        {"moved by the view", Image(40, 30, yellow), 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Canvas fast = striped_canvas(), plain = striped_canvas();
    fast.set_view(c.view_x, 0);
    plain.set_view(c.view_x, 0);
    fast.backdrop(black, c.picture, RowRuns(c.picture));
    plain.clear(black);
    plain.image(c.picture, 0, 0);
    EXPECT_EQ(fast.image().pixels(), plain.image().pixels());
  }
}

}  // namespace
}  // namespace engine

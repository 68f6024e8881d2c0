/*
 * Draws simple shapes on small canvases and checks exact results: the box and count of changed
 * pixels from painted(), single pixel colours, and the list of draw records. painted() compares
 * with black unless given another background, so a canvas is cleared before a new picture is
 * measured. Clearing wipes pixels but keeps the records, and the view, clip and layer settings
 * stay in force for later draws, so the order of calls within a test matters. Expected boxes hold
 * inclusive pixel numbers, so a 3 pixel wide sprite starting at 4 ends at 6.
 */
#include "engine/canvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/canvas_probe.h"

namespace engine {
namespace {

using probe::painted;
using probe::plain_sprite;

// A strip of `length` red pixels whose last pixel is yellow, to tell the ends apart.
Sprite strip(int length, int origin_x = 0, int origin_y = 0) {
  Sprite s = plain_sprite(length, 1, red, origin_x, origin_y);
  s.frames[0].at(length - 1, 0) = yellow;
  return s;
}

TEST(Canvas, SpriteOriginLandsOnTheWholePosition) {
  Canvas canvas(20, 12);
  // The position is cut to a whole pixel before the origin is taken off: 5.7 becomes 5, less 1
  // gives a left edge of 4. Rounding to the nearest pixel would shift the box to 5.
  canvas.sprite(plain_sprite(3, 2, red, 1, 1), 0, 5.7, 4);
  EXPECT_BOX(painted(canvas.image()).box, 4, 3, 6, 4);
}

TEST(Canvas, ViewMovesTheRoomButNotTheScreenLayer) {
  Canvas canvas(20, 12);
  Sprite s = plain_sprite(3, 2, red, 1, 1);
  // The view is subtracted from room positions: 15 - 10 - 1 puts the left edge at 4, and 6 - 2 - 1
  // puts the top at 3. On the screen layer the same call lands at 14, 5.
  canvas.set_view(10, 2);
  canvas.sprite(s, 0, 15, 6);
  EXPECT_BOX(painted(canvas.image()).box, 4, 3, 6, 4);

  canvas.clear(black);
  canvas.set_screen_layer(true);
  canvas.sprite(s, 0, 15, 6);
  EXPECT_BOX(painted(canvas.image()).box, 14, 5, 16, 6);

  // Both records outlive the clear between the draws, and the first keeps the room's x of 15, not
  // the 5 it has on the canvas.
  ASSERT_EQ(canvas.records().size(), 2u);
  EXPECT_EQ(canvas.records()[0].x, 15);
  EXPECT_FALSE(canvas.records()[0].screen_layer);
  EXPECT_TRUE(canvas.records()[1].screen_layer);
}

TEST(Canvas, ClipLimitsEveryDrawButNotClear) {
  Canvas canvas(20, 12);
  // The arguments are left, top, width and height, so columns 5 to 7 stay open. The height of 100
  // runs past the canvas and ends at its last row, 11.
  canvas.set_clip(5, 2, 3, 100);
  canvas.rect(-50, -50, 50, 50, red);
  canvas.sprite(plain_sprite(4, 4, yellow, 2, 2), 0, 6, 6, 3, 3, 45);
  canvas.line(0, 0, 19, 11, white, 4);
  EXPECT_BOX(painted(canvas.image()).box, 5, 2, 7, 11);

  canvas.clear(white);
  EXPECT_EQ(painted(canvas.image(), white).count, 0);
  canvas.reset_clip();
  canvas.rect(0, 0, 19, 11, red);
  EXPECT_EQ(painted(canvas.image(), red).count, 0);

  // A picture cut by the clip keeps its own pixels in place.
  canvas.clear(black);
  // The strip covers columns 3 to 6 and the clip hides 3 and 4. Yellow must still be at 6;
  // restarting the picture at the clip's edge would put its first pixels, both red, at 5 and 6.
  canvas.set_clip(5, 0, 10, 10);
  canvas.sprite(strip(4), 0, 3, 1);
  EXPECT_BOX(painted(canvas.image()).box, 5, 1, 6, 1);
  EXPECT_EQ(canvas.image().at(6, 1), yellow);
}

TEST(Canvas, ScaleMirrorsAndStretchesAroundTheOrigin) {
  struct Case { double xscale, yscale; int left, right, yellow_x, top, bottom; };
  // The origin is a pixel's edge, not its centre. With origin 2 at x 10 the strip spans edges 8 to
  // 12, so mirroring keeps columns 8 to 11 and only moves yellow from 11 to 8. For the same reason
  // a yscale of -1 moves row 5 to row 4.
  for (Case c : {Case{1, 1, 8, 11, 11, 5, 5}, Case{-1, 1, 8, 11, 8, 5, 5}, Case{2, 1, 6, 13, 13, 5, 5},
                 Case{-2, 3, 6, 13, 6, 5, 7}, Case{1, -1, 8, 11, 11, 4, 4}}) {
    Canvas canvas(20, 12);
    canvas.sprite(strip(4, 2, 0), 0, 10, 5, c.xscale, c.yscale);
    SCOPED_TRACE(testing::Message() << c.xscale << " x " << c.yscale);
    EXPECT_BOX(painted(canvas.image()).box, c.left, c.top, c.right, c.bottom);
    EXPECT_EQ(canvas.image().at(c.yellow_x, c.top), yellow);
  }
}

TEST(Canvas, PositiveAngleTurnsCounterClockwise) {
  struct Case { double angle; int left, top, right, bottom, yellow_x, yellow_y; };
  // At 90 degrees the strip points up the screen from y 5, filling rows 4 to 2 with yellow on top.
  // Turning about a pixel edge is why 180 degrees gives row 4 and columns 7 to 9, and -90 and 270
  // must agree.
  for (Case c : {Case{90, 10, 2, 10, 4, 10, 2}, Case{180, 7, 4, 9, 4, 7, 4}, Case{-90, 9, 5, 9, 7, 9, 7},
                 Case{270, 9, 5, 9, 7, 9, 7}}) {
    Canvas canvas(20, 12);
    canvas.sprite(strip(3), 0, 10, 5, 1, 1, c.angle);
    SCOPED_TRACE(c.angle);
    EXPECT_BOX(painted(canvas.image()).box, c.left, c.top, c.right, c.bottom);
    EXPECT_EQ(canvas.image().at(c.yellow_x, c.yellow_y), yellow);
  }
}

// Three ways to the same picture: plain, a mirrored frame mirrored back, and a half turn
// of a picture flipped both ways.
TEST(Canvas, PlainStretchedAndTurnedPathsAgree) {
  Sprite s = plain_sprite(5, 4, red, 2, 3);
  s.frames[0].at(1, 2) = white.with_alpha(90);
  s.frames[0].at(4, 0) = transparent;
  s.frames[0].at(0, 3) = yellow;
  Sprite mirrored = s;
  mirrored.frames[0] = s.frames[0].mirrored();
  // Origins count edges, so the mirrored one is width minus origin, 5 - 2 = 3. Using width - 1 -
  // origin would put the mirrored picture one column off.
  mirrored.origin_x = s.width - s.origin_x;
  Canvas plain(20, 12), mirrored_back(20, 12), half_turn(20, 12);
  plain.sprite(s, 0, 6.5, 5, 1, 1, 0, yellow, 0.6);
  mirrored_back.sprite(mirrored, 0, 6.5, 5, -1, 1, 0, yellow, 0.6);
  half_turn.sprite(s, 0, 6.5, 5, -1, -1, 180, yellow, 0.6);
  // Without this check three blank canvases would pass the comparisons below.
  EXPECT_GT(painted(plain.image()).count, 0);
  EXPECT_EQ(plain.image().pixels(), mirrored_back.image().pixels());
  EXPECT_EQ(plain.image().pixels(), half_turn.image().pixels());
}

TEST(Canvas, FrameIsTheWholePartWrappedIntoRange) {
  Sprite s = plain_sprite(1, 1, red);
  s.frames = {Image(1, 1, red), Image(1, 1, yellow), Image(1, 1, white)};
  struct Case { double frame; int shown; Color colour; };
  // A frame a hair below a whole number counts as that number, so 1.9999999 shows frame 2 while
  // 1.5 shows 1. Negative frames wrap upward: -4 + 6 = 2 with three frames.
  for (Case c : {Case{0, 0, red}, Case{1.5, 1, yellow}, Case{1.9999999, 2, white}, Case{3, 0, red},
                 Case{-1, 2, white}, Case{-4, 2, white}, Case{7.2, 1, yellow}}) {
    Canvas canvas(2, 2);
    canvas.sprite(s, c.frame, 0, 0);
    EXPECT_EQ(canvas.image().at(0, 0), c.colour) << c.frame;
    EXPECT_EQ(canvas.records().back().frame, c.shown) << c.frame;
  }
}

TEST(Canvas, BlendMultipliesColourAndAlphaMixesOverTheCanvas) {
  Canvas canvas(4, 1);
  canvas.sprite(plain_sprite(1, 1, white), 0, 0, 0, 1, 1, 0, red);
  // Each channel is multiplied and divided by 255: 200 stays 200, 100 * 128 / 255 gives 50, and 50
  // * 0 gives 0.
  canvas.sprite(plain_sprite(1, 1, Color{200, 100, 50, 255}), 0, 1, 0, 1, 1, 0, Color{255, 128, 0, 255});
  canvas.sprite(plain_sprite(1, 1, white), 0, 2, 0, 1, 1, 0, white, 0.5);
  canvas.sprite(plain_sprite(1, 1, white), 0, 3, 0, 1, 1, 0, white, 0);
  EXPECT_EQ(canvas.image().at(0, 0), red);
  EXPECT_EQ(canvas.image().at(1, 0), (Color{200, 50, 0, 255}));
  EXPECT_EQ(canvas.image().at(2, 0), (Color{128, 128, 128, 255}));
  EXPECT_EQ(canvas.image().at(3, 0), black);
}

TEST(Canvas, ImageIsPlacedByItsTopLeft) {
  Canvas canvas(20, 12);
  canvas.set_view(1, 1);
  canvas.image(Image(3, 2, red), 5, 5, 1);
  EXPECT_BOX(painted(canvas.image()).box, 4, 4, 6, 5);
}

TEST(Canvas, RectCornersAreInclusiveInEitherOrder) {
  Canvas canvas(20, 12);
  canvas.rect(5, 4, 2, 3, red);
  auto filled = painted(canvas.image());
  EXPECT_BOX(filled.box, 2, 3, 5, 4);
  EXPECT_EQ(filled.count, 8);

  canvas.clear(black);
  // The outline is 5 by 4 with a 3 by 2 hole, so 20 - 6 = 14 pixels. Half transparent white on
  // black gives 128, and a corner drawn twice would be brighter and fail the grey count below.
  canvas.rect(2, 2, 6, 5, white, 0.5, true);
  auto outline = painted(canvas.image());
  EXPECT_BOX(outline.box, 2, 2, 6, 5);
  EXPECT_EQ(outline.count, 14);
  EXPECT_EQ(painted(canvas.image(), Color{128, 128, 128, 255}).count, 20 * 12 - 14);  // corners blended once
}

TEST(Canvas, LinesCoverBothEndsAndWideLinesTheirWidth) {
  Canvas canvas(20, 12);
  canvas.line(1, 2, 8, 2, red);
  canvas.line(0, 4, 5, 9, yellow);
  EXPECT_EQ(painted(canvas.image()).count, 8 + 6);
  for (int i = 0; i <= 5; ++i) EXPECT_EQ(canvas.image().at(i, 4 + i), yellow);

  canvas.clear(black);
  // A width of 3 centred on 5.5 spans 4 to 7, which covers the pixel centres of rows 4, 5 and 6.
  // Column 10 is well away from both ends, so their shape does not matter.
  canvas.line(4, 5.5, 15, 5.5, red, 3);
  for (int y = 0; y < 12; ++y) EXPECT_EQ(canvas.image().at(10, y) == red, y >= 4 && y <= 6) << y;
}

TEST(Canvas, CirclesAreSymmetricAndOutlinesHollow) {
  Canvas canvas(20, 12);
  // The centre lies on a pixel corner, so radius 4 spans edges 6 to 14, an even 8 columns. That is
  // why column x mirrors to 19 - x.
  canvas.circle(10, 6, 4, red);
  auto disc = painted(canvas.image());
  EXPECT_BOX(disc.box, 6, 2, 13, 9);
  for (int y = 0; y < 12; ++y) {
    for (int x = 0; x < 10; ++x) EXPECT_EQ(canvas.image().at(x, y), canvas.image().at(19 - x, y)) << x << "," << y;
  }

  canvas.clear(black);
  canvas.circle(10, 6, 4, red, true);
  auto ring = painted(canvas.image());
  EXPECT_BOX(ring.box, 6, 2, 13, 9);
  EXPECT_LT(ring.count, disc.count);
  EXPECT_EQ(canvas.image().at(10, 6), black);
  EXPECT_EQ(canvas.image().at(6, 6), red);
}

TEST(Canvas, RecordsEveryCallAsPassedIn) {
  Canvas canvas(20, 12);
  Font font;
  font.name = "game_font";
  Sprite s = plain_sprite(1, 1, red);
  s.frames.push_back(Image(1, 1, red));
  canvas.set_view(100, 0);
  canvas.sprite(s, 1.5, 104, 3, 1, 1, 0, yellow);
  canvas.image(Image(1, 1), 1, 2);
  canvas.rect(1, 2, 3, 4, red);
  canvas.line(5, 6, 7, 8, white);
  canvas.circle(9, 10, 2, black);
  canvas.set_screen_layer(true);
  canvas.text(font, 400, 362, "PRESS  E  TO  TALK", yellow, Align::center);

  using T = DrawRecord::Type;
  const auto& r = canvas.records();
  ASSERT_EQ(r.size(), 6u);
  // Colours are recorded as numbers with red in the lowest byte: red is 255, yellow is 255 + 255 *
  // 256 = 65535, and white is 16777215. Positions stay as passed despite the view of 100, but
  // frame 1.5 is recorded as the 1 that was shown.
  struct Expected { T type; const char* name; int frame; double x, y; int color; };
  Expected expected[] = {{T::sprite, "plain_sprite", 1, 104, 3, 65535}, {T::image, "", 0, 1, 2, 16777215},
                         {T::rect, "", 0, 1, 2, 255},         {T::line, "", 0, 5, 6, 16777215},
                         {T::circle, "", 0, 9, 10, 0},        {T::text, "game_font", 0, 400, 362, 65535}};
  for (size_t i = 0; i < r.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(r[i].type, expected[i].type);
    EXPECT_EQ(r[i].name, expected[i].name);
    EXPECT_EQ(r[i].frame, expected[i].frame);
    EXPECT_EQ(r[i].x, expected[i].x);
    EXPECT_EQ(r[i].y, expected[i].y);
    EXPECT_EQ(r[i].color, expected[i].color);
    EXPECT_EQ(r[i].screen_layer, i == 5);
  }
  EXPECT_EQ(r[5].text, "PRESS  E  TO  TALK");
  EXPECT_EQ(r[5].align, Align::center);

  canvas.clear_records();
  canvas.set_recording(false);
  canvas.rect(0, 0, 1, 1, red);
  EXPECT_TRUE(canvas.records().empty());
}

TEST(Canvas, WithoutRasterizingOnlyTheRecordIsKept) {
  Canvas canvas(20, 12);
  canvas.set_rasterize(false);
  // This clear must leave the pixels black too, or the count against black would fail. It also
  // adds no record, which leaves three for the draws.
  canvas.clear(white);
  canvas.sprite(plain_sprite(3, 3, red), 0, 5, 5, 2, 2, 30);
  canvas.rect(0, 0, 19, 11, red);
  canvas.text(Font{}, 0, 0, "HI");
  EXPECT_EQ(painted(canvas.image()).count, 0);
  EXPECT_EQ(canvas.records().size(), 3u);
}

TEST(Canvas, NonsenseNumbersDrawNothingAndNeverCrash) {
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  Canvas canvas(20, 12);
  Sprite s = plain_sprite(3, 3, red, 1, 1);
  for (double bad : {nan, inf, -inf, 1e300, -1e12}) {
    canvas.sprite(s, 0, bad, 5);
    canvas.sprite(s, bad, 5, 5, 0, 1);      // no width
    canvas.sprite(s, 0, 5, 5, 1e-300, 1);   // too thin to cover a pixel centre
    canvas.image(Image(2, 2, red), 3, bad);
    // A coordinate far out of range drops the whole shape instead of being clipped. A rect from 0
    // to 1e300 would otherwise cover the top rows, unlike the -50 to 50 rect in the clip test,
    // which is cut to fit.
    canvas.rect(0, 0, bad, 5, red);
    canvas.line(bad, 0, 5, 5, red, 3);
    canvas.circle(5, 5, bad, red);
    canvas.text(Font{}, bad, 0, "A");
  }
  for (double bad : {nan, inf}) canvas.sprite(s, 0, 5, 5, 1, 1, bad);  // no sensible angle
  canvas.sprite(Sprite{}, 0, 5, 5);  // a sprite with no frames at all
  EXPECT_EQ(painted(canvas.image()).count, 0);
  // The last record is the sprite without frames, so wrapping into a count of zero must still give
  // frame 0.
  EXPECT_EQ(canvas.records().back().frame, 0);

  // The scaled width is 3e9, more than a 32-bit int holds, yet it must be drawn: large sizes are
  // cut to the canvas, not refused like the positions above.
  canvas.sprite(s, 0, 10, 6, 1e9, 1e9);  // a giant covers the whole canvas
  EXPECT_EQ(painted(canvas.image(), red).count, 0);
}

}  // namespace
}  // namespace engine

/*
 * Paints figures and fonts in memory and checks the pixels that come back, with no stored pictures
 * to compare against. The figure tests ask paint_figure for a look, a pose and a facing, and most
 * measure the frames through painted_rows, which reduces a frame to its top and bottom painted
 * rows. The font tests look up glyphs and outlines by character code and compare their colours and
 * sizes. Each test paints what it needs, so they share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/art/figure.h"
#include "core/art/fonts.h"
#include "core/art/hero.h"

namespace coinville::art {
namespace {

// The lowest and highest painted rows of a frame, relative to the origin.
struct Rows {
  // The start values are inverted, so the first painted pixel replaces both. A blank frame leaves
  // top above bottom in value.
  int top = 1 << 20, bottom = -(1 << 20);
};

// Any alpha above 0 counts as painted, however faint. Rows come out relative to origin_y, so those
// above the origin are negative.
Rows painted_rows(const engine::Image& frame, int origin_y) {
  Rows r;
  for (int y = 0; y < frame.height(); ++y)
    for (int x = 0; x < frame.width(); ++x)
      if (frame.at(x, y).a > 0) {
        r.top = std::min(r.top, y - origin_y);
        r.bottom = std::max(r.bottom, y - origin_y);
      }
  return r;
}

FigureLook child_look() {
  FigureLook look;
  look.height = 56;
  look.hair = Hair::ponytail;
  look.bottom = Bottom::skirt;
  return look;
}

TEST(FigurePainter, EveryFrameHasTheFigureSizeAndOrigin) {
  for (Pose pose : {Pose::stand, Pose::walk, Pose::run, Pose::talk, Pose::cheer, Pose::sit_down,
                    Pose::stand_up, Pose::fight_stance, Pose::kick, Pose::kick_low, Pose::kick_high,
                    Pose::climb, Pose::slide, Pose::skate, Pose::carry_tray, Pose::arcade})
    for (Facing facing : {Facing::right, Facing::left, Facing::up, Facing::down}) {
      // Sixteen poses in four facings make 64 sprites, each painted with the hero's look.
      const engine::SpriteFrames s = paint_figure(hero_look(), pose, facing);
      ASSERT_EQ(int(s.frames.size()), pose_frames(pose));
      EXPECT_EQ(s.origin_x, figure_origin_x);
      EXPECT_EQ(s.origin_y, figure_origin_y);
      for (const engine::Image& f : s.frames) {
        EXPECT_EQ(f.width(), figure_width);
        EXPECT_EQ(f.height(), figure_height);
        // This also catches a blank frame, whose rows keep their inverted start values and fail
        // the comparison.
        EXPECT_LT(painted_rows(f, s.origin_y).top, painted_rows(f, s.origin_y).bottom);
      }
    }
}

// A figure at y 256 stands on the pavement line at 296: its lowest pixel is on 295, in
// every frame of its walk, whichever way it walks, adult or child.
TEST(FigurePainter, StandingAndWalkingFiguresKeepTheirFeetOnTheLine) {
  for (const FigureLook& look : {hero_look(), child_look()})
    for (Pose pose : {Pose::stand, Pose::walk, Pose::carry_tray})
      for (Facing facing : {Facing::right, Facing::left, Facing::up, Facing::down}) {
        const engine::SpriteFrames s = paint_figure(look, pose, facing);
        // Rows count from the origin, so the lowest pixel on 295 of a figure at y 256 is row 295 -
        // 256 = 39.
        for (const engine::Image& f : s.frames)
          EXPECT_EQ(painted_rows(f, s.origin_y).bottom, feet_row) << look.height << " " << int(pose) << " " << int(facing);
      }
  // The fighter shows his stance 4 pixels lower, the seated hero sits 2 pixels higher.
  for (const engine::Image& f : paint_figure(hero_look(), Pose::kick_high, Facing::right).frames)
    EXPECT_EQ(painted_rows(f, figure_origin_y).bottom, stance_feet_row);
  for (const engine::Image& f : paint_figure(hero_look(), Pose::stand_up, Facing::down).frames)
    EXPECT_EQ(painted_rows(f, figure_origin_y).bottom, seat_feet_row);
}

TEST(FigurePainter, HeightsFollowTheLook) {
  const Rows adult = painted_rows(paint_figure(hero_look(), Pose::stand, Facing::right).frames[0], figure_origin_y);
  const Rows child = painted_rows(paint_figure(child_look(), Pose::stand, Facing::right).frames[0], figure_origin_y);
  // Both end rows are painted, hence the + 1: rows -40 to 39 make 39 + 40 + 1 = 80. The tolerances
  // let the adult be 78 to 82 rows high and the child 53 to 59.
  EXPECT_NEAR(adult.bottom - adult.top + 1, 80, 2);
  EXPECT_NEAR(child.bottom - child.top + 1, 56, 3);
}

// Left is the mirror of right in shape; only the light stays on the upper left.
TEST(FigurePainter, LeftFacingIsTheMirroredShapeOfRight) {
  const engine::Image right = paint_figure(hero_look(), Pose::walk, Facing::right).frames[2];
  const engine::Image left = paint_figure(hero_look(), Pose::walk, Facing::left).frames[2];
  // Column x of one frame is held against column width - 1 - x of the other. Just painted or
  // unpainted is compared, because the shading is not mirrored.
  for (int y = 0; y < right.height(); ++y)
    for (int x = 0; x < right.width(); ++x)
      EXPECT_EQ(right.at(x, y).a > 0, left.at(right.width() - 1 - x, y).a > 0) << x << "," << y;
}

TEST(FigurePainter, WalkFramesDiffer) {
  const engine::SpriteFrames walk = paint_figure(hero_look(), Pose::walk, Facing::right);
  ASSERT_GE(walk.frames.size(), 6u);
  // Each frame is compared with the one before it, so six frames give five pairs.
  for (size_t i = 1; i < walk.frames.size(); ++i)
    EXPECT_NE(walk.frames[i].pixels(), walk.frames[i - 1].pixels()) << "frame " << i;
}

TEST(Fonts, GameFontHasEveryCharacterTheTextsUse) {
  const engine::Font font = paint_game_font();
  EXPECT_EQ(font.advance, 9);
  const std::string needed =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789!?.,:;'\"-+/()%&";
  for (char c : needed) {
    // The glyph table is indexed by character code. The characters tested are plain ASCII, so the
    // cast from char cannot start from a negative value.
    const engine::Image& g = font.glyphs[size_t(c)];
    ASSERT_FALSE(g.empty()) << c;
    bool white = false, shadow = false;
    for (const engine::Color& p : g.pixels()) {
      white = white || p == engine::white;
      shadow = shadow || p == palette::ink;
    }
    // A letter needs both colours: the white body and at least one ink pixel for its shadow.
    EXPECT_TRUE(white && shadow) << c;
    EXPECT_LE(g.width(), font.advance) << c;
  }
  // A blank paints nothing and takes a letter's room.
  for (const engine::Color& p : font.glyphs[' '].pixels()) EXPECT_EQ(p.a, 0);
  // The text has 12 letters and 6 blanks, as each gap is two blanks wide, which gives 18 advances
  // or 162 pixels.
  EXPECT_EQ(font.text_width("PRESS  E  TO  TALK"), 18 * 9);
}

TEST(Fonts, EveryGameFontLetterHasAClosedRingOutsideIt) {
  const engine::Font font = paint_game_font();
  for (char c : std::string("AGMW!?0%")) {
    const engine::Image& glyph = font.glyphs[size_t(c)];
    const engine::Image& ring = font.outlines[size_t(c)];
    ASSERT_EQ(ring.width(), glyph.width() + 2) << c;
    ASSERT_EQ(ring.height(), glyph.height() + 2) << c;
    // The ring image has a margin of one pixel on each side, so its (1, 1) is the glyph's (0, 0).
    // The bounds are tested before the glyph is read, which lets the neighbour search step outside
    // the image and get false.
    auto lit = [&](int x, int y) {  // in the ring's frame
      return x >= 1 && y >= 1 && x <= glyph.width() && y <= glyph.height() &&
             glyph.at(x - 1, y - 1) == engine::white;
    };
    for (int y = 0; y < ring.height(); ++y)
      for (int x = 0; x < ring.width(); ++x) {
        bool beside = false;
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx) beside = beside || lit(x + dx, y + dy);
        const bool ringed = ring.at(x, y) == palette::ink;
        // The check works both ways: ink must be there where one of the eight neighbours is white,
        // and nowhere else. The 3 by 3 search includes the pixel itself, so white pixels are taken
        // out again by !lit.
        EXPECT_EQ(ringed, beside && !lit(x, y)) << c << " at " << x << "," << y;
      }
  }
}

TEST(Fonts, SmallFontWritesTheVersion) {
  const engine::Font font = paint_font5();
  for (char c : std::string("Vers.16"))
    EXPECT_FALSE(font.glyphs[size_t(c)].empty()) << c;
  EXPECT_LT(font.advance, 9);
}

}  // namespace
}  // namespace coinville::art

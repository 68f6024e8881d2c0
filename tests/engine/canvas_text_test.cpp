#include <gtest/gtest.h>

#include "engine/canvas.h"
#include "engine/canvas_probe.h"

namespace engine {
namespace {

using probe::painted;

constexpr Color ink = Color::rgb(0x1a1c2c);

// Glyphs of 2 by 2 on an advance of 3 and lines of 4; 'B' has a dark shadow pixel.
Font test_font() {
  Font font;
  font.name = "test_font";
  font.advance = 3;
  font.line_height = 4;
  font.glyphs['A'] = Image(2, 2, white);
  font.glyphs['B'] = Image(2, 2, white);
  font.glyphs['B'].at(1, 1) = ink;
  return font;
}

TEST(CanvasText, AlignsEachLineAndTheBlock) {
  // "AA" is 6 wide and 4 high; its glyphs cover 5 by 2 pixels from the block's top left.
  struct Case { Align h; VAlign v; int left, top; };
  for (Case c : {Case{Align::left, VAlign::top, 10, 6}, Case{Align::center, VAlign::top, 7, 6},
                 Case{Align::right, VAlign::top, 4, 6}, Case{Align::left, VAlign::middle, 10, 4},
                 Case{Align::right, VAlign::bottom, 4, 2}}) {
    Canvas canvas(30, 20);
    canvas.text(test_font(), 10, 6, "AA", white, c.h, c.v);
    SCOPED_TRACE(testing::Message() << int(c.h) << "/" << int(c.v));
    EXPECT_BOX(painted(canvas.image()).box, c.left, c.top, c.left + 4, c.top + 1);
  }

  Canvas canvas(30, 20);
  canvas.set_view(5, 0);
  canvas.text(test_font(), 15, 0, "A\nAAA", white, Align::center);  // lines 3 and 9 wide
  EXPECT_EQ(canvas.image().at(8, 0), white);
  EXPECT_EQ(canvas.image().at(7, 0), black);
  EXPECT_EQ(canvas.image().at(5, 4), white);
  EXPECT_EQ(canvas.image().at(12, 4), white);
  EXPECT_EQ(canvas.image().at(4, 4), black);
  EXPECT_EQ(canvas.image().at(13, 4), black);
}

TEST(CanvasText, BlanksAndUnknownCharactersTakeACell) {
  struct Case { const char* text; int second_a; };
  for (Case c : {Case{"A A", 6}, Case{"A  A", 9}, Case{"A\xC3" "A", 6}, Case{"AzA", 6}}) {
    Canvas canvas(30, 4);
    canvas.text(test_font(), 0, 0, c.text);
    auto p = painted(canvas.image());
    EXPECT_EQ(p.count, 8) << c.text;
    EXPECT_EQ(p.box.right, c.second_a + 1) << c.text;
    EXPECT_EQ(canvas.image().at(c.second_a, 0), white) << c.text;
  }
}

TEST(CanvasText, ColourTintsWhiteAndLeavesShadowsDark) {
  Canvas canvas(10, 4);
  canvas.text(test_font(), 0, 0, "B", yellow);
  EXPECT_EQ(canvas.image().at(0, 0), yellow);
  EXPECT_EQ(canvas.image().at(1, 1), (Color{0x1a, 0x1c, 0, 255}));
  canvas.text(test_font(), 5, 0, "A", red, Align::left, VAlign::top, 0.5);
  EXPECT_EQ(canvas.image().at(5, 0), (Color{128, 0, 0, 255}));
}

TEST(CanvasText, OutlinedTextLaysEveryRingUnderTheGlyphsAndRecordsOnce) {
  // Glyphs that touch (advance 2), each with a ring all round it.
  Font font = test_font();
  font.advance = 2;
  font.outlines['A'] = Image(4, 4, ink);
  Canvas canvas(12, 6);
  canvas.outlined_text(font, 3, 1, "AA", red);

  for (int x = 3; x <= 6; ++x)
    for (int y = 1; y <= 2; ++y) EXPECT_EQ(canvas.image().at(x, y), red) << x << "," << y;
  for (int x = 2; x <= 7; ++x) {
    EXPECT_EQ(canvas.image().at(x, 0), ink) << x;
    EXPECT_EQ(canvas.image().at(x, 3), ink) << x;
  }
  EXPECT_EQ(canvas.image().at(2, 1), ink);
  EXPECT_EQ(canvas.image().at(7, 2), ink);
  EXPECT_EQ(painted(canvas.image()).count, 6 * 4);

  ASSERT_EQ(canvas.records().size(), 1u);
  EXPECT_TRUE(canvas.records()[0].outlined);
  EXPECT_EQ(canvas.records()[0].text, "AA");
  EXPECT_EQ(canvas.records()[0].x, 3);

  // A plain text of the same font shows no ring, and a font without rings draws none.
  Canvas plain(12, 6);
  plain.text(font, 3, 1, "AA", red);
  plain.outlined_text(test_font(), 3, 4, "A", red);
  EXPECT_EQ(painted(plain.image()).count, 8 + 4);
  EXPECT_FALSE(plain.records()[0].outlined);
}

}  // namespace
}  // namespace engine

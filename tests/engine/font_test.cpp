/*
 * Checks how text is measured by a font and how a bank hands fonts out. The bank's painter counts
 * its own runs, which shows that define and find leave it alone and that the first get runs it.
 */
#include "engine/font.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Font, TextSizeIsTheWidestLineByTheLineCount) {
  Font font;  // advance 9, line height 10
  struct Case { const char* text; int width, height; };
  // Both blanks in "PRESS  E" count, so its eight characters make 8 * 9 = 72; a trailing newline
  // opens one more line.
  for (Case c : {Case{"", 0, 10}, Case{"A", 9, 10}, Case{"PRESS  E", 72, 10}, Case{"AB\nCDEF\nG", 36, 30},
                 Case{"AB\n", 18, 20}, Case{"\n\n", 0, 30}}) {
    EXPECT_EQ(font.text_width(c.text), c.width) << c.text;
    EXPECT_EQ(font.text_height(c.text), c.height) << c.text;
  }
  // Each blank of a run counts like a letter.
  EXPECT_EQ(font.text_width("A  B") - font.text_width("A B"), font.advance);
}

TEST(FontBank, PaintsOnceNamesTheFontAndToleratesBadIds) {
  FontBank bank;
  int painted = 0;
  FontId id = bank.define("game_font", [&] {
    ++painted;
    Font f;
    f.advance = 5;
    return f;
  });
  EXPECT_EQ(painted, 0);
  EXPECT_EQ(bank.find("game_font"), id);
  EXPECT_EQ(bank.get(id).advance, 5);
  EXPECT_EQ(bank.get(id).name, "game_font");
  EXPECT_EQ(painted, 1);
  EXPECT_EQ(bank.find("other_font"), no_font);
  EXPECT_EQ(bank.name(no_font), "");
  EXPECT_EQ(bank.get(42).name, "");
}

}  // namespace
}  // namespace engine

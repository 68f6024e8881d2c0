/*
 * Checks the town tune at three levels: the table of 32 notes and the sound named for each, the
 * player that sounds one note per call and moves on a position its caller keeps, and the samples
 * of the nine note sounds. The position is a double, so wrapping and fractions are tested as well.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/town_melody.h"
#include "town_fixture.h"

namespace coinville {
namespace {

TEST(TownMelody, ThirtyTwoNotesInTheTownsOrder) {
  const int tune[32] = {1, 2, 3, 4, 5, 4, 3, 2, 1, 2, 3, 4, 5, 4, 3, 2,
                        7, 4, 6, 8, 9, 8, 6, 4, 7, 4, 6, 8, 9, 8, 6, 4};
  for (int p = 0; p < 32; ++p) EXPECT_EQ(town_melody::note_at(p), tune[p]) << p;
  EXPECT_EQ(town_melody::sound_at(16), "music7_sound");
  // Positions out of the tune wrap round it.
  EXPECT_EQ(town_melody::note_at(32), 1);
  // One before the start is the last note, tune[31], which is 4.
  EXPECT_EQ(town_melody::note_at(-1), 4);
}

class TownMelodyPlayer : public town_test::Town {};

TEST_F(TownMelodyPlayer, PlaysTheNoteAtItsPositionAndMovesOnFrom31To0) {
  open("ending");
  double position = 30;
  for (int expected : {30, 31, 0, 1}) {
    world.mixer().clear_played();
    town_melody::play_next(state(), position);
    EXPECT_EQ(times_played(town_melody::sound_at(expected)), 1);
    EXPECT_EQ(world.mixer().played().size(), 1u);
    EXPECT_DOUBLE_EQ(position, (expected + 1) % 32);
  }
  // A position that is no whole note (a damaged save) plays from where it stands, in range.
  position = 70.5;
  // 70.5 is two whole tunes and 6.5 notes: note 6 plays, and the position moves on to a whole 7.
  town_melody::play_next(state(), position);
  EXPECT_DOUBLE_EQ(position, 7);
}

TEST(TownMelody, NineNoteSoundsRiseInPitchAndStayBelowFullScale) {
  engine::SoundBank& bank = game().sounds;
  double last_period = 1e9;
  for (int n = 1; n <= 9; ++n) {
    SCOPED_TRACE(n);
    const engine::SoundId id = bank.find("music" + std::to_string(n) + "_sound");
    ASSERT_NE(id, engine::no_sound);
    const std::vector<float>& s = *bank.samples(id);
    float peak = 0;
    for (float v : s) peak = std::max(peak, std::fabs(v));
    EXPECT_LT(peak, 0.6f);
    EXPECT_GT(peak, 0.2f);
    // The voice's period, from upward zero crossings after the attack.
    std::vector<size_t> ups;
    for (size_t i = 2000; i + 1 < s.size() && ups.size() < 12; ++i)
      if (s[i] < 0 && s[i + 1] >= 0) ups.push_back(i);
    // Twelve crossings span eleven periods; averaging them evens out the rounding to whole
    // samples. A shorter period than the last note's means a higher pitch.
    ASSERT_EQ(ups.size(), 12u);
    const double period = double(ups.back() - ups.front()) / double(ups.size() - 1);
    EXPECT_LT(period, last_period);
    last_period = period;
  }
}

}  // namespace
}  // namespace coinville

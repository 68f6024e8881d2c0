// The title, the story crawl with its parade, and the ending ride into the closing room.
#include "castle_fixture.h"

namespace castle_test {
namespace {

class Scenes : public Castle {};

TEST_F(Scenes, TheTitleTakesFireOnlyOnceTheSwordsFlashHasFaded) {
  start_in(knight_title_room);
  steps(50);
  // Fire has to be dead for the whole opening, so it is tried before the sword has landed and
  // again under the flash.
  press(Key::fire);
  EXPECT_EQ(room(), knight_title_room);
  ASSERT_TRUE(run_until([&] { return count<vgtitleswordjewel_object>() == 1; }, 100));
  EXPECT_EQ(first<vgtitlesword_object>()->x, 400);
  press(Key::fire);  // the flash still shows
  EXPECT_EQ(room(), knight_title_room);
  ASSERT_TRUE(run_until([&] { return count<vgflash_object>() == 0; }, 100));
  press(Key::fire);
  EXPECT_EQ(room(), knight_story_room);
  EXPECT_GE(times_played("select2_sound"), 1);
}

TEST_F(Scenes, HoldingFireSpeedsTheStoryTenfold) {
  start_in(knight_story_room);
  steps();
  auto* text = first<vgintroductiontext_object>();
  ASSERT_NE(text, nullptr);
  const double y0 = text->y;
  steps(10);
  EXPECT_NEAR(text->y, y0 - 4, 1e-6);
  down(Key::fire);
  steps(10);
  // The first ten steps move the text up 4 pixels, 0.4 a step. Ten more with fire held add 40, 4 a
  // step, so it ends 44 above y0.
  EXPECT_NEAR(text->y, y0 - 4 - 40, 1e-6);
  ASSERT_TRUE(run_until([&] { return room() == knight_play_room; }, 200));
  up(Key::fire);
}

TEST_F(Scenes, TheParadeSendsItsFirstMonsterOneStepAfterTheSwordsmanStops) {
  start_in(knight_story_room);
  steps(230);
  auto* swordsman = first<vgswordsmanintro_object>();
  ASSERT_NE(swordsman, nullptr);
  EXPECT_EQ(swordsman->x, 400);
  // The sum takes either kind as the first monster, so the test holds whichever one leads the
  // parade.
  EXPECT_EQ(count<zombieintro_object>() + count<demonintro_object>(), 0);
  steps(2);
  EXPECT_EQ(count<zombieintro_object>() + count<demonintro_object>(), 1);
}

TEST_F(Scenes, TheEndingRideLeadsThroughTheClosingRoomToTheHall) {
  start_in(knight_ending_room);
  ASSERT_TRUE(run_until([&] { return count<vgknighthorse_object>() == 1; }, 2000));
  int beats = times_played("footstep2_sound");
  steps(24);
  // Three beats in 24 steps is one every eight. The sound may have played before, so only the
  // difference from the count taken above is compared.
  EXPECT_EQ(times_played("footstep2_sound") - beats, 3);
  ASSERT_TRUE(run_until([&] { return room() == knight_closing_room; }, 400));
  ASSERT_TRUE(run_until([&] { return room() == "arcade"; }, 500));
}

}  // namespace
}  // namespace castle_test

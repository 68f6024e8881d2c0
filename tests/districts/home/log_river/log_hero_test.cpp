// The hero on the river: the walk down the bank, the banner, the 25-step jump, the landing
// test that treats every log alike, the goal, the fall and where the result leads.
#include "river_fixture.h"

namespace river_test {
namespace {

using namespace coinville;

// Adds nothing to River; it only gives these tests a suite name of their own.
class LogHero : public River {};

TEST_F(LogHero, WalksDownTheBankThenTheBannerHandsOverToTheHeroOnTheRiver) {
  open_river();
  // After 26 steps he already stands at his place; the 27th brings the banner.
  steps(walk_in_steps - 1);
  EXPECT_EQ(first<logherostart_object>()->y, river_stand_y);
  EXPECT_EQ(count<logintro_object>(), 0);
  steps();
  ASSERT_EQ(count<logintro_object>(), 1);
  EXPECT_TRUE(first<logherostart_object>()->shows("herowalkdown_sprite"));
  EXPECT_EQ(first<logherostart_object>()->frame, 3);
  press(Key::down);  // still the walker: Down does nothing before the banner ends
  // The press above took one step of the banner's 150, so 148 here and the single one below
  // complete it.
  steps(banner_steps - 2);
  EXPECT_EQ(count<loghero_object>(), 0);
  EXPECT_EQ(first<logherostart_object>()->y, river_stand_y);
  steps();
  ASSERT_EQ(count<loghero_object>(), 1);
  EXPECT_EQ(count<logintro_object>(), 0);
  EXPECT_EQ(river_hero()->x, 400);
  EXPECT_EQ(river_hero()->y, river_stand_y);
  EXPECT_TRUE(river_hero()->standing());
  EXPECT_EQ(river_hero()->frame, 3);
}

TEST_F(LogHero, AJumpMovesTheCourseOneRowAndLandsHimBackAtHisPlace) {
  ready_on_river();
  press(Key::down);
  EXPECT_EQ(times_played("jump_sound"), 1);
  EXPECT_TRUE(river_hero()->jumping());
  EXPECT_EQ(river_hero()->frame, 2);
  EXPECT_EQ(river_hero()->hspeed, 0);
  press(Key::down);  // a second press in the air does nothing
  EXPECT_EQ(times_played("jump_sound"), 1);
  // Each of the two presses ran a step, so 22 more make 24: at 4 px a step, 96 of the 100 px
  // between rows.
  steps(landing_steps - 3);
  EXPECT_TRUE(river_hero()->jumping());
  river_log* next = log_on_line(next_line);  // 24 steps of scroll: 4 px short
  ASSERT_EQ(next, nullptr);
  next = log_on_line(next_line + 4);
  ASSERT_NE(next, nullptr);
  steps();
  EXPECT_EQ(next->y, next_line);
  // Put under him only now, with one step left before the landing test, so a drifting log has
  // hardly any time to move away.
  next->x = river_hero()->x;
  steps();
  EXPECT_TRUE(river_hero()->standing());
  EXPECT_EQ(river_hero()->y, river_stand_y);
  EXPECT_EQ(river_hero()->vspeed, 0);
  EXPECT_EQ(river_hero()->gravity, 0);
  EXPECT_EQ(state().gamelog, 0);  // a drifting log never wins
}

// Every log kind is footing alike; only the still log, with the hero just on his feet, wins.
TEST_F(LogHero, EveryKindOfLogIsFootingAndOnlyTheStillLogHoldsTheBoat) {
  for (const log_kind& kind : log_kinds) {
    ready_on_river();
    jump([&] {
      // The row's own log goes first, leaving the kind under test as his only footing there. The
      // lookup is dereferenced unchecked, which relies on 25 steps of 4 px having brought the row
      // exactly onto next_line.
      world.destroy(*log_on_line(next_line));
      create(kind.object, river_hero()->x, next_line);
    });
    EXPECT_EQ(river_hero()->y, river_stand_y) << kind.object;
    const bool goal = kind.logtype == 0;
    EXPECT_EQ(state().gamelog, goal ? 1 : 0) << kind.object;
    EXPECT_EQ(river_hero()->shows("heroboatget_sprite"), goal) << kind.object;
    EXPECT_EQ(count<logend_object>(), goal ? 1 : 0) << kind.object;
    // The boat waiting at the goal vanishes when he takes up the sprite that holds it, so the two
    // are not seen together.
    EXPECT_EQ(count<toyboatend_object>(), goal ? 0 : 1) << kind.object;
  }
}

TEST_F(LogHero, HoldingTheBoatHeRestsOnItsThirdFrameAndJumpsNoMore) {
  ready_on_river();
  jump([&] { create("logsmallstill_object", river_hero()->x, next_line); });
  ASSERT_TRUE(river_hero()->shows("heroboatget_sprite"));
  steps(30);
  EXPECT_EQ(river_hero()->frame, 2);
  EXPECT_EQ(river_hero()->image_speed, 0);
  // The jump above has already played the sound once; without clearing, the count below could not
  // be 0.
  world.mixer().clear_played();
  press(Key::down);
  EXPECT_EQ(times_played("jump_sound"), 0);
}

TEST_F(LogHero, WithoutFootingHeKeepsFlyingThreeStepsThenFallsInAndStays) {
  ready_on_river();
  // Noted before the jump, as the ripple scrolls with the course and so measures how far it has
  // moved.
  const double ripple_y = all<logwater_object>().front()->y;
  jump([&] { log_on_line(next_line)->x = river_hero()->x + 200; });
  EXPECT_TRUE(river_hero()->jumping());
  EXPECT_EQ(state().gamelog, 0);
  // 28 - 25 - 1 = 2 steps, which leaves him in the air with the fall due in the very next one.
  steps(fall_steps - landing_steps - 1);
  EXPECT_TRUE(river_hero()->jumping());
  steps();
  EXPECT_TRUE(river_hero()->shows("herowaterdown_sprite"));
  EXPECT_EQ(state().gamelog, 2);
  EXPECT_EQ(times_played("splash_sound"), 1);
  // The course scrolls on through the three extra steps: 28 steps of 4 px are 112, where a landing
  // stops it at 100.
  EXPECT_EQ(all<logwater_object>().front()->y, ripple_y - 112);
  const loghero_object* hero = river_hero();
  const double fell_x = hero->x, fell_y = hero->y;
  ASSERT_EQ(count<logdropright_object>(), 1);
  EXPECT_EQ(first<logdropright_object>()->xstart, fell_x + 10);
  EXPECT_EQ(first<logdropleft_object>()->xstart, fell_x - 10);
  EXPECT_EQ(first<logdropmiddle_object>()->xstart, fell_x);
  EXPECT_EQ(first<logdropmiddle_object>()->ystart, fell_y + 30);
  EXPECT_EQ(count<logend_object>(), 1);
  press(Key::down);
  // Long enough to show that the press started no new jump: neither he nor the ripple may move
  // again.
  steps(60);
  EXPECT_EQ(hero->x, fell_x);
  EXPECT_EQ(hero->y, fell_y);
  EXPECT_EQ(all<logwater_object>().front()->y, ripple_y - 112);
}

TEST_F(LogHero, AWinGoesBackToTheBoyWithoutAHeroAndAFallToHome10) {
  ready_on_river();
  jump([&] { create("logsmallstill_object", river_hero()->x, next_line); });
  steps(banner_steps);
  EXPECT_EQ(room(), "home11");
  // The missing hero matters: home11 makes the return walker only in a room that has none.
  EXPECT_EQ(count<hero_object>(), 0);

  ready_on_river();
  jump([&] { log_on_line(next_line)->x = 0; });
  // Three more steps to the fall, then 150 until the room changes, since the result's wait starts
  // at the fall and not at the missed landing.
  steps(fall_steps - landing_steps + banner_steps);
  EXPECT_EQ(room(), "home10");
  ASSERT_EQ(count<hero_object>(), 1);
  EXPECT_EQ(hero()->x, 400);
  EXPECT_EQ(hero()->y, 256);
  EXPECT_EQ(hero()->freeze, 0);
  // The flags are cleared by a step in home10, not by the change of room itself; everlost_log
  // outlives that reset.
  steps();
  EXPECT_EQ(state().logplay, 0);  // the room next to the host sets the flags back
  EXPECT_EQ(state().gamelog, 0);
  EXPECT_EQ(state().everlost_log, 1);
}

}  // namespace
}  // namespace river_test

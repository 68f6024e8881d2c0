/*
 * Plays the balloon ride's story around park06 step by step: the landing, the woman's offer, and
 * the separate endings for a refusal, a won flight and a lost one. A block2_object in her zone
 * goes with an offer or talk still to be had; pressing fire there starts it. The room's
 * park06control_object then carries the conversation in answer and talk. After a yes, control
 * passes from hero_object to a walker, then to the rising balloon and the flight room, whose
 * result comes back in gameballoon. The tests pass through park05, which resets the flight's
 * flags, to see what outlasts that.
 */
#include "core/coins.h"
#include "core/clouds.h"
#include "core/ending/closing_pictures.h"
#include "balloon_fixture.h"

namespace park_test {
namespace {

using namespace coinville;
using BalloonWoman = Balloon;

constexpr int balloon_picture = 18;  // the flight's picture in the closing sequence

// ---------------------------------------------------------------- her arrival and the offer

TEST_F(BalloonWoman, HerBalloonLandsAndSheWaitsByHerZoneHoweverOftenTheHeroComesAndGoes) {
  start("park06");
  auto* balloon = first<balloonintro_object>();
  ASSERT_NE(balloon, nullptr);
  // Before the landing there is nobody to talk to.
  hero()->x = zone_x;
  press(Key::fire);
  EXPECT_EQ(hero()->freeze, 0);
  steps_until([&] { return balloon->balloonmove == 1; }, 400);
  EXPECT_EQ(balloon->y, 200);
  EXPECT_EQ(balloon->frame, 1);
  EXPECT_EQ(times_played("bounce_sound"), 1);
  // The landing is staged: frame 1 on touching down, frame 0 ten steps later with nobody out yet,
  // and by step 60 frame 2 with the woman walking.
  steps(10);
  EXPECT_EQ(balloon->frame, 0);
  EXPECT_EQ(count<womanballoon_object>(), 0);
  steps(50);
  EXPECT_EQ(balloon->frame, 2);
  ASSERT_EQ(count<womanballoon_object>(), 1);
  auto* woman = first<womanballoon_object>();
  EXPECT_TRUE(woman->shows("womanballoonwalk_sprite"));
  steps(50);
  EXPECT_EQ(woman->x, 300);
  EXPECT_EQ(woman->hspeed, 0);
  EXPECT_TRUE(woman->shows("womanballoonstand_sprite"));
  ASSERT_EQ(count<block2_object>(), 1);
  EXPECT_EQ(first<block2_object>()->x, zone_x);
  // Away and back: the offer still waits.
  enter("park05");
  enter("park06");
  steps(100);
  // Exactly one of each: coming back must neither lose her nor make a second.
  EXPECT_EQ(count<womanballoon_object>(), 1);
  EXPECT_EQ(count<block2_object>(), 1);
  hero()->x = zone_x;
  steps();
  press(Key::fire);
  EXPECT_EQ(hero()->freeze, 1);
  EXPECT_EQ(count<block2_object>(), 0);
  EXPECT_EQ(line(), "HAVE  YOU  EVER  WISHED  YOU  COULD");
}

TEST_F(BalloonWoman, ARefusalFreesTheHeroAndSheLeavesForGood) {
  answer_offer(false);
  auto* host = first<park06control_object>();
  EXPECT_EQ(host->answer, 2);
  EXPECT_EQ(line(), "THAT'S  ALL  RIGHT.");
  EXPECT_EQ(talk_through(), 4);
  // Each conversation ends on its own talk value: 13 here, 17 after a yes, 20 after a lost flight,
  // 21 after a won one.
  EXPECT_EQ(host->talk, 13);
  // Set after a yes as well, so only answer tells the two apart.
  EXPECT_EQ(state().balloonplay, 1);
  EXPECT_EQ(count<talkarrow1_object>(), 0);
  auto* woman = first<womanballoon_object>();
  EXPECT_EQ(woman->hspeed, -2);
  // The 400 pixels from x 300 to -100 take 200 steps at 2 a step, which only brings her onto the
  // bound, not beyond it.
  EXPECT_EQ(steps_until([&] { return count<womanballoon_object>() == 0; }, 400), 202);  // past -100
  // Nothing more happens in the room, after a pass through park05's reset too.
  enter("park05");
  enter("park06");
  hero()->x = zone_x;
  steps();
  press(Key::fire);
  EXPECT_EQ(hero()->freeze, 0);
  EXPECT_EQ(line(), "");
}

TEST_F(BalloonWoman, YesSendsTheHeroPastHerIntoTheBasketAndTheBalloonUpIntoTheFlight) {
  answer_offer(true);
  auto* host = first<park06control_object>();
  EXPECT_EQ(host->answer, 1);
  EXPECT_EQ(line(), "SPLENDID!  YOU'RE  IN  FOR  A  LOT  OF  FUN!");
  // Read before talking on, because the launch removes hero_object and the walker must start from
  // this same x.
  const double hero_x = hero()->x;
  EXPECT_EQ(talk_through(), 7);  // the last line's press launches the flight
  EXPECT_EQ(count<hero_object>(), 0);
  ASSERT_EQ(count<heroballoonstart_object>(), 1);
  auto* walker = first<heroballoonstart_object>();
  EXPECT_EQ(walker->x, hero_x);
  EXPECT_EQ(state().balloonplay, 1);
  EXPECT_EQ(host->talk, 17);
  EXPECT_EQ(host->talkarrow, 0);
  EXPECT_EQ(count<talkarrow1_object>(), 0);
  // Walking past her: she turns, and ten steps later faces the basket.
  auto* woman = first<womanballoon_object>();
  steps_until([&] { return walker->balloonturn == 1; }, 40);
  EXPECT_GT(walker->x, woman->x);
  EXPECT_EQ(woman->frame, 1);
  steps(10);
  EXPECT_EQ(woman->frame, 2);
  EXPECT_EQ(line(), "");  // nothing is drawn while no hero exists
  auto* balloon = first<balloonintro_object>();
  steps_until([&] { return count<heroballoonstart_object>() == 0; }, 40);
  EXPECT_EQ(balloon->frame, 3);
  EXPECT_EQ(balloon->vspeed, -2);
  // Together with the single step below this pins the delay: still park06 after 150 steps, the
  // flight room on the next.
  steps(150);
  EXPECT_EQ(room(), "park06");
  steps();
  EXPECT_EQ(room(), "balloon");
}

// ---------------------------------------------------------------- back after the flight

TEST_F(BalloonWoman, AWonFlightLandsTheHeroBesideHerForHerThanksAndACoin) {
  take_off();
  steps(balloonstart_object::drift_steps);
  // The flag grabbed at once.
  world.create<mountainflag_object>(balloon()->x, balloon()->y);
  steps();
  // 1 stands for a won flight, 2 for a lost one.
  ASSERT_EQ(state().gameballoon, 1);
  steps(150);
  ASSERT_EQ(room(), "park06");
  EXPECT_EQ(count<hero_object>(), 0);
  steps_until([&] { return count<hero_object>() == 1; }, 400);
  EXPECT_EQ(count<hero_object>(), 1);
  EXPECT_EQ(count<balloonherofinish_object>(), 1);
  EXPECT_EQ(first<balloonherofinish_object>()->frame, 2);
  EXPECT_EQ(hero()->x, 348);
  // After a win the talk opens by itself, without a key press, so he is already held when he
  // appears.
  EXPECT_EQ(hero()->freeze, 1);
  EXPECT_TRUE(hero()->shows("herostandleft_sprite"));
  steps();
  EXPECT_EQ(line(), "GREAT  FLYING!");
  EXPECT_EQ(count<talkarrow1_object>(), 1);
  EXPECT_EQ(count<cloud_base>(), 5);  // the park's own sky again
  auto* woman = first<womanballoon_object>();
  EXPECT_EQ(talk_through(), 4);
  ASSERT_EQ(count<coin_object>(), 1);
  // Compared before another step runs, since she is already leaving at 2 a step and would move off
  // the coin's x.
  EXPECT_EQ(first<coin_object>()->x, woman->x);
  EXPECT_EQ(woman->hspeed, -2);
  EXPECT_EQ(first<park06control_object>()->talk, 21);
  down(Key::left);
  steps_until([&] { return state().coins == 1; }, 200);
  up(Key::left);
  EXPECT_EQ(state().coins, 1);
  steps_until([&] { return count<womanballoon_object>() == 0; }, 400);
  EXPECT_EQ(count<womanballoon_object>(), 0);
  // Cleared by park05, the win still shows in the closing pictures; the balloon stays landed.
  enter("park05");
  enter("park06");
  steps(50);
  // The flag is back at 0 while the picture still counts as won, so the closing sequence cannot
  // depend on gameballoon.
  EXPECT_EQ(state().gameballoon, 0);
  EXPECT_TRUE(closing_pictures::won(&state(), balloon_picture));
  EXPECT_EQ(count<balloonherofinish_object>(), 1);
  // Coming back must not pay the reward a second time.
  EXPECT_EQ(count<coin_object>(), 0);
}

TEST_F(BalloonWoman, ALostFlightPutsTheHeroInPark07AndSheConsolesHimWhenHeWalksBack) {
  take_off();
  steps(balloonstart_object::drift_steps);
  // With two hits already counted, one rock decides the flight; it is put right on the balloon
  // with no fall speed so that it stays there for the step.
  control().balloonhits = 2;
  at_balloon<volcanorock_object>(0, 0)->vspeed = 0;
  steps();
  ASSERT_EQ(state().gameballoon, 2);
  steps(150);
  ASSERT_EQ(room(), "park07");
  ASSERT_EQ(count<hero_object>(), 1);
  EXPECT_EQ(hero()->x, 400);
  EXPECT_EQ(hero()->y, 256);
  EXPECT_EQ(hero()->freeze, 0);
  // Home on foot through park05, which clears the flight's flags.
  for (const char* r : {"park01", "park02", "park03", "park04", "park05", "park06"}) enter(r);
  steps();
  // Both flags are cleared, yet her line below is about the wreck, so the loss has to be
  // remembered elsewhere.
  EXPECT_EQ(state().gameballoon, 0);
  EXPECT_EQ(state().balloonplay, 0);
  ASSERT_EQ(count<womanballoon_object>(), 1);
  ASSERT_EQ(count<block2_object>(), 1);
  EXPECT_EQ(first<block2_object>()->x, zone_x);
  hero()->x = zone_x;
  steps();
  press(Key::fire);
  steps();
  EXPECT_EQ(line(), "OH  DEAR,  MY  POOR  BALLOON  IS  WRECKED!");
  EXPECT_EQ(count<talkarrow1_object>(), 1);
  EXPECT_EQ(talk_through(), 3);
  EXPECT_EQ(first<park06control_object>()->talk, 20);
  EXPECT_EQ(count<coin_object>(), 0);
  EXPECT_EQ(first<womanballoon_object>()->hspeed, -2);
  EXPECT_FALSE(closing_pictures::won(&state(), balloon_picture));
  // Her talk is over for good.
  steps(300);
  // The hero still stands in her zone, so a block left here would let the next press start the
  // talk again.
  EXPECT_EQ(count<block2_object>(), 0);
  press(Key::fire);
  EXPECT_EQ(hero()->freeze, 0);
}

}  // namespace
}  // namespace park_test

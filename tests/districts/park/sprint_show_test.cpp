// The SILLY SPRINT show in park08: the host's talk and its launches, the return after a win,
// the prize coins, the consolation after a loss, the end of the show and the next contestant.
#include "core/clouds.h"
#include "core/coins.h"
#include "districts/park/controllers.h"
#include "districts/park/sprint/course.h"
#include "park_fixture.h"

namespace park_test {
namespace {

using namespace coinville;
using engine::Key;

class SprintShow : public Park {
 protected:
  park08control_object* host() { return first<park08control_object>(); }

  // The hero before the host, the talk started and pressed on to `talk`.
  void talk_to(double talk) {
    start("park08");
    ASSERT_TRUE(wait_for_prompt(park08control_object::talk_place_x, 10));
    press(Key::fire);
    while (host()->talk < talk) press(Key::fire);
  }
  // The first question answered YES or NO (the pointer moved to NO first).
  void answer_first(bool yes) {
    talk_to(7);
    if (!yes) press(Key::right);
    press(Key::fire);
  }
  // Launched at level 1 and come back from the course with `result`, as the course leaves
  // park08: no hero, the result flag set.
  void back_from_level1(double result) {
    answer_first(true);
    press(Key::fire);
    press(Key::fire);
    ASSERT_EQ(hero(), nullptr);
    destroy_walkers();
    state().chaseplay = 1;
    state().gamechase = result;
    steps();
  }
  void destroy_walkers() {
    world.destroy_all(engine::kind_id<herochaseintro_object>());
    world.destroy_all(engine::kind_id<herochasestart_object>());
  }
  // Won level 1, took the rematch and came back with `result`.
  void back_from_level2(double result) {
    back_from_level1(1);
    steps(40);
    while (host()->talk < 22) press(Key::fire);
    press(Key::fire);  // YES
    press(Key::fire);
    press(Key::fire);
    ASSERT_EQ(hero(), nullptr);
    destroy_walkers();
    state().gamechase = result;
    steps();
  }
  bool crowd_shows(std::string_view picture) { return first<crowd_object>()->shows(picture); }
};

TEST_F(SprintShow, TalkStartsAtLineZeroOnceAndEveryPressShowsTheNext) {
  talk_to(0);
  EXPECT_EQ(line(), "WELCOME,  EVERYONE,  TO  THE  WACKIEST");
  EXPECT_EQ(count<block2_object>(), 0);
  EXPECT_EQ(count<hosttalk_object>(), 1);
  EXPECT_EQ(count<host_object>(), 0);
  EXPECT_EQ(count<crowdman1_object>() + count<crowdman2_object>() + count<crowdman3_object>(), 0);
  EXPECT_TRUE(crowd_shows("crowd1_sprite"));
  EXPECT_TRUE(hero()->shows("herostandleft_sprite"));
  clear_sounds();
  press(Key::fire);
  EXPECT_EQ(times_played("talk_sound"), 1);
  EXPECT_EQ(line(), "EVENT  IN  THE  WORLD:  THE  SILLY  SPRINT!");
}

TEST_F(SprintShow, TheLaunchPressRemovesTheHeroAndItsArrowAndTheCrowdApplauds) {
  answer_first(true);
  EXPECT_EQ(host()->answer, 1);
  EXPECT_EQ(host()->talk, 8);
  EXPECT_EQ(count<arrow_object>(), 0);
  press(Key::fire);
  clear_sounds();
  press(Key::fire);
  EXPECT_EQ(host()->talk, 10);
  EXPECT_EQ(hero(), nullptr);
  EXPECT_EQ(count<herochaseintro_object>(), 1);
  EXPECT_EQ(count<talkarrow1_object>(), 0);
  EXPECT_EQ(host()->applause, 1);
  EXPECT_EQ(host()->select, 1);
  EXPECT_EQ(state().chaselevel, 1);
  EXPECT_EQ(line(), "");
  EXPECT_TRUE(crowd_shows("crowdapplause_sprite"));
  EXPECT_EQ(times_played("applause_sound"), 1);
  steps(159);
  EXPECT_TRUE(crowd_shows("crowdapplause_sprite"));
  steps();
  EXPECT_TRUE(crowd_shows("crowd1_sprite"));
}

TEST_F(SprintShow, RefusedTheShowEndsAndTheContestantComesTwoHundredStepsLater) {
  answer_first(false);
  EXPECT_EQ(host()->answer, 2);
  while (host()->talk < 13) press(Key::fire);
  EXPECT_EQ(hero()->freeze, 0);
  EXPECT_EQ(state().chaseplay, 1);
  EXPECT_EQ(count<host_object>(), 1);
  EXPECT_EQ(count<crowdman1_object>(), 1);
  EXPECT_TRUE(crowd_shows("crowd2_sprite"));
  steps(199);
  EXPECT_EQ(count<contestant_object>(), 0);
  steps();
  ASSERT_EQ(count<contestant_object>(), 1);
  EXPECT_EQ(first<contestant_object>()->x, 900 - 2);
}

TEST_F(SprintShow, AWonCourseBringsTheHeroBackFrozenWithOneCoinAndOneArrow) {
  back_from_level1(1);
  EXPECT_EQ(host()->talk, 11);
  ASSERT_EQ(count<herochasefinish_object>(), 1);
  ASSERT_EQ(count<coinsprint_object>(), 1);
  EXPECT_EQ(first<coinsprint_object>()->x, 265);
  EXPECT_EQ(host()->applause, 2);
  steps(35);
  EXPECT_EQ(hero(), nullptr);
  steps();
  ASSERT_NE(hero(), nullptr);
  EXPECT_EQ(hero()->x, 400);
  EXPECT_EQ(hero()->y, 256);
  EXPECT_EQ(hero()->freeze, 1);
  EXPECT_TRUE(hero()->shows("herostandleft_sprite"));
  EXPECT_EQ(line(), "WELL  DONE!");
  steps();
  EXPECT_EQ(count<talkarrow1_object>(), 1);
  while (host()->talk < 22) press(Key::fire);
  EXPECT_EQ(count<arrow_object>(), 1);
}

// Declined, the hero keeps the coin; the contestant waits until it has been picked up.
TEST_F(SprintShow, DeclinedRematchLeavesTheCoinAndTheContestantWaitsForIt) {
  back_from_level1(1);
  steps(40);
  while (host()->talk < 22) press(Key::fire);
  press(Key::right);
  press(Key::fire);
  EXPECT_EQ(host()->answer, 4);
  press(Key::fire);
  press(Key::fire);
  EXPECT_EQ(host()->talk, 25);
  EXPECT_EQ(hero()->freeze, 0);
  EXPECT_EQ(host()->applause, 3);
  steps(160);
  EXPECT_EQ(count<host_object>(), 1);
  steps(201 + 150);
  EXPECT_EQ(count<contestant_object>(), 0);
  hero()->x = 265;
  steps(2);
  EXPECT_EQ(count<coinsprint_object>(), 0);
  EXPECT_EQ(state().coins, 1);
  steps(50);
  EXPECT_EQ(count<contestant_object>(), 1);
}

TEST_F(SprintShow, AcceptedRematchClearsTheResultAndAWinPaysThreeCoins) {
  back_from_level1(1);
  steps(40);
  while (host()->talk < 22) press(Key::fire);
  press(Key::fire);
  press(Key::fire);
  press(Key::fire);
  EXPECT_EQ(host()->talk, 25);
  EXPECT_EQ(state().gamechase, 0);
  EXPECT_EQ(state().chaselevel, 2);
  EXPECT_EQ(host()->applause, 3);
  EXPECT_EQ(count<coinsprint_object>(), 1);  // until the walker leaves the room
  destroy_walkers();
  state().gamechase = 1;
  steps();
  EXPECT_EQ(host()->talk, 26);
  EXPECT_EQ(count<coinsprint_object>(), 1 + 3);
  EXPECT_EQ(host()->applause, 4);
  steps(40);
  EXPECT_EQ(line(), "CONGRATULATIONS!  YOU  DID  IT!");
  while (hero()->freeze == 1) press(Key::fire);
  EXPECT_EQ(host()->applause, 5);
}

TEST_F(SprintShow, TheWalkOffTakesTheLyingCoinAsItLeavesForTheCourse) {
  back_from_level1(1);
  steps(40);
  while (host()->talk < 22) press(Key::fire);
  for (int i = 0; i < 3; ++i) press(Key::fire);
  steps_until([&] { return count<herochasestart_object>() == 1 && first<herochasestart_object>()->y > 400; }, 400);
  EXPECT_EQ(count<coinsprint_object>(), 1);
  steps();
  EXPECT_EQ(room(), "chase");
  enter("park08");
  EXPECT_EQ(count<coinsprint_object>(), 0);
}

struct Turn {
  double from_x, turn_x;
  const char* first_walk;
};

TEST_F(SprintShow, TheWalkOffTurnsDownOnceItHasReachedTheMiddle) {
  for (Turn t : {Turn{400, 400, "herowalkright_sprite"}, Turn{430, 398, "herowalkleft_sprite"},
                 Turn{100, 400, "herowalkright_sprite"}}) {
    start("park08");
    auto* walker = static_cast<herochasestart_object*>(create("herochasestart_object", t.from_x, 256));
    EXPECT_TRUE(walker->shows(t.first_walk));
    steps_until([&] { return walker->vspeed != 0; }, 200);
    EXPECT_EQ(walker->x, t.turn_x) << t.from_x;
    EXPECT_TRUE(walker->shows("herowalkdown_sprite"));
  }
}

// A loss ends in park09, where the result is cleared: the host still consoles the hero when
// he comes by, and the show ends instead of standing still for the rest of the game.
TEST_F(SprintShow, AfterALostCourseTheHostConsolesTheHeroAndTheShowGoesOn) {
  answer_first(true);
  press(Key::fire);
  press(Key::fire);
  destroy_walkers();
  enter("park09");
  state().everplayed_chase = state().everlost_chase = 1;  // what the course left on record
  enter("park08");
  steps();
  ASSERT_EQ(hero(), nullptr);  // nobody came: nothing happens
  EXPECT_EQ(host()->talk, 10);
  create("hero_object", 100, 256);
  down(Key::right);
  steps_until([&] { return hero()->freeze == 1; }, 200);
  up(Key::right);
  EXPECT_EQ(host()->talk, 11);
  EXPECT_EQ(line(), "WHAT  A  PITY!  YOU  FAILED  TO  COMPLETE");
  EXPECT_TRUE(crowd_shows("crowd1_sprite"));
  steps();
  EXPECT_EQ(count<talkarrow1_object>(), 1);
  while (hero()->freeze == 1) press(Key::fire);
  EXPECT_EQ(host()->talk, 16);
  EXPECT_EQ(host()->applause, 2);
  EXPECT_EQ(count<coinsprint_object>(), 0);
  steps(160);
  EXPECT_EQ(count<host_object>(), 1);
  EXPECT_TRUE(crowd_shows("crowd2_sprite"));
  steps(201);
  EXPECT_EQ(count<contestant_object>(), 1);
}

TEST_F(SprintShow, AfterALostRematchTheHostConsolesWithTheSameLines) {
  back_from_level1(1);
  steps(40);
  while (host()->talk < 22) press(Key::fire);
  for (int i = 0; i < 3; ++i) press(Key::fire);
  destroy_walkers();
  enter("park09");
  state().everlost_chase = 1;
  enter("park08");
  create("hero_object", 400, 256);
  steps();
  EXPECT_EQ(host()->talk, 26);
  EXPECT_EQ(line(), "WHAT  A  PITY!  YOU  FAILED  TO  COMPLETE");
  while (hero()->freeze == 1) press(Key::fire);
  EXPECT_EQ(host()->talk, 31);
  EXPECT_EQ(host()->applause, 4);
  steps(160);
  EXPECT_EQ(count<host_object>(), 1);
}

// The end of the show is tested when the applause ends; a hero who went next door in between
// has had the result cleared there, and the show still ends.
TEST_F(SprintShow, TheShowEndsAfterTheVictoryTalkThoughTheResultWasClearedNextDoor) {
  back_from_level2(1);
  steps(40);
  while (hero()->freeze == 1) press(Key::fire);
  enter("park07");
  enter("park08");
  EXPECT_EQ(state().gamechase, 0);
  steps(170);
  EXPECT_EQ(host()->talk, 31);
  EXPECT_EQ(host()->applause, 5);
  EXPECT_EQ(count<host_object>(), 1);
  EXPECT_EQ(count<crowdman2_object>(), 1);
}

TEST_F(SprintShow, TheContestantStopsAtThreeEightyAndTheHostTalksWithHimForGood) {
  start("park08");
  auto* c = static_cast<contestant_object*>(create("contestant_object", 900, 256));
  steps(260);  // made between steps: the first step moves it
  EXPECT_EQ(c->contestantstop, 0);
  steps();
  EXPECT_EQ(c->x, 380);
  EXPECT_EQ(c->contestantstop, 1);
  EXPECT_EQ(count<host_object>(), 0);
  ASSERT_EQ(count<hosttalk_object>(), 1);
  auto* h = first<hosttalk_object>();
  steps(200);
  EXPECT_EQ(h->frame, 1);
  steps(50);
  EXPECT_EQ(c->frame, 1);
  steps(105 + 50);
  EXPECT_EQ(c->frame, 0);
  EXPECT_EQ(h->frame, 0);
  steps(2000);
  EXPECT_EQ(c->x, 380);
  EXPECT_EQ(count<hosttalk_object>(), 1);
}

TEST_F(SprintShow, ACrowdManCheersSevenTimesFifteenStepsApart) {
  start("park08");
  auto* man = first<crowdman1_object>();
  man->timer[0] = 1;
  steps();
  EXPECT_EQ(man->frame, 1);
  steps(15);
  EXPECT_EQ(man->frame, 2);
  steps(15 * 5);
  EXPECT_EQ(man->frame, 1);
  steps(15);
  EXPECT_EQ(man->frame, 0);
  EXPECT_GE(man->timer[0], 200);
}

TEST_F(SprintShow, TheBoatBoyMovesOnOnlyAfterAWonLogRiver) {
  for (double won : {0.0, 1.0}) {
    start("park08");
    state().everwon_log = won;
    state().boypark = 1;
    steps();
    EXPECT_EQ(state().boypark, won == 1 ? 2 : 1);
  }
}

TEST_F(SprintShow, NoCloudsInTheShowsRoom) {
  start("park07");
  create("cloud1_object", 40, 50);
  enter("park08");
  EXPECT_EQ(count<cloud1_object>(), 0);
}

}  // namespace
}  // namespace park_test

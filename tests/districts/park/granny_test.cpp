// park04, the granny's room: her offer of the bird maze, the launch and the walks, her
// result talk after a win or a loss, the reward coin, and the retry.
#include "core/coins.h"
#include "core/ending/closing_pictures.h"
#include "districts/park/animals/animals.h"
#include "districts/park/bird_maze/maze.h"
#include "districts/park/controllers.h"
#include "park_fixture.h"

namespace park_test {
namespace {

using namespace coinville;
using engine::Key;

constexpr int maze_picture = 17;  // of the closing sequence

class Granny : public Park {
 protected:
  park04control_object& host() { return *first<park04control_object>(); }
  granny_object* granny() { return first<granny_object>(); }

  // In park04 with the granny arrived at her place and the hero beside her talk zone.
  void meet_granny() {
    start("park04");
    steps_until([&] { return granny() && granny()->timer[0] <= 0 && granny()->timer[1] <= 0; }, 3000);
    ASSERT_DOUBLE_EQ(granny()->x, 444);
    ASSERT_TRUE(wait_for_prompt(380, 5));
  }
  // Fire until the talk reaches `value`.
  void talk_to(double value) {
    while (host().talk < value && hero() && hero()->freeze == 1) press(Key::fire);
  }
  // Through the offer with YES or NO, up to the launch or the refusal.
  void answer_offer(bool yes) {
    press(Key::fire);  // the talk starts
    talk_to(5);
    if (!yes) press(Key::right);
    press(Key::fire);
  }
  // The launch walker's way up the path into maze01.
  void walk_into_maze() {
    steps_until([&] { return room() == "maze01"; }, 200);
  }
  // Back from the maze after a loss: in park03 with the new hero, whose reset clears the
  // maze's flags, then walking into park04 from its left edge.
  void lose_and_walk_back() {
    state().gamemaze = 2;
    create("hero_object", 400, 256);
    enter("park03");
    steps();
    hero()->x = 20;
    enter("park04");
    steps();
  }
};

TEST_F(Granny, TheFirstVisitBringsCHIRPYAndTheGrannyAlong) {
  start("park04");
  EXPECT_EQ(state().manpark, 1);
  EXPECT_EQ(count<fish_object>(), 1);
  ASSERT_EQ(count<mazebirdstart_object>(), 1);
  EXPECT_EQ(times_played("bird1_sound"), 1);
  ASSERT_NE(granny(), nullptr);
  EXPECT_DOUBLE_EQ(granny()->y, 264);
  // She walks in jumps of 4 px, 8 px every 35 steps, her zone 70 px to her left.
  steps(23);
  EXPECT_DOUBLE_EQ(granny()->x, 820);
  steps();
  EXPECT_DOUBLE_EQ(granny()->x, 816);
  EXPECT_EQ(times_played("footstep2_sound"), 1);
  steps(10);
  EXPECT_DOUBLE_EQ(granny()->x, 812);
  EXPECT_DOUBLE_EQ(first<block2_object>()->x, 742);
  // CHIRPY flies to the path and up it into the maze.
  steps_until([&] { return count<mazebirdstart_object>() == 0; }, 300);
  EXPECT_EQ(count<mazebirdstart_object>(), 0);
  steps_until([&] { return granny()->timer[0] <= 0 && granny()->timer[1] <= 0; }, 3000);
  EXPECT_DOUBLE_EQ(granny()->x, 444);
  EXPECT_DOUBLE_EQ(first<block2_object>()->x, 374);
}

TEST_F(Granny, YesLaunchesTheMazeWithoutLeavingTheOffersArrow) {
  meet_granny();
  answer_offer(true);
  EXPECT_EQ(host().answer, 1);
  EXPECT_EQ(line(), "OH,  THANK  YOU  SO  MUCH!");
  talk_to(12);
  steps();
  EXPECT_EQ(hero(), nullptr);
  ASSERT_EQ(count<mazeherostart_object>(), 1);
  EXPECT_EQ(count<talkarrow1_object>(), 0);
  EXPECT_EQ(state().mazeplay, 1);
  EXPECT_EQ(host().talk, 13);
  // He walks to x 400 and up the path; the granny goes with him into the maze.
  walk_into_maze();
  EXPECT_EQ(room(), "maze01");
  EXPECT_EQ(count<mazeherointro_object>(), 1);
}

TEST_F(Granny, AWinBringsTheHeroBackForHerThanksAndACoin) {
  meet_granny();
  answer_offer(true);
  talk_to(12);
  walk_into_maze();
  state().gamemaze = 1;
  enter("park04");
  steps();
  ASSERT_EQ(count<mazeherofinish_object>(), 1);
  EXPECT_EQ(count<mazebirdfinish_object>(), 1);
  ASSERT_NE(granny(), nullptr);
  EXPECT_DOUBLE_EQ(granny()->x, 444);
  EXPECT_EQ(line(), "");  // no line while the hero walks back
  steps(15);
  ASSERT_NE(hero(), nullptr);
  EXPECT_DOUBLE_EQ(hero()->x, 400);
  EXPECT_DOUBLE_EQ(hero()->y, 256);
  EXPECT_EQ(hero()->freeze, 1);
  steps(100);
  EXPECT_EQ(line(), "CHIRPY!  THERE  YOU  ARE!");
  EXPECT_EQ(count<talkarrow1_object>(), 1);
  EXPECT_DOUBLE_EQ(granny()->x, 444);  // she stands still through the talk
  EXPECT_TRUE(first<mazebirdfinish_object>()->shows("mazebirdright_sprite"));
  talk_to(17);
  EXPECT_EQ(line(), "LET'S  GO  HOME,  CHIRPY!");
  press(Key::fire);
  EXPECT_EQ(hero()->freeze, 0);
  EXPECT_EQ(count<talkarrow1_object>(), 0);
  ASSERT_EQ(count<coin_object>(), 1);
  EXPECT_DOUBLE_EQ(first<coin_object>()->x, 444);
  EXPECT_TRUE(granny()->shows("grannywalkright_sprite"));
  EXPECT_DOUBLE_EQ(first<mazebirdfinish_object>()->hspeed, 0.24);
  steps(30);
  EXPECT_DOUBLE_EQ(granny()->x, 448);
  // The coin in hand; the granny and CHIRPY go home, and she cannot be spoken to again.
  hero()->x = 444;
  steps_until([&] { return count<coin_object>() == 0; }, 300);
  EXPECT_EQ(state().coins, 1);
  steps_until([&] { return count<granny_object>() == 0 && count<mazebirdfinish_object>() == 0; }, 3000);
  EXPECT_EQ(count<granny_object>(), 0);
  EXPECT_EQ(count<block2_object>(), 0);
  // The reset next door clears the result; the closing picture still shows it won.
  enter("park05");
  steps();
  EXPECT_EQ(state().gamemaze, 0);
  EXPECT_TRUE(closing_pictures::won(&state(), maze_picture));
}

TEST_F(Granny, NoSendsHerUpThePathToLookForHimHerself) {
  meet_granny();
  answer_offer(false);
  EXPECT_EQ(host().answer, 2);
  EXPECT_EQ(line(), "I  GUESS  I'LL  HAVE  TO  LOOK  FOR  HIM  MYSELF!");
  press(Key::fire);
  EXPECT_EQ(hero()->freeze, 0);
  EXPECT_EQ(state().mazeplay, 1);
  steps(29);
  EXPECT_DOUBLE_EQ(granny()->x, 444);
  steps();
  EXPECT_DOUBLE_EQ(granny()->x, 440);  // below 450 too, since she is leaving
  steps_until([&] { return count<grannywalkup_object>() == 1; }, 1000);
  EXPECT_DOUBLE_EQ(first<grannywalkup_object>()->x, 400);
  EXPECT_EQ(count<block2_object>(), 0);
  steps_until([&] { return count<grannywalkup_object>() == 0; }, 1000);
  EXPECT_EQ(count<grannywalkup_object>(), 0);
  // Nothing more happens here, also after the reset next door.
  enter("park05");
  enter("park04");
  steps(100);
  EXPECT_EQ(count<granny_object>(), 0);
  EXPECT_EQ(state().interact, 0);
}

TEST_F(Granny, AfterALossSheWaitsAndAsksAgain) {
  for (bool again : {true, false}) {
    SCOPED_TRACE(again ? "yes" : "no");
    meet_granny();
    answer_offer(true);
    talk_to(12);
    walk_into_maze();
    lose_and_walk_back();
    EXPECT_EQ(state().gamemaze, 0);
    ASSERT_NE(granny(), nullptr);
    steps(40);
    EXPECT_DOUBLE_EQ(granny()->x, 444);
    EXPECT_DOUBLE_EQ(first<block2_object>()->x, 374);
    ASSERT_TRUE(wait_for_prompt(380, 5));
    press(Key::fire);
    EXPECT_EQ(line(), "OH,  I  MISS  MY  LITTLE  CHIRPY  SO  MUCH...");
    EXPECT_EQ(count<talkarrow1_object>(), 1);
    talk_to(16);
    EXPECT_EQ(count<arrow_object>(), 1);
    if (!again) press(Key::right);
    press(Key::fire);
    press(Key::fire);
    if (again) {
      EXPECT_EQ(hero(), nullptr);
      EXPECT_EQ(count<mazeherostart_object>(), 1);
      EXPECT_EQ(count<talkarrow1_object>(), 0);
      EXPECT_EQ(state().mazeplay, 1);
      EXPECT_EQ(host().talk, 13);
      walk_into_maze();
      EXPECT_EQ(count<mazeherointro_object>(), 1);  // the maze from the start again
    } else {
      EXPECT_EQ(hero()->freeze, 0);
      steps_until([&] { return count<grannywalkup_object>() == 1; }, 1000);
      EXPECT_EQ(count<grannywalkup_object>(), 1);
    }
  }
}

}  // namespace
}  // namespace park_test

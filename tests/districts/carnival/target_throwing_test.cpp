// The throwing booth of carnival08: its schedule as data, the demonstration, the game's
// hits, time and endings, the keeper's offers with the second level, the prize coins and
// the second customer, run in the real game.
#include <map>

#include "booth_fixture.h"
#include "core/coins.h"
#include "districts/carnival/target_throwing/target_schedule.h"
#include "engine/numbers.h"

namespace town_test {
namespace {

using namespace coinville;
using engine::Key;
namespace ts = coinville::target_schedule;

// ---------------------------------------------------------------- the schedule as data

TEST(TargetSchedule, EachLevelHoldsItsShapesAndRepeatsFromItsStep) {
  using enum ts::shape;
  // The map gets an entry only for a shape that occurs, so comparing whole maps also proves which
  // shapes are absent: one P1 in level 2 would add a key and fail the test. The expected counts
  // add up to 40 for both levels (6+4+6+9+5+10 and 10+9+21), the step number at which the repeat
  // test below starts.
  auto counts = [](const ts::level_schedule& level) {
    std::map<ts::shape, int> n;
    for (ts::shape s : level.steps) ++n[s];
    return n;
  };
  EXPECT_EQ(counts(ts::of_level(1)),
            (std::map<ts::shape, int>{{P1, 6}, {S1, 4}, {P2, 6}, {SP, 9}, {S3, 5}, {P3, 10}}));
  EXPECT_EQ(counts(ts::of_level(2)), (std::map<ts::shape, int>{{SP, 10}, {S3, 9}, {P3, 21}}));
  EXPECT_EQ(ts::of_level(1).repeat_from, 21);
  EXPECT_EQ(ts::of_level(2).repeat_from, 11);
  EXPECT_EQ(ts::of_level(1).time_rate, 1.6);
  EXPECT_EQ(ts::of_level(2).time_rate, 1.9);
}

TEST(TargetSchedule, ShapesPlaceOneGreenAndTheirRedsWhereTheTableSays) {
  // The fixed seed makes each run draw the same placements. The 200 rounds are there because
  // place() draws from the generator, so one call per shape could miss a side or a lane.
  engine::Random random(5);
  for (int i = 0; i < 200; ++i) {
    for (ts::shape s : {ts::shape::P1, ts::shape::S1, ts::shape::P2, ts::shape::SP, ts::shape::S3,
                        ts::shape::P3}) {
      const ts::placement p = ts::place(s, random);
      int greens = 0;
      for (const ts::placed_target& t : p.targets) greens += t.green;
      ASSERT_EQ(greens, 1);
      const ts::placed_target& first = p.targets[0];
      switch (s) {
        case ts::shape::SP: {  // the red stands in a lane the green will cross
          const double red = p.targets[1].x;
          // The moving target starts at 230 or on the opposite side, and the lanes are 284, 400
          // and 516. The lane nearest its start is ruled out for the red: from 230 the red may
          // stand at 400 or 516 but not at 284.
          EXPECT_TRUE(first.x == 230 ? (red == 400 || red == 516) : (red == 284 || red == 400));
          EXPECT_EQ(p.targets[1].targetmove, 1);
          EXPECT_EQ(first.targetmove, 2);
          break;
        }
        case ts::shape::S3:  // red, green, red, 32 px apart, trailing outwards
          EXPECT_FALSE(first.green);
          // The sign follows the starting side. With the first target at 230 the others must be at
          // 198 and 166, further out, so that they enter behind it. From the other side the
          // offsets are +32 and +64.
          EXPECT_EQ(p.targets[1].x - first.x, first.x == 230 ? -32 : 32);
          EXPECT_EQ(p.targets[2].x - p.targets[1].x, first.x == 230 ? -32 : 32);
          break;
        case ts::shape::P3:  // the reds in the two other lanes, the lower x first
          // The two reds being in strict order and both different from the first target's x gives
          // three distinct lanes, so no two targets of the group share one.
          EXPECT_LT(p.targets[1].x, p.targets[2].x);
          EXPECT_NE(p.targets[1].x, first.x);
          EXPECT_NE(p.targets[2].x, first.x);
          break;
        default:
          break;
      }
    }
  }
}

// ---------------------------------------------------------------- the demonstration

TEST_F(Booth, TheDemonstrationKnocksDownThreeTargetsThenTheKeeperOpens) {
  start("carnival08");
  std::vector<double> lanes;
  bool zone_during_demo = false;
  // The condition doubles as a recorder, as it runs while the demonstration goes on. An x is
  // stored only when it differs from the last one stored, so a target that stays up for many steps
  // adds one entry. This works because neighbouring targets stand in different lanes.
  run_until([&] {
    if (const auto* t = first<throwtargetintro_object>(); t && (lanes.empty() || lanes.back() != t->x))
      lanes.push_back(t->x);
    // This has to come before the return: the zone's appearance ends the run, so an overlap with
    // the last target would otherwise go unrecorded.
    if (count<throwtargetintro_object>() == 1 && count<block2_object>() > 0) zone_during_demo = true;
    return count<block2_object>() == 1;
  }, 1000);
  EXPECT_EQ(lanes, (std::vector<double>{284, 516, 400}));
  EXPECT_FALSE(zone_during_demo);
  EXPECT_EQ(times_played("knightshield_sound"), 3);
  EXPECT_EQ(first<block2_object>()->x, 400);
  EXPECT_EQ(keeper()->x, 340);  // 140 px right of where he stood aside, 10 px higher
  EXPECT_EQ(keeper()->y, 246);
  steps(300);
  EXPECT_EQ(count<throwplayer_object>(), 0);
  EXPECT_EQ(count<throwtargetintro_object>(), 0);  // the third target brings no fourth
}

// A demonstration ball that misses never holds up the booth: the target drops by itself.
TEST_F(Booth, AMissedDemonstrationTargetDropsAndTheDemonstrationGoesOn) {
  start("carnival08");
  ASSERT_TRUE(run_until([&] { return count<throwplayerball_object>() == 1; }, 100));
  // Removing the ball in flight is how the miss is made: nothing can hit the target at 284 any
  // more, yet the next one, at 516, has to appear within 200 steps.
  first<throwplayerball_object>()->destroy();
  ASSERT_TRUE(run_until([&] {
    const auto* t = first<throwtargetintro_object>();
    return t && t->x == 516;
  }, 200));
  EXPECT_TRUE(run_until([&] { return count<block2_object>() == 1; }, 1000));
}

// ---------------------------------------------------------------- the game

// However far off the spot the talk leaves him, the hero ends on it.
TEST_F(Booth, TheStartWalkerSnapsOntoTheThrowingSpot) {
  // The three starts lie 2 px to the right of the spot, 7 px to the left and exactly on it. The
  // position is compared exactly afterwards, so a walker that stopped a pixel short or overshot
  // would fail.
  for (double from : {402.0, 393.0, 400.0}) {
    open_booth();
    hero()->x = from;
    to_first_question();
    answer(true);
    fire();
    ASSERT_TRUE(run_until([&] { return first<throwherostart_object>()->hspeed == 0; }, 10));
    EXPECT_EQ(first<throwherostart_object>()->x, 400);
    EXPECT_EQ(first<throwherostart_object>()->y, 260);
    EXPECT_EQ(first<throwherostart_object>()->sprite_name(), "herothrow_sprite");
  }
}

TEST_F(Booth, TheFirstTargetsComeFiftyStepsIntoTheGame) {
  to_level1();
  steps(49);
  EXPECT_EQ(count<throwtargetgreen_object>(), 0);
  steps();
  EXPECT_EQ(count<throwtargetgreen_object>(), 1);
  // Fifty steps have been run here but 51 are charged, because one has already been counted when
  // to_level1 returns: 6000 - 81.6 = 5918.4. The tolerance is needed because 1.6 has no exact
  // binary form.
  EXPECT_NEAR(control()->throwtime, 6000 - 51 * 1.6, 1e-9);
}

// 6000 / 1.6 is 3750 steps: the time stands at 0 after them, and is below 0 one step later,
// when the game ends with nothing up.
TEST_F(Booth, TheTimeRunsOutInTheStepTheArithmeticSays) {
  to_level1();
  control()->timer[throwcontrol_object::schedule_timer] = 0;  // no targets
  // With the step already charged by to_level1 this makes 3750, and 3750 * 1.6 = 6000. The time is
  // compared with near() because thousands of subtractions of 1.6 may leave a tiny remainder
  // instead of an exact 0.
  steps(3749);
  EXPECT_EQ(count<throwend_object>(), 0);
  EXPECT_TRUE(engine::near(control()->throwtime, 0));
  steps();
  EXPECT_EQ(count<throwend_object>(), 1);
  // gamethrow holds the result: 1 for a won game, as in the thirty-point test, and 2 for a lost
  // one, whether by time or by a red hit in level 2.
  EXPECT_EQ(state().gamethrow, 2);
  EXPECT_EQ(state().throwplay, 1);
  EXPECT_EQ(count<throwhero_object>(), 0);
  EXPECT_EQ(count<throwheroend_object>(), 1);
}

TEST_F(Booth, HitsScoreOnGreenAndCostOnRedNeverBelowZero) {
  to_level1();
  state().throwlevel = 1;
  // Puts up one target, throws at it and reports whether the ball is gone 40 steps later, so that
  // each ASSERT_TRUE also proves the throw was over before the points are read. targetmove is set
  // before the target is created, the same order as in the test with two targets below.
  auto throw_at = [&](double target_x, bool green, Key key) {
    control()->targetmove = 1;
    if (green) create("throwtargetgreen_object", target_x, 180);
    else create("throwtargetred_object", target_x, 180);
    press(key);
    steps(40);
    return count<throwball_object>() == 0;
  };
  control()->timer[throwcontrol_object::schedule_timer] = 0;
  ASSERT_TRUE(throw_at(284, true, Key::left));
  EXPECT_EQ(control()->throwpoints, 1);
  steps(20);
  ASSERT_TRUE(throw_at(516, false, Key::right));
  // The points run 1, 0, 0: the green gives one, the first red takes it away, and the second red
  // finds nothing left to take.
  EXPECT_EQ(control()->throwpoints, 0);
  EXPECT_EQ(keeper()->sprite_name(), "throwmanscratch_sprite");
  steps(20);
  ASSERT_TRUE(throw_at(400, false, Key::fire));
  EXPECT_EQ(control()->throwpoints, 0);
  EXPECT_EQ(control()->redhit, 0);  // level 1 goes on
  EXPECT_EQ(host()->redtarget, 0);
}

TEST_F(Booth, AGreenPassingARedCannotBeScored) {
  to_level1();
  control()->timer[throwcontrol_object::schedule_timer] = 0;
  control()->targetmove = 1;
  auto* red = static_cast<booth_target*>(create("throwtargetred_object", 400, 140));
  // Both targets are held still by clearing their speeds, with the green 8 px beside the red, so
  // the ball meets the overlapping pair whatever the timing.
  red->vspeed = 0;
  control()->targetmove = 2;
  auto* green = static_cast<booth_target*>(create("throwtargetgreen_object", 392, 140));
  green->hspeed = 0;
  // Starting from 5 keeps the outcomes apart: a red hit leaves 4, a green hit would give 6, and
  // the floor at zero cannot hide a lost point.
  control()->throwpoints = 5;
  press(Key::up);
  steps(30);
  EXPECT_EQ(count<throwball_object>(), 0);
  EXPECT_EQ(green->ballhit, 0);  // the ball flew on into the red
  EXPECT_EQ(red->ballhit, 1);
  EXPECT_EQ(control()->throwpoints, 4);
}

TEST_F(Booth, OneThrowAtATimeAndDownThrowsStraightUp) {
  to_level1();
  world.mixer().clear_played();
  press(Key::down);
  EXPECT_EQ(first<throwhero_object>()->sprite_name(), "herothrow_sprite");
  EXPECT_EQ(times_played("letter_sound"), 1);
  press(Key::left);  // ignored while the pose plays
  EXPECT_EQ(first<throwhero_object>()->sprite_name(), "herothrow_sprite");
  // press() runs a step itself, so these six make seven since the key went down, and the ball is
  // released in the eighth.
  steps(6);
  EXPECT_EQ(count<throwball_object>(), 0);
  steps();  // 8 steps after the press
  ASSERT_EQ(count<throwball_object>(), 1);
  EXPECT_EQ(first<throwball_object>()->x, 400);
  // The ball starts at y 236 and has already flown one step of 6 px upwards when it is first seen.
  EXPECT_EQ(first<throwball_object>()->y, 236 - 6);
  EXPECT_EQ(first<throwball_object>()->hspeed, 0);
  steps(8);
  EXPECT_EQ(first<throwhero_object>()->movepossible, 0);
  press(Key::right);
  steps(8);
  // The first ball may still be in flight, and first<> could return that one, so the last of the
  // list is taken.
  const engine::Instance* ball = world.all(engine::kind_id<throwball_object>()).back();
  // A throw to the side starts at x 420 and flies at 45 degrees with the same speed of 6, so each
  // component is 6 * sqrt(0.5), about 4.24, and x stands near 424.24 after one step.
  EXPECT_EQ(ball->x, 420 + 6 * std::sqrt(0.5));
  EXPECT_NEAR(ball->hspeed, 6 * std::sqrt(0.5), 1e-9);
}

// The score is made while targets are still falling: nothing new comes, the time stands,
// and the game is won once the field is clear.
TEST_F(Booth, ThirtyPointsWinOnceTheFieldIsClear) {
  to_level1();
  steps(52);
  control()->throwpoints = 30;
  // The first green has been up for two steps by now. Setting it falling keeps the field occupied
  // although the score is reached, which is the case that must delay the win.
  first<throwtargetgreen_object>()->drop();
  const double time = control()->throwtime;
  steps();
  EXPECT_EQ(count<throwend_object>(), 0);
  // The comparison is exact on purpose: the clock must not be charged at all once the score is
  // reached, not merely run slower.
  EXPECT_EQ(control()->throwtime, time);
  ASSERT_TRUE(run_until([&] { return count<throwend_object>() == 1; }, 20));
  EXPECT_EQ(state().gamethrow, 1);
  EXPECT_EQ(control()->throwtime, time);
  steps(100);
  EXPECT_EQ(count<throwtargetgreen_object>(), 0);
}

TEST_F(Booth, AfterStepFortyTheScheduleGoesOnFromItsRepeatStep) {
  for (double level : {1.0, 2.0}) {
    to_level1();
    state().throwlevel = level;
    control()->target = 40;
    ASSERT_TRUE(run_until([&] { return count<throwtargetgreen_object>() == 1; }, 100));
    // When the green appears the counter stands one below repeat_from (20 for 21, 10 for 11). The
    // call to green_left then moves it up to the repeat step itself.
    EXPECT_EQ(control()->target, level == 1 ? 20 : 10);
    first<throwtargetgreen_object>()->destroy();
    control()->green_left(20);
    EXPECT_EQ(control()->target, level == 1 ? 21 : 11);
  }
}

// ---------------------------------------------------------------- the offers and the pay

TEST_F(Booth, ADeclinedOfferIsMadeAgainAsOftenAsTheHeroComesBack) {
  open_booth();
  to_first_question();
  answer(false);
  EXPECT_TRUE(drew("ALL  RIGHT,  PERHAPS  ANOTHER  TIME!"));
  fire(4);
  EXPECT_EQ(hero()->freeze, 0);
  EXPECT_EQ(host()->talk, 12);
  // Two visits are needed to show that declining leads back to the same state. If the first
  // refusal left the talk elsewhere, the second greeting would be missing.
  for (int visit = 0; visit < 2; ++visit) {
    steps();
    fire();
    EXPECT_TRUE(drew("HELLO  AGAIN!"));
    fire();
    EXPECT_TRUE(drew("WOULD  YOU  LIKE  TO  PLAY  THE  GAME  NOW?"));
    fire();
    steps();
    EXPECT_TRUE(drew("YES"));
    EXPECT_EQ(count<arrow_object>(), 1);
    answer(false);
    fire(4);
    EXPECT_EQ(hero()->freeze, 0);
  }
  EXPECT_EQ(count<throwherostart_object>(), 0);
}

TEST_F(Booth, APlayerWhoAimsWellWinsLevelOneAndDeclinesLevelTwoForOneCoin) {
  to_level1();
  // play_well sits inside the condition so that it can react to the targets as the run goes on;
  // the run stops when the end object appears.
  ASSERT_TRUE(run_until([&] {
    play_well();
    return count<throwend_object>() == 1;
  }));
  EXPECT_EQ(state().gamethrow, 1);
  EXPECT_TRUE(drew("CHALLENGE  COMPLETED"));
  ASSERT_TRUE(to_result_talk());
  EXPECT_EQ(hero()->x, 460);
  EXPECT_EQ(keeper()->x, 340);
  EXPECT_TRUE(drew("NICE  WORK!"));
  fire(18);
  steps();
  EXPECT_TRUE(drew("YES"));
  answer(false);
  EXPECT_TRUE(drew("THE  CHANCES  OF  WINNING  WOULD'VE  BEEN"));
  fire(5);
  EXPECT_EQ(hero()->freeze, 0);
  EXPECT_EQ(host()->talk, 34);
  steps();
  ASSERT_EQ(count<cointhrow_object>(), 1);
  EXPECT_EQ(first<cointhrow_object>()->x, 400);
  EXPECT_EQ(count<block2_object>(), 0);
}

class BoothLevel2 : public Booth {
 protected:
  // Level 1 won (the score set), the second offer taken: the game of level 2 is on.
  void to_level2() {
    to_level1();
    control()->throwpoints = 30;
    ASSERT_TRUE(to_result_talk());
    fire(18);
    answer(true);
    EXPECT_TRUE(drew("OKAY!  GIVE  IT  ALL  YOU'VE  GOT!"));
    fire();
    EXPECT_EQ(state().gamethrow, 0);
    EXPECT_EQ(state().throwlevel, 2);
    EXPECT_EQ(host()->talk, 30);
    ASSERT_TRUE(run_until([&] { return count<throwhero_object>() == 1; }, 400));
  }
};

TEST_F(BoothLevel2, AWonSecondLevelPaysThreeCoins) {
  to_level2();
  ASSERT_TRUE(run_until([&] {
    play_well();
    return count<throwend_object>() == 1;
  }));
  ASSERT_EQ(state().gamethrow, 1) << control()->throwpoints << " points, red hit " << control()->redhit;
  ASSERT_TRUE(to_result_talk());
  EXPECT_TRUE(drew("THAT  WAS  SIMPLY  ASTONISHING!"));
  fire(3);
  steps();
  std::vector<double> xs;
  for (engine::Instance* coin : world.all(engine::kind_id<cointhrow_object>())) xs.push_back(coin->x);
  // The order in which the coins are made does not matter, so the positions are sorted first. They
  // must match the three lanes, one coin in each.
  std::sort(xs.begin(), xs.end());
  EXPECT_EQ(xs, (std::vector<double>{284, 400, 516}));
}

TEST_F(BoothLevel2, ARedHitLosesAtOnceAndTheKeeperSaysSo) {
  to_level2();
  ASSERT_TRUE(run_until([&] { return count<throwtargetred_object>() > 0; }, 100));
  // The winning score is set while the red is still up, so the win has to wait for a clear field.
  // The hit then takes the score to 29 and marks redhit, and the game counts as lost.
  control()->throwpoints = 30;
  auto* red = first<throwtargetred_object>();
  // The red is given time to become hittable and come to rest, so that the ball placed on it by
  // ball_at counts in the very next step.
  run_until([&] { return red->hittable() && red->vspeed == 0; }, 20);
  ball_at(*red);
  steps();
  EXPECT_EQ(control()->redhit, 1);
  EXPECT_EQ(control()->throwpoints, 29);
  EXPECT_EQ(host()->redtarget, 1);
  steps();
  EXPECT_EQ(state().gamethrow, 2);
  ASSERT_TRUE(to_result_talk());
  EXPECT_EQ(host()->talk, 9);
  EXPECT_TRUE(drew("OH  NO!  YOU  HIT  A  RED  TARGET!"));
  fire(4);
  EXPECT_EQ(hero()->freeze, 0);
  EXPECT_EQ(host()->talk, 13);
  steps(5);
  EXPECT_EQ(count<cointhrow_object>(), 0);
  EXPECT_EQ(state().everwon_throw, 1);  // level 1 stays won in the records
}

// ---------------------------------------------------------------- the second customer

TEST_F(Booth, TheSecondCustomerComesOnceThePrizeIsPickedUpEvenAfterAWalkNextDoor) {
  to_level1();
  control()->throwpoints = 30;
  ASSERT_TRUE(to_result_talk());
  fire(18);
  answer(false);
  fire(5);
  steps();
  ASSERT_EQ(count<cointhrow_object>(), 1);
  // Next door the game's flags are cleared; back, the prize still lies there.
  hero()->x = 795;
  down(Key::right);
  ASSERT_TRUE(run_until([&] { return room() == "carnival07"; }, 20));
  up(Key::right);
  steps(5);
  EXPECT_EQ(state().gamethrow, 0);
  down(Key::left);
  ASSERT_TRUE(run_until([&] { return room() == "carnival08"; }, 40));
  up(Key::left);
  steps();
  EXPECT_EQ(count<cointhrow_object>(), 1);
  hero()->x = 400;
  // The coin lies at 400, so putting the hero there is enough for him to pick it up; the wait for
  // the woman starts from that moment.
  ASSERT_TRUE(run_until([&] { return count<cointhrow_object>() == 0; }, 100));
  EXPECT_TRUE(run_until([&] { return count<throwwoman_object>() == 1; }, 202));
  EXPECT_EQ(first<throwwoman_object>()->x, 898);  // made at 900, one step in
  EXPECT_EQ(first<throwwoman_object>()->y, 260);
  // She waits at 460, sends the keeper aside and throws on.
  ASSERT_TRUE(run_until([&] { return first<throwwoman_object>()->throwwomanstop == 2; }, 600));
  EXPECT_EQ(first<throwwoman_object>()->x, 400);
  ASSERT_TRUE(run_until([&] { return keeper()->hspeed == 0; }, 100));
  // This is the place where he stood aside for the opening demonstration, 140 px left of his usual
  // 340.
  EXPECT_EQ(keeper()->x, 200);
  steps(2000);
  EXPECT_GE(times_played("knightshield_sound"), 4);
  EXPECT_LE(count<throwtargetintro_object>(), 1);
}

}  // namespace
}  // namespace town_test

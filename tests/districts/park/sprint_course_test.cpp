// The SILLY SPRINT's course in room `chase`: the schedules, the runner's moves and falls,
// the obstacles, the win and the loss and where they lead.
#include <set>

#include "core/splash_drops.h"
#include "districts/park/controllers.h"
#include "districts/park/sprint/course.h"
#include "park_fixture.h"

namespace park_test {
namespace {

using namespace coinville;
using engine::Key;

// The walk-in takes 40 steps and the start figure another 150, which makes 190; the first test
// below counts both parts out. A change to either length must be made here too, since running()
// waits by this number.
constexpr int runner_starts = 190;  // steps after the room is entered

class SprintCourse : public Park {
 protected:
  chasecontrol_object* control() { return first<chasecontrol_object>(); }
  chasehero_object* runner() { return first<chasehero_object>(); }

  // The runner just started, on the course of `level` (0: no obstacles at all).
  void running(double level = 0) {
    // The level is set after the room is opened and before any step is run. An ASSERT that fails
    // in this helper leaves the helper alone, so the calling test goes on and would then use a
    // null runner.
    open("chase");
    state().chaselevel = level;
    steps(runner_starts);
    ASSERT_NE(runner(), nullptr);
  }
  // An obstacle `ahead` px in front of the runner, as the schedule would make it.
  template <class T>
  T* put(double ahead, double y) {
    // The place is reckoned from where the runner is at the call, so there must be one, and a
    // negative `ahead` puts the obstacle behind him. Taking the name from T itself keeps the cast
    // in step with what is created.
    return static_cast<T*>(create(T::kind_name, runner()->x + ahead, y));
  }
  // The finish line is not among the kinds removed here.
  void clear_course() {
    world.destroy_all(engine::kind_id<sprint_gap>());
    world.destroy_all(engine::kind_id<sprint_ball>());
    world.destroy_all(engine::kind_id<redblock_object>());
  }
};

// ---------------------------------------------------------------- schedules

struct TableFacts {
  double level;
  // The finish row is left out of this number, so the whole table is one longer: 24 rows at level
  // 1 and 45 at level 2.
  size_t obstacle_rows;
  std::set<std::string> kinds;
};

TEST_F(SprintCourse, EachLevelsTableHasItsRowsInOrderAndEndsWithTheFinishAt2950) {
  start("chase");
  const engine::KindRegistry& kinds = world.def().kinds;
  for (const TableFacts& t : {TableFacts{1, 23, {"gap1_object", "redblock_object", "ball1_object", "ball2_object"}},
                              TableFacts{2, 44, {"gap1_object", "gap2_object", "redblock_object", "ball1_object", "ball2_object"}}}) {
    const spawn_table& table = sprint_schedule(t.level);
    ASSERT_EQ(table.size(), t.obstacle_rows + 1) << t.level;
    std::set<std::string> seen;
    int last = 0;
    for (size_t i = 0; i < table.size(); ++i) {
      // Strictly greater, starting from 0: the counts begin above zero, rise from row to row, and
      // no two rows share one.
      EXPECT_GT(table[i].count, last);
      last = table[i].count;
      for (const scheduled_spawn& s : table[i].spawns) {
        EXPECT_EQ(s.x, 900);
        // The last row is skipped, or the finish line would turn up among the obstacle kinds.
        // Comparing whole sets fails both on a kind that is missing and on one that does not
        // belong.
        if (i + 1 < table.size()) seen.insert(kinds.info(s.kind())->name);
      }
    }
    EXPECT_EQ(seen, t.kinds);
    ASSERT_EQ(table.back().spawns.size(), 1u);
    EXPECT_EQ(table.back().count, 2950);
    EXPECT_EQ(kinds.info(table.back().spawns[0].kind())->name, "chaseline_object");
    EXPECT_EQ(table.back().spawns[0].y, 290);
  }
  // Level 0 having no rows is what lets the other tests place obstacles by hand and meet no
  // others.
  EXPECT_TRUE(sprint_schedule(0).empty());
}

TEST_F(SprintCourse, FormationsPutTheirBlocks52PxApart) {
  const spawn_table& table = sprint_schedule(2);
  // Collects the heights in the order the table holds them, so the order is compared too: the
  // stack goes up from 240 to 188, the column down from 40. A count without a row gives an empty
  // list and fails the comparison.
  auto ys_at = [&](int count) {
    std::vector<double> ys;
    for (const schedule_row& r : table)
      if (r.count == count)
        for (const scheduled_spawn& s : r.spawns) ys.push_back(s.y);
    return ys;
  };
  EXPECT_EQ(ys_at(300), (std::vector<double>{240}));             // block
  EXPECT_EQ(ys_at(700), (std::vector<double>{240, 188}));        // stack
  EXPECT_EQ(ys_at(500), (std::vector<double>{40, 92, 144, 196}));  // column
  EXPECT_EQ(ys_at(1125), (std::vector<double>{40, 92}));         // top pair
}

// ---------------------------------------------------------------- start

TEST_F(SprintCourse, WalkInBannerAndRunnerAtOneHundredAfter190Steps) {
  start("park08");
  enter("chase");  // a hero who came along is not wanted here
  EXPECT_EQ(count<hero_object>(), 0);
  ASSERT_EQ(count<chaseherobegin_object>(), 1);
  steps(39);
  EXPECT_EQ(count<chaseherobegin_object>(), 1);
  steps();
  ASSERT_EQ(count<chaseherostart_object>(), 1);
  EXPECT_EQ(first<chaseherostart_object>()->x, 100);
  EXPECT_EQ(count<chaseintro_object>(), 1);
  // 40 steps are gone by now; 149 more make 189, one short of the runner's start, and the scenery
  // must still be at rest.
  steps(149);
  EXPECT_EQ(runner(), nullptr);
  EXPECT_EQ(first<hedge_object>()->hspeed, 0);
  steps();
  ASSERT_NE(runner(), nullptr);
  EXPECT_EQ(runner()->x, 100);
  EXPECT_EQ(first<hedge_object>()->hspeed, -6);
  EXPECT_EQ(first<smalltrees_object>()->hspeed, -5);
  EXPECT_TRUE(drew("FIRST  ATTEMPT"));
  EXPECT_TRUE(drew("299"));
  EXPECT_EQ(count<hero_object>(), 0);
}

// ---------------------------------------------------------------- the runner's moves

TEST_F(SprintCourse, TheArrowKeyHeldFirstWinsUntilItIsLetGo) {
  running();
  down(Key::right);
  steps(2);
  // Two steps of 6 px from 100. With Left pressed as well he goes on to 124, because Right was
  // down first.
  EXPECT_EQ(runner()->x, 112);
  down(Key::left);
  steps(2);
  EXPECT_EQ(runner()->x, 124);
  up(Key::right);
  steps();  // the release step: Left is still held but not handled before it
  steps(2);
  EXPECT_LT(runner()->x, 124);
  up(Key::left);
}

TEST_F(SprintCourse, TheRunnerStaysBetween24And776) {
  running();
  down(Key::left);
  steps(40);
  EXPECT_EQ(runner()->x, 28);  // 100 - 12 * 6: a step from below 30 is refused
  up(Key::left);
  // A step between the two keys lets the release be handled before Right goes down.
  steps();
  down(Key::right);
  steps(200);
  // From 28, 124 steps of 6 px reach 772; one more would give 778, past the limit, so the
  // remaining steps must leave him where he is.
  EXPECT_EQ(runner()->x, 772);
}

TEST_F(SprintCourse, ASlideLasts30StepsAndRefusesSteps) {
  running();
  press(Key::down);
  EXPECT_TRUE(runner()->sliding());
  down(Key::right);
  steps(20);
  EXPECT_EQ(runner()->x, 100);
  up(Key::right);
  // 20 and 9 steps make 29 since the press, the last on which he still slides; the next one ends
  // it.
  steps(9);
  EXPECT_TRUE(runner()->sliding());
  steps();
  EXPECT_TRUE(runner()->running());
}

TEST_F(SprintCourse, AJumpFromASlideEndsItAndNoSecondJumpOrSlideInTheAir) {
  running();
  press(Key::down);
  steps(5);
  press(Key::up);
  EXPECT_TRUE(runner()->jumping());
  const double vspeed = runner()->vspeed;
  press(Key::fire);
  press(Key::down);
  EXPECT_TRUE(runner()->jumping());
  EXPECT_GT(runner()->vspeed, vspeed);  // still falling back from the first jump
  // The jump lasts 42 steps, and the two refused presses above have already used one each.
  steps(42 - 2);
  EXPECT_TRUE(runner()->running());
  EXPECT_EQ(runner()->y, 256);
  // Speed and gravity must both be back at zero, or he would sink on through the ground after
  // landing.
  EXPECT_EQ(runner()->vspeed, 0);
  EXPECT_EQ(runner()->gravity, 0);
}

TEST_F(SprintCourse, TheDistanceFallsOneMetreEveryTenRunningSteps) {
  running();  // its first running step counted
  steps(8);
  EXPECT_EQ(control()->herodistance, 299);
  steps();
  EXPECT_EQ(control()->herodistance, 298);
  // This counter goes up by one with each running step: 1 inside running(), then 8, then 1. The
  // schedule rows are matched against it.
  EXPECT_EQ(control()->objectcreate, 10);
}

// ---------------------------------------------------------------- what the shapes let pass

TEST_F(SprintCourse, JumpingClearsAGapAndStackSlidingPassesAColumn) {
  running();
  put<gap1_object>(60, 280);
  press(Key::up);
  // 60 steps outlast the 42 of a jump, so he is on the ground again and can take the next one.
  steps(60);
  EXPECT_NE(runner(), nullptr);
  clear_course();
  steps(10);
  put<redblock_object>(140, 240);
  put<redblock_object>(140, 188);
  press(Key::up);
  steps(60);
  EXPECT_NE(runner(), nullptr);
  clear_course();
  for (double y : {40, 92, 144, 196}) put<redblock_object>(60, y);
  press(Key::down);
  // 28 steps stay within the 30 of a slide, so he is looked at before he stands up.
  steps(28);
  EXPECT_NE(runner(), nullptr);
}

TEST_F(SprintCourse, RunningIntoAColumnKnocksHimOffAndUnderATopPairHePasses) {
  running();
  for (double y : {40, 92}) put<redblock_object>(40, y);
  steps(20);
  ASSERT_NE(runner(), nullptr);
  // The lower two blocks of a column, set 40 px ahead of where he is now. They reach down to a
  // standing runner, which the pair at 40 and 92 did not.
  for (double y : {144, 196}) put<redblock_object>(40, y);
  steps(10);
  EXPECT_EQ(runner(), nullptr);
  EXPECT_EQ(count<chaseherofall_object>(), 1);
}

// Every formation comes in from x 900 and can be passed by one move well timed: the shapes
// of the runner and the obstacles must keep it so.
struct Pass {
  // Serves to name the case in a failure message; what is created comes from `parts`. ball2 is
  // listed twice because two different moves get past it.
  const char* formation;
  std::vector<std::pair<const char*, double>> parts;  // kind and y, made at x 900
  Key move;                                           // up: jump, down: slide, right: run under
  int after;                                          // steps after the formation came in
};

TEST_F(SprintCourse, EveryFormationCanBePassedByOneWellTimedMove) {
  const std::vector<Pass> passes = {
      {"gap1", {{"gap1_object", 280}}, Key::up, 87},
      {"gap2", {{"gap2_object", 280}}, Key::up, 92},
      {"block", {{"redblock_object", 240}}, Key::up, 80},
      {"stack", {{"redblock_object", 240}, {"redblock_object", 188}}, Key::up, 79},
      {"column", {{"redblock_object", 40}, {"redblock_object", 92}, {"redblock_object", 144}, {"redblock_object", 196}}, Key::down, 85},
      {"ball1", {{"ball1_object", 262}}, Key::up, 75},
      {"ball2", {{"ball2_object", 232}}, Key::up, 82},
      {"ball2", {{"ball2_object", 232}}, Key::right, 57},
  };
  // Each formation is met twice, with the move and without it. The second run matters as much as
  // the first: a formation that missed him anyway would pass the first one for nothing.
  for (const Pass& p : passes) {
    running();
    for (const auto& [kind, y] : p.parts) create(kind, 900, y);
    steps(p.after);
    if (p.move == Key::right) {
      down(Key::right);
      // 40 steps of 6 px carry him up to 240 px forward to meet the ball and get beneath it.
      steps(40);
      up(Key::right);
    } else {
      press(p.move);
    }
    steps(150);
    EXPECT_NE(runner(), nullptr) << p.formation;
    // Without the move he is caught.
    running();
    for (const auto& [kind, y] : p.parts) create(kind, 900, y);
    steps(p.after + 150);
    EXPECT_EQ(runner(), nullptr) << p.formation;
  }
}

// ---------------------------------------------------------------- falls and attempts

TEST_F(SprintCourse, KnockedOffHeSplashesBelowThenDriesAndTheLabelChangesThen) {
  running();
  put<redblock_object>(10, 240);
  // Far enough ahead not to touch him, this gap is a witness: it must stop when he falls, still be
  // there 50 steps after the splash, and be gone once he dries.
  put<gap1_object>(400, 280);
  steps();
  ASSERT_EQ(count<chaseherofall_object>(), 1);
  // Kept for the end of the test: a fall costs an attempt but no distance, and the schedule
  // resumes where it stopped.
  const double metres = control()->herodistance, counted = control()->objectcreate;
  steps_until([&] { return count<dropmiddle_object>() > 0; }, 100);
  EXPECT_GT(first<chaseherofall_object>()->y, 400);
  steps(50);
  EXPECT_TRUE(drew("FIRST  ATTEMPT"));
  EXPECT_EQ(count<gap1_object>(), 1);
  EXPECT_EQ(first<gap1_object>()->hspeed, 0);
  steps(50);
  ASSERT_EQ(count<chaseherodry_object>(), 1);
  EXPECT_EQ(control()->attempt, 2);
  EXPECT_EQ(count<gap1_object>(), 0);
  EXPECT_TRUE(drew("SECOND  ATTEMPT"));
  steps(100);
  ASSERT_NE(runner(), nullptr);
  EXPECT_EQ(runner()->x, 100);
  EXPECT_EQ(control()->herodistance, metres);
  EXPECT_EQ(control()->objectcreate, counted + 1);  // counting on from his first step
}

TEST_F(SprintCourse, TheThirdFallLosesAndTheHeroStandsInsideTheWallsOfPark09) {
  running();
  // Set directly to spare two falls. With the distance at 0 and a finish line on the course, the
  // test also shows that a fall there counts as a loss.
  control()->attempt = 3;
  control()->herodistance = 0;
  put<chaseline_object>(600, 290);
  put<gap1_object>(-20, 280);
  steps();
  ASSERT_EQ(count<chaseherowater_object>(), 1);
  EXPECT_EQ(first<chaseherowater_object>()->y, 264);
  EXPECT_EQ(count<dropleft_object>(), 1);
  // 2 stands for a lost course; the win test below expects 1 in the same place.
  EXPECT_EQ(state().gamechase, 2);
  EXPECT_EQ(state().chaseplay, 1);
  ASSERT_EQ(count<chaseend_object>(), 1);
  steps(2);
  EXPECT_TRUE(drew("CHALLENGE  FAILED"));
  steps(100);
  EXPECT_EQ(count<chaseherowater_object>(), 1);  // he stays in the water
  steps_until([&] { return room() != "chase"; }, 100);
  EXPECT_EQ(room(), "park09");
  steps();
  ASSERT_NE(hero(), nullptr);
  EXPECT_EQ(hero()->y, 256);
  EXPECT_GT(hero()->x, 532);
  EXPECT_EQ(state().gamechase, 0);  // cleared next door, kept on record
  EXPECT_EQ(state().everlost_chase, 1);
}

// ---------------------------------------------------------------- the win

TEST_F(SprintCourse, TheWinWaitsForTheLineToGoAndForTheRunnerToLand) {
  running();
  control()->herodistance = 0;
  press(Key::up);
  // Put behind him, the line soon leaves the room while he is still in the air, so the two
  // conditions for the win are met at different times.
  put<chaseline_object>(-60, 290);
  steps_until([&] { return count<chaseline_object>() == 0; }, 20);
  steps();
  EXPECT_TRUE(runner()->jumping());
  EXPECT_EQ(state().gamechase, 0);
  const int landing = steps_until([&] { return runner() == nullptr; }, 60);
  // The line was gone within 20 steps of a 42-step jump, so a wait this long can only come from
  // the landing.
  EXPECT_GT(landing, 20);
  EXPECT_EQ(count<chaseherowin_object>(), 1);
  EXPECT_EQ(state().gamechase, 1);
  EXPECT_EQ(state().chaseplay, 1);
  steps();
  EXPECT_EQ(first<hedge_object>()->hspeed, 0);
  steps_until([&] { return room() != "chase"; }, 200);
  EXPECT_EQ(room(), "park08");
}

// Only a jump delays the win. No finish line was put here, so none has to leave first, and the
// step of the press itself brings the winner.
TEST_F(SprintCourse, ASlidingRunnerWinsAtOnce) {
  running();
  control()->herodistance = 0;
  press(Key::down);
  EXPECT_EQ(count<chaseherowin_object>(), 1);
}

TEST_F(SprintCourse, TheFinishRowComesAt2950WithFourMetresLeft) {
  running(1);
  // The next step makes the count 2950, the finish row's. The distance agrees with a full run: 299
  // less one metre for every ten of 2950 steps leaves 4.
  control()->objectcreate = 2949;
  control()->herodistance = 5;
  control()->distancecount = 1;
  steps();
  EXPECT_EQ(count<chaseline_object>(), 1);
  EXPECT_EQ(control()->herodistance, 4);
}

// ---------------------------------------------------------------- balls and scenery

TEST_F(SprintCourse, ABallBouncesEvery36StepsAndRollsIntoAStoppedGap) {
  running();
  // Made farther out than the schedule's 900, to leave room for whole bounces before it gets near
  // the runner.
  auto* ball = static_cast<ball1_object*>(create("ball1_object", 1100, 262));
  steps_until([&] { return ball->frame == 1; }, 40);
  const int rest = steps_until([&] { return ball->frame == 0; }, 10);
  // Frame 1 is the ball on the ground: 5 steps there and 31 in flight make the 36 of a bounce.
  EXPECT_EQ(rest, 5);
  const int flight = steps_until([&] { return ball->frame == 1; }, 40);
  EXPECT_EQ(flight, 31);
  // The runner away, the gap stands still and the ball lands in it after its next flight,
  // 36 steps on.
  auto* gap = static_cast<gap1_object*>(create("gap1_object", ball->x - 36 * 8 - 64, 280));
  runner()->destroy();
  clear_sounds();
  steps_until([&] { return count<ball1_object>() == 0; }, 200);
  EXPECT_EQ(gap->hspeed, 0);
  EXPECT_EQ(count<dropmiddle_object>(), 1);
  EXPECT_EQ(times_played("splash_sound"), 1);
}

TEST_F(SprintCourse, AStripMakesItsSuccessorOnceItsXFallsBelowMinus200) {
  running();
  auto* hedge = first<hedge_object>();
  hedge->x = -201;
  steps();
  ASSERT_EQ(count<hedge_object>(), 2);
  // The old strip stays below -200 for the steps that follow, and this mark keeps it from making
  // another successor on each of them.
  EXPECT_EQ(hedge->create, 1);
  steps(10);
  EXPECT_EQ(count<hedge_object>(), 2);
}

}  // namespace
}  // namespace park_test

// The course's timetable against the counts stated for it, and the control that runs it.
#include <map>
#include <set>
#include <string>

#include "arcade/robot_flight/course_schedule.h"
#include "robot_flight_fixture.h"

namespace robot_flight_test {
namespace {

namespace schedule = course_schedule;
using schedule::spawn;

// Checks the timetable as plain data first, then runs the control against it in the play room. The
// control counts robottime up by one each step and makes the spawns of the entry with that time,
// so tests set robottime just short of an entry and step onto it instead of playing the whole
// course. The totals here add up to 136 spawns in 105 entries, so some entries make several
// pieces.
TEST(CourseSchedule, HoldsTheStatedEntriesAndSpawns) {
  const auto entries = schedule::entries();
  ASSERT_EQ(entries.size(), 105u);
  EXPECT_EQ(entries.front().time, 10);
  EXPECT_EQ(entries.back().time, 10400);
  std::map<spawn, int> made;
  double last = 0;
  for (const schedule::entry& e : entries) {
    // A repeated time fails as well as a falling one, so a time names at most one entry, as the
    // lookup by at() needs.
    EXPECT_GT(e.time, last) << "times rise strictly";
    last = e.time;
    for (const schedule::spawn_at& s : e.spawns) made[s.what] += 1;
  }
  EXPECT_EQ(made[spawn::floor], 51);
  EXPECT_EQ(made[spawn::ceiling], 43);
  EXPECT_EQ(made[spawn::spider], 17);
  EXPECT_EQ(made[spawn::bat], 11);
  EXPECT_EQ(made[spawn::heart], 6);
  EXPECT_EQ(made[spawn::mosquito], 3);
  EXPECT_EQ(made[spawn::speed_up], 3);
  EXPECT_EQ(made[spawn::dragon_warning], 1);
  EXPECT_EQ(made[spawn::first_dragon], 1);
}

TEST(CourseSchedule, SpeedsUpEvery2700StepsBeforeTheEntrysOtherSpawns) {
  for (double level : {1, 2, 3}) {
    const schedule::entry* e = schedule::at(2700 * level);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->spawns.front().what, spawn::speed_up);
    // For a speed-up the x field carries the new level, not a place. It has to come first because
    // pieces take their speed from the level they are made at: a floor made before it in the same
    // entry would keep the old speed.
    EXPECT_EQ(e->spawns.front().x, level);
  }
  // A time between entries gives null, so a caller must test the result.
  EXPECT_EQ(schedule::at(2701), nullptr);
  for (const schedule::entry& e : schedule::entries())
    for (const schedule::spawn_at& s : e.spawns) {
      if (s.what == spawn::spider) {
        EXPECT_EQ(s.y, -182);
      }
      if (s.what == spawn::heart) {
        EXPECT_TRUE(s.y == 310 || s.y == 90) << e.time;
      }
    }
}

class FlightControl : public RobotFlight {};

TEST_F(FlightControl, AGameBeginsWithTheRobotInItsRespawnForm) {
  play(1);
  ASSERT_NE(control(), nullptr);
  EXPECT_EQ(control()->robottime, 1);
  EXPECT_EQ(control()->robotlife, 4);
  EXPECT_EQ(control()->level, 0);
  ASSERT_EQ(count<vgrobotstart_object>(), 1);
  EXPECT_EQ(first<vgrobotstart_object>()->xstart, 400);
  EXPECT_EQ(first<vgrobotstart_object>()->ystart, 200);
  EXPECT_EQ(count<vgspikes_object>(), 2);
  EXPECT_EQ(count<vgcrystalbar_object>(), 0);
  // The bar's frame is one less than the lives: 4 lives show frame 3.
  EXPECT_EQ(first<vgrobotbar_object>()->frame, 3);
  EXPECT_EQ(first<vgrobotcolours_object>()->frame, 0);
  EXPECT_EQ(times_played(robot_music), 1);
}

TEST_F(FlightControl, TheFirstSpawnComesOnTheTenthStep) {
  play(9);
  EXPECT_EQ(count<vgspikeceiling_object>(), 0);
  steps();
  ASSERT_EQ(count<vgspikeceiling_object>(), 1);
  EXPECT_EQ(first<vgspikeceiling_object>()->xstart, 910);
  EXPECT_EQ(first<vgspikeceiling_object>()->ystart, -28);
  EXPECT_EQ(count<vgrobotstart_object>(), 1);  // still in its respawn form
}

TEST_F(FlightControl, ASpeedUpChangesTheCourseAndShowsItsBanner) {
  play(1);
  // Two steps short of the entry at 2700: the first step gives 2699 and no change, the second the
  // new level.
  control()->robottime = 2698;
  steps();
  EXPECT_EQ(control()->level, 0);
  steps();
  EXPECT_EQ(control()->level, 1);
  EXPECT_EQ(count<vgspeedup_object>(), 1);
  EXPECT_EQ(times_played("challengestart_sound"), 1);
  // The colours and the strip follow the level one step after the control has changed it; -3 is
  // -(2 + level) at level 1.
  steps();
  EXPECT_EQ(first<vgrobotcolours_object>()->frame, 1);
  for (engine::Instance* tile : world.all(engine::kind_id<vgspikes_object>())) {
    EXPECT_EQ(tile->frame, 1);
    EXPECT_EQ(tile->hspeed, -3);
  }
  // The banner exists from the step of the speed-up but stays undrawn for three steps and appears
  // on the fourth.
  steps(2);
  EXPECT_EQ(drawn("SPEED  UP"), nullptr);
  steps();
  ASSERT_NE(drawn("SPEED  UP"), nullptr);
  EXPECT_EQ(drawn("SPEED  UP")->color, 255);
  // Steps 5 to 149 of the banner's life; the next is the 150th and removes it.
  steps(145);
  EXPECT_EQ(count<vgspeedup_object>(), 1);
  steps();
  EXPECT_EQ(count<vgspeedup_object>(), 0);  // 150 steps after it came
}

TEST_F(FlightControl, TheWarningBringsTheCrystalDisplayAndTheFirstPassItsDragon) {
  play(1);
  // One step before the warning's entry at 10200; the first dragon's entry at 10400 is reached the
  // same way below.
  control()->robottime = 10199;
  steps();
  EXPECT_EQ(count<vgdragonapproaching_object>(), 1);
  ASSERT_EQ(count<vgcrystalbar_object>(), 1);
  EXPECT_EQ(first<vgcrystalbar_object>()->x, 400);
  control()->robottime = 10399;
  steps();
  EXPECT_TRUE(control()->dragonpattern == 1 || control()->dragonpattern == 2);
  ASSERT_EQ(count<vgdragonhead1_object>(), 1);
  // The pattern may be either of two, so the expected height is derived from it: 300 for pattern
  // 1, 100 for pattern 2.
  EXPECT_EQ(first<vgdragonhead1_object>()->ystart, control()->dragonpattern == 1 ? 300 : 100);
  // Beyond the last entry, so fifty more steps must add no floor or ceiling.
  control()->robottime = 20000;
  const int spikes = count<vgspikefloor_object>() + count<vgspikeceiling_object>();
  steps(50);
  EXPECT_EQ(count<vgspikefloor_object>() + count<vgspikeceiling_object>(), spikes);
}

// The whole course run by the control, with no robot in play (so no bat stays and no
// mosquito comes): every piece of the timetable is made once, in the order of time.
TEST_F(FlightControl, TheCourseRunsEveryEntryOnce) {
  play(1);
  world.destroy(*first<vgrobotstart_object>());
  // A piece lives for many steps; remembering its id makes it count once.
  std::set<int> seen;
  std::map<std::string, int> made;
  // The last step run brings robottime to 10400, so the final entry is included.
  while (control()->robottime < 10400) {
    steps();
    for (const auto& i : world.instances())
      if (seen.insert(i->id()).second) made[i->kind_name()] += 1;
  }
  EXPECT_EQ(made["vgspikefloor_object"], 51);
  EXPECT_EQ(made["vgspikeceiling_object"], 43);
  EXPECT_EQ(made["vgspider_object"], 17);
  EXPECT_EQ(made["vgheart_object"], 6);
  EXPECT_EQ(made["vgspeedup_object"], 3);
  EXPECT_EQ(made["vgdragonapproaching_object"], 1);
  EXPECT_EQ(made["vgcrystalbar_object"], 1);
  EXPECT_EQ(made["vgdragonhead1_object"], 1);
  EXPECT_EQ(made["vgmosquito_object"], 0);
  EXPECT_EQ(control()->level, 3);
}

// A mosquito entry makes its mosquito at the robot's present height, and none while it falls.
TEST_F(FlightControl, AMosquitoComesOnlyWhileARobotIsInPlay) {
  play(1);
  first<vgrobotstart_object>()->y = 150;
  control()->robottime = 6249;
  steps();
  ASSERT_EQ(count<vgmosquito_object>(), 1);
  EXPECT_EQ(first<vgmosquito_object>()->ystart, 150);
  // The first mosquito goes too, so that the count below can only come from the entry at 6670.
  world.destroy(*first<vgrobotstart_object>());
  world.destroy(*first<vgmosquito_object>());
  control()->robottime = 6669;
  steps();
  EXPECT_EQ(count<vgmosquito_object>(), 0);
}

// A game over just before a speed-up: the level still changes and the banner's sound still
// plays, but "SPEED  UP" never shows over "GAME  OVER".
TEST_F(FlightControl, GameOverSilencesTheBannersThatComeAfterIt) {
  play(1);
  control()->robotlife = 1;
  // The speed-up falls due 50 steps after the game over begins, well inside its 150 steps.
  control()->robottime = 2650;
  world.destroy(*first<vgrobotstart_object>());
  // Creating the falling robot is itself what takes the last life: the result is already 2 before
  // any step runs.
  world.create<vgrobotfall_object>(400, 200);
  EXPECT_EQ(state()->vgrobotwin, 2);
  // The room is left on step 150, so these 149 cover the whole time in which the banner could
  // show.
  for (int i = 0; i < 149; ++i) {
    steps();
    EXPECT_EQ(drawn("SPEED  UP"), nullptr);
    if (control()->robottime < 2700) continue;
    EXPECT_EQ(control()->level, 1);
  }
  EXPECT_EQ(times_played("challengestart_sound"), 1);
  EXPECT_EQ(room(), robot_play_room);
  steps();
  EXPECT_EQ(room(), "arcade");
}

}  // namespace
}  // namespace robot_flight_test

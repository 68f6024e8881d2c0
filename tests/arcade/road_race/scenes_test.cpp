// The title, the start lights, the finish car and the congratulations.
#include "core/hero.h"
#include "road_race_fixture.h"

namespace road_race_test {
namespace {

using RaceScenes = RoadRace;

TEST_F(RaceScenes, TheTitleTakesTheHeroAwayAndFireOnItsFirstStepStartsTheLights) {
  // The arcade is entered first so that the title is reached from a room with the hero in it, as
  // in play.
  start_in("arcade");
  world.goto_room(race_title_room);
  steps();
  EXPECT_EQ(count<hero_object>(), 0);
  press(Key::fire);
  EXPECT_EQ(room(), race_lights_room);
  EXPECT_EQ(times_played("select2_sound"), 1);
}

TEST_F(RaceScenes, TheStartLightsLast340StepsWhateverIsPressed) {
  start_in(race_lights_room);
  down(Key::right);
  down(Key::fire);
  // Both keys stay held throughout, so a light cut short by input would already have left the room
  // here, one step before the change is due.
  steps(339);
  EXPECT_EQ(room(), race_lights_room);
  EXPECT_EQ(first<vgtrafficlight_object>()->frame, 3);
  EXPECT_EQ(first<vgracebarbegin_object>()->frame, 0);
  steps();
  EXPECT_EQ(room(), race_room);
}

TEST_F(RaceScenes, TheFinishCarDrivesToTheMiddleThenUp) {
  struct Case {
    double x;
    int sideways_steps;
    const char* picture;
  };
  // The car moves 3 px a step: 150 px from 250 take 50 steps. From 551 it is 151 px, so the 51st
  // step covers only the last pixel and the car stops at 400 exactly.
  for (const Case& c : {Case{400, 0, "vgcarred_sprite"}, Case{250, 50, "vgcarredturnright_sprite"},
                        Case{551, 51, "vgcarredturnleft_sprite"}}) {
    quiet_race();
    auto* finish = world.create<vgcarplayerfinish_object>(c.x, 280);
    EXPECT_TRUE(finish->shows(c.picture)) << c.x;
    steps(c.sideways_steps);
    EXPECT_EQ(finish->x, 400) << c.x;
    EXPECT_EQ(finish->y, 280) << c.x;
    steps();
    EXPECT_EQ(finish->y, 277) << c.x;
    EXPECT_TRUE(finish->shows("vgcarred_sprite")) << c.x;
  }
}

TEST_F(RaceScenes, TheEndingLeadsToTheHallUnlessAllFourGamesAreWon) {
  struct Case {
    double knight, alien, robot;
    const char* room;
  };
  // Only 1 counts as won. The 2 is what a lost race leaves in its own field, so a test for any
  // non-zero value would wrongly pass the second case.
  for (const Case& c : {Case{1, 1, 1, "arcadeending"}, Case{1, 2, 1, "arcade"}, Case{0, 1, 1, "arcade"}}) {
    start_in(race_ending_room);
    // The results are set after the room has started, and the race's own win is written by hand
    // because no race is run here.
    state()->vgracewin = 1;
    state()->vgknightwin = c.knight;
    state()->vgalienwin = c.alien;
    state()->vgrobotwin = c.robot;
    steps(430);
    EXPECT_EQ(room(), c.room);
  }
}

}  // namespace
}  // namespace road_race_test

/*
 * Tests the cabinet platformer from its attract loop to its end rooms, along with the player, the
 * level timer and the single pieces. Flow and timer tests run in the game's own rooms, while most
 * tests of the player and the pieces build a small scene in the empty yard. Lives and gems are
 * world globals, not fields of the player, so they outlast his death and a restart of the level.
 * The attract room sets them, which is why tests that open a level or the yard directly set the
 * lives themselves. Most timings are checked on both sides, one step before the change and on it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/numbers.h"
#include "platformer_fixture.h"

namespace coinville {
namespace {

using engine::Key;
using platformer_test::Platformer;

// ---------------------------------------------------------------- screens and flow

TEST_F(Platformer, AttractLogoAndTitleLoopWhileNobodyPressesFire) {
  start("rm_attract");
  world.globals()["platformer_gems"] = 7;
  world.globals()["platformer_lives"] = 0;
  // The globals are spoilt first and the room then restarted, so the values read below can only
  // come from the room's own start.
  world.restart_room();
  steps();
  EXPECT_EQ(gems(), 0);
  EXPECT_EQ(lives(), 3);
  steps(119);
  EXPECT_EQ(room(), "rm_attract");
  steps();
  EXPECT_EQ(room(), "rm_logo");
  steps(100);
  EXPECT_EQ(room(), "rm_title");
  EXPECT_EQ(times_played("sound_Gorvanth"), 1);
  steps(500);
  EXPECT_EQ(room(), "rm_attract");
}

TEST_F(Platformer, FireHeldOnTheTitleStartsTheFirstLevelEvenIfHeldBefore) {
  start("rm_logo");
  down(Key::fire);
  // Fire went down in the logo room, so no new press happens on the title. The title has to read
  // the key as held.
  steps(99);
  ASSERT_EQ(room(), "rm_title");
  steps();
  EXPECT_EQ(room(), "rm_level1");
}

TEST_F(Platformer, TheLogoLeavesTheFullScreenSettingAlone) {
  start("rm_logo");
  steps(10);
  EXPECT_FALSE(world.take_fullscreen_request().has_value());
}

TEST_F(Platformer, EachEndRoomPlaysItsOwnSoundPaysOnlyAWinAndLeadsBackToTheHall) {
  struct Case {
    const char* room;
    double pay;
    const char* sound;
    const char* silent;
  } cases[] = {{"rm_gamevictory", 5, "sound_victory", "sound_playerdead"},
               {"rm_gameover", 0, "sound_playerdead", "sound_victory"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.room);
    // Sounds are compared with their counts from before the room opened, so earlier plays do not
    // matter.
    const int before = times_played(c.sound), silent = times_played(c.silent);
    open(c.room);
    // The purse is compared outright: the second row expects 0 although the first was paid 5, so
    // open has to bring a fresh state.
    EXPECT_EQ(state().coins, c.pay);
    EXPECT_EQ(times_played(c.sound), before + 1);
    EXPECT_EQ(times_played(c.silent), silent);
    steps(199);
    EXPECT_EQ(room(), c.room);
    steps();
    EXPECT_EQ(room(), "arcade1");
    ASSERT_NE(hero(), nullptr);
    EXPECT_EQ(hero()->x, 400);
    EXPECT_EQ(hero()->y, 256);
  }
}

// ---------------------------------------------------------------- the player

TEST_F(Platformer, AJumpRisesNinePixelsThenHalfAPixelLessEachStep) {
  obj_player& p = yard_with_player();
  steps();
  down(Key::fire);
  std::vector<double> rises;
  for (int s = 0; s < 4; ++s) {
    const double before = p.y;
    steps();
    // y grows downward, so a rise is the old y less the new one.
    rises.push_back(before - p.y);
  }
  // Whole and half pixels are exact in a double, so the list can be compared without a tolerance.
  EXPECT_EQ(rises, (std::vector<double>{9, 8.5, 8, 7.5}));
  EXPECT_EQ(times_played("sound_jump"), 1);
  // Held down, fire jumps again as soon as he lands.
  steps(60);
  EXPECT_GE(times_played("sound_jump"), 2);
}

TEST_F(Platformer, WalkingIntoAWallTurnsHimWithoutMovingHim) {
  obj_player& p = yard_with_player(400);
  wall_at(360, 288);  // beside him on the left, his height
  steps();
  down(Key::right);
  steps(3);
  up(Key::right);
  // Three steps at 4 pixels take him from 400 to 412.
  EXPECT_EQ(p.x, 412);
  EXPECT_EQ(p.dir, 1);
  down(Key::left);
  steps(10);
  up(Key::left);
  EXPECT_EQ(p.dir, 0);
  // He did walk back, but the wall stopped him: ten free steps of 4 would have brought him to 372.
  EXPECT_LT(p.x, 412);
  const double stopped = p.x;
  down(Key::left);
  steps(3);
  // Pushing on from the stop moves him no further, so he does not creep into the wall pixel by
  // pixel.
  EXPECT_EQ(p.x, stopped);
}

TEST_F(Platformer, FallingOutOfALevelCostsOneLifeAndRestartsIt) {
  open("rm_level1");
  world.globals()["platformer_lives"] = 3;
  world.globals()["platformer_gems"] = 2;
  steps();
  obj_player* p = first<obj_player>();
  ASSERT_NE(p, nullptr);
  p->x = 13 * 32 + 16;  // over the first gap
  steps(60);
  EXPECT_EQ(lives(), 2);
  EXPECT_EQ(room(), "rm_level1");
  steps(40);  // the dead form plays, and the level starts again
  ASSERT_NE(first<obj_player>(), nullptr);
  EXPECT_EQ(first<obj_player>()->x, 3 * 32 + 16);
  // The gems stay as they were, so the restart resets the level but not the run.
  EXPECT_EQ(gems(), 2);
}

TEST_F(Platformer, TheLastLifeLostEndsTheRunInTheSameStep) {
  obj_player& p = yard_with_player();
  // This has to follow yard_with_player, which sets the lives to 3.
  world.globals()["platformer_lives"] = 1;
  steps();
  world.create<obj_bear>(p.x, p.y);
  steps();
  EXPECT_EQ(lives(), 0);
  EXPECT_EQ(count<obj_player>(), 0);
  EXPECT_EQ(room(), "rm_gameover");
}

TEST_F(Platformer, TheDeadFormTouchesNothing) {
  obj_player& p = yard_with_player();
  steps();
  world.create<obj_bear>(p.x, p.y);
  steps();
  ASSERT_EQ(count<obj_playerdead>(), 1);
  EXPECT_EQ(lives(), 2);
  world.create<obj_diamond>(first<obj_playerdead>()->x - 8, 300);
  steps(3);
  EXPECT_EQ(lives(), 2);
  EXPECT_EQ(gems(), 0);
  EXPECT_EQ(count<obj_diamond>(), 1);
}

TEST_F(Platformer, TwoGemsTouchedInOneStepBothCount) {
  obj_player& p = yard_with_player();
  world.create<obj_diamond>(p.x - 10, 296);
  // The two gems overlap the player at the same time. A check that ended at the first gem touched
  // would count one and leave the other lying.
  world.create<obj_diamond>(p.x - 2, 296);
  steps();
  EXPECT_EQ(gems(), 2);
  EXPECT_EQ(count<obj_diamond>(), 0);
  EXPECT_EQ(times_played("sound_bonus2"), 2);
}

// ---------------------------------------------------------------- the level timer

TEST_F(Platformer, TheTimerMovesOnAFaceEvery200StepsAndFreezesThePlayerAt1600) {
  open("rm_level1");
  world.globals()["platformer_lives"] = 3;
  steps();
  const obj_timer* timer = first<obj_timer>();
  ASSERT_NE(timer, nullptr);
  // With the step above this makes 199, the last step of the first face. Step 200 turns it, and
  // 1200 more reach step 1400 and face 7.
  steps(198);
  EXPECT_EQ(timer->frame, 0);
  steps();
  EXPECT_EQ(timer->frame, 1);
  steps(1200);
  EXPECT_EQ(timer->frame, 7);
  EXPECT_EQ(count<obj_player>(), 1);
  steps(200);
  EXPECT_EQ(count<obj_player>(), 0);
  EXPECT_EQ(count<obj_playerfrozen>(), 1);
  // The life is taken when he freezes. The change to the dead form 200 steps later must not take
  // another, so lives is still 2 there.
  EXPECT_EQ(lives(), 2);
  steps(199);
  EXPECT_EQ(count<obj_playerfrozen>(), 1);
  steps();
  EXPECT_EQ(count<obj_playerdead>(), 1);
  EXPECT_EQ(lives(), 2);
  steps(40);
  // The level again, its timer from the first face.
  ASSERT_NE(first<obj_timer>(), nullptr);
  // The timer is fetched anew because the old pointer belongs to the level before its restart.
  EXPECT_EQ(first<obj_timer>()->frame, 0);
  EXPECT_EQ(count<obj_player>(), 1);
}

TEST_F(Platformer, TheStatusLineShowsTheGemsTheNameAndALifeIconALife) {
  for (double lives : {0.0, 5.0}) {
    SCOPED_TRACE(lives);
    open("rm_level1");
    world.globals()["platformer_gems"] = 12;
    world.globals()["platformer_lives"] = lives;
    steps();
    for (const char* text : {"GEMS", "12", "TIME", "GORVANTH"}) EXPECT_TRUE(drew(text)) << text;
    int icons = 0;
    for (const auto& d : world.canvas().records())
      if (d.type == engine::DrawRecord::Type::sprite && d.name == "spr_life") ++icons;
    EXPECT_EQ(icons, int(lives));
  }
}

// ---------------------------------------------------------------- pieces

TEST_F(Platformer, ACrumblingBlockTouchedForOneStepVanishesInItsFifteenthStep) {
  open("pf_yard");
  world.globals()["platformer_lives"] = 3;
  obj_player& p = *world.create<obj_player>(400, 320);
  obj_walltemp& block = *world.create<obj_walltemp>(384, 320);
  // The id outlives the block. Once it has vanished the reference must not be used, and only a
  // lookup by id can tell that it is gone.
  const engine::InstanceId id = block.id();
  steps();  // step 1: he stands on it, and goes
  p.destroy();
  std::vector<double> alphas;
  // The loop starts at step 2, so alphas[i] belongs to step i + 2: index 7 is step 9 and index 8
  // is step 10.
  for (int s = 2; s <= 14; ++s) {
    steps();
    alphas.push_back(block.alpha);
  }
  // Whole to step 9; 0.8, 0.6, 0.4, 0.2 and 0 in steps 10 to 14.
  EXPECT_EQ(alphas[7], 1);
  for (int k = 0; k < 5; ++k) EXPECT_NEAR(alphas[size_t(8 + k)], 0.8 - 0.2 * k, 1e-9);
  EXPECT_NE(world.find(id), nullptr);
  steps();
  EXPECT_EQ(world.find(id), nullptr);
  EXPECT_EQ(times_played("sound_destroy"), 1);
}

TEST_F(Platformer, AWalkerBetweenTwoCloseWallsMovesRight) {
  open("pf_yard");
  for (int c = 0; c < 25; ++c) world.create<obj_wall>(c * 32, 320);
  // This wall covers 350 to 382 and the next begins at 418, so a walker 32 wide at 400 has two
  // pixels on either side.
  world.create<obj_wall>(400 - 16 - 32 - 2, 288);
  world.create<obj_wall>(400 + 16 + 2, 288);
  obj_goblin& g = *world.create<obj_goblin>(400, 320);
  steps();
  EXPECT_GT(g.hspeed, 0);
}

TEST_F(Platformer, AWalkerOffALedgeFallsAtMostEightPixelsAStepAndLands) {
  open("pf_yard");
  for (int c = 0; c < 25; ++c) world.create<obj_wall>(c * 32, 352);
  obj_skeleton& k = *world.create<obj_skeleton>(100, 100);
  double fastest = 0;
  for (int s = 0; s < 80; ++s) {
    const double before = k.y;
    steps();
    fastest = std::max(fastest, k.y - before);
  }
  EXPECT_LE(fastest, 8 + 1e-9);
  EXPECT_NEAR(k.y, 352, 1);
}

TEST_F(Platformer, TheSpikeShowerDropsItsFirstSpikeAfter50StepsThenEvery40) {
  open("pf_yard");
  world.create<obj_spikecontrol>(0, 0);
  std::vector<int> drops;
  // 140 steps take in the drops at 50, 90 and 130 and end before the next would be due at 170.
  for (int s = 1; s <= 140; ++s) {
    const int before = times_played("sound_fall");
    steps();
    if (times_played("sound_fall") > before) drops.push_back(s);
  }
  EXPECT_EQ(drops, (std::vector<int>{50, 90, 130}));
}

TEST_F(Platformer, ABatFliesThroughWhereThePlayerStoodAndOn) {
  obj_player& p = yard_with_player(400);
  obj_bat& bat = *world.create<obj_bat>(100, 100);
  // His place is noted before he is moved, since the bat is measured against where he stood when
  // it was made.
  const double px = p.x, py = p.y;
  EXPECT_NEAR(bat.speed(), 2.5, 1e-9);
  p.x = 700;
  // He stood 300 across and 220 down from the bat, about 372 pixels or 149 steps at 2.5. In 400
  // steps it covers some 1000 pixels at that pace, well past the spot.
  for (int s = 0; s < 400; ++s) steps();
  EXPECT_GT(bat.x, px);
  EXPECT_GT(bat.y, py);
}

}  // namespace
}  // namespace coinville

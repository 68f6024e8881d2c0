/*
 * Plays the arcade halls as a player would: the hero walks to a cabinet, fire seats him and leads
 * him through title, price, purse and question, and a YES takes a coin and opens the game's title
 * room. The way back is driven by writing a game's result into the shared control state and
 * entering the hall again, where 1 stands for a won game and 2 for a lost one. Further tests cover
 * the walls, the town players' idle moves, the check for four won games and the owner's speech
 * with its timed close. Each test begins with start, then sets coins and results, and only then
 * seats the hero.
 */
#include <gtest/gtest.h>

#include <string>

#include "arcade/hall/owner_speech.h"
#include "core/talk.h"
#include "hall_fixture.h"

namespace coinville {
namespace {

using engine::Key;
using hall_test::Hall;

// Indexed by cabinet number, so slot 0 only fills the place before cabinet 1. Cabinet 1 of the
// second hall is reached through the same entry.
constexpr double cabinet_x[] = {0, 120, 254, 486, 680};

TEST_F(Hall, TheSeatOpensOnTheTitleAndFivePressesBuyACredit) {
  start("arcade");
  state().coins = 3;
  sit_at(cabinet_x[2]);
  EXPECT_EQ(count<heroarcade_object>(), 1);
  // The standing hero is replaced by the seated one, so hero() has nothing to return until the
  // talk ends.
  EXPECT_EQ(count<hero_object>(), 0);
  EXPECT_TRUE(drew("THE  TITLE  OF  THIS  GAME  IS  'DEDUD  AZOZOZ'."));
  EXPECT_FALSE(drew("PRESS  E  TO  INTERACT"));
  presses(1);
  EXPECT_TRUE(drew("1  CREDIT  COSTS  1  COIN."));
  presses(1);
  EXPECT_TRUE(drew("YOU  HAVE  3  COINS."));
  presses(1);
  EXPECT_TRUE(drew("WOULD  YOU  LIKE  TO  PLAY  THIS  GAME?"));
  presses(1);
  EXPECT_TRUE(drew("YES"));
  EXPECT_TRUE(drew("NO"));
  EXPECT_EQ(count<arrow_object>(), 1);
  // No direction key was pressed, so the arrow still points at YES and this press buys: 3 coins
  // become 2.
  presses(1);
  EXPECT_EQ(room(), "vgalientitle");
  EXPECT_EQ(state().coins, 2);
}

TEST_F(Hall, ThePurseLineTellsTheCoins) {
  struct Case {
    double coins;
    const char* line;
  } cases[] = {{0, "YOU  DON'T  HAVE  ANY  COINS."}, {1, "YOU  HAVE  1  COIN."},
               {2, "YOU  HAVE  2  COINS."}, {12, "YOU  HAVE  12  COINS."}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.coins);
    start("arcade");
    state().coins = c.coins;
    sit_at(cabinet_x[3]);
    // The seat already shows the title, so two presses pass the price and reach the purse line.
    presses(2);
    EXPECT_TRUE(drew(c.line));
  }
}

TEST_F(Hall, WithoutCoinsTheTalkEndsBesideTheCabinetAndNothingIsPaid) {
  start("arcade");
  sit_at(cabinet_x[2]);
  // The first two presses reach the purse line as they do with coins, but the third ends the talk
  // where the question would have come.
  presses(3);
  ASSERT_NE(hero(), nullptr);
  // He sat down at 254 and is put back at 252, so the return spot is the cabinet's own and not the
  // x he came from.
  EXPECT_EQ(hero()->x, 252);
  EXPECT_EQ(hero()->y, 256);
  EXPECT_TRUE(hero()->shows("herostandleft_sprite"));
  EXPECT_EQ(count<heroarcade_object>(), 0);
  EXPECT_EQ(count<arrow_object>(), 0);
  EXPECT_EQ(state().coins, 0);
  EXPECT_EQ(first<arcadecontrol_object>()->talk, 0);
  EXPECT_EQ(room(), "arcade");
}

TEST_F(Hall, NoPutsTheHeroBackFacingTheWayOfHisCabinet) {
  struct Case {
    int cabinet;
    double back_x;
    // Cabinets 1 and 2, left of the middle, leave him facing left, and 3 and 4 facing right.
    const char* facing;
  } cases[] = {{1, 120, "herostandleft_sprite"}, {2, 252, "herostandleft_sprite"},
               {3, 484, "herostandright_sprite"}, {4, 680, "herostandright_sprite"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cabinet);
    start("arcade");
    state().coins = 1;
    sit_at(cabinet_x[c.cabinet]);
    presses(4);
    // Right moves the arrow from YES to NO, and the next press confirms it. Left out, that press
    // would buy the credit.
    press(Key::right);
    presses(1);
    ASSERT_NE(hero(), nullptr);
    EXPECT_EQ(hero()->x, c.back_x);
    EXPECT_TRUE(hero()->shows(c.facing));
    EXPECT_EQ(state().coins, 1);
    EXPECT_EQ(room(), "arcade");
  }
}

TEST_F(Hall, AGameOverPutsTheHeroBackAndClearsOnlyItsOwnResult) {
  start("arcade");
  state().coins = 2;
  state().vgracewin = 2;  // a result the hall has not read: not this cabinet's
  sit_at(cabinet_x[3]);
  presses(5);
  ASSERT_EQ(room(), "vgknighttitle");
  come_back(&control_object::vgknightwin, 2);
  ASSERT_NE(hero(), nullptr);
  EXPECT_EQ(hero()->x, 484);
  EXPECT_TRUE(hero()->shows("herostandright_sprite"));
  EXPECT_EQ(state().vgknightwin, 0);
  EXPECT_EQ(state().vgracewin, 2);
  EXPECT_EQ(count<arcadecabinet3_object>(), 1);
  // The more-arrow made on the return goes in the next step, now that the hero stands.
  steps();
  EXPECT_EQ(count<talkarrow2_object>(), 0);
  // A second credit at the same cabinet comes back to the same seat.
  sit_at(hero()->x);
  // This time he sat down from 484 and not from 486, so the spot he is put back on must itself be
  // within the cabinet's reach.
  presses(5);
  ASSERT_EQ(room(), "vgknighttitle");
  come_back(&control_object::vgknightwin, 2);
  ASSERT_NE(hero(), nullptr);
  EXPECT_EQ(hero()->x, 484);
  EXPECT_EQ(state().coins, 0);
}

TEST_F(Hall, AWonGameHandsItsCabinetToATownPlayerForGood) {
  struct Case {
    int cabinet;
    // A pointer to member lets each row name the result field of its own game, for come_back to
    // write and for the check afterwards to read.
    double control_object::*result;
    std::string player;
    double player_x, player_y;
  } cases[] = {{1, &control_object::vgracewin, "arcadeplayer7_object", 118, 260},
               {2, &control_object::vgalienwin, "arcadeplayer5_object", 252, 248},
               {3, &control_object::vgknightwin, "arcadeplayer6_object", 484, 248},
               {4, &control_object::vgrobotwin, "arcadeplayer8_object", 682, 260}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cabinet);
    start("arcade");
    state().coins = 1;
    sit_at(cabinet_x[c.cabinet]);
    presses(5);
    come_back(c.result, 1);
    // The kind differs from row to row, so it is looked up by name at run time instead of through
    // first<>.
    const engine::Instance* player = world.first(world.def().kinds.find(c.player));
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->x, c.player_x);
    EXPECT_EQ(player->y, c.player_y);
    ASSERT_NE(hero(), nullptr);
    // After a win he stands in the middle of the hall, not beside the cabinet as after a loss.
    EXPECT_EQ(hero()->x, 400);
    EXPECT_EQ(count<heroarcade_object>(), 0);
    // A won result stays, unlike a lost one, which goes back to 0. The check for all four games
    // needs every 1 to last.
    EXPECT_EQ(state().*c.result, 1);
    EXPECT_EQ(first<arcadecontrol_object>()->talk, 0);
    // Where the cabinet stood there is no prompt, and fire seats no one.
    stand_at(cabinet_x[c.cabinet]);
    EXPECT_FALSE(drew("PRESS  E  TO  INTERACT"));
    EXPECT_EQ(state().arcadecabinet, 0);
    press(Key::fire);
    steps();
    EXPECT_EQ(count<heroarcade_object>(), 0);
    EXPECT_NE(hero(), nullptr);
  }
}

TEST_F(Hall, TheNumberOfTheLastCabinetTouchedIsKeptUntilTheHeroLeavesIt) {
  start("arcade");
  stand_at(cabinet_x[1]);
  EXPECT_EQ(state().arcadecabinet, 1);
  EXPECT_TRUE(drew("PRESS  E  TO  INTERACT"));
  // 400 lies between cabinets 2 and 3, at 254 and 486, out of reach of both.
  stand_at(400);
  EXPECT_EQ(state().arcadecabinet, 0);
  EXPECT_EQ(state().interactarcade, 0);
  EXPECT_FALSE(drew("PRESS  E  TO  INTERACT"));
  // Fire away from every cabinet changes nothing.
  press(Key::fire);
  steps();
  EXPECT_EQ(count<heroarcade_object>(), 0);
  EXPECT_EQ(first<arcadecontrol_object>()->talk, 0);
  // Seated, the cabinets leave the number alone.
  sit_at(cabinet_x[4]);
  steps(5);
  EXPECT_EQ(state().arcadecabinet, 4);
}

TEST_F(Hall, ASecondSeatingNeverMakesTwoSeatedHeroes) {
  start("arcade");
  sit_at(cabinet_x[2]);
  create("hero_object", cabinet_x[2], 256);  // a hero from elsewhere, at the same cabinet
  steps();
  press(Key::fire);
  steps();
  // At most one, not exactly one: the test rules out a second seated hero and leaves open whether
  // the first still sits.
  EXPECT_LE(count<heroarcade_object>(), 1);
}

// In the real game, whose video games are not all in place, a cabinet without its game
// stays dark: no prompt, no seat, no coin taken.
class DarkCabinets : public town_test::Town {};

// The fixture here is the plain town, because Hall builds its world with the cabinets' games in
// place and would leave no cabinet dark.
TEST_F(DarkCabinets, ACabinetWhoseGameIsNotInPlaceSeatsNoOne) {
  for (const cabinet_game& game : cabinet_games()) {
    if (game_in_place(world, game)) continue;
    SCOPED_TRACE(game.title_room);
    start(game.hall);
    state().coins = 1;
    // The seat's x comes from the cabinet's own data, so the loop works for games of either hall.
    hero()->x = seat_of(game.cabinet).seat_x;
    steps();
    EXPECT_FALSE(drew("PRESS  E  TO  INTERACT"));
    press(engine::Key::fire);
    steps();
    EXPECT_EQ(count<heroarcade_object>(), 0);
    EXPECT_EQ(count<hero_object>(), 1);
    EXPECT_EQ(state().coins, 1);
  }
}

TEST_F(Hall, TheSecondHallOffersThePlatformerAndStandsFreeWhenItIsOver) {
  start("arcade1");
  state().coins = 1;
  sit_at(cabinet_x[1]);
  EXPECT_TRUE(drew("THE  TITLE  OF  THIS  GAME  IS  'RAVOK'."));
  presses(5);
  ASSERT_EQ(room(), "rm_attract");
  EXPECT_EQ(state().coins, 0);
  // The platformer's end brings a new hero to the middle of the hall, which is clean in the
  // first step he is there: no seat, no more-arrow, no line.
  create("hero_object", 400, 256);
  world.goto_room("arcade1");
  steps(2);  // the change at the end of the first step, the hall's first step
  EXPECT_EQ(count<heroarcade_object>(), 0);
  EXPECT_EQ(count<talkarrow2_object>(), 0);
  EXPECT_EQ(first<arcadecontrol1_object>()->talk, 0);
  // The counts above see only what is left after the step. The drawing records also show something
  // that was drawn and then removed within it.
  for (const engine::DrawRecord& d : world.canvas().records()) {
    EXPECT_NE(d.name, "heroarcade1_sprite");
    EXPECT_NE(d.name, "talkarrow_sprite");
    EXPECT_NE(d.text, "THE  TITLE  OF  THIS  GAME  IS  'RAVOK'.");
  }
  // The hero must be neither lost in the room change nor doubled by a second one made in the hall.
  ASSERT_EQ(count<hero_object>(), 1);
  sit_at(cabinet_x[1]);
  EXPECT_EQ(count<heroarcade_object>(), 1);
  EXPECT_TRUE(drew("THE  TITLE  OF  THIS  GAME  IS  'RAVOK'."));
}

TEST_F(Hall, BothHallsHoldTheHeroBetweenTheirWalls) {
  for (const char* hall : {"arcade", "arcade1"}) {
    SCOPED_TRACE(hall);
    start(hall);
    down(Key::left);
    steps(120);
    up(Key::left);
    EXPECT_EQ(room(), hall);
    // The upper bound shows that he got as far as the wall, the lower one that the wall held him.
    EXPECT_LE(hero()->x, 94);
    EXPECT_GT(hero()->x, 80);
    down(Key::right);
    steps(200);
    up(Key::right);
    EXPECT_EQ(room(), hall);
    EXPECT_GE(hero()->x, 706);
  }
}

TEST_F(Hall, ATownPlayerShowsAMoveForTenStepsBetweenRestsOfTenToSixty) {
  start("arcade");
  const engine::Instance* player = first<arcadeplayer1_object>();
  ASSERT_NE(player, nullptr);
  int rest = 0, move = 0;
  std::vector<int> rests, moves;
  for (int s = 0; s < 2000; ++s) {
    // The state is read before and after the step, and a run ends in the step where the two
    // differ. That step is counted to the run it ends: nine unchanged steps and the changing one
    // make a move of 10.
    const bool resting = player->frame == 0;
    steps();
    if (resting == (player->frame == 0)) {
      (resting ? rest : move) += 1;
      continue;
    }
    (resting ? rests : moves).push_back((resting ? rest : move) + 1);
    rest = move = 0;
  }
  // A rest and a move take at most 70 steps together, so 2000 steps leave plenty of room for more
  // than ten moves.
  ASSERT_GT(moves.size(), 10u);
  for (int m : moves) EXPECT_EQ(m, 10);
  // The first rest is skipped because it may have begun before the counting did.
  for (size_t i = 1; i < rests.size(); ++i) {
    EXPECT_GE(rests[i], 10);
    EXPECT_LE(rests[i], 60);
  }
}

// ---------------------------------------------------------------- the all-games-won check

TEST_F(Hall, TheAllGamesWonCheckLeadsToTheOwnerOnlyWithEveryGameWon) {
  struct Case {
    double race, alien, knight, robot;
    // The row with a 2 shows that a played but lost game does not count: each result has to be 1,
    // not merely nonzero.
    const char* room;
  } cases[] = {{1, 1, 1, 1, "arcadeending"}, {1, 1, 1, 0, "arcade"}, {0, 1, 1, 1, "arcade"},
               {1, 2, 1, 1, "arcade"},       {0, 0, 0, 1, "arcade"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.room);
    // Starting in a game's title room makes both outcomes a room change. From the hall, "arcade"
    // could also mean that nothing happened.
    start("vgalientitle");
    state().vgracewin = c.race;
    state().vgalienwin = c.alien;
    state().vgknightwin = c.knight;
    state().vgrobotwin = c.robot;
    all_games_won_check(state());
    steps();
    EXPECT_EQ(room(), c.room);
    EXPECT_EQ(state().vgalienwin, c.alien);
  }
}

// ---------------------------------------------------------------- the owner's speech

TEST_F(Hall, TheOwnersElevenLinesEndInACheerAndTheClosingSequence) {
  start("arcadeending");
  EXPECT_EQ(count<talkarrow2_object>(), 1);
  // The first line stands there on entry, so four presses bring the fifth line and six more the
  // eleventh. The eleventh press then ends the speech.
  presses(4);
  EXPECT_TRUE(drew("I  AM  ROLLO  PIMBRICK,  THE  OWNER  OF"));
  presses(6);
  EXPECT_TRUE(drew("YOU  TRULY  ARE  AN  EMBERTOCK!"));
  EXPECT_EQ(count<talkarrow2_object>(), 1);
  steps(300);  // however long the player takes
  presses(1);
  EXPECT_EQ(count<arcadeendingcontrol_object>(), 0);
  EXPECT_EQ(count<talkarrow2_object>(), 0);
  const heroending_object* hero = first<heroending_object>();
  ASSERT_NE(hero, nullptr);
  EXPECT_TRUE(hero->shows("herowin_sprite"));
  presses(1);  // a twelfth press changes nothing
  EXPECT_EQ(hero->frame, 0);
  steps(14);  // 15 steps after the end: the second frame of the cheer
  EXPECT_EQ(hero->frame, 1);
  steps(15);
  EXPECT_EQ(hero->frame, 0);
  // The twelfth press and the two waits make 1 + 14 + 15 = 30 steps since the end. These 399 bring
  // the count to 429, the last step in this room, and the 430th leaves it.
  steps(430 - 31);
  EXPECT_EQ(room(), "arcadeending");
  steps();
  EXPECT_EQ(room(), "ending");
}

}  // namespace
}  // namespace coinville

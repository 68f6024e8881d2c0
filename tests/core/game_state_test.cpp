/*
 * Steps a town room and reads back what the shared game state counts, clears, records and draws.
 * Tests begin in home02 through SetUp and call start again where they need another room or a fresh
 * start. They write fields of state() or hero() directly, run steps(), and then read the fields or
 * the canvas; that order matters, because the canvas holds the text of the last step.
 */
#include "core/coins.h"
#include "core/room_controller.h"
#include "town_fixture.h"

namespace town_test {
namespace {

using engine::Key;

class GameState : public Town {
 protected:
  void SetUp() override { start("home02"); }

  void drop_coin_on_hero() {
    engine::Instance* coin = create("coin_object", hero()->x, hero()->y);
    coin->set_sprite("coin_sprite");
  }
};

// The room starts anew for each key, so a pulse left by the key before cannot make the next one
// pass.
TEST_F(GameState, FiveKeysAndEFireAndNothingElseDoes) {
  for (Key k : {Key::fire, Key::space, Key::enter, Key::alt, Key::z, Key::x, Key::e}) {
    start("home02");
    press(k);
    EXPECT_EQ(hero()->pressfire, 1) << engine::key_name(k);
  }
  for (Key k : {Key::c, Key::r, Key::up}) {
    start("home02");
    press(k);
    EXPECT_EQ(hero()->pressfire, 0) << engine::key_name(k);
  }
}

TEST_F(GameState, RandomDrawsLieInTheirRanges) {
  for (int game = 0; game < 50; ++game) {
    start("home02");
    const coinville::control_object& s = state();
    for (double code : {s.code1, s.code2, s.code3, s.code4}) {
      EXPECT_GE(code, 1);
      EXPECT_LE(code, 9);
    }
    EXPECT_TRUE(s.magicbird >= 1 && s.magicbird <= 6);
    EXPECT_TRUE(s.magicdoor >= 1 && s.magicdoor <= 6);
    EXPECT_TRUE(s.sandselect >= 1 && s.sandselect <= 2);
    EXPECT_TRUE(s.artifact >= 1 && s.artifact <= 4);
  }
}

// The second press follows the first directly, so it falls within the warning and restarts. The
// coins and the sound are set beforehand to give the restart something to wipe.
TEST_F(GameState, EscapeSilencesAndRestartsWithNewCodeDigits) {
  const auto code = [](const coinville::control_object& s) {
    return std::vector<double>{s.code1, s.code2, s.code3, s.code4};
  };
  const std::vector<double> first_code = code(state());
  state().coins = 5;
  hero()->play("coin_sound", true);
  press(Key::escape);
  press(Key::escape);
  EXPECT_EQ(world.room_index(), 0);
  EXPECT_EQ(count<coinville::control_object>(), 0);
  EXPECT_EQ(count<coinville::hero_object>(), 0);
  EXPECT_FALSE(world.mixer().playing(world.def().sounds.find("coin_sound")));
  EXPECT_EQ(world.notice(), nullptr) << "the new game starts with nothing said over it";
  // The next game's state is a fresh one.
  world.create<coinville::control_object>(0, 0);
  EXPECT_EQ(state().coins, 0);
  EXPECT_NE(code(state()), first_code);
}

// The first Escape only warns, for 120 steps, and changes nothing of the game; a second one
// restarts only while the warning stands.
TEST_F(GameState, OneEscapeWarnsAndOnlyASecondWithinTheWarningRestarts) {
  constexpr std::string_view warning = "PRESS  ESCAPE  AGAIN  TO  RESTART";
  state().coins = 5;
  // Taken before the key goes down: the warning must be neither an instance nor a global, and the
  // search in the saved state below shows that it isn't saved either.
  const size_t instances = world.instances().size();
  const engine::Globals globals = world.globals();
  press(Key::escape);
  const engine::DrawRecord* line = drawn(warning);
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->name, "game_font");
  EXPECT_EQ(line->color, 16777215);
  EXPECT_EQ(line->align, engine::Align::center);
  EXPECT_EQ(std::pair(line->x, line->y), std::pair(400.0, 362.0));
  EXPECT_EQ(room(), "home02");
  EXPECT_EQ(world.instances().size(), instances);
  EXPECT_EQ(world.globals(), globals);
  EXPECT_EQ(world.save_state().find("ESCAPE"), std::string::npos);

  steps(119);
  EXPECT_TRUE(drew(warning)) << "its 120th step";
  steps();
  EXPECT_FALSE(drew(warning));
  press(Key::escape);  // too late: warned again, nothing restarted
  EXPECT_EQ(room(), "home02");
  EXPECT_EQ(state().coins, 5);
  EXPECT_TRUE(drew(warning));
  // The late press began a new warning at its step 1; 118 more make 119, so the next press falls
  // on step 120.
  steps(118);
  press(Key::escape);  // on the warning's last step
  EXPECT_EQ(world.room_index(), 0);
}

// Both counters go up by one a step and wrap on reaching their limit, minutes at 4000 and hours at
// 32000. clockhours counts steps too, not whole hours, so it reads 4000 when the minutes wrap, and
// 31998 plus 2 steps gives 0.
TEST_F(GameState, ClockWrapsAtAnHourAndAtEightHours) {
  steps(3998);  // the first step of the room counted one
  EXPECT_EQ(state().clockminutes, 3999);
  steps();
  EXPECT_EQ(state().clockminutes, 0);
  EXPECT_EQ(state().clockhours, 4000);
  state().clockhours = 31998;
  steps(2);
  EXPECT_EQ(state().clockhours, 0);
}

TEST_F(GameState, PurseShowsForAHundredStepsAfterTheLastPickup) {
  drop_coin_on_hero();
  steps();
  EXPECT_EQ(state().coins, 1);
  const engine::DrawRecord* shown = drawn("COINS:  1");
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->x, 340);
  EXPECT_EQ(shown->y, 362);
  // The second coin comes 60 steps after the first. Had its pickup not restarted the hundred
  // steps, the purse would vanish 40 steps later instead of 100.
  steps(59);
  drop_coin_on_hero();
  steps();
  EXPECT_TRUE(drew("COINS:  2"));
  steps(99);  // shown in the pickup's step and the 99 after it
  EXPECT_TRUE(drew("COINS:  2"));
  steps();
  EXPECT_FALSE(drew("COINS:  2"));
  EXPECT_EQ(state().coinshow, 0);
}

// Freezing hides the line without ending its hundred steps, so it is back once the hero is free,
// 11 steps after the pickup. With no hero there is nothing frozen, and the purse stays.
TEST_F(GameState, PurseHidesWhileTheHeroIsFrozenButNotWhileHeIsAway) {
  drop_coin_on_hero();
  steps();
  hero()->freeze = 1;
  steps(10);
  EXPECT_FALSE(drew("COINS:  1"));
  hero()->freeze = 0;
  steps();
  EXPECT_TRUE(drew("COINS:  1"));
  hero()->destroy();
  steps();
  EXPECT_TRUE(drew("COINS:  1"));
}

TEST_F(GameState, PromptsAtTheTopLeft) {
  struct Case {
    double coinville::control_object::*flag;
    const char* prompt;
  };
  for (Case c : {Case{&coinville::control_object::interactitem, "PRESS  E  TO  INTERACT"},
                 Case{&coinville::control_object::interactarcade, "PRESS  E  TO  INTERACT"}}) {
    start("home02");
    state().*c.flag = 1;
    steps();
    const engine::DrawRecord* prompt = drawn(c.prompt);
    ASSERT_NE(prompt, nullptr) << c.prompt;
    EXPECT_EQ(prompt->x, 10);
    EXPECT_EQ(prompt->y, 2);
  }
  // Without a talk zone the talk prompt is cleared before drawing.
  state().interact = 1;
  steps();
  EXPECT_EQ(state().interact, 0);
  EXPECT_FALSE(drew("PRESS  E  TO  TALK"));
}

TEST_F(GameState, InventorsCodeLines) {
  struct Case {
    double talk, answer, elevatorplay, gameelevator, freeze;
    const char* lead;  // null: no line
  };
  // The first three rows draw a line; the other four change one value of such a row: the answer,
  // the freeze, the talk, and gameelevator 1 in place of 2. Talk 30 draws its line with the hero
  // free.
  const Case cases[] = {
      {20, 1, 0, 0, 1, "FOR  RESETTING  THE  SYSTEM  IS  "},
      {23, 1, 0, 0, 1, "REMEMBER,  THE  CODE  IS  "},
      {30, 1, 1, 2, 0, "REMEMBER,  THE  CODE  IS  "},
      {20, 2, 0, 0, 1, nullptr},
      {20, 1, 0, 0, 0, nullptr},
      {21, 1, 0, 0, 1, nullptr},
      {30, 1, 1, 1, 0, nullptr},
  };
  for (const Case& c : cases) {
    start("city06");
    auto* inventor = dynamic_cast<coinville::room_controller*>(
        world.first(world.def().kinds.find("city06control_object")));
    ASSERT_NE(inventor, nullptr);
    inventor->talk = c.talk;
    inventor->answer = c.answer;
    state().elevatorplay = c.elevatorplay;
    state().gameelevator = c.gameelevator;
    hero()->freeze = c.freeze;
    steps();
    const std::string code =
        std::to_string(int(state().code1)) + std::to_string(int(state().code2)) +
        std::to_string(int(state().code3)) + std::to_string(int(state().code4));
    for (const char* lead : {"FOR  RESETTING  THE  SYSTEM  IS  ", "REMEMBER,  THE  CODE  IS  "}) {
      const engine::DrawRecord* line = drawn(lead + code + "!");
      // The null test comes first because a string_view must not be built from a null pointer.
      // Looking for both leads also catches the wrong line being drawn.
      const bool expected = c.lead && std::string_view(c.lead) == lead;
      EXPECT_EQ(line != nullptr, expected) << c.talk << " " << lead;
      if (line) {
        EXPECT_EQ(line->x, 400);
        EXPECT_EQ(line->y, 362);
        EXPECT_EQ(line->align, engine::Align::center);
      }
    }
  }
}

// A flag survives the step where its scene belongs: home06 keeps zooentrance, home04 keeps
// applereturn. Elsewhere applereturn moves on from 1 to 2 rather than back to 0.
TEST_F(GameState, VisitScenesAreClearedAwayFromTheirRooms) {
  state().bumpercars = 1;
  state().zooentrance = 1;
  state().applereturn = 1;
  steps();
  EXPECT_EQ(state().bumpercars, 0);
  EXPECT_EQ(state().zooentrance, 0);
  EXPECT_EQ(state().applereturn, 2);

  start("home06");
  state().zooentrance = 1;
  state().applereturn = 1;
  steps();
  EXPECT_EQ(state().zooentrance, 1);
  EXPECT_EQ(state().applereturn, 2);
  start("home04");
  state().applereturn = 1;
  steps();
  EXPECT_EQ(state().applereturn, 1);
}

// The record is taken before the reset of the same step: after one step gamecatch is 0 and
// everwon_catch is already 1. Won and lost are separate records, so a later loss leaves the win
// standing.
TEST_F(GameState, LastingRecordsOutliveTheResets) {
  start("home03");  // clears the apple catching every step
  state().gamecatch = 1;
  state().catchplay = 1;
  state().logplay = 2;  // declined
  state().gameseal = 2;
  steps();
  EXPECT_EQ(state().gamecatch, 0);
  EXPECT_EQ(state().everwon_catch, 1);
  EXPECT_EQ(state().everplayed_catch, 1);
  EXPECT_EQ(state().everlost_catch, 0);
  EXPECT_EQ(state().everplayed_log, 1);
  EXPECT_EQ(state().everlost_seal, 1);
  EXPECT_EQ(state().everwon_seal, 0);
  state().gamecatch = 2;
  steps();
  EXPECT_EQ(state().everwon_catch, 1);
  EXPECT_EQ(state().everlost_catch, 1);
}

}  // namespace
}  // namespace town_test

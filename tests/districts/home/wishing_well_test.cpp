// The well man's offer in home07, its coin test, the throw and the well's two coins, run in
// the real game.
#include <set>

#include "../../core/town_fixture.h"
#include "core/coins.h"
#include "districts/home/wishing_well/wishing_well.h"

namespace town_test {
namespace {

using namespace coinville;
using engine::Key;

const char* const offer_lines[] = {"THAT  OLD  WELL  DOESN'T  FULFILL  ANY  WISHES,",
                                   "BUT  I'VE  HEARD  THROWING  A  COIN  IN  IT  MIGHT",
                                   "STILL  HAVE  AN  INTERESTING  EFFECT!",
                                   "WOULD  YOU  LIKE  TO  TEST  IT?"};
// Three lines, three presses: the press that leaves the last line also launches the walk to the
// well and takes the coin.
const char* const yes_lines[] = {"I  WONDER  IF  THE  STORIES  ABOUT", "THAT  WELL  ARE  TRUE!",
                                 "ONLY  ONE  WAY  TO  FIND  OUT,  I  SUPPOSE!"};
const char* const no_lines[] = {"FAIR  ENOUGH,  PERHAPS  IT  JUST  WOULD'VE",
                                "BEEN  A  WASTE  OF  A  PERFECTLY  GOOD  COIN!",
                                "THEN  AGAIN,  WHO  KNOWS", "WHAT  MIGHT'VE  HAPPENED?"};

// The helpers follow the order of the talk: at_the_well, to_question, a press for the answer,
// expect_lines for the reply, then throw_at once the arrow is there. Each relies on the state the
// one before it leaves.
class WishingWell : public Town {
 protected:
  home07control_object* host() { return first<home07control_object>(); }
  // Null until the aim begins and again after the throw; to_the_aim waits on exactly that.
  wellarrows_object* arrow() { return first<wellarrows_object>(); }

  // In home07 with `coins` in the purse and the hero at the man's zone.
  void at_the_well(double coins, double hero_x = 80) {
    start("home07");
    // Set after the start and followed by a step, so that the room has seen both the purse and the
    // hero's place before the first press.
    state().coins = coins;
    hero()->x = hero_x;
    steps();
  }
  void fire(int n = 1) {
    for (int i = 0; i < n; ++i) press(Key::fire);
  }
  // Each line shows in turn, one press of fire for the next.
  template <size_t N>
  void expect_lines(const char* const (&lines)[N]) {
    // Each line is checked before the press that leaves it, so on return the talk is already past
    // the last line.
    for (const char* line : lines) {
      EXPECT_TRUE(drew(line)) << line;
      fire();
    }
  }
  // From the start of the talk to the question.
  void to_question() {
    fire();
    expect_lines(offer_lines);
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_TRUE(drew("YES"));
  }
  template <class Done>
  bool run_until(Done done, int limit = 3000) {
    // The condition is tested before each step, so one that already holds costs no step, and once
    // more after the last.
    for (int i = 0; i < limit; ++i) {
      if (done()) return true;
      steps();
    }
    return done();
  }
  // YES with a coin, through the lines, the walk and "GET  READY" to the arrow.
  void to_the_aim(double coins = 1) {
    at_the_well(coins);
    to_question();
    // No arrow key first: the choice stands on YES when the question opens, and a press of right
    // moves it to NO.
    fire();
    expect_lines(yes_lines);
    ASSERT_TRUE(run_until([&] { return arrow() != nullptr; }));
  }
  // Fire once the arrow, moving right, stands on x.
  void throw_at(double x) {
    // The arrow stands only on 190, 202, 214 and so on up to 610, so x must be one of these or the
    // wait runs out. It passes the inner ones in both directions; asking for rightward movement
    // fixes which pass is meant.
    ASSERT_TRUE(run_until([&] { return arrow()->x == x && arrow()->hspeed > 0; }, 200));
    // Cleared before the press, so that a test counts only the sounds of the throw itself.
    world.mixer().clear_played();
    press(Key::fire);
  }
};

// ---------------------------------------------------------------- the aim as data

TEST(WellAim, ThirtySixPositionsEightOfThemIntoTheWell) {
  std::set<double> positions;
  int into = 0;
  // From 190 to 610 by 12 gives 420 / 12 + 1 = 36 positions. Those from 358 to 442 give 2, which
  // is 84 / 12 + 1 = 8 of them.
  for (double x = wellarrows_object::left_x; x <= wellarrows_object::right_x; x += wellarrows_object::speed)
    positions.insert(x), into += wellarrows_object::throw_for(x) == 2;
  EXPECT_EQ(positions.size(), size_t(36));
  EXPECT_EQ(into, 8);
  // Both ends of the sweep and the neighbours on each side of both borders: 346 and 358, 442 and
  // 454.
  const struct {
    double x, throw_to;
  } table[] = {{190, 1}, {346, 1}, {358, 2}, {442, 2}, {454, 3}, {610, 3}};
  for (const auto& row : table) EXPECT_EQ(wellarrows_object::throw_for(row.x), row.throw_to) << row.x;
}

// ---------------------------------------------------------------- the room and the talk

TEST_F(WishingWell, TheSignStandsAlsoWithoutTheHero) {
  start("home07");
  const engine::DrawRecord* sign = drawn("WELL");
  ASSERT_NE(sign, nullptr);
  EXPECT_EQ(sign->x, 578);
  EXPECT_EQ(sign->y, 236);
  EXPECT_EQ(sign->align, engine::Align::center);
  hero()->destroy();
  steps();
  EXPECT_TRUE(drew("WELL"));
}

TEST_F(WishingWell, FireAtTheZoneStartsTheTalkAndTheManStaysPut) {
  at_the_well(0);
  const double man_x = first<manwell_object>()->x;
  EXPECT_TRUE(drew("PRESS  E  TO  TALK"));
  world.mixer().clear_played();
  fire();
  EXPECT_EQ(hero()->freeze, 1);
  EXPECT_TRUE(hero()->shows("herostandright_sprite"));
  EXPECT_EQ(count<block2_object>(), 0);
  EXPECT_EQ(times_played("talk_sound"), 1);
  EXPECT_TRUE(drew(offer_lines[0]));
  steps(20);
  EXPECT_EQ(first<manwell_object>()->x, man_x);
}

TEST_F(WishingWell, NoEndsTheOfferForGoodCoinOrNot) {
  // NO never looks at the purse: with 0 or 3 coins the offer closes, the coins stay as they were
  // and no result is recorded in gamewell.
  for (double coins : {0.0, 3.0}) {
    at_the_well(coins);
    to_question();
    press(Key::right);
    fire();
    expect_lines(no_lines);
    EXPECT_EQ(state().wellplay, 1);
    EXPECT_EQ(state().gamewell, 0);
    EXPECT_EQ(state().coins, coins);
    EXPECT_EQ(hero()->freeze, 0);
    EXPECT_EQ(count<block2_object>(), 0);
    EXPECT_TRUE(first<manwell_object>()->shows("manwellwalkleft_sprite"));
    ASSERT_TRUE(run_until([&] { return count<manwell_object>() == 0; }));
    // One more step, so that the text checked next was drawn with the man already gone.
    steps();
    EXPECT_FALSE(drew("PRESS  E  TO  TALK"));
  }
}

TEST_F(WishingWell, WithoutACoinTheHeroIsSentAwayAndMayComeBackAgainAndAgain) {
  at_the_well(0);
  to_question();
  fire();
  EXPECT_TRUE(drew("PERHAPS  YOU  SHOULD  FIND  A  COIN  FIRST!"));
  fire();
  // Both refusals must leave the same state, or the hero could not come back any number of times.
  // welltry at 1 is what makes the next talk open with the return lines.
  auto expect_sent_away = [&] {
    EXPECT_EQ(hero()->freeze, 0);
    EXPECT_EQ(host()->talk, 7);
    EXPECT_EQ(host()->select, 0);
    EXPECT_EQ(host()->talkarrow, 0);
    EXPECT_EQ(host()->welltry, 1);
    // One block after either refusal: the second does not add another to the first.
    ASSERT_EQ(count<block2_object>(), 1);
    EXPECT_EQ(first<block2_object>()->x, 80);
    EXPECT_EQ(state().wellplay, 0);
    EXPECT_EQ(count<manwell_object>(), 1);
  };
  expect_sent_away();
  // Back, still without a coin: the two return lines, and away again.
  hero()->x = 100;
  steps();
  fire();
  EXPECT_TRUE(drew("YOU'LL  NEED  A  COIN  IF  YOU  WANT  TO  FIND  OUT"));
  fire();
  EXPECT_TRUE(drew("IF  THE  STORIES  ABOUT  THAT  WELL  ARE  TRUE!"));
  fire();
  expect_sent_away();
}

TEST_F(WishingWell, BackWithACoinTheQuestionIsAskedAgain) {
  for (bool yes : {true, false}) {
    at_the_well(0);
    to_question();
    // The first press answers YES, the second leaves the single line that follows.
    fire(2);  // "PERHAPS ...", then sent away
    state().coins = 1;
    steps();
    fire();
    EXPECT_TRUE(drew("I  SEE  YOU'VE  BROUGHT  A  COIN  THIS  TIME!"));
    fire();
    EXPECT_TRUE(drew("WOULD  YOU  LIKE  TO  THROW  IT  IN  THE  WELL?"));
    fire();
    EXPECT_EQ(host()->welltry, 0);
    EXPECT_EQ(host()->answer, 0);
    EXPECT_EQ(host()->talk, 4);
    // The press has put the talk back at the question; this step draws it before its text is
    // checked.
    steps();
    EXPECT_TRUE(drew("YES"));
    EXPECT_EQ(count<arrow_object>(), 1);
    if (!yes) press(Key::right);
    fire();
    if (yes) {
      expect_lines(yes_lines);
      EXPECT_EQ(count<herowellintro_object>(), 1);
      EXPECT_EQ(state().coins, 0);
    } else {
      expect_lines(no_lines);
      EXPECT_EQ(state().wellplay, 1);
      EXPECT_EQ(state().coins, 1);
    }
  }
}

// ---------------------------------------------------------------- launch and throw

TEST_F(WishingWell, TheLaunchSpendsTheCoinAndTheManWalksOff) {
  at_the_well(1);
  to_question();
  fire();
  expect_lines(yes_lines);
  EXPECT_EQ(state().wellplay, 1);
  EXPECT_EQ(state().coins, 0);
  EXPECT_EQ(count<hero_object>(), 0);
  EXPECT_EQ(host()->select, 0);
  EXPECT_EQ(host()->talkarrow, 0);
  EXPECT_EQ(count<talkarrow1_object>(), 1);  // it stays until the hero is back and free
  ASSERT_NE(first<herowellintro_object>(), nullptr);
  // The walker takes over at the hero's own place, 80, and goes on from there to 100.
  EXPECT_EQ(first<herowellintro_object>()->x, 80);
  EXPECT_TRUE(first<manwell_object>()->shows("manwellwalkleft_sprite"));
  world.mixer().clear_played();
  ASSERT_TRUE(run_until([&] { return count<manwell_object>() == 0; }));
  EXPECT_GT(times_played("footstep1_sound"), 0);
}

TEST_F(WishingWell, TheWalkerEndsExactlyOnTheThrowingPointFromEitherSide) {
  // From 80 the walk is five whole steps of 4, but 230 and 101 are no multiple of 4 away from 100:
  // from 101 a plain step would land on 97. The walker must still end on 100 exactly. A start on
  // 100 itself also sets off with speed 4.
  const struct {
    double from;
    double speed;
  } table[] = {{80, 4}, {100, 4}, {230, -4}, {101, -4}};
  for (const auto& row : table) {
    start("home07");
    hero()->destroy();
    auto* w = static_cast<herowellintro_object*>(create("herowellintro_object", row.from, 256));
    EXPECT_EQ(w->hspeed, row.speed) << row.from;
    ASSERT_TRUE(run_until([&] { return count<wellintro_object>() == 1; }, 100)) << row.from;
    EXPECT_EQ(w->x, 100);
    EXPECT_EQ(w->hspeed, 0);
    EXPECT_TRUE(w->shows("herostandright_sprite"));
  }
}

TEST_F(WishingWell, FireDuringGetReadyDoesNothingAndTheArrowWaits) {
  at_the_well(1);
  to_question();
  fire();
  expect_lines(yes_lines);
  ASSERT_TRUE(run_until([&] { return count<wellintro_object>() == 1; }));
  // Ten presses, each followed by five steps, take 60 steps, all before the arrow appears. None of
  // them may throw a coin or be kept for later.
  for (int i = 0; i < 10; ++i) {
    fire();
    steps(5);
  }
  EXPECT_EQ(count<wellcoin_object>(), 0);
  ASSERT_TRUE(run_until([&] { return arrow() != nullptr; }));
  EXPECT_EQ(arrow()->x, 202);  // made at 190, it moved in the step it was made
  EXPECT_TRUE(first<wellhero_object>()->shows("herothrowcoin_sprite"));
  EXPECT_EQ(first<wellhero_object>()->frame, 0);
  // The arrow sweeps back and forth, 35 steps each way, for as long as it takes.
  double lowest = 1000, highest = 0;
  // A full sweep there and back takes 70 steps, so this covers 14 of them; a turn that drifted
  // past either end would show in the extremes.
  for (int i = 0; i < 1000; ++i) {
    steps();
    lowest = std::min(lowest, arrow()->x);
    highest = std::max(highest, arrow()->x);
  }
  EXPECT_EQ(lowest, 190);
  EXPECT_EQ(highest, 610);
  EXPECT_EQ(first<wellcontrol_object>()->coinposition, 0);
}

// gamewell is the result the throw must record, 1 for a win and 2 for a loss, and banner the text
// that has to go with it.
struct ThrowCase {
  double arrow_x;
  double gamewell;
  const char* banner;
};

class WellThrow : public WishingWell, public ::testing::WithParamInterface<ThrowCase> {};

// One coin spent, and after a win two coins come back to the throwing point.
TEST_P(WellThrow, TheCoinsFlightDecidesAndTheWellPays) {
  const ThrowCase& t = GetParam();
  to_the_aim(1);
  throw_at(t.arrow_x);
  EXPECT_EQ(times_played("pump_sound"), 1);
  EXPECT_EQ(first<wellhero_object>()->frame, 1);
  ASSERT_NE(first<wellcoin_object>(), nullptr);
  EXPECT_EQ(count<wellarrows_object>(), 0);
  // The result stands as soon as the press returns, while the coin is still in the air; the sound
  // and the banner follow later.
  EXPECT_EQ(state().gamewell, t.gamewell);
  world.mixer().clear_played();
  ASSERT_TRUE(run_until([&] { return count<wellend_object>() == 1; }, 200));
  EXPECT_EQ(times_played("collect_sound"), t.gamewell == 1 ? 1 : 0);
  EXPECT_EQ(count<wellcontrol_object>(), 0);
  EXPECT_TRUE(first<wellhero_object>()->shows("herostandright_sprite"));
  steps();
  ASSERT_NE(drawn(t.banner), nullptr);
  EXPECT_EQ(drawn(t.banner)->color, 255);
  // A win has not paid yet: the two coins rise only after the hero is back.
  EXPECT_EQ(state().coins, 0);
  ASSERT_TRUE(run_until([&] { return hero() != nullptr; }, 200));
  EXPECT_EQ(hero()->x, 100);
  EXPECT_EQ(hero()->y, 256);
  EXPECT_EQ(hero()->freeze, 0);
  EXPECT_EQ(count<wellhero_object>(), 0);
  EXPECT_EQ(count<wellend_object>(), 0);
  steps();
  EXPECT_EQ(count<talkarrow1_object>(), 0);
  EXPECT_FALSE(drew(yes_lines[2]));
  if (t.gamewell == 1) {
    EXPECT_EQ(count<coinwell_object>(), 1);
    steps(20);
    // The hero may already have picked one up, so coins in the room and coins in the purse are
    // added together.
    EXPECT_EQ(count<coinwell_object>() + int(state().coins), 2);
  }
  // The coins drift to the hero, who stands still where he threw.
  steps(400);
  EXPECT_EQ(count<coinwell_object>(), 0);
  // One coin spent and two returned: a win ends one coin up, a loss one down.
  EXPECT_EQ(state().coins, t.gamewell == 1 ? 2 : 0);
  EXPECT_EQ(state().wellplay, 1);
}

// The outermost winning positions and their losing neighbours, one arrow step of 12 apart, so a
// border that moved by a single position fails a case.
INSTANTIATE_TEST_SUITE_P(Arrow, WellThrow,
                         ::testing::Values(ThrowCase{358, 1, "CHALLENGE  COMPLETED"},
                                           ThrowCase{442, 1, "CHALLENGE  COMPLETED"},
                                           ThrowCase{346, 2, "CHALLENGE  FAILED"},
                                           ThrowCase{454, 2, "CHALLENGE  FAILED"}));

TEST_F(WishingWell, TheSecondCoinRisesTwentyStepsAfterTheFirst) {
  to_the_aim(1);
  // One of the two middle positions of the winning range, well away from its borders.
  throw_at(394);
  ASSERT_TRUE(run_until([&] { return count<coinwell_object>() == 1; }, 400));
  const coinwell_object* first_coin = first<coinwell_object>();
  EXPECT_EQ(first_coin->x, 380 - 2);  // it has moved once
  steps(19);
  EXPECT_EQ(count<coinwell_object>(), 1);
  steps();
  ASSERT_EQ(count<coinwell_object>(), 2);
  // The second coin starts at 420, 40 to the right of the first, and has also moved once when it
  // is first seen.
  EXPECT_EQ(world.all(engine::kind_id<coinwell_object>())[1]->x, 420 - 2);
}

// ---------------------------------------------------------------- the distant balloon

TEST_F(WishingWell, TheBalloonDriftsUntilTheSmallBalloonHasComeBy) {
  start("home07");
  ASSERT_EQ(count<balloonwell_object>(), 1);
  const double x = first<balloonwell_object>()->x;
  steps(10);
  // Ten steps of 0.4; the sum of such steps is not exact in binary, hence the comparison with a
  // tolerance.
  EXPECT_DOUBLE_EQ(first<balloonwell_object>()->x, x + 4);
  state().balloonappear = 1;
  steps();
  EXPECT_EQ(count<balloonwell_object>(), 0);
}

TEST_F(WishingWell, TheBalloonLeavesPast900) {
  start("home07");
  // One step of 0.4 carries it to 900.2, past the limit, and it must be gone by the end of the
  // second.
  first<balloonwell_object>()->x = 899.8;
  steps(2);
  EXPECT_EQ(count<balloonwell_object>(), 0);
}

TEST_F(WishingWell, NoBalloonOnceTheSmallBalloonHasAppeared) {
  // Starting one room earlier lets the flag be set before home07 is entered; a start in home07
  // would already have made the balloon.
  start("home06");
  state().balloonappear = 1;
  world.goto_room("home07");
  steps(2);
  // Without this check a failed change of room would pass, as there would be no balloon to count.
  ASSERT_EQ(room(), "home07");
  EXPECT_EQ(count<balloonwell_object>(), 0);
}

}  // namespace
}  // namespace town_test

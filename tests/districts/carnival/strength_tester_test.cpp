// The strength tester of carnival06: the attendant's offer, the power bar, the blows, the
// puck and the bell, five swings to a result, the hand-back, the coin, the visitor and the
// people around, run in the real game.
#include "../../core/town_fixture.h"
#include "core/coins.h"
#include "districts/carnival/strength_tester/strength_tester.h"
#include "engine/numbers.h"

namespace town_test {
namespace {

using namespace coinville;
using engine::Key;

class StrengthTester : public Town {
 protected:
  carnival06control_object* host() { return first<carnival06control_object>(); }
  highstrikerman_object* attendant() { return first<highstrikerman_object>(); }
  herohammer_object* striker() { return first<herohammer_object>(); }
  powerbar_object* bar() { return first<powerbar_object>(); }
  highstrikerpoint_object* puck() { return first<highstrikerpoint_object>(); }
  hammercontrol_object* control() { return first<hammercontrol_object>(); }

  void fire(int n = 1) {
    for (int i = 0; i < n; ++i) press(Key::fire);
  }
  template <class Done>
  bool run_until(Done done, int limit = 3000) {
    for (int i = 0; i < limit; ++i) {
      if (done()) return true;
      steps();
    }
    return done();
  }
  // In carnival06 with the hero at the attendant's zone, through his lines to the question.
  void to_question() {
    start("carnival06");
    hero()->x = 550;
    steps();
    fire(10);
    ASSERT_TRUE(drew("YES"));
  }
  // YES, "THAT'S  THE  SPIRIT!", the walk, the attendant aside, "GET  READY": the bar runs.
  void to_play() {
    to_question();
    fire(2);
    ASSERT_TRUE(run_until([&] { return control() != nullptr; }, 600));
  }
  // A press that stops the bar on `frame`: the bar moves on before the press is read in
  // its step, so fire comes while it shows the frame before.
  void swing_at(int frame) {
    ASSERT_TRUE(run_until([&] {
      return striker() && striker()->hammerpossible == 0 && bar() &&
             engine::whole(bar()->frame) == (frame + 29) % 30;
    }, 200));
    press(Key::fire);
    ASSERT_EQ(engine::whole(bar()->frame), frame);
  }
  // Swings on strong (frame 5) or weak (frame 0) places, each waited out.
  void swings(const std::vector<bool>& strong) {
    for (bool s : strong) swing_at(s ? 5 : 0);
  }
  std::string lamp(int k) {
    const std::string kind = "hammerpoint" + std::to_string(k) + "_object";
    for (engine::Instance* l : world.all(engine::kind_id<score_lamp>()))
      if (l->kind_name() == kind) return l->sprite_name();
    return "";
  }
};

// ---------------------------------------------------------------- offer

TEST_F(StrengthTester, ADeclinedOfferIsAskedAgainEveryTime) {
  to_question();
  press(Key::right);
  fire();
  EXPECT_TRUE(drew("NO  PROBLEM,  YOU  CAN  ALWAYS  RETURN"));
  fire(2);
  EXPECT_EQ(hero()->freeze, 0);
  EXPECT_EQ(first<block2_object>()->x, 550);
  for (int visit = 0; visit < 2; ++visit) {
    steps();
    fire();
    EXPECT_TRUE(drew("WELCOME  BACK!"));
    fire();
    EXPECT_TRUE(drew("ARE  YOU  READY  TO  TEST  YOUR  STRENGTH?"));
    fire();
    steps();
    EXPECT_TRUE(drew("YES"));
    press(Key::right);
    fire(3);
    EXPECT_EQ(hero()->freeze, 0);
  }
  EXPECT_EQ(state().hammerplay, 0);
}

TEST_F(StrengthTester, TheHeroTakesTheHammerAndTheAttendantStepsAside) {
  to_question();
  fire(2);
  EXPECT_EQ(state().hammerplay, 1);
  EXPECT_EQ(count<herohammerstart_object>(), 1);
  EXPECT_EQ(attendant()->sprite_name(), "highstrikermangivehammer_sprite");
  ASSERT_TRUE(run_until([&] { return striker() != nullptr; }, 100));
  EXPECT_EQ(striker()->x, 446);
  EXPECT_EQ(striker()->y, 238);
  EXPECT_EQ(attendant()->sprite_name(), "highstrikermanwalkleft_sprite");
  ASSERT_TRUE(run_until([&] { return count<hammerintro_object>() == 1; }, 100));
  EXPECT_EQ(attendant()->x, 478 - 136);
  fire();  // nothing during the banner
  EXPECT_EQ(striker()->hammerpossible, 1);
  ASSERT_TRUE(run_until([&] { return control() != nullptr; }, 200));
  EXPECT_EQ(count<score_lamp>(), 5);
}

// ---------------------------------------------------------------- the bar and a blow

TEST_F(StrengthTester, TheBarRunsThroughItsThirtyFramesAndStandsOnThePress) {
  to_play();
  std::vector<int> shown;
  for (int i = 0; i < 32; ++i) {
    steps();
    shown.push_back(engine::whole(bar()->frame));
  }
  for (size_t i = 1; i < shown.size(); ++i) EXPECT_EQ(shown[i], (shown[i - 1] + 1) % 30);
  press(Key::fire);
  const int stood = engine::whole(bar()->frame);
  steps(50);
  EXPECT_EQ(engine::whole(bar()->frame), stood);
  ASSERT_TRUE(run_until([&] { return striker()->hammerpossible == 0; }, 200));
  EXPECT_EQ(engine::whole(bar()->frame), 0);  // a new swing starts the bar from 0
}

struct Blow {
  int bar_frame;
  bool strong;
};

class BlowOnBar : public StrengthTester, public ::testing::WithParamInterface<Blow> {};

// The puck rises 16 steps at its speed and comes back to rest; only a strong blow rings.
TEST_P(BlowOnBar, ThePuckRisesByTheBarsFrameAndOnlyAStrongBlowRings) {
  to_play();
  world.mixer().clear_played();
  swing_at(GetParam().bar_frame);
  double top = 260;
  int hit_step = -1;
  for (int i = 0; i < 80; ++i) {
    steps();
    if (hit_step < 0 && times_played("crash_sound") == 1) hit_step = i;
    top = std::min(top, puck()->y);
  }
  EXPECT_EQ(hit_step, 21);  // the third step of contact, 22 steps after the press
  const bool strong = GetParam().strong;
  EXPECT_EQ(top, strong ? 100 : 164);
  EXPECT_EQ(puck()->y, 260);
  EXPECT_EQ(puck()->vspeed, 0);
  EXPECT_EQ(times_played("bell_sound"), strong ? 1 : 0);
  EXPECT_EQ(control()->hammerpoints, strong ? 1 : 0);
  EXPECT_EQ(lamp(1), strong ? "hammerpointgreen_sprite" : "hammerpointred_sprite");
  EXPECT_EQ(lamp(2), "hammerpoint_sprite");
}

INSTANTIATE_TEST_SUITE_P(EdgesOfTheStrongPlaces, BlowOnBar,
                         ::testing::Values(Blow{4, false}, Blow{5, true}, Blow{9, true}, Blow{10, false},
                                           Blow{19, false}, Blow{20, true}, Blow{24, true},
                                           Blow{25, false}));

// A hammer that touches the pad for fewer than three steps still strikes it as it comes to
// lie there.
TEST_F(StrengthTester, ThePadIsStruckHoweverShortTheContact) {
  to_play();
  first<highstrikertarget_object>()->x = 100;  // out of the hammer's reach
  swing_at(5);
  steps(23);
  EXPECT_EQ(times_played("crash_sound"), 0);
  steps();
  EXPECT_EQ(times_played("crash_sound"), 1);
  EXPECT_LT(puck()->vspeed, 0);
}

TEST_F(StrengthTester, FireDoesNothingWhileASwingRunsOrAfterTheFifth) {
  to_play();
  swing_at(5);
  steps(10);
  fire();
  steps(60);
  fire();
  EXPECT_EQ(striker()->attempt, 1);
  swings({true, true, true, true});
  ASSERT_TRUE(run_until([&] { return striker()->attempt == 6; }, 200));
  fire();
  EXPECT_EQ(striker()->hammerpossible, 1);
  EXPECT_EQ(control() ? control()->hammerpoints : -1, 5);
}

// ---------------------------------------------------------------- results

struct Game {
  std::vector<bool> swings;
  double result;
};

class FiveSwings : public StrengthTester, public ::testing::WithParamInterface<Game> {};

TEST_P(FiveSwings, ThreeRingsWinAndTheAttendantHandsBack) {
  to_play();
  swings(GetParam().swings);
  ASSERT_TRUE(run_until([&] { return count<hammerend_object>() == 1; }, 100));
  EXPECT_EQ(state().gamehammer, GetParam().result);
  EXPECT_EQ(striker()->attempt, 5);  // before the fifth swing's rest is over
  EXPECT_TRUE(drew(GetParam().result == 1 ? "CHALLENGE  COMPLETED" : "CHALLENGE  FAILED"));
  ASSERT_TRUE(run_until([&] { return count<herohammerend_object>() == 1; }, 300));
  EXPECT_EQ(attendant()->x, 480);
  EXPECT_EQ(count<score_lamp>(), 0);
  EXPECT_EQ(count<powerbar_object>(), 0);
  ASSERT_TRUE(run_until([&] { return hero() != nullptr; }, 40));
  EXPECT_EQ(hero()->x, 450 + 24 * 4);
  EXPECT_EQ(hero()->freeze, 1);
  EXPECT_EQ(hero()->sprite_name(), "herostandleft_sprite");
  steps();
  EXPECT_TRUE(drew(GetParam().result == 1 ? "SPLENDIDLY  DONE,  SIR!" : "NO  LUCK  I'M  AFRAID,  SIR!"));
  fire(GetParam().result == 1 ? 2 : 3);
  EXPECT_EQ(hero()->freeze, 0);
  EXPECT_EQ(host()->talk, 15);
  steps();
  EXPECT_EQ(count<coin_object>(), GetParam().result == 1 ? 1 : 0);
  EXPECT_EQ(count<block2_object>(), 0);
  steps(300);
  EXPECT_EQ(host()->timer[carnival06control_object::visitor_timer] > 0 || count<highstrikerplayer_object>() == 1,
            true);
}

INSTANTIATE_TEST_SUITE_P(RingsOfFive, FiveSwings,
                         ::testing::Values(Game{{true, true, false, true, false}, 1},
                                           Game{{false, true, false, true, false}, 2}));

// An attendant who stood elsewhere still hands the hero back when his walk home ends.
TEST_F(StrengthTester, TheHandBackNeedsNoExactPlace) {
  to_play();
  attendant()->x -= 7;  // off his grid: his walk back stops short of x 480
  swings({false, false, false, false, false});
  ASSERT_TRUE(run_until([&] { return count<herohammerend_object>() == 1; }, 800));
  EXPECT_EQ(attendant()->x, 473);
  EXPECT_EQ(count<herohammer_object>(), 0);
  EXPECT_TRUE(run_until([&] { return hero() != nullptr; }, 30));
}

// ---------------------------------------------------------------- after the game

TEST_F(StrengthTester, TheVisitorWaitsForTheCoinAndHisRingsCountForNothing) {
  to_play();
  swings({true, true, true, false, false});
  ASSERT_TRUE(run_until([&] { return hero() && hero()->freeze == 1; }, 600));
  fire(2);
  steps();
  ASSERT_EQ(count<coin_object>(), 1);
  steps(400);
  EXPECT_EQ(count<highstrikerplayer_object>(), 0);  // the coin still lies there
  hero()->x = first<coin_object>()->x;
  ASSERT_TRUE(run_until([&] { return count<coin_object>() == 0; }, 10));
  ASSERT_TRUE(run_until([&] { return count<highstrikerplayer_object>() == 1; }, 60));
  EXPECT_EQ(first<highstrikerplayer_object>()->x, 898);
  ASSERT_TRUE(run_until([&] { return first<highstrikerplayer_object>()->highstrikerplayerstart == 1; }, 300));
  EXPECT_EQ(attendant()->sprite_name(), "highstrikermanwalkleft_sprite");
  world.mixer().clear_played();
  steps(224 * 6);
  EXPECT_EQ(times_played("crash_sound"), 6);
  EXPECT_EQ(state().gamehammer, 1);
  EXPECT_EQ(count<hammerintro_object>(), 0);
  EXPECT_EQ(count<hammercontrol_object>(), 0);
  EXPECT_EQ(state().coins, 1);
}

TEST_F(StrengthTester, ABlowStartlesTheBystanders) {
  to_play();
  swing_at(0);
  ASSERT_TRUE(run_until([&] { return times_played("crash_sound") == 1; }, 40));
  EXPECT_EQ(first<chefhat_object>()->frame, 1);
  EXPECT_GT(first<trashcan_object>()->image_speed, 0);
  EXPECT_EQ(attendant()->sprite_name(), "highstrikermanwave_sprite");
  steps(4);
  EXPECT_EQ(first<chefhat_object>()->frame, 2);
  steps(8);
  EXPECT_EQ(first<chefhat_object>()->frame, 0);
  EXPECT_EQ(first<trashcan_object>()->frame, 0);
  EXPECT_EQ(first<trashcan_object>()->image_speed, 0);
}

TEST_F(StrengthTester, TheChefServesAConeAndTakesItBack) {
  start("carnival06");
  ASSERT_TRUE(run_until([&] { return count<icecream_object>() == 1; }, 800));
  chef_object* chef = first<chef_object>();
  const double side = chef->orderselect == 1 ? 24 : -24;
  EXPECT_EQ(first<icecream_object>()->x, chef->x + side);
  EXPECT_EQ(first<chefhat_object>()->sprite_name(),
            chef->orderselect == 1 ? "chefhatright_sprite" : "chefhatleft_sprite");
  steps(16);
  EXPECT_EQ(first<icecream_object>()->y, chef->y - 12 + 24);
  ASSERT_TRUE(run_until([&] { return count<icecream_object>() == 0; }, 300));
  EXPECT_EQ(first<chefhat_object>()->sprite_name(), "chefhat_sprite");
}

// The hero walks in front of the whole stand; within it the chef stands behind his cart and
// the cone he serves passes in front of it and of his customers.
TEST_F(StrengthTester, TheHeroPassesInFrontOfTheIceCreamStand) {
  start("carnival06");
  hero()->x = first<icecreamcart_object>()->x;
  ASSERT_TRUE(run_until([&] { return count<icecream_object>() == 1; }, 800));
  steps();
  std::vector<std::string> order;
  for (const engine::DrawRecord& r : world.canvas().records())
    if (r.type == engine::DrawRecord::Type::sprite) order.push_back(r.name);
  auto at = [&](std::string_view prefix) {
    return std::ranges::find_if(order, [&](const std::string& n) { return n.starts_with(prefix); }) -
           order.begin();
  };
  EXPECT_LT(at("chef"), at("icecreamcart_sprite"));
  EXPECT_LT(at("icecreamcart_sprite"), at("mancarnival_sprite"));
  EXPECT_LT(at("womancarnival_sprite"), at("icecream_sprite"));
  EXPECT_LT(at("icecream_sprite"), at(hero()->sprite_name()));
}

}  // namespace
}  // namespace town_test

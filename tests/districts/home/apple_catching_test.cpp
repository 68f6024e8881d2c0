// AMY's offer in home04, the catch under the apple tree, her result talk, the coin and the
// refill of the tree, run in the real game.
#include <set>

#include "../../core/town_fixture.h"
#include "core/coins.h"
#include "districts/home/apple_catching/apple_catching.h"
#include "districts/home/apple_catching/apple_schedule.h"

namespace town_test {
namespace {

using namespace coinville;
using engine::Key;

constexpr int amy_walk_in = 231;  // steps from the room's first step until she stands at 440

class AppleCatching : public Town {
 protected:
  womancatch_object* amy() { return first<womancatch_object>(); }
  catchcontrol_object* control() { return first<catchcontrol_object>(); }
  basketwalk_object* walker() { return first<basketwalk_object>(); }
  home04control_object* host() { return first<home04control_object>(); }

  // In home04 with AMY standing at x 440 and the hero beside her zone.
  void meet_amy(double hero_x = 370) {
    start("home04");
    steps(amy_walk_in);
    hero()->x = hero_x;
    steps();
  }
  // Fire `n` times, one step each.
  void fire(int n = 1) {
    for (int i = 0; i < n; ++i) press(Key::fire);
  }
  // From the hero at her zone to the question, and the answer: YES (Left stays) or NO.
  void answer(bool yes) {
    fire(6);  // starts the talk and reads lines 0 to 4
    if (!yes) press(Key::right);
    fire();
  }
  // The catch launched: past "GREAT!" to the basket carrier.
  void launch() {
    meet_amy();
    answer(true);
    fire();
  }
  std::vector<apple_object*> apples() {
    std::vector<apple_object*> out;
    for (engine::Instance* a : world.all(engine::kind_id<apple_object>()))
      out.push_back(static_cast<apple_object*>(a));
    return out;
  }
  // Runs until `done` holds, at most `limit` steps; false when it never did.
  template <class Done>
  bool run_until(Done done, int limit = 5000) {
    for (int i = 0; i < limit; ++i) {
      if (done()) return true;
      steps();
    }
    return done();
  }
  // Lets the catch run with `caught` apples hanging right over the basket and the others
  // far from it, until the carrier has handed back to the hero.
  void play_catching(int caught) {
    int n = 0;
    for (apple_object* a : apples()) a->x = n++ < caught ? walker()->x : 760;
    ASSERT_TRUE(run_until([&] { return count<basketwalk_object>() == 0; }));
  }
};

// ---------------------------------------------------------------- schedule data

TEST(AppleSchedule, FifteenSlotsOfSeventyStepsEach) {
  namespace s = apple_schedule;
  ASSERT_EQ(s::slots, 15);
  ASSERT_EQ(s::tree_points.size(), size_t(s::slots));  // one apple per slot
  double total = 0;
  for (int k = 1; k <= s::slots; ++k) total += s::slot_wait(k);
  EXPECT_EQ(s::slot_wait(1), 70);
  EXPECT_EQ(s::slot_wait(15), 1050);
  EXPECT_EQ(total, 70 * 120);  // 70 + 140 + ... + 1050
  std::set<std::pair<double, double>> points;
  for (const auto& p : s::tree_points) points.insert({p.x, p.y});
  EXPECT_EQ(points.size(), size_t(15));
}

// ---------------------------------------------------------------- arrival and talk

TEST_F(AppleCatching, AmyWalksInPushingHerZoneAndStopsAt440) {
  start("home04");
  ASSERT_NE(amy(), nullptr);
  EXPECT_TRUE(amy()->shows("womancatchwalkleft_sprite"));
  EXPECT_EQ(count<apple_object>(), 15);
  world.mixer().clear_played();
  steps(amy_walk_in - 1);
  EXPECT_GT(times_played("footstep2_sound"), 0);
  EXPECT_EQ(amy()->x, 440);
  EXPECT_EQ(first<block2_object>()->x, 370);
  EXPECT_TRUE(amy()->shows("womancatchstandleft_sprite"));
  steps(10);
  EXPECT_EQ(amy()->x, 440);
  EXPECT_EQ(first<block2_object>()->x, 370);
}

TEST_F(AppleCatching, HeroAtTheZoneStopsAmyShortAndTalks) {
  start("home04");
  steps(100);  // the zone stands at 630
  hero()->x = first<block2_object>()->x;
  steps();
  world.mixer().clear_played();
  fire();
  EXPECT_EQ(count<block2_object>(), 0);
  EXPECT_EQ(hero()->freeze, 1);
  EXPECT_TRUE(hero()->shows("herostandright_sprite"));
  EXPECT_EQ(times_played("talk_sound"), 1);
  const double stopped = amy()->x;
  EXPECT_GT(stopped, 440);
  EXPECT_TRUE(drew("NICE  TO  MEET  YOU!  MY  NAME  IS  AMY!"));
  steps(50);
  EXPECT_EQ(amy()->x, stopped);
  EXPECT_TRUE(amy()->shows("womancatchstandleft_sprite"));
}

TEST_F(AppleCatching, OfferLinesThenTheQuestion) {
  meet_amy();
  const char* lines[] = {"NICE  TO  MEET  YOU!  MY  NAME  IS  AMY!",
                         "THERE'S  A  BIG  PICNIC  IN  THE  PARK  TODAY,",
                         "AND  I'VE  BEEN  ASKED  TO  BAKE  AN  APPLE  PIE!",
                         "FOR  ONE  PIE  I'LL  NEED  AT  LEAST  TEN  APPLES!",
                         "WILL  YOU  HELP  ME  COLLECT  THEM?"};
  for (const char* line : lines) {
    fire();
    EXPECT_TRUE(drew(line)) << line;
  }
  fire();
  EXPECT_TRUE(drew("YES"));
  EXPECT_TRUE(drew("NO"));
  EXPECT_EQ(count<arrow_object>(), 1);
}

TEST_F(AppleCatching, NoSendsAmyAwayAndTheTreeKeepsItsApples) {
  meet_amy();
  answer(false);
  EXPECT_TRUE(drew("HOW  DISAPPOINTING!"));
  fire();
  EXPECT_TRUE(drew("I  GUESS  I'LL  HAVE  TO  COME  UP  WITH"));
  fire();
  EXPECT_TRUE(drew("SOMETHING  ELSE  TO  BRING  TO  THE  PICNIC!"));
  fire();
  EXPECT_EQ(state().catchplay, 1);
  EXPECT_EQ(state().gamecatch, 0);
  EXPECT_EQ(hero()->freeze, 0);
  EXPECT_EQ(count<talkarrow1_object>(), 0);
  EXPECT_TRUE(amy()->shows("womancatchwalkleft_sprite"));
  ASSERT_TRUE(run_until([&] { return amy() == nullptr; }));
  EXPECT_EQ(state().applereturn, 1);
  // Away and back: the tree is still full, so it is not hung again.
  world.goto_room("home05");
  steps(2);
  EXPECT_EQ(state().applereturn, 2);
  world.goto_room("home04");
  steps(2);
  EXPECT_EQ(count<apple_object>(), 15);
  EXPECT_EQ(state().applereturn, 2);
  EXPECT_EQ(count<catchcontrol_object>(), 0);
}

// ---------------------------------------------------------------- launch and play

TEST_F(AppleCatching, YesPutsTheBasketCarrierInTheHerosPlace) {
  meet_amy(380);
  answer(true);
  EXPECT_TRUE(drew("GREAT!  LET'S  GET  STARTED,  SHALL  WE?"));
  world.mixer().clear_played();
  fire();
  EXPECT_EQ(count<hero_object>(), 0);
  EXPECT_EQ(count<womancatch_object>(), 0);
  EXPECT_EQ(count<talkarrow1_object>(), 0);
  ASSERT_NE(walker(), nullptr);
  EXPECT_EQ(walker()->x, 418);
  EXPECT_EQ(walker()->y, 260);
  EXPECT_EQ(first<basket_object>()->x, 418);
  EXPECT_EQ(first<basket_object>()->y, 260);
  EXPECT_EQ(state().catchplay, 1);
  EXPECT_EQ(times_played("challengestart_sound"), 1);
  EXPECT_EQ(host()->talk, 7);
  EXPECT_EQ(host()->talkarrow, 1);
  // No hero: no line, and fire moves nothing on.
  fire(3);
  EXPECT_EQ(host()->talk, 7);
  EXPECT_FALSE(drew("GREAT!  LET'S  GET  STARTED,  SHALL  WE?"));
  EXPECT_TRUE(drew("APPLES:  0"));
}

TEST_F(AppleCatching, GetReadyBlinksThenGoes) {
  launch();
  // (steps after the launch, colour): blank for 4, then red and yellow by turns.
  const struct {
    int step;
    int colour;  // 0 nothing
  } table[] = {{3, 0}, {4, 255}, {7, 255}, {8, 65535}, {12, 255}, {147, 65535}, {148, 255}};
  int at = 0;
  for (const auto& row : table) {
    steps(row.step - at);
    at = row.step;
    const engine::DrawRecord* banner = drawn("GET  READY");
    if (row.colour == 0) {
      EXPECT_EQ(banner, nullptr) << row.step;
    } else {
      ASSERT_NE(banner, nullptr) << row.step;
      EXPECT_EQ(banner->color, row.colour) << row.step;
      EXPECT_EQ(banner->x, 400);
      EXPECT_EQ(banner->y, 180);
    }
  }
  steps(150 - at);
  EXPECT_EQ(control()->getready, 1);
  EXPECT_FALSE(drew("GET  READY"));
}

TEST_F(AppleCatching, KeysMoveNothingDuringGetReady) {
  launch();
  const double x = walker()->x;
  down(Key::right);
  steps(100);
  up(Key::right);
  down(Key::left);
  steps(40);
  up(Key::left);
  EXPECT_EQ(walker()->x, x);
  EXPECT_EQ(walker()->heroright, 0);
  EXPECT_EQ(walker()->heroleft, 0);
}

struct BoundCase {
  double from;
  Key key;
  double ends_at;
};

class BasketBounds : public AppleCatching, public ::testing::WithParamInterface<BoundCase> {};

// The bound is tested before the step: one more step from the bound, then no more.
TEST_P(BasketBounds, OneStepBeyondTheBound) {
  launch();
  steps(150);
  walker()->x = first<basket_object>()->x = GetParam().from;
  down(GetParam().key);
  steps(10);
  EXPECT_EQ(walker()->x, GetParam().ends_at);
  EXPECT_EQ(first<basket_object>()->x, GetParam().ends_at);
}

INSTANTIATE_TEST_SUITE_P(Walker, BasketBounds,
                         ::testing::Values(BoundCase{700, Key::right, 706},
                                           BoundCase{100, Key::left, 94},
                                           BoundCase{680, Key::right, 704},
                                           BoundCase{106, Key::left, 94}));

TEST_F(AppleCatching, HeldRightKeepsLeftOutUntilReleased) {
  launch();
  steps(150);
  const double x = walker()->x;
  down(Key::right);
  steps(3);
  down(Key::left);
  steps(4);
  EXPECT_EQ(walker()->x, x + 42);
  EXPECT_EQ(walker()->heroleft, 0);
  up(Key::right);
  steps();
  EXPECT_EQ(walker()->x, x + 42);  // the release step: Left was still shut out
  steps(2);
  EXPECT_EQ(walker()->x, x + 30);
  up(Key::left);
  steps();
  EXPECT_EQ(walker()->frame, 0);
  EXPECT_EQ(walker()->image_speed, 0);
}

TEST_F(AppleCatching, EveryAppleTakesItsOwnSlotAndWaitsFromIt) {
  launch();
  steps(151);  // the apples ask for slots from here on
  ASSERT_TRUE(run_until([&] {
    for (double s : control()->applefall_slots)
      if (s == 0) return false;
    return true;
  }, 400));
  std::set<double> orders;
  for (apple_object* a : apples()) orders.insert(a->appleorder);
  EXPECT_EQ(orders.size(), size_t(15));
}

TEST_F(AppleCatching, TheLastSlotWaits1050StepsThenBlinks) {
  launch();
  steps(150);
  // One apple left, made to draw slot 15 first time: the others are gone.
  std::vector<apple_object*> all = apples();
  for (size_t i = 1; i < all.size(); ++i) all[i]->destroy();
  apple_object* a = all[0];
  for (int k = 1; k < 15; ++k) control()->slot(k) = 1;
  steps();  // asks for a slot in the next step
  ASSERT_TRUE(run_until([&] { return a->appleorder == 15; }, 200));
  steps(1049);
  EXPECT_EQ(a->image_speed, 0);
  world.mixer().clear_played();
  steps();
  EXPECT_EQ(int(a->frame), 1);  // shown from frame 1, already animated once
  EXPECT_EQ(a->image_speed, 0.5);
  EXPECT_EQ(times_played("blink_sound"), 1);
  EXPECT_EQ(control()->applefall, 1);
  // 10 steps blinking, 10 still, then the fall from rest.
  steps(10);
  EXPECT_EQ(a->frame, 0);
  EXPECT_EQ(a->image_speed, 0);
  EXPECT_EQ(a->gravity, 0);
  world.mixer().clear_played();
  steps(10);
  EXPECT_EQ(a->gravity, 0.25);
  EXPECT_EQ(times_played("fall_sound"), 1);
}

TEST_F(AppleCatching, AQueuedAppleBlinks20StepsAfterTheLastOneEnded) {
  launch();
  steps(150);
  std::vector<apple_object*> all = apples();
  for (size_t i = 2; i < all.size(); ++i) all[i]->destroy();
  apple_object* in_air = all[0];
  apple_object* waiting = all[1];
  in_air->x = 760;  // it will be missed
  ASSERT_TRUE(run_until([&] { return in_air->image_speed > 0 || waiting->image_speed > 0; }));
  if (waiting->image_speed > 0) std::swap(in_air, waiting);
  // Let the waiting apple's own wait run out while the other is in the air.
  waiting->timer[5] = 1;
  const engine::InstanceId missed = in_air->id();
  ASSERT_TRUE(run_until([&] { return world.find(missed) == nullptr; }));
  EXPECT_EQ(waiting->image_speed, 0);
  steps(19);
  EXPECT_EQ(waiting->image_speed, 0);
  steps();
  EXPECT_EQ(waiting->image_speed, 0.5);
}

TEST_F(AppleCatching, CaughtAppleCountsAndMissedOneGoesSilently) {
  launch();
  steps(150);
  world.mixer().clear_played();
  play_catching(1);
  EXPECT_EQ(times_played("collect_sound"), 1);
  EXPECT_EQ(times_played("blink_sound"), 15);
  EXPECT_EQ(times_played("fall_sound"), 15);
  EXPECT_EQ(state().gamecatch, 2);
}

TEST_F(AppleCatching, TheCatchWaitsForEveryApple) {
  launch();
  steps(150);
  std::vector<apple_object*> all = apples();
  for (size_t i = 1; i < all.size(); ++i) all[i]->destroy();
  steps(500);  // the one left has not blinked yet, or is on its way
  EXPECT_EQ(control()->endgame, 0);
  all[0]->destroy();
  steps();
  EXPECT_EQ(control()->endgame, 1);
}

// ---------------------------------------------------------------- outcome and result talk

struct Outcome {
  int caught;
  const char* banner;
  const char* sound;
  double gamecatch;
  std::vector<const char*> lines;
  bool coin;
};

class CatchOutcome : public AppleCatching, public ::testing::WithParamInterface<Outcome> {};

TEST_P(CatchOutcome, BannerFlagResultTalkAndCoin) {
  const Outcome& o = GetParam();
  launch();
  steps(150);
  int n = 0;
  for (apple_object* a : apples()) a->x = n++ < o.caught ? walker()->x : 760;
  world.mixer().clear_played();
  ASSERT_TRUE(run_until([&] { return control()->endgame == 1; }));
  EXPECT_EQ(control()->apples, o.caught);
  EXPECT_EQ(times_played(o.sound), 1);
  steps();
  const engine::DrawRecord* banner = drawn(o.banner);
  ASSERT_NE(banner, nullptr);
  EXPECT_EQ(banner->color, 255);
  EXPECT_TRUE(drew("APPLES:  " + std::to_string(o.caught)));
  EXPECT_EQ(state().gamecatch, 0);  // known only at the banner's end
  const double walker_x = walker()->x;
  ASSERT_TRUE(run_until([&] { return hero() != nullptr; }, 200));
  EXPECT_EQ(state().gamecatch, o.gamecatch);
  EXPECT_EQ(count<catchcontrol_object>(), 0);
  EXPECT_EQ(count<basketwalk_object>(), 0);
  EXPECT_EQ(count<basket_object>(), 0);
  EXPECT_EQ(hero()->x, walker_x - 40);
  EXPECT_EQ(hero()->y, 256);
  EXPECT_EQ(hero()->freeze, 1);
  ASSERT_NE(amy(), nullptr);
  EXPECT_EQ(amy()->x, walker_x + 40);
  EXPECT_TRUE(amy()->shows("womancatchstandleft_sprite"));
  steps();
  EXPECT_EQ(count<talkarrow1_object>(), 1);
  for (const char* line : o.lines) {
    EXPECT_TRUE(drew(line)) << line;
    fire();
  }
  EXPECT_EQ(hero()->freeze, 0);
  EXPECT_TRUE(amy()->shows("womancatchwalkleft_sprite"));
  EXPECT_EQ(count<coin_object>(), o.coin ? 1 : 0);
  if (o.coin) {
    EXPECT_EQ(first<coin_object>()->x, walker_x + 40);
    EXPECT_EQ(first<coin_object>()->ystart, 256);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Apples, CatchOutcome,
    ::testing::Values(
        Outcome{10, "CHALLENGE  COMPLETED", "challengewin_sound", 1,
                {"THANK  YOU  SO  MUCH!", "TODAY  I  WILL  BAKE  THE  BEST  APPLE  PIE  EVER!"}, true},
        Outcome{9, "CHALLENGE  FAILED", "challengelose_sound", 2,
                {"OH  DEAR,  WE  DIDN'T  COLLECT  ENOUGH  APPLES!", "I  GUESS  I'LL  HAVE  TO  COME  UP  WITH",
                 "SOMETHING  ELSE  TO  BRING  TO  THE  PICNIC!"},
                false},
        Outcome{0, "CHALLENGE  FAILED", "challengelose_sound", 2,
                {"OH  DEAR,  WE  DIDN'T  COLLECT  ENOUGH  APPLES!", "I  GUESS  I'LL  HAVE  TO  COME  UP  WITH",
                 "SOMETHING  ELSE  TO  BRING  TO  THE  PICNIC!"},
                false}));

TEST_F(AppleCatching, KeysMoveNothingAfterTheLastApple) {
  launch();
  steps(150);
  for (apple_object* a : apples()) a->destroy();
  steps();
  ASSERT_EQ(control()->endgame, 1);
  const double x = walker()->x;
  down(Key::right);
  steps(30);
  EXPECT_EQ(walker()->x, x);
  EXPECT_EQ(walker()->frame, 0);
  EXPECT_EQ(walker()->image_speed, 0);
}

// ---------------------------------------------------------------- leaving and the refill

TEST_F(AppleCatching, AfterTheCatchTheTreeIsHungFullOnceTheHeroHasBeenAway) {
  launch();
  steps(150);
  play_catching(10);
  fire(3);  // the thanks, and AMY walks off
  ASSERT_TRUE(run_until([&] { return amy() == nullptr; }));
  EXPECT_EQ(state().applereturn, 1);
  EXPECT_EQ(count<apple_object>(), 0);
  world.goto_room("home03");
  steps(2);
  EXPECT_EQ(state().applereturn, 2);
  world.goto_room("home04");
  steps(2);
  EXPECT_EQ(state().applereturn, 3);
  ASSERT_EQ(count<apple_object>(), 15);
  size_t i = 0;
  for (apple_object* a : apples()) {
    EXPECT_EQ(a->x, apple_schedule::tree_points[i].x);
    EXPECT_EQ(a->y, apple_schedule::tree_points[i].y);
    ++i;
  }
  steps(3000);
  EXPECT_EQ(count<apple_object>(), 15);  // they never fall again
  for (apple_object* a : apples()) EXPECT_EQ(a->applestart, 0);
}

// Leaving from right of 440 she walks on past it, also with the play flag cleared again (by
// the room next door or the debug key): only her arrival, with her zone, stops there.
TEST_F(AppleCatching, LeavingAmyWalksPast440) {
  launch();
  steps(150);
  walker()->x = first<basket_object>()->x = 600;
  play_catching(10);
  fire(2);
  ASSERT_EQ(amy()->x, 640);
  state().catchplay = 0;
  ASSERT_TRUE(run_until([&] { return amy() == nullptr; }));
  EXPECT_EQ(state().applereturn, 1);
}

TEST_F(AppleCatching, AmyLeavesForTheParkOnceThePicnicHasBegun) {
  meet_amy();
  state().applepie = 1;
  steps();
  EXPECT_EQ(amy(), nullptr);
  EXPECT_EQ(state().applereturn, 2);
}

}  // namespace
}  // namespace town_test

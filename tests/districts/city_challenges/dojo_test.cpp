// The dojo in the real game: the doors of city10, the master's leaps and talk, the pace of
// the throws, the kicks and hits of the defence, the ending with the coins, and the result
// kept for the closing pictures.
#include <vector>

#include "../../core/town_fixture.h"
#include "core/coins.h"
#include "core/ending/closing_pictures.h"
#include "districts/city_challenges/dojo/dojo.h"
#include "engine/numbers.h"

namespace town_test {
namespace {

using namespace coinville;
using engine::Key;

constexpr double lane_y[] = {0, 242, 264, 286};

class Dojo : public Town {
 protected:
  ninja_object* master() { return first<ninja_object>(); }
  dojocontrol_object& host() { return *first<dojocontrol_object>(); }
  dojogamecontrol_object* control() { return first<dojogamecontrol_object>(); }
  dojohero_object* defender() { return first<dojohero_object>(); }

  template <class Done>
  bool run_until(Done done, int limit = 2000) {
    for (int i = 0; i < limit; ++i) {
      if (done()) return true;
      steps();
    }
    return done();
  }
  // The hero walks in, back and after the master, who leaps three times and waits at x 550.
  void greeted() {
    start("dojo");
    for (double x : {560.0, 500.0, 400.0}) {
      hero()->x = x;
      steps(40);
    }
    ASSERT_EQ(master()->ninjamove, 3);
  }
  void fire() { press(Key::fire); }
  // In front of the master, the first press of fire: the greeting.
  void talking() {
    greeted();
    hero()->x = 480;
    steps();
    fire();
    ASSERT_EQ(hero()->freeze, 1);
  }
  // YES, and the rules up to the launch: the hero's walk to his place has begun.
  void launched() {
    talking();
    for (int i = 0; i < 3; ++i) fire();
    fire();  // YES
    for (int i = 4; i < 13; ++i) fire();
    ASSERT_EQ(count<dojoherostart_object>(), 1);
  }
  void playing() {
    launched();
    ASSERT_TRUE(run_until([&] { return defender() != nullptr; }));
  }
  // A defender and a control of their own, with no throws, for the contact rules.
  void field() {
    start("dojo");
    hero()->destroy();
    create("dojohero_object", 250, 260);
    create("dojogamecontrol_object", 0, 0);
    control()->timer[0] = 0;
    steps();
  }
  engine::Instance* balloon(int lane, double x = 523) { return create("ninjaorb_object", x, lane_y[lane]); }
  // Steps until the balloon has burst or the defender is soaked; true on a burst.
  bool burst_or_hit() {
    run_until([&] { return count<orbdropright_object>() > 0 || defender()->dizzy(); }, 200);
    return count<orbdropright_object>() > 0;
  }
  // A step of play in which no balloon is in the way.
  void destroy_balloons_and_step() {
    for (engine::Instance* b : world.all(engine::kind_id<ninjaorb_object>())) b->destroy();
    steps();
  }
  void hit_now() {
    balloon(2, 260);
    steps();
    ASSERT_TRUE(defender()->dizzy());
  }
};

// ---------------------------------------------------------------- doors of city10

TEST_F(Dojo, TheDoorsOpenForAHeroFrom300To500AndLetHimInOnlyWhenFullyOpen) {
  for (double x : {299.0, 300.0, 500.0, 501.0}) {
    SCOPED_TRACE(x);
    open("city10");
    steps();
    hero()->x = x;
    first<dojodoors_object>()->frame = 0;
    first<dojodoors_object>()->image_speed = 0;
    first<dojodoors_object>()->dooropen = 0;
    steps(20);
    auto* doors = first<dojodoors_object>();
    EXPECT_EQ(doors->frame, x >= 300 && x <= 500 ? 8 : 0);
  }
  start("city10");
  steps(10);  // opening, not yet open
  press(Key::up);
  steps();
  EXPECT_EQ(room(), "city10");
  steps(10);
  press(Key::up);
  steps();
  EXPECT_EQ(room(), "dojo");
  EXPECT_EQ(hero()->x, 400);
}

TEST_F(Dojo, DoorsClosingWhenTheHeroStepsBackInOpenOnlyAfterTheClosingEnds) {
  start("city10");
  steps(20);
  auto* doors = first<dojodoors_object>();
  hero()->x = 200;
  steps(4);
  ASSERT_GT(doors->frame, 8);
  hero()->x = 400;
  steps();
  EXPECT_NE(doors->dooropen, 1);
  run_until([&] { return doors->dooropen == 1; }, 40);
  EXPECT_EQ(doors->dooropen, 1);
  EXPECT_LT(doors->frame, 1);
}

// ---------------------------------------------------------------- the master's greeting

TEST_F(Dojo, TheMasterLeapsOnlyAsTheHeroWalksInAndMakesTheZoneAfterTheThirdLeap) {
  start("dojo");
  hero()->x = 540;
  steps(300);
  EXPECT_EQ(master()->ninjamove, 0);
  EXPECT_EQ(count<block2_object>(), 0);

  // Leap 1 over the hero; leap 2's condition already holds in mid-air but waits for the
  // landing on (406,260), and starts in the landing's step.
  hero()->x = 548;
  steps();
  EXPECT_EQ(master()->ninjamove, 1);
  EXPECT_TRUE(master()->shows("ninjajumpleft_sprite"));
  hero()->x = 500;
  steps(35);
  EXPECT_EQ(master()->ninjamove, 1);
  steps();
  EXPECT_EQ(master()->ninjamove, 2);
  EXPECT_EQ(master()->x, 406 - 3);
  // Leap 3 waits for the hero at x 408 or less.
  hero()->x = 409;
  steps(60);
  EXPECT_EQ(master()->ninjamove, 2);
  EXPECT_EQ(master()->x, 298);
  EXPECT_TRUE(master()->shows("ninjaright_sprite"));
  EXPECT_EQ(count<block2_object>(), 0);
  hero()->x = 408;
  steps(37);
  EXPECT_EQ(master()->ninjamove, 3);
  EXPECT_EQ(master()->x, 550);
  EXPECT_EQ(master()->y, 260);
  EXPECT_TRUE(master()->shows("ninjaleft_sprite"));
  ASSERT_EQ(count<block2_object>(), 1);
  EXPECT_EQ(first<block2_object>()->x, 480);
}

// ---------------------------------------------------------------- the offer

TEST_F(Dojo, TheFirstPressGreetsAndEachLaterPressAdvancesWithASound) {
  talking();
  EXPECT_EQ(host().talk, 0);
  EXPECT_TRUE(drew("WELCOME  TO  MY  DOJO,  YOUNG  ONE."));
  const int sounds = times_played("talk_sound");
  fire();
  EXPECT_EQ(host().talk, 1);
  EXPECT_EQ(times_played("talk_sound"), sounds + 1);
  fire();
  fire();
  EXPECT_TRUE(drew("YES") && drew("NO"));
  EXPECT_EQ(count<arrow_object>(), 1);
}

TEST_F(Dojo, ARefusalSaysGoodbyeAndTheFarewellLeapDropsNoCoin) {
  talking();
  for (int i = 0; i < 3; ++i) fire();
  press(Key::right);
  fire();
  EXPECT_EQ(host().answer, 2);
  EXPECT_TRUE(drew("I  SEE.  NOT  EVERYONE  IS  READY."));
  fire();
  fire();
  EXPECT_EQ(state().dojoplay, 1);
  EXPECT_EQ(host().dojocoins, 0);
  EXPECT_EQ(hero()->freeze, 0);
  ASSERT_EQ(count<ninjafinish_object>(), 1);
  EXPECT_EQ(count<ninja_object>(), 0);
  steps(60);
  EXPECT_EQ(count<coindojo_object>(), 0);
  EXPECT_EQ(first<ninjafinish_object>()->x, 298);
  // No second offer.
  hero()->x = 480;
  steps();
  EXPECT_EQ(count<block2_object>(), 0);
  fire();
  EXPECT_EQ(hero()->freeze, 0);
}

// ---------------------------------------------------------------- the pace of the throws

TEST_F(Dojo, ThePaceTableShrinksTheIntervalFrom60To20OverTheFirst1000Steps) {
  struct Case {
    double counter, wait;
  } cases[] = {{2000, 60}, {1500, 60}, {1499, 50}, {1000, 50}, {999, 40},
               {500, 40},  {499, 30},  {0, 30},    {-2, 20},   {-4000, 20}};
  for (const Case& c : cases) EXPECT_EQ(throw_interval(c.counter), c.wait) << c.counter;

  // In play, without hits: the first throw 50 steps after the start; the counter stands at
  // 1500 after 250 steps, 1000 after 500, 500 after 750 and 0 after 1000; each firing waits
  // what the table gives for the counter at that moment.
  playing();
  std::vector<int> throws;
  std::vector<double> counters;
  for (int step = 1; step <= 1200; ++step) {
    destroy_balloons_and_step();
    if (step == 249) {
      EXPECT_EQ(control()->ninjacounter, 1500);
    }
    if (step == 999) {
      EXPECT_EQ(control()->ninjacounter, 0);
    }
    if (master()->shows("ninjathrow_sprite") || master()->shows("ninjathrowlow_sprite"))
      if (engine::near(master()->frame, 0.5)) {
        throws.push_back(step);
        counters.push_back(control()->ninjacounter);
      }
  }
  ASSERT_GT(throws.size(), 30u);
  EXPECT_EQ(throws[0], 50);
  for (size_t i = 0; i + 1 < throws.size(); ++i)
    EXPECT_EQ(throws[i + 1] - throws[i], throw_interval(counters[i])) << throws[i];
  EXPECT_EQ(throws.back() - throws[throws.size() - 2], 20);
}

// ---------------------------------------------------------------- kicks and contacts

TEST_F(Dojo, OnlyTheKickOfTheBalloonsHeightBurstsIt) {
  const Key kicks[] = {Key::up, Key::right, Key::fire, Key::down};
  const int kick_lane[] = {1, 2, 2, 3};
  for (int lane = 1; lane <= 3; ++lane)
    for (int k = 0; k < 4; ++k) {
      SCOPED_TRACE(testing::Message() << "lane " << lane << " key " << k);
      field();
      balloon(lane, 300);
      press(kicks[k]);
      const bool burst = burst_or_hit();
      EXPECT_EQ(burst, kick_lane[k] == lane);
      if (burst) EXPECT_EQ(count<orbdropright_object>(), 10);
      else EXPECT_EQ(count<orbdropleft_object>(), 10);
    }
}

TEST_F(Dojo, AKickBurstsFromItsSecondFrameAndIsOverAfter20Steps) {
  field();
  // Already touching as the kick begins: neither a burst nor a hit until frame 1.
  balloon(2, 262);
  press(Key::right);
  EXPECT_FALSE(defender()->dizzy());
  EXPECT_EQ(count<orbdropright_object>(), 0);
  steps(2);
  EXPECT_EQ(count<orbdropright_object>(), 0);
  EXPECT_FALSE(defender()->dizzy());
  steps(2);
  EXPECT_EQ(count<orbdropright_object>(), 10);
  EXPECT_FALSE(defender()->dizzy());

  // A kick begun long before the balloon arrives has ended: the stance is hit.
  field();
  press(Key::right);
  steps(20);
  EXPECT_TRUE(defender()->shows("herodojo_object"));
  balloon(2, 262);
  steps();
  EXPECT_TRUE(defender()->dizzy());
}

TEST_F(Dojo, ASecondKickWithin12StepsDoesNothingAndAfterThemReplacesTheKick) {
  field();
  press(Key::up);
  steps(10);
  press(Key::down);  // the 11th step of the kick
  EXPECT_TRUE(defender()->shows("herodojokickhigh_sprite"));
  steps();
  press(Key::down);
  EXPECT_TRUE(defender()->shows("herodojokicklow_sprite"));
  EXPECT_EQ(defender()->frame, 0.25);
  EXPECT_EQ(defender()->timer[1], 20);  // both timers started again
}

TEST_F(Dojo, AHitSoaksCostsACoinAndResetsThePaceAndTheSecondAttemptShowsAfter90Steps) {
  field();
  control()->ninjacounter = 800;
  balloon(1, 400);
  hit_now();
  EXPECT_EQ(times_played("hit_sound"), 1);
  EXPECT_EQ(count<ninjaorb_object>(), 0);
  EXPECT_EQ(host().dojocoins, 2);
  EXPECT_EQ(control()->ninjacounter, 2000);
  steps(12);
  EXPECT_EQ(defender()->frame, 2);
  // A balloon made during the dizziness vanishes at once; the counter stands.
  balloon(3);
  steps();
  EXPECT_EQ(count<ninjaorb_object>(), 0);
  EXPECT_EQ(control()->ninjacounter, 2000);
  EXPECT_TRUE(drew("FIRST  ATTEMPT"));
  steps(76);
  EXPECT_EQ(defender()->frame, 3);
  EXPECT_TRUE(drew("FIRST  ATTEMPT"));
  steps(1);
  EXPECT_TRUE(drew("SECOND  ATTEMPT"));
  EXPECT_EQ(defender()->heromove, 0);
  EXPECT_TRUE(defender()->shows("herodojo_object"));
  EXPECT_EQ(state().dojoplay, 0);
}

TEST_F(Dojo, TheThirdHitFailsAtOnceWhateverTheClockShows) {
  field();
  control()->attempt = 3;
  host().dojocoins = 1;
  control()->dojotime = 4000;
  hit_now();
  EXPECT_EQ(state().gamedojo, 2);
  EXPECT_EQ(state().dojoplay, 1);
  EXPECT_EQ(host().dojocoins, 0);
  EXPECT_EQ(count<dojoend_object>(), 1);
  steps();
  EXPECT_TRUE(drew("CHALLENGE  FAILED"));
  EXPECT_TRUE(defender()->dizzy());
  const double stopped = control()->dojotime;
  steps(88);
  EXPECT_EQ(control()->dojotime, stopped);
  ASSERT_NE(defender(), nullptr);
  steps();
  EXPECT_EQ(defender(), nullptr);
  EXPECT_EQ(count<dojoheroend_object>(), 1);
}

TEST_F(Dojo, ThrowingStopsAt200AndTheBarShowsItsLastFrameBelow0) {
  playing();
  control()->dojotime = 202;
  control()->timer[0] = 2;
  for (int i = 0; i < 2; ++i) destroy_balloons_and_step();
  // The firing with the clock at 200 throws nothing and is not set again.
  EXPECT_EQ(control()->timer[0], 0);
  EXPECT_EQ(control()->timer[1], 0);
  for (int i = 0; i < 99; ++i) destroy_balloons_and_step();
  EXPECT_EQ(control()->dojotime, 0);
  EXPECT_EQ(first<dojobar_object>()->frame, 59);
  steps();
  EXPECT_EQ(control()->dojotime, -2);
  EXPECT_EQ(first<dojobar_object>()->frame, 60);
}

TEST_F(Dojo, ABalloonThatMissesLeavesTheRoomAndTheWinDoesNotWaitForIt) {
  field();
  defender()->destroy();
  balloon(2);
  steps(114);  // 570 px: just past x -50
  EXPECT_EQ(count<ninjaorb_object>(), 1);
  steps(2);
  EXPECT_EQ(count<ninjaorb_object>(), 0);

  field();
  balloon(2, 700);
  control()->dojotime = 1;
  steps();
  EXPECT_EQ(state().gamedojo, 1);
  EXPECT_EQ(count<dojoherofinish_object>(), 1);
}

TEST_F(Dojo, AClockRunOutWhileDizzyWinsWhenTheDizzinessEnds) {
  field();
  hit_now();
  control()->dojotime = 1;
  steps(88);
  EXPECT_EQ(state().gamedojo, 0);
  steps(2);
  EXPECT_EQ(state().gamedojo, 1);
  EXPECT_EQ(host().dojocoins, 2);
}

// ---------------------------------------------------------------- the ending

TEST_F(Dojo, TheHeroBowsStandsAndWalksBackWithoutSlidingAndTheResultTalkStartsAtOnce) {
  playing();
  control()->dojotime = 1;
  steps();  // R: the win
  ASSERT_EQ(state().gamedojo, 1);
  steps(89);
  EXPECT_EQ(count<dojoheroend_object>(), 0);
  steps();  // R + 90
  auto* walker = first<dojoheroend_object>();
  ASSERT_NE(walker, nullptr);
  EXPECT_TRUE(walker->shows("herodojobow_sprite"));
  EXPECT_TRUE(master()->shows("ninjabow_sprite"));
  steps(59);  // R + 149
  EXPECT_EQ(walker->x, 250);
  EXPECT_EQ(walker->hspeed, 0);
  steps();  // R + 150: stands at (250,256), then walks
  EXPECT_TRUE(walker->shows("herowalkright_sprite"));
  EXPECT_EQ(walker->y, 256);
  EXPECT_EQ(walker->x, 254);
  EXPECT_EQ(control(), nullptr);
  EXPECT_EQ(count<dojobar_object>(), 0);
  steps(59);
  EXPECT_EQ(hero(), nullptr);
  steps();  // R + 210
  ASSERT_NE(hero(), nullptr);
  EXPECT_EQ(hero()->x, 490);
  EXPECT_EQ(hero()->freeze, 1);
  EXPECT_TRUE(drew("REMARKABLE!"));
}

// A won or lost test brought to the end of its result talk: the lines and the coins.
TEST_F(Dojo, TheResultTalkEndsInTheFarewellLeapThatDropsTheCoinsTheTestLeft) {
  struct Case {
    double gamedojo, coins;
    const char* last_line;
    double leap_at;
    std::vector<double> drops;
  } cases[] = {
      {1, 3, "OF  A  TRUE  NINJA!", 17, {450, 400, 350}},
      {1, 2, "OF  A  TRUE  NINJA!", 17, {450, 350}},
      {1, 1, "OF  A  TRUE  NINJA!", 17, {400}},
      {2, 0, "AND  ONE  DAY  YOU  WILL  BE  READY.", 18, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.coins);
    greeted();
    state().dojoplay = 1;
    state().gamedojo = c.gamedojo;
    host().dojocoins = c.coins;
    host().talk = dojocontrol_object::result_talk;
    hero()->x = 490;
    hero()->freeze = 1;
    steps();
    while (host().talk + 1 < c.leap_at) fire();
    EXPECT_TRUE(drew(c.last_line));
    EXPECT_EQ(count<ninjafinish_object>(), 0);
    fire();
    ASSERT_EQ(count<ninjafinish_object>(), 1);
    EXPECT_EQ(hero()->freeze, 0);
    steps(40);
    std::vector<double> xs;
    for (engine::Instance* coin : world.all(engine::kind_id<coindojo_object>())) xs.push_back(coin->x);
    EXPECT_EQ(xs, c.drops);
    EXPECT_EQ(first<ninjafinish_object>()->cointhrow, 0);
  }
}

TEST_F(Dojo, AfterTheFarewellTheMasterKeepsToTheFarSideOfTheHero) {
  talking();
  for (int i = 0; i < 3; ++i) fire();
  press(Key::right);
  for (int i = 0; i < 3; ++i) fire();
  steps(40);
  auto* ninja = first<ninjafinish_object>();
  ASSERT_EQ(ninja->x, 298);
  hero()->x = 425;
  steps(5);
  EXPECT_EQ(ninja->ninjamove, 1);
  hero()->x = 424;  // on the line itself he would leap to and fro: the hero steps on
  steps();
  EXPECT_EQ(ninja->ninjamove, 2);
  hero()->x = 400;
  steps(40);
  EXPECT_EQ(ninja->x, 550);
  EXPECT_TRUE(ninja->shows("ninjaleft_sprite"));
  steps(5);
  EXPECT_EQ(ninja->x, 550);  // later leaps drop nothing and wait for the hero
  hero()->x = 424;
  steps();
  EXPECT_EQ(ninja->ninjamove, 1);
  hero()->x = 450;
  steps(40);
  EXPECT_EQ(ninja->x, 298);
  EXPECT_EQ(count<coindojo_object>(), 0);
}

TEST_F(Dojo, AWonDojoStaysWonForTheClosingPicturesAfterTheStreetClearsIt) {
  playing();
  control()->dojotime = 1;
  steps();
  ASSERT_EQ(state().gamedojo, 1);
  steps(2);
  world.goto_room("city10");
  steps(3);
  EXPECT_EQ(state().gamedojo, 0);
  EXPECT_EQ(state().everwon_dojo, 1);
  const int dojo_picture = 13;
  EXPECT_TRUE(closing_pictures::won(&state(), dojo_picture));
}

}  // namespace
}  // namespace town_test

// home11: the boy's offer and its answers, the walk into the river, the return with the
// boat and the reward, the boy's pictures, the caterpillars, and the offer made again after
// a lost run.
#include "core/coins.h"
#include "river_fixture.h"

namespace river_test {
namespace {

using namespace coinville;

class Home11 : public River {
 protected:
  home11control_object& host() { return *first<home11control_object>(); }
  boyboat_object* boy() { return first<boyboat_object>(); }

  // The hero at the boy's talk zone, the talk started.
  void start_talk() {
    start("home11");
    hero()->x = boy_zone_x;
    steps();
    press(Key::fire);
  }
  // Through the offer to the question, then the answer (1 YES, 2 NO) taken.
  void answer(double which) {
    start_talk();
    for (int line = 0; line < 3; ++line) press(Key::fire);
    if (which == 2) press(Key::right);
    press(Key::fire);
  }
  // Back in home11 after a won run: the return walk up to the hero's arrival.
  void back_with_the_boat() {
    answer(1);
    press(Key::fire);  // the launch
    state().gamelog = 1;
    state().logplay = 1;
    first<herologintro_object>()->destroy();
    steps();
  }
};

TEST_F(Home11, TheFirstPressOpensTheTalkAtItsFirstLineAndTheBoyTurnsToTheHero) {
  start_talk();
  EXPECT_EQ(hero()->freeze, 1);
  EXPECT_TRUE(hero()->shows("herostandleft_sprite"));
  EXPECT_EQ(count<block2_object>(), 0);
  EXPECT_EQ(host().talk, 0);
  EXPECT_TRUE(drew("PLEASE  HELP  ME,  MISTER!"));
  EXPECT_TRUE(boy()->shows("boyboatturn_sprite"));
  steps(9);
  EXPECT_TRUE(boy()->shows("boyboatturn_sprite"));
  steps();
  EXPECT_TRUE(boy()->shows("boyboatright_sprite"));
  EXPECT_EQ(count<talkarrow1_object>(), 1);
}

TEST_F(Home11, TheLinesOfEachAnswer) {
  struct Case {
    double answer;
    std::vector<const char*> lines;  // from talk 4 on
  };
  const Case cases[] = {
      {1, {"YAY!  THANKS,  MISTER!"}},
      {2, {"PERHAPS  MY  PARENTS  WILL  BUY  ME", "A  NEW  ONE  IF  I  ASK  THEM  NICELY!"}},
  };
  for (const Case& c : cases) {
    answer(c.answer);
    EXPECT_EQ(host().answer, c.answer);
    EXPECT_EQ(count<arrow_object>(), 0);
    for (size_t i = 0; i < c.lines.size(); ++i) {
      EXPECT_EQ(host().talk, 4 + double(i));
      EXPECT_TRUE(drew(c.lines[i])) << c.lines[i];
      if (i + 1 < c.lines.size()) press(Key::fire);
    }
  }
}

TEST_F(Home11, ANoLetsTheBoyWalkOffAndNothingMoreIsSaid) {
  answer(2);
  press(Key::fire);
  press(Key::fire);
  EXPECT_EQ(state().logplay, 2);
  EXPECT_EQ(hero()->freeze, 0);
  EXPECT_EQ(count<talkarrow1_object>(), 0);
  EXPECT_TRUE(boy()->shows("boyboatwalkright_sprite"));
  EXPECT_EQ(boy()->hspeed, 4);
  steps(200);
  EXPECT_EQ(count<boyboat_object>(), 0);
  EXPECT_EQ(count<block2_object>(), 0);
  press(Key::fire);
  EXPECT_EQ(hero()->freeze, 0);
}

TEST_F(Home11, AYesSendsTheHeroToTheRiverAndTheDriftingBoatIsGoneForGood) {
  for (double from_x : {328.0, 400.0, 480.0}) {
    answer(1);
    hero()->x = from_x;
    press(Key::fire);
    EXPECT_EQ(count<hero_object>(), 0);
    EXPECT_EQ(count<talkarrow1_object>(), 1);  // it stays in the room until the hero is back
    ASSERT_EQ(count<herologintro_object>(), 1);
    EXPECT_EQ(host().talk, 5);
    EXPECT_EQ(host().select, 0);
    steps();
    const engine::Instance* walker = first<herologintro_object>();
    if (from_x == 400) {  // turns down at once
      EXPECT_TRUE(walker->shows("herowalkdown_sprite"));
      EXPECT_EQ(walker->y, 260);
    } else {
      EXPECT_TRUE(walker->shows(from_x > 400 ? "herowalkleft_sprite" : "herowalkright_sprite"));
    }
    for (int i = 0; i < 100 && room() == "home11"; ++i) steps();
    EXPECT_EQ(room(), "log");
    EXPECT_EQ(count<toyboat_object>(), 0);
  }
}

TEST_F(Home11, TheReturnWalkBringsTheBoatToTheBoyAndTheThanksEndWithACoin) {
  back_with_the_boat();
  ASSERT_EQ(count<herologend_object>(), 1);
  const engine::Instance* walker = first<herologend_object>();
  EXPECT_EQ(walker->x, 400);
  EXPECT_TRUE(walker->shows("heroboatwalkup_sprite"));
  steps(36);
  EXPECT_TRUE(walker->shows("heroboatwalk_sprite"));
  EXPECT_EQ(walker->y, 256);
  EXPECT_TRUE(boy()->shows("boyboattake_sprite"));
  EXPECT_EQ(boy()->frame, 0);
  steps(18);
  EXPECT_EQ(count<herologend_object>(), 0);
  ASSERT_EQ(count<hero_object>(), 1);
  EXPECT_EQ(hero()->x, boy_zone_x);
  EXPECT_EQ(hero()->freeze, 1);
  EXPECT_TRUE(hero()->shows("herostandleft_sprite"));
  EXPECT_EQ(boy()->frame, 1);
  for (const char* line : {"YIPPEE!  YOU'VE  FOUND  MY  BOAT!", "I  PROMISE  I'LL  BE  MORE  CAREFUL",
                           "WITH  MY  TOYS  FROM  NOW  ON!"}) {
    EXPECT_TRUE(drew(line)) << line;
    EXPECT_EQ(count<talkarrow1_object>(), 1) << line;  // the offer's arrow gave way
    press(Key::fire);
  }
  EXPECT_EQ(count<talkarrow1_object>(), 0);
  ASSERT_EQ(count<coin_object>(), 1);
  EXPECT_EQ(first<coin_object>()->xstart, boy_x);
  EXPECT_EQ(hero()->freeze, 0);
  EXPECT_TRUE(boy()->shows("boyboatget_sprite"));
  steps(300);
  EXPECT_EQ(count<coin_object>(), 1);  // the coin waits for the hero
  EXPECT_EQ(count<herologend_object>(), 0);
}

TEST_F(Home11, WalkingInWithAResultStandingNeverMakesTheReturnWalker) {
  start("home10");
  hero()->x = 4;
  down(Key::left);
  steps(3);
  up(Key::left);
  ASSERT_EQ(room(), "home11");
  state().logplay = 1;
  state().gamelog = 1;
  steps(5);
  EXPECT_EQ(count<herologend_object>(), 0);
  hero()->destroy();
  steps();
  EXPECT_EQ(count<herologend_object>(), 1);  // only a room without a hero calls him back
}

TEST_F(Home11, TheWaitingBoyComesToRestUnlessATalkHasTurnedHim) {
  open("home11");
  EXPECT_TRUE(boy()->shows("boyboatleft_sprite"));
  EXPECT_EQ(boy()->frame, 2);
  steps(101);
  EXPECT_TRUE(boy()->shows("boyboatleft_sprite"));
  EXPECT_EQ(boy()->frame, 0);
  EXPECT_EQ(boy()->image_speed, 0);

  start_talk();  // within the first 101 steps
  steps(150);
  EXPECT_TRUE(boy()->shows("boyboatright_sprite"));
}

TEST_F(Home11, TheBoyIsGoneOnceHeLivesInThePark) {
  start("home11");
  state().boypark = 3;
  steps();
  EXPECT_EQ(count<boyboat_object>(), 0);
}

TEST_F(Home11, OneCaterpillarAtATimeCrawlsToTheMiddleAndBack) {
  start("home11");
  const double first_wait = host().timer[0];
  EXPECT_GE(first_wait, 299);
  EXPECT_LE(first_wait, 599);
  steps(int(first_wait));
  ASSERT_EQ(count<caterpillarleft_object>(), 1);
  engine::Instance* crawler = first<caterpillarleft_object>();
  EXPECT_EQ(crawler->x, 850);
  EXPECT_EQ(crawler->y, 272);
  steps(20);  // one turn of its picture at 0.1 frames per step
  EXPECT_EQ(crawler->x, 842);
  const engine::InstanceId id = crawler->id();
  int guard = 0;
  while (alive(id) && ++guard < 2000) steps();
  EXPECT_GE(host().timer[1], 499);
  EXPECT_LE(host().timer[1], 999);
  EXPECT_EQ(count<caterpillarright_object>(), 0);
  steps(int(host().timer[1]));
  ASSERT_EQ(count<caterpillarright_object>(), 1);
  EXPECT_EQ(first<caterpillarright_object>()->x, 400);
  EXPECT_EQ(count<caterpillarleft_object>(), 0);
}

// A lost run ends in home10, whose flags reset would let the river be played again; back
// at the boy, he asks again from the start.
TEST_F(Home11, AfterALostRunTheBoyOffersTheRiverAgain) {
  answer(1);
  press(Key::fire);  // the launch; then the run is lost and home10 clears the flags
  first<herologintro_object>()->destroy();
  create("hero_object", 800, 256);
  steps();
  EXPECT_EQ(count<block2_object>(), 1);
  EXPECT_EQ(host().talk, 0);
  EXPECT_EQ(host().answer, 0);
  EXPECT_TRUE(boy()->shows("boyboatleft_sprite"));
  hero()->x = boy_zone_x;
  steps();
  EXPECT_TRUE(drew("PRESS  E  TO  TALK"));
  press(Key::fire);
  EXPECT_TRUE(drew("PLEASE  HELP  ME,  MISTER!"));
}

TEST_F(Home11, NoOfferAgainAfterADeclineOrAWin) {
  answer(2);
  press(Key::fire);
  press(Key::fire);  // declined: the boy walks off
  state().logplay = 0;  // and home10 clears the flag
  steps(10);
  EXPECT_EQ(count<block2_object>(), 0);

  back_with_the_boat();
  steps(54);
  for (int line = 0; line < 3; ++line) press(Key::fire);
  state().logplay = 0;
  state().gamelog = 0;
  steps(10);
  EXPECT_EQ(count<block2_object>(), 0);
}

}  // namespace
}  // namespace river_test

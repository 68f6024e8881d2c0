// The diner: the waiter's offer and its answers, the result talks after the work, the
// juice customer and his waiter, and the customers whose poses the window of home09 shares.
#include <vector>

#include "core/coins.h"
#include "diner_fixture.h"

namespace diner_test {
namespace {

TEST_F(Diner, TheOfferAndYesSendTheHeroToWork) {
  start("diner");
  talk_to_waiter();
  EXPECT_EQ(hero()->freeze, 1);
  EXPECT_EQ(hero()->y, 248);
  EXPECT_TRUE(hero()->shows("herowalkup_sprite"));
  EXPECT_EQ(hero()->frame, 3);
  EXPECT_EQ(count<waiter_object>(), 0);
  EXPECT_EQ(count<waitertalk_object>(), 1);
  EXPECT_EQ(count<block2_object>(), 0);
  const std::vector<std::string> offer = {
      "HELLO!",
      "IF  YOU'RE  LOOKING  FOR  WORK,",
      "YOU'VE  COME  TO  THE  RIGHT  PLACE!",
      "I'M  HAVING  QUITE  A  HARD  TIME  KEEPING",
      "UP  WITH  ALL  THE  ORDERS,  SO  ANY  HELP",
      "WOULD  BE  GREATLY  APPRECIATED!",
      "CAN  I  INTEREST  YOU  IN  WAITING  TABLES  HERE?"};
  for (const std::string& expected : offer) {
    EXPECT_EQ(line(), expected);
    press(Key::fire);
  }
  EXPECT_TRUE(drew("YES") && drew("NO"));
  EXPECT_EQ(count<arrow_object>(), 1);
  press(Key::fire);  // YES
  const std::vector<std::string> advice = {
      "EXCELLENT!  YOU  CAN  START  RIGHT  AWAY!",
      "JUST  ONE  PIECE  OF  ADVICE,  THOUGH!",
      "WE  STRIVE  TO  MAINTAIN  A  CUSTOMER",
      "HAPPINESS  RATING  OF  AT  LEAST  75  PERCENT,",
      "SO  TRY  TO  PUT  A  SMILE  ON  EVERYONE'S  FACE!",
      "YOU  CAN  DO  IT!"};
  for (const std::string& expected : advice) {
    EXPECT_EQ(line(), expected);
    press(Key::fire);
  }
  // The launch: the hero becomes the walker to work, the waiter goes back to wiping.
  EXPECT_EQ(count<hero_object>(), 0);
  const auto* walker = first<dinerherostart_object>();
  ASSERT_NE(walker, nullptr);
  EXPECT_EQ(walker->x, waiter_zone_x);
  EXPECT_EQ(walker->y, 256);
  EXPECT_EQ(control().talk, 15);
  EXPECT_EQ(state().dinerplay, 0);
  EXPECT_EQ(count<waiter_object>(), 1);
  EXPECT_EQ(count<waitertalk_object>(), 0);
  EXPECT_EQ(line(), "");
  steps_until_room("dinergame", 60);
  EXPECT_EQ(room(), "dinergame");
  EXPECT_EQ(count<hero_object>(), 0);
  EXPECT_EQ(count<dinerherointro_object>(), 1);
}

TEST_F(Diner, NoCountsAsTriedAndLeavesOneLastLineForLater) {
  start("diner");
  talk_to_waiter();
  advance_to(7);
  press(Key::right);
  press(Key::fire);
  EXPECT_EQ(control().answer, 2);
  for (const char* expected :
       {"THE  WORK  IS  HARD  AND  THE  PAY  IS  LOW,", "SO  I  CAN'T  SAY  I  BLAME  YOU  FOR",
        "TURNING  DOWN  MY  OFFER!", "LOOKS  LIKE  I'LL  BE  WORKING  OVERTIME  TODAY!"}) {
    EXPECT_EQ(line(), expected);
    press(Key::fire);
  }
  EXPECT_EQ(state().dinerplay, 1);  // tried, although never played
  EXPECT_EQ(control().talk, 13);
  EXPECT_EQ(hero()->freeze, 0);
  EXPECT_EQ(hero()->y, 256);
  EXPECT_TRUE(hero()->shows("herostandleft_sprite"));  // he stands right of the waiter
  EXPECT_EQ(count<waiter_object>(), 1);
  EXPECT_EQ(count<block2_object>(), 1);

  // Out into the street and back: one more line, then the waiter is closed to talk.
  hero()->x = 260;
  press(Key::down);
  EXPECT_EQ(room(), "home09");
  press(Key::up);
  EXPECT_EQ(room(), "diner");
  talk_to_waiter();
  EXPECT_EQ(line(), "CLOSING  TIME  CAN'T  COME  SOON  ENOUGH!");
  press(Key::fire);
  EXPECT_EQ(control().dinertalk, 1);
  EXPECT_EQ(control().talk, 14);
  EXPECT_EQ(hero()->freeze, 0);
  EXPECT_EQ(count<block2_object>(), 0);
  steps(300);  // the waiter goes on working without a talk zone
  EXPECT_EQ(count<block2_object>(), 0);
  press(Key::fire);
  EXPECT_EQ(hero()->freeze, 0);
  EXPECT_EQ(line(), "");
}

// The way back from work and the talk after it, won and lost.
struct Outcome {
  double result;
  std::vector<std::string> lines;
  double talk_after, coins_dropped;
  std::string next_talk;
};

TEST_F(Diner, BackFromWorkTheWaiterThanksOrConsolesOnce) {
  const std::vector<Outcome> outcomes = {
      {1,
       {"GREAT  WORK!  I  KNEW  YOU  HAD  IT  IN  YOU!", "I'M  REALLY  GLAD  YOU  DROPPED  BY  TODAY!",
        "THANKS  FOR  HELPING  OUT!"},
       19, 1, "THANKS  AGAIN!"},
      {2,
       {"THAT  DIDN'T  GO  TOO  WELL!", "I  BET  IT  WAS  TOUGHER  THAN  YOU  EXPECTED!",
        "IT'LL  BE  QUITE  A  TASK  FOR  ME  TO  MAKE  ALL",
        "THOSE  UNHAPPY  CUSTOMERS  SMILE  AGAIN!"},
       20, 0, "CLOSING  TIME  CAN'T  COME  SOON  ENOUGH!"},
  };
  for (const Outcome& o : outcomes) {
    SCOPED_TRACE(o.result);
    back_from_work(o.result);
    steps();
    const auto* walker = first<dinerherostop_object>();
    ASSERT_NE(walker, nullptr);
    EXPECT_EQ(walker->xstart, 400);
    EXPECT_EQ(walker->ystart, 220);
    for (int i = 0; i < 60 && !hero(); ++i) steps();
    ASSERT_NE(hero(), nullptr);
    EXPECT_EQ(hero()->x, 500);
    EXPECT_EQ(hero()->y, 248);
    EXPECT_EQ(hero()->freeze, 1);
    EXPECT_EQ(count<waitertalk_object>(), 1);
    EXPECT_EQ(count<waiter_object>(), 0);
    EXPECT_EQ(count<block2_object>(), 0);
    for (const std::string& expected : o.lines) {
      EXPECT_EQ(line(), expected);
      press(Key::fire);
    }
    EXPECT_EQ(control().talk, o.talk_after);
    EXPECT_EQ(hero()->freeze, 0);
    EXPECT_EQ(count<coin_object>(), o.coins_dropped);
    if (const auto* coin = first<coin_object>()) {
      EXPECT_EQ(coin->x, waiter_x);
      EXPECT_EQ(coin->y, waiter_y);
    }
    steps(120);  // the coin falls before the hero and he picks it up
    EXPECT_EQ(state().coins, o.coins_dropped);
    talk_to_waiter();
    EXPECT_EQ(line(), o.next_talk);
    press(Key::fire);
    EXPECT_EQ(control().dinertalk, 1);
    EXPECT_EQ(count<coin_object>(), 0);
    EXPECT_EQ(state().coins, o.coins_dropped);
    EXPECT_EQ(count<dinerherostop_object>(), 0);  // the hero is there: nobody brings him back again
  }
}

// The diner is kept while the hero works in dinergame: back from a real launch, one talk
// arrow invites each line of the thanks.
TEST_F(Diner, TheThanksAfterWorkShowOneTalkArrow) {
  start("diner");
  talk_to_waiter();
  advance_to(7);
  press(Key::fire);  // YES
  advance_to(14);    // the launch
  steps_until_room("dinergame", 60);
  ASSERT_EQ(room(), "dinergame");
  state().dinerplay = 1;
  state().gamediner = 1;
  world.goto_room("diner");
  for (int i = 0; i < 60 && !hero(); ++i) steps();
  ASSERT_NE(hero(), nullptr);
  for (int i = 0; i < 3; ++i) {
    steps();
    EXPECT_EQ(count<talkarrow1_object>(), 1) << line();
    press(Key::fire);
  }
  EXPECT_EQ(count<talkarrow1_object>(), 0);
  EXPECT_EQ(hero()->freeze, 0);
}

// The debug key R clears other challenges' flags, never the diner's, so a result talk that
// needs them runs to its end.
TEST_F(Diner, DebugKeyRLeavesTheResultTalkItsLines) {
  back_from_work(1);
  world.globals()["debugkeys"] = 1;
  for (int i = 0; i < 60 && !hero(); ++i) steps();
  ASSERT_NE(hero(), nullptr);
  press(Key::r);
  EXPECT_EQ(state().dinerplay, 1);
  EXPECT_EQ(line(), "GREAT  WORK!  I  KNEW  YOU  HAD  IT  IN  YOU!");
  advance_to(19);
  EXPECT_EQ(hero()->freeze, 0);
  EXPECT_EQ(count<coin_object>(), 1);
}

// ---------------------------------------------------------------- the juice customer

TEST_F(Diner, TheJuiceCustomerIsServedByTheStandingWaiter) {
  start("diner");
  talk_to_waiter();  // the hero stands in the talk zone, in a talk
  auto* customer = first<customer_object>();
  // While the hero talks the customer keeps quiet and waits again.
  customer->timer[0] = 1;
  steps();
  EXPECT_EQ(customer->frame, customer_object::at_rest);
  EXPECT_GT(customer->timer[0], 0);
  advance_to(7);
  press(Key::right);
  advance_to(12);  // declined: the talk ends with the waiter back at work
  ASSERT_EQ(hero()->freeze, 0);
  customer->timer[0] = 1;
  steps();
  EXPECT_EQ(customer->frame, customer_object::calling);
  EXPECT_EQ(customer->timer[0], 0);  // he calls until a juice reaches him
  EXPECT_TRUE(state().interact == 1 && drew("PRESS  E  TO  TALK"));
  // He is served as soon as the waiter stands; the prompt goes while the waiter serves.
  first<waiter_object>()->timer[0] = 1;
  steps();
  EXPECT_EQ(count<waiterserve_object>(), 1);
  EXPECT_EQ(count<waiter_object>(), 0);
  EXPECT_EQ(count<block2_object>(), 0);
  steps();
  EXPECT_EQ(state().interact, 0);
  press(Key::fire);
  EXPECT_EQ(hero()->freeze, 0);  // no talk while he serves
  int juice_at = -1, served_at = -1, waiter_at = -1, rest_at = -1;
  for (int step = 3; step <= 200; ++step) {
    steps();
    if (juice_at < 0 && count<juice_object>() == 1) juice_at = step;
    if (served_at < 0 && customer->frame == customer_object::served) served_at = step;
    if (waiter_at < 0 && count<waiter_object>() == 1) waiter_at = step;
    if (served_at > 0 && rest_at < 0 && customer->frame == customer_object::at_rest) rest_at = step;
  }
  EXPECT_EQ(waiter_at, 88);  // the serve takes 88 steps
  EXPECT_GT(juice_at, 20);
  EXPECT_EQ(served_at - juice_at, 37);  // 2 px per step from x 485 to 558 or more
  EXPECT_EQ(rest_at - served_at, 40);
  EXPECT_EQ(count<juice_object>(), 0);
  EXPECT_GT(customer->timer[0], 0);
  EXPECT_EQ(count<block2_object>(), 1);  // the prompt is back with the waiter
  steps();
  EXPECT_EQ(state().interact, 1);
}

TEST_F(Diner, TheJuiceCustomerWithoutAFreeHeroWaitsAgain) {
  for (bool absent : {false, true}) {
    SCOPED_TRACE(absent);
    start("diner");
    if (absent)
      hero()->destroy();
    else
      hero()->freeze = 1;
    auto* customer = first<customer_object>();
    customer->timer[0] = 1;
    steps();
    EXPECT_EQ(customer->frame, customer_object::at_rest);
    EXPECT_GE(customer->timer[0], 199);
  }
}

// A serve under way when the hero comes back from work ends with one waiter, not two.
TEST_F(Diner, AServeUnderWayAtTheReturnLeavesOneWaiter) {
  back_from_work(1);
  first<customer_object>()->frame = customer_object::calling;
  first<waiter_object>()->timer[0] = 1;
  steps(2);
  ASSERT_EQ(count<waiterserve_object>(), 1);
  for (int i = 0; i < 60 && !hero(); ++i) steps();
  EXPECT_EQ(count<waiterserve_object>(), 0);
  EXPECT_EQ(count<waitertalk_object>(), 1);
  steps(200);
  EXPECT_EQ(count<waiter_object>() + count<waitertalk_object>(), 1);
  advance_to(18);
  EXPECT_EQ(count<waiter_object>(), 1);
  EXPECT_EQ(count<waitertalk_object>(), 0);
}

// ---------------------------------------------------------------- shared customers

TEST_F(Diner, SharedCustomersShowTheSamePoseThroughTheDoor) {
  open("home09");
  state().customer1 = 3;
  state().customer2 = 2;
  state().customer3 = 1;
  state().customer4 = 1;
  steps();
  auto frames = [&](auto... customer) { return std::vector<double>{customer->frame...}; };
  EXPECT_EQ(frames(first<windowcustomer1_object>(), first<windowcustomer2_object>(),
                   first<windowcustomer3_object>(), first<windowcustomer4_object>()),
            (std::vector<double>{2, 1, 0, 0}));
  EXPECT_EQ(first<windowcustomer1_object>()->y, window_customer_y);
  hero()->x = 260;
  press(Key::up);
  ASSERT_EQ(room(), "diner");
  steps();
  EXPECT_EQ(frames(first<customermiddle1_object>(), first<customermiddle2_object>(),
                   first<customerright1_object>(), first<customerright2_object>()),
            (std::vector<double>{2, 1, 0, 0}));
  // A change at the counter is a change of the shared pose.
  first<customermiddle1_object>()->timer[0] = 1;
  first<customerright2_object>()->timer[0] = 1;
  steps();
  EXPECT_EQ(state().customer1, 1);
  EXPECT_EQ(state().customer4, 2);
  hero()->x = 260;
  press(Key::down);
  ASSERT_EQ(room(), "home09");
  steps();
  EXPECT_EQ(first<windowcustomer1_object>()->frame, 0);
  EXPECT_EQ(first<windowcustomer4_object>()->frame, 1);
  EXPECT_EQ(count<windowcustomer1_object>(), 1);
  // The window always shows all four, made again after the door removed them.
  hero()->x = 260;
  press(Key::up);
  press(Key::down);
  steps();
  EXPECT_EQ(count<windowcustomer2_object>(), 1);
}

TEST_F(Diner, PosesChangeByTheirRules) {
  struct Rule {
    double control_object::*pose;
    double from;
    std::vector<double> to;
  };
  const std::vector<Rule> rules = {
      {&control_object::customer1, 1, {2, 3}}, {&control_object::customer1, 2, {1}},
      {&control_object::customer3, 3, {1}},    {&control_object::customer2, 1, {2}},
      {&control_object::customer4, 2, {1}},
  };
  open("home09");
  steps();
  for (const Rule& r : rules) {
    std::vector<bool> seen(4, false);
    for (int trial = 0; trial < 40; ++trial) {
      state().*r.pose = r.from;
      world.destroy_all(engine::kind_id<windowcustomer1_object>());
      world.destroy_all(engine::kind_id<windowcustomer2_object>());
      world.destroy_all(engine::kind_id<windowcustomer3_object>());
      world.destroy_all(engine::kind_id<windowcustomer4_object>());
      steps();  // made again, in the stored pose
      for (engine::Instance* c : world.all(engine::kind_id<shared_customer>())) c->timer[0] = 1;
      steps();
      seen[size_t(state().*r.pose)] = true;
    }
    std::vector<bool> expected(4, false);
    for (double to : r.to) expected[size_t(to)] = true;
    EXPECT_EQ(seen, expected) << "from pose " << r.from;
  }
}

TEST_F(Diner, WindowCustomersPickAPoseWhereNoneIsStored) {
  start("home09");
  for (double pose : {state().customer1, state().customer3}) EXPECT_TRUE(pose >= 1 && pose <= 3);
  for (double pose : {state().customer2, state().customer4}) EXPECT_TRUE(pose >= 1 && pose <= 2);
  EXPECT_EQ(first<windowcustomer2_object>()->frame, state().customer2 - 1);
}

TEST_F(Diner, TheLeftEndCustomersKeepTheirOwnTwoPoses) {
  start("diner");
  auto* c = first<customerleft1_object>();
  const double before = c->customerposition;
  EXPECT_EQ(c->frame, before - 1);
  c->timer[0] = 1;
  steps();
  EXPECT_EQ(c->customerposition, 3 - before);
  EXPECT_EQ(c->frame, 2 - before);
  EXPECT_GE(c->timer[0], 199);
}

TEST_F(Diner, AFrozenHeroNeitherTalksNorLeaves) {
  start("diner");
  hero()->x = 260;
  hero()->freeze = 1;
  press(Key::down);
  steps();
  EXPECT_EQ(room(), "diner");
  hero()->x = waiter_zone_x;
  steps();
  press(Key::fire);
  EXPECT_EQ(count<waitertalk_object>(), 0);  // no talk starts
}

}  // namespace
}  // namespace diner_test

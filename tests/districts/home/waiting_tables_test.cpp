// Waiting tables: the arrival, the request gate, the hero's trips, the serves and faces that
// move the rating, the expiry of a request, the end and the result room.
#include <vector>

#include "diner_fixture.h"

namespace diner_test {
namespace {

class WaitingTables : public Diner {
 protected:
  // Into `dinergame` until the game control has run its first step.
  void begin_game() {
    open("dinergame");
    steps(186);
    ASSERT_NE(first<dinergamecontrol_object>(), nullptr);
  }
  // No request of the control's own for as long as a test runs.
  void no_requests() { game().ordering = -1e6; }
  dinerhero_object& waiter_hero() { return *first<dinerhero_object>(); }
  const diner_table& table(int n) { return diner_table_number(n); }
  int faces_at(const diner_table& t) {
    int n = 0;
    for (engine::Instance* f : world.all(engine::kind_id<diner_face>())) n += f->x == t.bubble_x;
    return n;
  }
  int bubbles_at(const diner_table& t) { return world.count(t.bubble()); }
  // A trip to table n, until the item reaches its serving line and serves there.
  void serve_table(int n) {
    press(table(n).key);
    steps(24);
  }
};

TEST_F(WaitingTables, TheHeroWalksInAndTheGameStartsAfterGetReady) {
  open("dinergame");
  steps(35);
  const auto* walker = first<dinerherointro_object>();
  ASSERT_NE(walker, nullptr);
  EXPECT_EQ(walker->y, 260);
  EXPECT_EQ(count<dinerintro_object>(), 0);
  steps();
  EXPECT_TRUE(walker->shows("dinerherodown_sprite"));
  EXPECT_EQ(walker->frame, 3);
  EXPECT_EQ(count<dinerintro_object>(), 1);
  steps(148);
  EXPECT_TRUE(drew("GET  READY"));
  press(Key::left);  // the arrow keys do nothing yet
  EXPECT_EQ(count<dinergamecontrol_object>(), 0);
  steps();
  EXPECT_EQ(count<dinergamecontrol_object>(), 1);
  EXPECT_EQ(count<dinerherointro_object>(), 0);
  ASSERT_EQ(count<dinerhero_object>(), 1);
  EXPECT_EQ(waiter_hero().x, 400);
  EXPECT_EQ(waiter_hero().cannotmove, 0);
  const auto* item = first<dinerorder_object>();
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->x, 380);
  EXPECT_EQ(item->y, 234);
  EXPECT_TRUE(item->shows("dinercake_sprite"));
  EXPECT_EQ(game().lastorder, 1);
  EXPECT_EQ(count<dinerbar_object>(), 1);
  EXPECT_TRUE(drew("HAPPINESS:               %") && drew("100") && drew("TIME"));
  EXPECT_EQ(drawn("100")->x, 119);
}

TEST_F(WaitingTables, TheFirstRequestComesInTheFiftiethStep) {
  begin_game();
  steps(48);
  EXPECT_EQ(count<diner_bubble>(), 0);
  steps();
  EXPECT_EQ(game().ordering, 0);
  ASSERT_NE(game().orderingchoice, 0);
  const diner_table& t = table(int(game().orderingchoice));
  const double item = game().*t.order;
  EXPECT_TRUE(item >= 1 && item <= 4);
  EXPECT_EQ(bubbles_at(t), 1);
  EXPECT_EQ(world.count(t.order_picture()), 1);
  EXPECT_EQ(times_played("bubble_sound"), 1);
  EXPECT_TRUE(world.first(t.orderer())->shows(t.orderer_ordering));
}

TEST_F(WaitingTables, RequestAttemptsFollowTheTimeBands) {
  struct Case {
    double time, ordering;  // before the step
    bool attempt;
  };
  const std::vector<Case> cases = {
      {4002, 149, true},   // 150 steps while the counter is at least 4000
      {4002, 148, false},
      {4000, 99, true},    // crossing 4000 with 100 steps gone: at once
      {3998, 98, false},
      {2000, 49, true},    // every 50 below 2000
      {502, 999, true},    // the last attempts at 500
      {500, 999, false},   // none below 500; the count goes on
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.time);
    begin_game();
    game().dinertime = c.time;
    game().ordering = c.ordering;
    steps();
    EXPECT_EQ(game().ordering, c.attempt ? 0 : c.ordering + 1);
    EXPECT_EQ(count<diner_bubble>(), c.attempt ? 1 : 0);
  }
}

TEST_F(WaitingTables, AnAttemptAtABusyRoomIsSpentAllTheSame) {
  // All three tables waiting: no table is picked.
  begin_game();
  game().leftorder = game().backorder = game().rightorder = 2;
  game().ordering = 149;
  steps();
  EXPECT_EQ(game().orderingchoice, 0);
  EXPECT_EQ(game().ordering, 0);
  EXPECT_EQ(count<diner_order_picture>(), 0);
  // Every table still shows a bubble (its face is up): the picked one does not ask.
  begin_game();
  for (const diner_table& t : diner_tables()) world.create(t.bubble(), t.bubble_x, t.bubble_y);
  game().ordering = 149;
  steps();
  EXPECT_NE(game().orderingchoice, 0);
  EXPECT_EQ(game().ordering, 0);
  EXPECT_EQ(count<diner_order_picture>(), 0);
  EXPECT_EQ(game().leftorder + game().backorder + game().rightorder, 0);
}

TEST_F(WaitingTables, ATripTakesFiftyStepsAndServesOnItsTwentyFifthStep) {
  begin_game();
  no_requests();
  press(Key::left);
  EXPECT_EQ(waiter_hero().cannotmove, 1);
  EXPECT_TRUE(waiter_hero().shows("dinerheroleft_sprite"));
  steps(10);
  press(Key::up);  // ignored during a trip
  press(Key::right);
  EXPECT_TRUE(waiter_hero().shows("dinerheroleft_sprite"));
  steps(11);
  EXPECT_EQ(first<dinerorder_object>()->x, 236);  // on the serving line after 24 steps
  EXPECT_EQ(count<diner_face>(), 0);
  steps();
  EXPECT_EQ(faces_at(table(1)), 1);  // no request there: a sad face
  steps();
  EXPECT_EQ(count<dinerorder_object>(), 0);  // turned back
  EXPECT_TRUE(waiter_hero().shows("dinerheroright_sprite"));
  EXPECT_EQ(waiter_hero().x, 256);  // 150 px out, and the first 6 back
  steps(24);
  EXPECT_EQ(waiter_hero().x, 400);
  EXPECT_EQ(waiter_hero().cannotmove, 1);
  press(Key::right);  // he stands again in this step, and sets off at once
  EXPECT_EQ(waiter_hero().cannotmove, 1);
  EXPECT_TRUE(waiter_hero().shows("dinerheroright_sprite"));
  const auto* item = first<dinerorder_object>();
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->x, 426);  // carried on his right, one step on
  EXPECT_EQ(item->y, 234);
}

TEST_F(WaitingTables, TheItemChangesEvery35StepsWhileTheHeroStands) {
  begin_game();
  no_requests();
  steps(34);
  EXPECT_EQ(game().lastorder, 1);
  steps();
  EXPECT_EQ(game().lastorder, 2);
  EXPECT_TRUE(first<dinerorder_object>()->shows("dinercoffee_sprite"));
  EXPECT_EQ(times_played("order_sound"), 2);
  press(Key::up);  // carried: coffee to the end of the trip
  steps(49);
  EXPECT_EQ(game().lastorder, 2);
  steps();
  EXPECT_EQ(game().lastorder, 3);  // a new item in his hands: the one after the coffee
  EXPECT_TRUE(first<dinerorder_object>()->shows("dinericecream_sprite"));
}

TEST_F(WaitingTables, ServesMoveTheRatingWithinItsBounds) {
  struct Case {
    double happy;
    bool right_item;
    double after;
  };
  const std::vector<Case> cases = {
      {100, true, 100}, {80, true, 85}, {50, false, 40}, {5, false, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.happy);
    begin_game();
    no_requests();
    game().happy = c.happy;
    make_request(game(), table(3), c.right_item ? 1 : 4);  // cake in the hands
    serve_table(3);
    EXPECT_EQ(game().happy, c.after);
    EXPECT_EQ(game().rightorder, 0);
    EXPECT_EQ(world.count(table(3).order_picture()), 0);
    EXPECT_EQ(world.count(engine::kind_id<dinerhappyface_object>()), c.right_item ? 1 : 0);
    EXPECT_EQ(world.count(engine::kind_id<dinersadface_object>()), c.right_item ? 0 : 1);
    EXPECT_EQ(bubbles_at(table(3)), 1);
    steps(40);  // the face goes, and the bubble with it
    EXPECT_EQ(count<diner_face>(), 0);
    EXPECT_EQ(bubbles_at(table(3)), 0);
  }
}

TEST_F(WaitingTables, ARightServePutsTheDishBeforeOneOfTheTwo) {
  bool orderer_seen = false, partner_seen = false;
  for (int trial = 0; trial < 12; ++trial) {
    begin_game();
    no_requests();
    make_request(game(), table(1), 1);
    serve_table(1);
    const auto* dish = first<dinerordertakefront_object>();
    ASSERT_NE(dish, nullptr);
    EXPECT_EQ(dish->y, 258);
    EXPECT_TRUE(dish->shows("dinercake_sprite"));
    const bool to_orderer = first<dinerorder_object>()->ordertake == 1;
    EXPECT_EQ(dish->x, to_orderer ? 186 : 222);
    EXPECT_EQ(first<dinermanleft_object>()->frame, to_orderer ? 1 : 0);
    EXPECT_EQ(first<dinerwomanleft_object>()->frame, to_orderer ? 0 : 1);
    (to_orderer ? orderer_seen : partner_seen) = true;
    steps(40);
    EXPECT_EQ(count<diner_dish>(), 0);
    EXPECT_EQ(first<dinermanleft_object>()->frame, 0);
    EXPECT_EQ(first<dinerwomanleft_object>()->frame, 0);
    EXPECT_TRUE(first<dinermanleft_object>()->shows("dinermanleft_sprite"));
  }
  EXPECT_TRUE(orderer_seen && partner_seen);
}

TEST_F(WaitingTables, CoffeeTurnsItsHandleOutAtTheRightHandSeat) {
  const std::vector<std::pair<double, const char*>> seats = {
      {186, "dinercoffee_sprite"}, {222, "dinercoffeeflipped_sprite"},
      {378, "dinercoffee_sprite"}, {414, "dinercoffeeflipped_sprite"},
      {570, "dinercoffee_sprite"}, {606, "dinercoffeeflipped_sprite"}};
  begin_game();
  game().lastorder = 2;
  for (const auto& [x, picture] : seats)
    EXPECT_TRUE(world.create<dinerordertakefront_object>(x, 258)->shows(picture)) << x;
}

TEST_F(WaitingTables, ARequestWarnsFourTimesThenExpiresWithOneSadFace) {
  begin_game();
  no_requests();
  make_request(game(), table(2), 3);
  auto* picture = world.first(table(2).order_picture());
  ASSERT_NE(picture, nullptr);
  EXPECT_TRUE(picture->shows("dinericecreambig_sprite"));
  world.mixer().clear_played();
  steps(359);
  EXPECT_EQ(picture->frame, 0);
  steps();
  EXPECT_EQ(picture->frame, 1);
  steps(20);
  EXPECT_EQ(picture->frame, 0);
  steps(119);
  EXPECT_EQ(times_played("warning_sound"), 4);
  EXPECT_EQ(game().backorder, 3);
  steps();  // 500 steps: expired
  EXPECT_EQ(world.count(table(2).order_picture()), 0);
  EXPECT_EQ(game().backorder, 0);
  EXPECT_EQ(game().happy, 90);
  EXPECT_EQ(faces_at(table(2)), 1);
  EXPECT_TRUE(world.first(table(2).orderer())->shows("dinerwomanback_sprite"));
  // The hero arrives while its sad face is up: nothing more happens there.
  serve_table(2);
  EXPECT_EQ(game().happy, 90);
  EXPECT_EQ(faces_at(table(2)), 1);
  EXPECT_EQ(bubbles_at(table(2)), 2);  // the request's and the expiry's, both go with the face
  steps(15);
  EXPECT_EQ(bubbles_at(table(2)), 0);
  EXPECT_EQ(count<diner_face>(), 0);
}

TEST_F(WaitingTables, TheGameEndsOnceTimeIsUpAndEverythingIsSettled) {
  struct Case {
    double happy, result;
  };
  for (const Case& c : {Case{75, 1}, Case{70, 2}}) {
    SCOPED_TRACE(c.happy);
    begin_game();
    no_requests();
    game().dinertime = 2;
    world.create<dinersadface_object>(100, 190);  // a face still up when the time runs out
    game().happy = c.happy;
    steps(2);
    EXPECT_EQ(room(), "dinergame");
    EXPECT_LT(game().dinertime, 0);
    for (int i = 0; i < 60 && room() == "dinergame"; ++i) steps();
    EXPECT_EQ(room(), "dinerresult");
    EXPECT_EQ(state().dinerplay, 1);
    EXPECT_EQ(state().gamediner, c.result);
    EXPECT_EQ(game().dinerend, 1);
  }
}

TEST_F(WaitingTables, TheResultRoomWalksTheHeroBackToTheDiner) {
  struct Case {
    Key key;             // pressed in the step in which the game ends, or none
    int trip_steps;      // steps of the trip before
    const char* facing;  // the picture the finish walker stands in
    double first_hspeed;
  };
  const std::vector<Case> cases = {
      {Key::count, 0, "dinerherodown_sprite", 0},
      {Key::left, 10, "dinerheroleft_sprite", 4},   // beside x 400: back to it first
      {Key::right, 10, "dinerheroright_sprite", -4},
      {Key::up, 10, "dinerheroup_sprite", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.facing);
    begin_game();
    no_requests();
    game().happy = 80;
    if (c.key != Key::count) {
      press(c.key);
      steps(c.trip_steps - 1);
    }
    game().dinertime = -2;
    steps();
    ASSERT_EQ(room(), "dinerresult");
    steps();
    const auto* walker = first<dinerherofinish_object>();
    ASSERT_NE(walker, nullptr);
    EXPECT_EQ(count<dinerhero_object>(), 0);
    EXPECT_EQ(count<dinerorder_object>(), 0);
    EXPECT_TRUE(walker->shows(c.facing));
    EXPECT_EQ(walker->frame, 3);
    EXPECT_TRUE(drew("CHALLENGE  COMPLETED"));
    EXPECT_TRUE(drew("80"));  // the rating stays on screen
    EXPECT_EQ(first<dinerbarfake_object>()->frame, 60);
    steps(148);
    EXPECT_EQ(walker->hspeed, 0);
    EXPECT_EQ(walker->vspeed, 0);
    steps();
    EXPECT_EQ(walker->hspeed, c.first_hspeed);
    EXPECT_EQ(walker->vspeed, c.first_hspeed == 0 ? 4 : 0);
    for (int i = 0; i < 100 && room() == "dinerresult"; ++i) steps();
    EXPECT_EQ(room(), "diner");
    EXPECT_EQ(count<dinergamecontrol_object>(), 0);
    EXPECT_EQ(count<dinerbar_object>(), 0);
    EXPECT_EQ(count<dinerhero_object>(), 0);
  }
}

TEST_F(WaitingTables, TheResultTellsALostGame) {
  begin_game();
  game().happy = 0;
  game().dinertime = -2;
  steps(2);
  ASSERT_EQ(room(), "dinerresult");
  EXPECT_EQ(state().gamediner, 2);
  EXPECT_TRUE(drew("CHALLENGE  FAILED"));
  EXPECT_EQ(times_played("challengelose_sound"), 1);
}

}  // namespace
}  // namespace diner_test

// Room `skate` in the real game: the board hero's controls and throws, the cones' lane, the
// misses, the ends of both runs, and the way back to CHIP in city08 with his coin.
#include <vector>

#include "../../core/town_fixture.h"
#include "core/coins.h"
#include "districts/city/mail_round/mail_round.h"
#include "districts/city_challenges/skate/skate.h"

namespace town_test {
namespace {

using namespace coinville;
using engine::Key;

constexpr int intro_steps = 150;
constexpr int ride_steps = 2143;  // 6000 / 2.8, rounded up

class Skate : public Town {
 protected:
  heroskate_object* rider() { return first<heroskate_object>(); }

  // Room `skate` with the run that `gameskate` calls for under way.
  void ride(double gameskate = 0) {
    open("skate");
    state().gameskate = gameskate;
    steps(intro_steps);
    ASSERT_NE(rider(), nullptr);
  }
  // The same, reached from CHIP in city08 as his launch leaves it (talk at its launch value).
  void ride_from_chip(double talk, double gameskate) {
    start("city08");
    steps(90);
    first<city08control_object>()->talk = talk;
    hero()->destroy();
    world.goto_room("skate");
    steps();
    ASSERT_EQ(room(), "skate");
    state().skateplay = gameskate == 0 ? 0 : 1;
    state().gameskate = gameskate;
    steps(intro_steps);
    ASSERT_NE(rider(), nullptr);
  }
  // Plays a run to its end without a miss: every mailbox fed, and in the mail round no cone
  // met, in the cone run every cone ridden into. Calls `each_step` after every step.
  template <class F>
  void play_well(F each_step) {
    for (int i = 0; i < ride_steps + 10 && rider(); ++i) {
      for (engine::Instance* box : world.all(engine::kind_id<mailbox_object>())) box->frame = 1;
      const bool clearing = state().gameskate != 0;
      for (engine::Instance* cone : world.all(engine::kind_id<cone_object>())) {
        if (!clearing) cone->destroy();
        else if (cone->x < rider()->x + 60) rider()->y = cone->y - 20;
      }
      steps();
      each_step();
    }
  }
  void play_well() {
    play_well([] {});
  }
  // Back in city08 after a run, with the board brought back and the hero standing.
  void back_with_chip() {
    for (int i = 0; i < 400 && room() != "city08"; ++i) steps();
    ASSERT_EQ(room(), "city08");
    steps(55);
    EXPECT_EQ(hero(), nullptr);  // 55 steps of the board return
    steps();
    ASSERT_NE(hero(), nullptr);
  }
};

TEST_F(Skate, TheRiderMovesFourPixelsWithinHisBounds) {
  ride();
  struct Case {
    double x, y;
    Key key;
    double to_x, to_y;
  } cases[] = {
      {100, 278, Key::right, 104, 278}, {764, 278, Key::right, 768, 278},
      {768, 278, Key::right, 768, 278}, {36, 278, Key::left, 32, 278},
      {32, 278, Key::left, 32, 278},    {100, 238, Key::up, 100, 234},
      {100, 234, Key::up, 100, 234},    {100, 318, Key::down, 100, 322},
      {100, 322, Key::down, 100, 322},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " key " << int(c.key));
    rider()->x = c.x;
    rider()->y = c.y;
    press(c.key);
    steps();  // the release
    EXPECT_EQ(rider()->x, c.to_x);
    EXPECT_EQ(rider()->y, c.to_y);
  }
}

TEST_F(Skate, TheFirstOfTwoOppositeKeysKeepsItsWay) {
  ride();
  const double x0 = rider()->x;
  down(Key::right);
  steps(2);
  down(Key::left);
  steps(3);
  EXPECT_EQ(rider()->x, x0 + 20);  // Left blocked while Right holds
  up(Key::right);
  steps(2);
  EXPECT_EQ(rider()->x, x0 + 20 - 4);  // the release clears the hold, then Left takes over
  up(Key::left);
  up(Key::right);
  steps();
  // Both first held in one step: Left comes first in the input order.
  down(Key::right);
  down(Key::left);
  const double x1 = rider()->x;
  steps(3);
  EXPECT_EQ(rider()->x, x1 - 12);
}

TEST_F(Skate, AThrowEveryThirtyStepsAndNoneInTheConeRun) {
  ride();
  press(Key::fire);
  EXPECT_TRUE(rider()->shows("heroskatethrow_sprite"));
  steps(4);
  EXPECT_EQ(count<letter_object>(), 1);  // out 4 steps after the press
  steps(5);
  press(Key::fire);  // 10 steps after the throw: ignored
  EXPECT_TRUE(rider()->shows("heroskateright_sprite"));
  steps(19);
  press(Key::fire);  // 30 steps after it: a new throw
  EXPECT_TRUE(rider()->shows("heroskatethrow_sprite"));

  ride(2);
  press(Key::fire);
  steps(10);
  EXPECT_FALSE(rider()->shows("heroskatethrow_sprite"));
  EXPECT_EQ(count<letter_object>(), 0);
}

// In both runs the first cone comes 50 steps after the run's control is made.
TEST_F(Skate, TheFirstConeComesFiftyStepsAfterTheRunStarts) {
  for (const double gameskate : {0.0, 2.0}) {
    open("skate");
    state().gameskate = gameskate;
    const auto runs = [this] { return count<skatecontrol_object>() + count<conecontrol_object>(); };
    for (int i = 0; i < intro_steps + 10 && runs() == 0; ++i) steps();
    ASSERT_EQ(runs(), 1) << "gameskate " << gameskate;
    steps(49);
    EXPECT_EQ(count<cone_object>(), 0) << "gameskate " << gameskate;
    steps();
    EXPECT_EQ(count<cone_object>(), 1) << "gameskate " << gameskate;
  }
}

TEST_F(Skate, AConeKnocksOnlyWithinTheRidersLane) {
  for (double below : {1.0, 2.0, 46.0, 47.0}) {
    SCOPED_TRACE(below);
    ride();
    world.destroy_all(engine::kind_id<cone_object>());
    rider()->y = 270;
    create("cone_object", rider()->x + 30, rider()->y + below);
    steps(8);
    const bool knocked = count<conespin_object>() == 1;
    EXPECT_EQ(knocked, below >= 2 && below <= 46);
    EXPECT_EQ(first<skatecontrol_object>()->skatepoints, knocked ? 1 : 0);
  }
}

TEST_F(Skate, TheFifthMissLosesAtOnceEvenAsTheTimeRunsOut) {
  ride();
  skatecontrol_object* run = first<skatecontrol_object>();
  run->skatepoints = 4;
  run->skatetime = 1;  // below 0 in the next step
  steps();
  EXPECT_EQ(state().gameskate, 1);  // four misses at the end still win
  EXPECT_EQ(state().skatepossible, 1);

  ride();
  run = first<skatecontrol_object>();
  run->skatepoints = 5;
  run->skatetime = 1;
  steps();
  EXPECT_EQ(state().gameskate, 2);
  EXPECT_EQ(state().skateplay, 1);
  EXPECT_EQ(count<skateend_object>(), 1);
  EXPECT_EQ(count<heroskateend_object>(), 1);
  EXPECT_EQ(state().skatepossible, 0);
}

TEST_F(Skate, AFullRideMeetsTenHousesAndIsWon) {
  ride();
  int houses = 0, seen = 0;
  play_well([&] {
    const int now = count<houseskate_object>();
    if (now > seen) houses += now - seen;
    seen = now;
  });
  EXPECT_EQ(houses, 10);
  EXPECT_EQ(state().gameskate, 1);
  EXPECT_EQ(state().skatepossible, 1);
}

TEST_F(Skate, InTheConeRunALetPastConeIsAMissAndMailboxesAreServed) {
  ride(2);
  create("cone_object", 0, 300);
  steps(13);
  EXPECT_EQ(first<conecontrol_object>()->skatepoints, 1);
  create("mailbox_object", 0, 178);
  EXPECT_EQ(first<mailbox_object>()->frame, 1);
  steps(14);
  EXPECT_EQ(first<conecontrol_object>()->skatepoints, 1);
}

TEST_F(Skate, AWonMailRoundGoesBackToChipForTheCoin) {
  ride_from_chip(16, 0);
  play_well();
  EXPECT_EQ(state().gameskate, 1);
  EXPECT_EQ(state().skateplay, 1);
  EXPECT_EQ(state().skatepossible, 1);
  back_with_chip();
  EXPECT_EQ(hero()->x, 270);
  EXPECT_EQ(hero()->freeze, 1);
  steps();
  EXPECT_TRUE(drew("WOW!  WHAT  A  RIDE!"));
  for (int i = 0; i < 3; ++i) press(Key::fire);
  EXPECT_EQ(hero()->freeze, 0);
  EXPECT_EQ(state().coneplay, 1);  // the cone run is never offered now
  ASSERT_EQ(count<coin_object>(), 1);
  EXPECT_EQ(first<coin_object>()->x, 216);
}

TEST_F(Skate, AWonConeRunPaysAfterALostMailRound) {
  ride_from_chip(27, 2);
  play_well();
  EXPECT_EQ(first<conecontrol_object>()->skatepoints, 0);
  EXPECT_EQ(state().gamecone, 1);
  EXPECT_EQ(state().coneplay, 1);
  EXPECT_EQ(state().skatepossible, 1);  // the closing picture counts the cone run too
  back_with_chip();
  steps();
  EXPECT_TRUE(drew("WELL  DONE!  THE  ROAD  IS  CLEAR!"));
  for (int i = 0; i < 4; ++i) press(Key::fire);
  EXPECT_EQ(count<coin_object>(), 1);
}

}  // namespace
}  // namespace town_test

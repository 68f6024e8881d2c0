// The pump race's close finishes and the dinghy family's after-story, run in the real game.
#include "../../core/town_fixture.h"
#include "core/coins.h"
#include "core/named.h"
#include "districts/beach/dinghy_pump/dinghy_pump.h"

namespace town_test {
namespace {

using namespace coinville;
using engine::Key;

class DinghyPump : public Town {
 protected:
  pumpcontrol_object* control() { return first<pumpcontrol_object>(); }
  crab_object* crab() { return first<crab_object>(); }

  // The race under way: the offer taken, the walk and the banner over.
  void pumping() {
    start("beach05");
    hero()->x = 276;
    steps();
    for (int i = 0; i < 8; ++i) press(Key::fire);
    steps(172);
    ASSERT_NE(control(), nullptr);
  }
  // One stroke and the handle back up.
  void stroke() {
    press(Key::down);
    steps(4);
  }
  // Strokes up to `to`, then the crab put just short of its pinch.
  void crab_about_to_pinch(double to) {
    while (control()->inflation < to) stroke();
    ASSERT_NE(crab(), nullptr);
    crab()->x = 482.2;  // reaches 483.4 in this step's motion, pinches in the next
  }
};

TEST_F(DinghyPump, DinghyFilledWhileThePinchRunsIsWonAndTheCrabWalksOff) {
  pumping();
  crab_about_to_pinch(119);
  steps(2);
  ASSERT_EQ(crab()->crabpinch, 1);
  stroke();  // the 120th, within the pinch's first 16 steps
  EXPECT_EQ(state().gamepump, 1);
  EXPECT_EQ(crab()->crabexit, 1);
  EXPECT_EQ(crab()->hspeed, -4);
  steps(30);  // the pinch would have landed by now
  EXPECT_EQ(state().gamepump, 1);
  EXPECT_EQ(count<rubberboat_object>(), 1);
  EXPECT_EQ(count<rubberboatpiece1_object>(), 0);
}

TEST_F(DinghyPump, FullDinghyAndLandingPinchInOneStepIsAWin) {
  pumping();
  crab_about_to_pinch(119);
  // The pinch lands in the crab's step, after the control's; in the next step the last
  // stroke is counted by the pump before the control sees both.
  while (control()->crabattack != 1) steps();
  EXPECT_EQ(state().gamepump, 0);
  press(Key::down);
  EXPECT_EQ(state().gamepump, 1);
}

TEST_F(DinghyPump, CrabComesOnceAtTheSixtiethStrokeOnly) {
  pumping();
  while (control()->inflation < 59) stroke();
  EXPECT_EQ(count<crab_object>(), 0);
  stroke();
  EXPECT_EQ(count<crab_object>(), 1);
  crab()->destroy();
  for (int i = 0; i < 30; ++i) stroke();
  EXPECT_EQ(count<crab_object>(), 0);
  EXPECT_EQ(control()->pumpsound, 3);
}

// The after-story in the park: the dinghy sails across the pond, the family is gone from
// beach05 for good.
TEST_F(DinghyPump, SailedAcrossTheParkTheFamilyIsGoneFromTheBeach) {
  start("beach05");
  state().rubberboat = 1;
  steps();
  EXPECT_EQ(count<oldman_object>(), 0);
  EXPECT_EQ(count<boybeach_object>(), 0);
  EXPECT_EQ(count<rubberboat_object>(), 0);
  EXPECT_EQ(count<pump_object>(), 0);
}

// The pump won earlier in the game: a park01 duck leaving the pond turns into the sailing
// dinghy once, which gives the duck back beyond the right edge.
TEST_F(DinghyPump, InTheParkTheDinghySailsAcrossOnceAndGivesTheDuckBack) {
  start("park01");
  state().everwon_pump = 1;
  int step = 0;
  while (count<rubberboatfull_object>() == 0 && step++ < 5000) steps();
  ASSERT_EQ(count<rubberboatfull_object>(), 1);
  EXPECT_EQ(state().rubberboat, 1);
  EXPECT_EQ(count<rubberboatwater_object>(), 1);
  const int ducks = count_named(*first<rubberboatfull_object>(), "duck_object");
  while (count<rubberboatfull_object>() == 1 && step++ < 10000) steps();
  EXPECT_EQ(count<rubberboatfull_object>(), 0);
  EXPECT_EQ(count<rubberboatwater_object>(), 0);
  EXPECT_EQ(count_named(*first<control_object>(), "duck_object"), ducks + 1);
}

TEST_F(DinghyPump, GoneToTheCarnivalTheOldManAndChildrenLeaveTheBeach) {
  start("beach05");
  state().oldman = 1;
  steps();
  EXPECT_EQ(count<oldman_object>(), 0);
  EXPECT_EQ(count<girlbeach_object>(), 0);
  EXPECT_EQ(count<rubberboat_object>(), 1);
}

// Won, and the hero stepped out into beach04 before the old man reached the water: the
// push still happens and the family sails off, rather than grandpa walking on for ever.
TEST_F(DinghyPump, WonDepartureCarriesOnAfterTheNeighbourResetClearedTheResult) {
  start("beach05");
  state().everwon_pump = 1;  // what the game keeps after beach04 cleared gamepump
  oldman_object* man = first<oldman_object>();
  man->x = 402;
  man->walk("oldmanwalkright_sprite", 2);
  steps(2);
  EXPECT_TRUE(man->shows("oldmanpush_sprite"));
}

TEST_F(DinghyPump, RightWallHoldsTheHeroAtTheWater) {
  start("beach05");
  down(Key::right);
  steps(200);
  EXPECT_LT(hero()->x, 552);
  EXPECT_EQ(room(), "beach05");
}

}  // namespace
}  // namespace town_test

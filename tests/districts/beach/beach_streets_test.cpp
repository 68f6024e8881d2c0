// The beach streets: the crabs of beach06 herded to the palm and the coconut's coin, the
// helicopters' return, beach01's lobsters and man, and beach04's cameo trigger.
#include "../../core/town_fixture.h"
#include "core/coins.h"
#include "core/named.h"
#include "districts/beach/streets/streets.h"

namespace town_test {
namespace {

using namespace coinville;
using engine::Key;

class BeachStreets : public Town {
 protected:
  // Walks the hero up to a waiting crab from the side it runs away from, facing `faces`.
  template <class Crab>
  void scare(double gap, const char* faces) {
    Crab* crab = first<Crab>();
    ASSERT_NE(crab, nullptr);
    while (crab->crabmove == 0) steps();
    hero()->x = crab->x - gap;
    hero()->set_sprite(faces);
    steps();
  }
};

TEST_F(BeachStreets, HerdedCrabsKnockTheCoconutDownAndItLeavesACoin) {
  start("beach06");
  crabsmall_object* small = first<crabsmall_object>();
  steps(81);
  ASSERT_EQ(small->crabmove, 1);
  // Facing away, however close, he does not scare it.
  hero()->x = small->x - 10;
  hero()->set_sprite("herostandleft_sprite");
  steps(5);
  EXPECT_EQ(small->crabmove, 1);
  int runs = 0;
  while (count<crabsmall_object>() == 1 && runs < 10) {
    scare<crabsmall_object>(30, "herostandright_sprite");
    ++runs;
    steps(81);
  }
  EXPECT_EQ(runs, 5);
  ASSERT_EQ(count<crabcoconut_object>(), 1);
  hero()->x = 100;
  steps(141);
  crabcoconut_object* big = first<crabcoconut_object>();
  EXPECT_EQ(big->x, 670);
  int big_runs = 0;
  while (big->crabmove != 2 && big_runs < 10) {
    scare<crabcoconut_object>(-60, "herostandleft_sprite");
    ++big_runs;
    steps(81);
  }
  EXPECT_EQ(big_runs, 3);
  EXPECT_EQ(big->x, 276);
  EXPECT_TRUE(big->shows("crabhit_sprite"));
  int waited = 0;
  while (count<beachcoconut_object>() == 1 && waited++ < 200) steps();
  EXPECT_LT(waited, 200);
  EXPECT_EQ(count_named(*hero(), "coconutpieceright_object"), 1);
  EXPECT_EQ(count_named(*hero(), "coconutpieceleft_object"), 1);
  steps(10);
  ASSERT_EQ(count<coin_object>(), 1);
  EXPECT_EQ(first<coin_object>()->x, 276);
  EXPECT_EQ(big->hspeed, 4);
}

TEST_F(BeachStreets, TheExpeditionsHelicopterComesBackFromTheRight) {
  start("beach06");
  state().helicopter = 1;
  steps();
  EXPECT_EQ(state().helicopter, 2);
  steps(250);
  ASSERT_EQ(count<helicopter_object>(), 1);
  EXPECT_TRUE(first<helicopter_object>()->shows("helicopterleft_sprite"));
  EXPECT_EQ(state().helicopter, 0);
}

TEST_F(BeachStreets, LobstersAlternateSidesAndTheManComesOnce) {
  start("beach01");
  beach01control_object* c = first<beach01control_object>();
  ASSERT_EQ(count<manbeach_object>(), 1);
  EXPECT_EQ(c->manbeach, 1);
  const double first_side = c->lobsterposition;
  steps(1000);
  ASSERT_EQ(count<lobster_object>(), 1);
  EXPECT_EQ(first<lobster_object>()->x < 400, first_side == 2);
  EXPECT_NE(c->lobsterposition, first_side);
  steps(2000);
  EXPECT_LE(count<lobster_object>(), 1);
  EXPECT_EQ(count<manbeach_object>(), 0);
  EXPECT_EQ(count<boat_object>(), 1);
}

TEST_F(BeachStreets, TheMailmansCameoWaitsForTheHeroAtSixHundred) {
  start("beach04");
  steps(50);
  EXPECT_EQ(first<beach04control_object>()->skateboardappear, 0);
  hero()->x = 600;
  steps();
  EXPECT_EQ(first<beach04control_object>()->skateboardappear, 1);
  EXPECT_EQ(count_named(*hero(), "manskateboardintro_object"), 1);
  steps(200);  // he leaps across and is gone; he comes once per game
  EXPECT_EQ(count_named(*hero(), "manskateboardintro_object"), 0);
  hero()->x = 300;
  steps();
  hero()->x = 650;
  steps();
  EXPECT_EQ(count_named(*hero(), "manskateboardintro_object"), 0);
}

}  // namespace
}  // namespace town_test

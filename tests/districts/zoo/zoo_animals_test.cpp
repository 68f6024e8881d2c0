// The zoo's animals and zoo02's elephants and visitors on their timers, run in the real game.
#include "../../core/town_fixture.h"
#include "districts/zoo/animals/animals.h"
#include "districts/zoo/visitors/visitors.h"

namespace town_test {
namespace {

using namespace coinville;

class ZooAnimals : public Town {
 protected:
  template <class K>
  K* make(double x, double y) {
    return static_cast<K*>(create(K::kind_name, x, y));
  }
};

TEST_F(ZooAnimals, FlamingosWalkTowardTheFarSideAndStopAtTheEdge) {
  start("zoo04");
  struct Case {
    double x;
    double way;  // +1 right, -1 left
  };
  // flamingo1's zone is 40 to 220 with its middle at 130.
  for (const Case c : {Case{60, 1}, Case{130, -1}, Case{200, -1}}) {
    auto* f = make<flamingo1_object>(c.x, 228);
    f->timer[0] = 1;
    steps();
    EXPECT_EQ(f->hspeed, c.way) << c.x;
    f->timer[1] = 1000;  // a long walk: the edge stops it
    for (int i = 0; i < 400 && f->hspeed != 0; ++i) steps();
    EXPECT_DOUBLE_EQ(f->x, c.way > 0 ? 220 : 40) << c.x;
    EXPECT_GT(f->timer[0], 0);
    f->destroy();
  }
}

TEST_F(ZooAnimals, TheKangarooTurnsAtItsBoundsAndLandsOnTheGround) {
  start("zoo04");
  kangaroo_object* k = first<kangaroo_object>();
  for (const bool right : {true, false}) {
    k->set_sprite(right ? "kangarooright_sprite" : "kangarooleft_sprite");
    k->x = right ? 220 : 70;
    k->y = kangaroo_object::ground_y;
    k->timer[0] = 1;
    steps();
    EXPECT_EQ(k->hspeed, right ? -4 : 4);
    steps(20);
    EXPECT_DOUBLE_EQ(k->x, right ? 140 : 150);
    EXPECT_DOUBLE_EQ(k->y, kangaroo_object::ground_y);
    EXPECT_TRUE(k->shows(right ? "kangarooleft_sprite" : "kangarooright_sprite"));
    EXPECT_NEAR(k->frame, 0, 1e-6);
  }
}

TEST_F(ZooAnimals, AKoalaPausesOrClimbsInOneFiringAndKeepsToItsTree) {
  start("zoo05");
  koalaright_object* k = first<koalaright_object>();
  double lowest = k->y, highest = k->y;
  for (int i = 0; i < 6000; ++i) {
    const double before = k->y;
    steps();
    EXPECT_LE(std::abs(k->y - before), 2);
    lowest = std::max(lowest, k->y);
    highest = std::min(highest, k->y);
  }
  EXPECT_GE(highest, 208);
  EXPECT_LE(lowest, 244);
  EXPECT_LT(highest, 212);  // it reached its top
  EXPECT_GT(lowest, 240);   // and its bottom
}

TEST_F(ZooAnimals, ElephantsSprayForTwoHundredStepsAndTheVisitorsWatch) {
  start("zoo02");
  elephant2_object* e = first<elephant2_object>();
  first<elephant3_object>()->timer[0] = 5000;
  e->timer[0] = 1;
  steps();
  EXPECT_NEAR(e->frame, 1, 1e-6);
  steps(10);
  EXPECT_NEAR(e->frame, 2, 1e-6);
  steps();
  EXPECT_GE(count<elephantwaterright_object>(), 1);
  steps(199);
  EXPECT_NEAR(e->frame, 3, 1e-6);
  steps(10);
  EXPECT_NEAR(e->frame, 0, 1e-6);
  e->timer[0] = 5000;  // no second jet meanwhile
  steps(100);
  EXPECT_EQ(count<elephantwaterright_object>(), 0);  // every drop has fallen below y 320
  // Every visitor is back at rest once the elephant is.
  EXPECT_NEAR(first<zoovisitor1_object>()->frame, 1, 1e-6);
  EXPECT_NEAR(first<zoovisitor2_object>()->frame, 1, 1e-6);
  EXPECT_NEAR(first<zoovisitor3_object>()->frame, 1, 1e-6);
}

TEST_F(ZooAnimals, AVisitorWatchingOneElephantDoesNotTurnToTheOther) {
  start("zoo02");
  first<elephant2_object>()->frame = 2;  // elephant2 sprays
  first<elephant2_object>()->timer[0] = 0;
  first<zoovisitor1_object>()->frame = zoo_visitor::watches_right;  // watches elephant3
  first<elephant3_object>()->frame = 2;
  for (int i = 0; i < 20; ++i) {
    first<elephant2_object>()->timer[4] = 1;
    steps();
    // zoovisitor2 never turns to elephant2's jet while zoovisitor1 watches the other one.
    EXPECT_FALSE(engine::near(first<zoovisitor2_object>()->frame, zoo_visitor::watches_left));
  }
}

}  // namespace
}  // namespace town_test

#include "districts/home/zoo_gate.h"
#include "street_fixture.h"

namespace street_test {
namespace {

using coinville::elephant1_object;
using coinville::giraffe1_object;

class ZooGate : public Street {};

TEST_F(ZooGate, EveryVisitRebuildsTheAnimalsAtTheirStart) {
  start("home06");
  ASSERT_EQ(count<giraffe1_object>(), 1);
  ASSERT_EQ(count<elephant1_object>(), 1);
  EXPECT_EQ(state().zooentrance, 1);
  steps(700);
  EXPECT_NE(first<giraffe1_object>()->x, 100);

  enter("home05");
  steps();
  EXPECT_EQ(state().zooentrance, 0);
  enter("home06");
  steps();
  EXPECT_EQ(count<giraffe1_object>(), 1);
  EXPECT_EQ(count<elephant1_object>(), 1);
  const auto* giraffe = first<giraffe1_object>();
  const auto* elephant = first<elephant1_object>();
  EXPECT_EQ(giraffe->x, 100);
  EXPECT_EQ(giraffe->y, 166);
  EXPECT_TRUE(giraffe->shows("girafferight_sprite"));
  EXPECT_EQ(giraffe->image_speed, 0.03);
  EXPECT_EQ(elephant->x, 710);
  EXPECT_EQ(elephant->y, 196);
  EXPECT_TRUE(elephant->shows("elephantleft_sprite"));
  EXPECT_EQ(elephant->image_speed, 0);
}

// The ring of eight timers: sideways, down, sideways, down, sideways, up, sideways, up,
// 2 px each, one period apart, the first one period after the animal is made.
TEST_F(ZooGate, AnimalsNodAsTheyPace) {
  struct Pace {
    int after;  // steps since the animals were made
    double giraffe_x, giraffe_y, elephant_x, elephant_y;
  };
  const Pace paces[] = {
      {9, 100, 166, 710, 196},   {10, 102, 166, 710, 196},  {20, 102, 168, 708, 196},
      {30, 104, 168, 708, 196},  {40, 104, 170, 708, 198},  {50, 106, 170, 708, 198},
      {60, 106, 168, 706, 198},  {70, 108, 168, 706, 198},  {80, 108, 166, 706, 200},
      {90, 110, 166, 706, 200},  {120, 112, 170, 704, 198}, {160, 116, 166, 702, 196},
  };
  start("home06");  // the animals are made in this step
  int done = 0;
  for (const Pace& p : paces) {
    steps(p.after - done);
    done = p.after;
    EXPECT_EQ(first<giraffe1_object>()->x, p.giraffe_x) << p.after;
    EXPECT_EQ(first<giraffe1_object>()->y, p.giraffe_y) << p.after;
    EXPECT_EQ(first<elephant1_object>()->x, p.elephant_x) << p.after;
    EXPECT_EQ(first<elephant1_object>()->y, p.elephant_y) << p.after;
  }
}

TEST_F(ZooGate, AnimalsTurnAtTheirTurningPoints) {
  start("home06");
  auto* giraffe = first<giraffe1_object>();
  auto* elephant = first<elephant1_object>();
  // The giraffe advances 8 px per 80 steps: it reaches x 160 after 600 steps and turns.
  steps_until([&] { return giraffe->shows("giraffeleft_sprite"); });
  EXPECT_EQ(giraffe->x, 160);
  EXPECT_EQ(giraffe->frame, 0);
  EXPECT_EQ(giraffe->image_speed, 0);
  // The elephant advances 8 px per 160 steps and turns right at x 660.
  steps_until([&] { return elephant->shows("elephantright_sprite"); });
  EXPECT_EQ(elephant->x, 660);
  steps_until([&] { return giraffe->shows("girafferight_sprite"); });
  EXPECT_EQ(giraffe->x, 60);
  steps_until([&] { return elephant->shows("elephantleft_sprite"); }, 10000);
  EXPECT_EQ(elephant->x, 720);
  EXPECT_EQ(elephant->image_speed, 0);
}

TEST_F(ZooGate, TheFirstVisitSetsUpTheBridgeWalkOnOnly) {
  for (double before : {0.0, 1.0, 2.0}) {
    open("home06");
    state().manbridge = before;
    steps();
    EXPECT_EQ(state().manbridge, before == 0 ? 1 : before) << before;
  }
}

}  // namespace
}  // namespace street_test

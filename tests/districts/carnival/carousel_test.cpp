// The carousel: its loop, and the hero's ride through every edge.
#include <string>

#include "core/hero.h"
#include "districts/carnival/carousel/carousel.h"
#include "support/game_fixture.h"

namespace carousel_test {
namespace {

using namespace coinville;

class Carousel : public game_test::GameFixture {
 protected:
  void SetUp() override { start_in("carnival05"); }

  int pieces() const { return count<carousel_piece>(); }
  int ridden() const {
    int n = 0;
    for (engine::Instance* p : world.all(engine::kind_id<carousel_piece>()))
      if (p->sprite_name().rfind("hero", 0) == 0) ++n;
    return n;
  }
  carouselfloor_object& floor() const { return *first<carouselfloor_object>(); }
};

// Every piece is back where it started after 280 steps, and none is lost at the edges.
TEST_F(Carousel, EveryPieceGoesRoundInTwoHundredAndEightySteps) {
  steps(1);
  const int before = pieces();
  const carousel_piece* kid = first<kidcarouselhorseback_object>();
  ASSERT_NE(kid, nullptr);
  const double kid_x = kid->x, kid_y = kid->y;
  for (int s = 0; s < 280; ++s) {
    steps(1);
    ASSERT_EQ(pieces(), before) << "step " << s;
  }
  kid = first<kidcarouselhorseback_object>();
  ASSERT_NE(kid, nullptr);
  EXPECT_EQ(kid->x, kid_x);
  EXPECT_EQ(kid->y, kid_y);
}

// Mounted at any moment, the hero rides one horse through ten laps; the boy's horse never
// takes him.
TEST_F(Carousel, TheRiderStaysOnOneHorseLapAfterLap) {
  for (int wait : {0, 37, 91, 150}) {
    SetUp();
    steps(1 + wait);
    world.destroy_all(engine::kind_id<hero_object>());
    floor().horsechange = 1;  // while both horses are at the back, the first to come round takes him
    for (int s = 0; s < 300 && floor().horsechange == 1; ++s) steps(1);
    ASSERT_EQ(floor().horsechange, 2) << wait;
    for (int s = 0; s < 2800; ++s) {
      steps(1);
      ASSERT_EQ(ridden(), 1) << "wait " << wait << ", step " << s;
    }
  }
}

// Off during an edge: that horse shows its plain edge picture, still, and the hero stands at
// (400,256) wherever the horse was.
TEST_F(Carousel, ADismountDuringAnEdgeLeavesThePlainStillEdgePose) {
  steps(1);
  world.destroy_all(engine::kind_id<hero_object>());
  floor().horsechange = 1;
  carousel_piece* rider = nullptr;
  for (int s = 0; s < 600 && !rider; ++s) {
    steps(1);
    for (engine::Instance* p : world.all(engine::kind_id<carousel_piece>()))
      if (p->shows("herocarouselhorseup_sprite")) rider = static_cast<carousel_piece*>(p);
  }
  ASSERT_NE(rider, nullptr);
  press(engine::Key::fire);
  EXPECT_TRUE(rider->shows("carouselhorseup_sprite"));
  EXPECT_EQ(rider->image_speed, 0);
  ASSERT_EQ(count<hero_object>(), 1);
  EXPECT_EQ(first<hero_object>()->x, 400);
  EXPECT_EQ(ridden(), 0);
}

}  // namespace
}  // namespace carousel_test

#include "core/scenery/squirrel.h"
#include "scenery_fixture.h"

namespace scenery_test {
namespace {

using coinville::squirrel_object;

class Squirrel : public Scenery {
 protected:
  squirrel_object* squirrel() { return first<squirrel_object>(); }
  bool standing() {
    return squirrel()->shows("squirrelstandleft_sprite") || squirrel()->shows("squirrelstandright_sprite");
  }
  // The hero steps onto the squirrel for one step, then out of its way (above the room).
  void touch() {
    world.mixer().clear_played();
    hero()->x = squirrel()->x;
    hero()->y = 256;
    steps();
    hero()->y = -500;
  }
};

TEST_F(Squirrel, RunsOffTheOtherWayEachTimeShorterAndTheNinthTimeUpItsTree) {
  start("park03");
  ASSERT_NE(squirrel(), nullptr);
  hero()->y = -500;
  EXPECT_TRUE(squirrel()->shows("squirrelstandleft_sprite"));
  EXPECT_EQ(squirrel()->squirreltime, 60);
  for (int run = 0; run < 8; ++run) {
    SCOPED_TRACE(run);
    const bool to_right = run % 2 == 0;  // it starts facing left and darts off right
    touch();
    EXPECT_EQ(squirrel()->squirrelmove, run + 1);
    EXPECT_EQ(times_played("squirrel_sound"), 1);
    EXPECT_EQ(squirrel()->hspeed, to_right ? 6 : -6);
    EXPECT_TRUE(squirrel()->shows(to_right ? "squirrelrunright_sprite" : "squirrelrunleft_sprite"));
    EXPECT_EQ(squirrel()->image_speed, 0.5);
    EXPECT_EQ(squirrel()->squirreltime, 60 - 5 * (run + 1));
    // A touch while it runs does nothing.
    touch();
    EXPECT_EQ(squirrel()->squirrelmove, run + 1);
    EXPECT_EQ(times_played("squirrel_sound"), 0);
    EXPECT_EQ(steps_until([&] { return standing(); }) + 1, 60 - 5 * run);
    EXPECT_EQ(squirrel()->hspeed, 0);
    EXPECT_TRUE(squirrel()->shows(to_right ? "squirrelstandright_sprite" : "squirrelstandleft_sprite"));
    EXPECT_EQ(squirrel()->squirreltree, 0);  // the tree is out of reach of every timed run
    EXPECT_GT(squirrel()->x, 0);
    EXPECT_LT(squirrel()->x, 800);
  }
  // The ninth run has no end but the tree.
  touch();
  EXPECT_EQ(squirrel()->squirrelmove, 9);
  EXPECT_EQ(squirrel()->hspeed, 6);
  EXPECT_LE(squirrel()->timer[0], 0);
  double before = 0;
  ASSERT_GT(steps_until([&] {
              if (squirrel()->squirreltree == 0) before = squirrel()->x;
              return squirrel()->squirreltree == 1;
            }),
            0);
  EXPECT_EQ(squirrel()->x, before + 6 + 6);  // its last run step, then aside onto the trunk
  EXPECT_TRUE(squirrel()->shows("squirrelrunup_sprite"));
  EXPECT_EQ(squirrel()->hspeed, 0);
  EXPECT_EQ(squirrel()->vspeed, -6);
  EXPECT_TRUE(engine::near(squirrel()->frame, 1.5));  // from frame 1 at half a frame a step
  const double climbing_from = squirrel()->y;
  const int climbed = steps_until([&] { return count<squirrel_object>() == 0; });
  // It climbs 6 a step, and is gone on the first step that begins with it above y 50.
  const int steps_to_above_50 = int(std::floor((climbing_from - 50) / 6)) + 1;
  EXPECT_EQ(climbed, steps_to_above_50 + 1);
}

TEST_F(Squirrel, ATreeMetDuringATimedRunHoldsItWhereTheRunEnds) {
  open_yard();
  create("hero_object", 400, -500);
  create("squirreltree_object", 460, 296);
  create("squirrel_object", 100, 288);
  steps();
  touch();
  ASSERT_EQ(steps_until([&] { return squirrel()->squirreltree == 1; }, 59) > 0, true);
  steps_until([&] { return squirrel()->vspeed == 0; }, 60);
  EXPECT_EQ(squirrel()->hspeed, 0);
  EXPECT_TRUE(squirrel()->shows("squirrelrunup_sprite"));
  const double clinging_at = squirrel()->y;
  EXPECT_GT(clinging_at, 50);
  steps(300);
  ASSERT_EQ(count<squirrel_object>(), 1);
  EXPECT_EQ(squirrel()->y, clinging_at);
  touch();
  EXPECT_EQ(squirrel()->squirrelmove, 1);
}

}  // namespace
}  // namespace scenery_test

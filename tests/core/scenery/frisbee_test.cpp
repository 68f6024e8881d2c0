#include <vector>

#include "core/scenery/frisbee.h"
#include "scenery_fixture.h"

namespace scenery_test {
namespace {

using coinville::frisbee_object;
using coinville::frisbeeman_object;
using coinville::frisbeewoman_object;

class Frisbee : public Scenery {
 protected:
  void SetUp() override { start_frisbee(); }
  void start_frisbee() {
    open("beach06");
    man = first<frisbeeman_object>();
    woman = first<frisbeewoman_object>();
  }
  frisbeeman_object* man = nullptr;
  frisbeewoman_object* woman = nullptr;
};

TEST_F(Frisbee, TheManStandsLeftOfTheMiddleTheWomanRightOfIt) {
  EXPECT_LT(man->x, 400);
  EXPECT_GT(woman->x, 400);
  EXPECT_EQ(man->frame, 10);  // holding his arm out for the first frisbee
  EXPECT_EQ(man->image_speed, 0);
}

TEST_F(Frisbee, TheWomanThrowsFirst20StepsInAndReleasesAfter9) {
  steps(19);
  EXPECT_EQ(woman->image_speed, 0);
  steps();
  EXPECT_EQ(woman->frame, 1);  // the throw runs a frame a step from frame 0
  EXPECT_EQ(woman->image_speed, 1);
  steps(8);
  EXPECT_EQ(count<frisbee_object>(), 0);
  steps();
  ASSERT_EQ(count<frisbee_object>(), 1);
  const frisbee_object* f = first<frisbee_object>();
  // Made 14 pixels in front of her, it has flown its first 4 by the end of the step.
  EXPECT_EQ(f->x, woman->x - 14 - 4);
  EXPECT_EQ(f->y, woman->y - 2);
  EXPECT_EQ(f->hspeed, -4);
  EXPECT_EQ(woman->frame, 10);
  EXPECT_EQ(woman->image_speed, 0);
}

// Who holds the frisbee, step by step: each catch is followed by the catcher's release
// 131 steps later, the throws go to and fro, and no thrower catches his own.
TEST_F(Frisbee, EveryCatchIsFollowedByTheNextRelease131StepsLater) {
  struct Event {
    int step;
    bool made;  // released, or else caught
    double at_x;
  };
  std::vector<Event> events;
  engine::InstanceId flying = engine::no_instance;
  for (int s = 1; s <= 3000; ++s) {
    steps();
    ASSERT_LE(count<frisbee_object>(), 1) << s;
    const frisbee_object* f = first<frisbee_object>();
    const engine::InstanceId now = f ? f->id() : engine::no_instance;
    if (now == flying) continue;
    if (flying != engine::no_instance) events.push_back({s, false, 0});
    if (f) events.push_back({s, true, f->x});
    flying = now;
  }
  ASSERT_GE(events.size(), 10u);
  EXPECT_EQ(events[0].step, 29);
  for (size_t i = 0; i + 1 < events.size(); i += 2) {
    ASSERT_TRUE(events[i].made);
    ASSERT_FALSE(events[i + 1].made);
    // Thrown from the left it is caught on the right, and the other way round.
    const bool from_man = events[i].at_x < 400;
    EXPECT_EQ(events[i].at_x, from_man ? man->x + 14 + 4 : woman->x - 14 - 4);
    if (i + 2 < events.size()) {
      EXPECT_EQ(events[i + 2].step - events[i + 1].step, 131);
      EXPECT_EQ(events[i + 2].at_x < 400, !from_man);
    }
  }
}

TEST_F(Frisbee, AfterACatchHoldTurnAndGetReady) {
  // The man's first catch.
  ASSERT_GT(steps_until([&] { return man->frame == 11; }), 0);
  EXPECT_EQ(count<frisbee_object>(), 0);
  struct Phase {
    int after;  // steps after the catch
    double frame, speed;
  };
  const Phase phases[] = {
      {3, 11, 0},      {4, 8.25, 0.25}, {11, 10, 0.25}, {12, 11, 0}, {61, 11, 0},
      {62, 12, 1},     {71, 0, 1},      {72, 0, 0},     {121, 0, 0}, {122, 1, 1},
      {130, 9, 1},     {131, 10, 0},
  };
  int at = 0;
  for (const Phase& p : phases) {
    steps(p.after - at);
    at = p.after;
    SCOPED_TRACE(p.after);
    EXPECT_TRUE(engine::near(man->frame, p.frame)) << man->frame;
    EXPECT_EQ(man->image_speed, p.speed);
  }
  EXPECT_EQ(count<frisbee_object>(), 1);
}

TEST_F(Frisbee, AFrisbeeFliesAwayFromTheMiddle) {
  struct Case {
    double x, hspeed;
  };
  for (const Case& c : {Case{399, 4}, Case{400, 0}, Case{401, -4}, Case{20, 4}, Case{780, -4}}) {
    SCOPED_TRACE(c.x);
    EXPECT_EQ(create("frisbee_object", c.x, 100)->hspeed, c.hspeed);
  }
}

}  // namespace
}  // namespace scenery_test

// The volcano dive's creature schedule against its stated counts, the hero's turning of the
// light, and the creatures' answers to it, run in the real game.
#include <vector>

#include "../../core/town_fixture.h"
#include "districts/beach/volcano_dive/volcano_dive.h"

namespace town_test {
namespace {

using namespace coinville;
using engine::Key;

class VolcanoDive : public Town {
 protected:
  divecontrol_object* control() { return first<divecontrol_object>(); }
  divehero_object* diver() { return first<divehero_object>(); }
  divelight_object* light() { return first<divelight_object>(); }

  // In the shaft, the "GET  READY" over: the hero hangs at (400,0), the light on his right.
  void diving() {
    start("diveshaft");
    steps(150);
    ASSERT_NE(control(), nullptr);
    ASSERT_NE(diver(), nullptr);
  }

  struct made {
    int step;
    double kind, layout;
  };
  // Plays the dive to the bottom, taking every creature away as it comes up.
  std::vector<made> creatures_of_an_unhurt_dive() {
    std::vector<made> out;
    for (int step = 1; diver(); ++step) {
      steps();
      const std::vector<engine::Instance*> up = world.all(engine::kind_id<dive_creature>());
      if (up.empty()) continue;
      EXPECT_EQ(up.size(), 1u);
      out.push_back({step, control()->objectselect, control()->objectposition});
      world.destroy_all(engine::kind_id<dive_creature>());
    }
    return out;
  }
};

TEST_F(VolcanoDive, AnUnhurtDiveMeets35CreaturesOnTheStatedSchedule) {
  diving();
  EXPECT_TRUE(drew("199"));
  const std::vector<made> schedule = creatures_of_an_unhurt_dive();
  ASSERT_EQ(schedule.size(), 35u);
  EXPECT_EQ(schedule[1].step - schedule[0].step, 100);
  int run = 1;
  for (size_t n = 0; n < schedule.size(); ++n) {
    const int number = int(n) + 1;
    if (n > 0) {
      const int wait = schedule[n].step - schedule[n - 1].step;
      const int expected = number <= 2 ? 100 : std::max(45, 100 - 5 * ((number - 1) / 2));
      EXPECT_EQ(wait, expected) << "creature " << number;
      run = schedule[n].layout == schedule[n - 1].layout ? run + 1 : 1;
      EXPECT_LE(run, 3) << "creature " << number;
    }
    const double kind = schedule[n].kind;
    if (number == 11 || number == 12) {
      EXPECT_EQ(kind, 3) << number;
    } else if (number == 21 || number == 22) {
      EXPECT_EQ(kind, 4) << number;
    } else if (number < 11) {
      EXPECT_LE(kind, 2) << number;
    } else if (number < 21) {
      EXPECT_NE(kind, 4) << number;
    }
  }
  // The last one 13 metres up; the dive won at 0, after 199 x 12 steps.
  EXPECT_EQ(schedule.back().step - schedule[0].step, 2235 - 100);
  EXPECT_EQ(state().gamedive, 1);
  EXPECT_EQ(count<diveheroendright_object>(), 1);
}

TEST_F(VolcanoDive, RunsOfThreeForceTheOtherKindAndLayout) {
  diving();
  divecontrol_object& c = *control();
  for (int i = 0; i < 20; ++i) {
    c.objectcount = 10, c.extracount = 0, c.batselect = 3, c.lizardselect = 0, c.objectright = 3,
    c.objectleft = 0;
    c.pick_next();
    EXPECT_EQ(c.objectselect, 2);
    EXPECT_EQ(c.objectposition, 2);
    c.objectcount = 55, c.batselect = 0, c.lizardselect = 3, c.objectleft = 3, c.objectright = 0;
    c.pick_next();
    EXPECT_TRUE(c.objectselect == 1 || c.objectselect == 3);
    EXPECT_EQ(c.objectposition, 1);
    EXPECT_EQ(c.objectcreate, 55);
  }
}

TEST_F(VolcanoDive, AHeldKeyKeepsTheLightUntilItIsReleased) {
  diving();
  down(Key::right);
  steps();
  down(Key::left);
  steps(3);
  EXPECT_TRUE(diver()->shows("herodiveright_sprite"));
  EXPECT_TRUE(light()->shows("lightright_sprite"));
  up(Key::right);
  steps(2);  // the release is taken after that step's held keys
  EXPECT_TRUE(diver()->shows("herodiveleft_sprite"));
  EXPECT_TRUE(light()->shows("lightleft_sprite"));
  EXPECT_EQ(light()->x, 400 - 132);
  up(Key::left);
  steps(5);
  EXPECT_TRUE(light()->shows("lightleft_sprite"));
}

TEST_F(VolcanoDive, TheLightScaresALizardBeforeItsLeapButNotDuringIt) {
  diving();
  world.destroy_all(engine::kind_id<dive_creature>());
  control()->objectcreate = -10000;  // no creatures of the schedule meanwhile
  auto* climbing = static_cast<lizard1_object*>(create("lizard1_object", 508, 300));
  steps(30);
  EXPECT_EQ(climbing->lizardjump, 2);
  EXPECT_EQ(climbing->vspeed, -10);
  EXPECT_TRUE(times_played("lizard_sound") > 0);

  auto* leaper = static_cast<lizard1_object*>(create("lizard1_object", 292, 120));
  steps(5);  // it leaps at y 100, away from the light on the right
  EXPECT_EQ(leaper->lizardjump, 1);
  EXPECT_EQ(state().gamedive, 0);
  steps(40);  // across the shaft, through the hero
  EXPECT_EQ(state().gamedive, 2);
  EXPECT_EQ(count<diveherowaveright_object>(), 1);
  EXPECT_EQ(count<lightfallright_object>(), 1);
}

TEST_F(VolcanoDive, ABatTouchedByTheLightIsDrawnTowardsTheHero) {
  diving();
  world.destroy_all(engine::kind_id<dive_creature>());
  control()->objectcreate = -10000;
  auto* bat = static_cast<bat1_object*>(create("bat1_object", 476, 300));
  steps(40);
  EXPECT_EQ(bat->lighttouch, 1);
  EXPECT_LT(bat->x, 476);
}

TEST_F(VolcanoDive, ALizardTwoFeintsAcrossFirst) {
  diving();
  world.destroy_all(engine::kind_id<dive_creature>());
  control()->objectcreate = -10000;
  auto* lizard = static_cast<lizard2_object*>(create("lizard2_object", 292, 450));
  steps(20);
  EXPECT_TRUE(lizard->shows("lizardjumpright_sprite"));
  EXPECT_EQ(lizard->lizardjump, 0);
  steps(24);
  EXPECT_TRUE(lizard->shows("lizardright_sprite") || lizard->lizardjump == 2);
}

}  // namespace
}  // namespace town_test

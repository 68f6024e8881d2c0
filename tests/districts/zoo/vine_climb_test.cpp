// The vine climb run in the real game: the screens' data, the climbing hero's moves, the
// flowers' cycle, the coconuts, the falls, and the keeper's decline scene and retry.
#include "../../core/town_fixture.h"
#include "core/splash_drops.h"
#include "core/title/title.h"
#include "districts/zoo/vine_climb/keeper.h"
#include "districts/zoo/vine_climb/screens.h"
#include "districts/zoo/vine_climb/vine_climb.h"

namespace town_test {
namespace {

using namespace coinville;
using engine::Key;

// ---------------------------------------------------------------- the screens

TEST(ClimbScreens, EveryScreenCanBeClimbedAndTwentyFiveFlowersGrow) {
  size_t flowers = 0;
  for (const climb::Screen& s : climb::course()) {
    EXPECT_TRUE(climb::faults_of(s).empty()) << climb::faults_of(s).front();
    flowers += s.flowers.size();
  }
  EXPECT_EQ(flowers, size_t(climb::flowers_in_all));
  // Only the upper three screens drop coconuts.
  for (int k = 0; k < climb::screens; ++k) EXPECT_EQ(climb::course()[size_t(k)].coconuts, k >= 3);
}

TEST(ClimbScreens, TheCheckFindsScreensThatCannotBeClimbed) {
  const climb::Screen good = climb::course()[0];
  struct Case {
    const char* what;
    climb::Screen screen;
  };
  climb::Screen wide_gap = good, short_outer = good, no_outer = good, stray_flower = good;
  wide_gap.vines = {{160, 380}, {300, 300}, {640, 400}};
  short_outer.vines.back().foot = 250;
  no_outer.vines.erase(no_outer.vines.begin());
  stray_flower.flowers.push_back({200, 150, false});
  climb::Screen bare = good;
  bare.flowers.clear();
  climb::Screen nut_on_vine = good;
  nut_on_vine.coconuts = true;
  nut_on_vine.vines[2].x = 340;  // in a coconut column
  for (const Case& c : {Case{"wide gap", wide_gap}, Case{"short outer vine", short_outer},
                        Case{"no outer vine", no_outer}, Case{"stray flower", stray_flower},
                        Case{"no flower", bare}, Case{"vine under coconuts", nut_on_vine}})
    EXPECT_FALSE(climb::faults_of(c.screen).empty()) << c.what;
}

// ---------------------------------------------------------------- on a screen

class VineClimb : public Town {
 protected:
  // On screen `screen` with the record made and the hero hanging at (x, y).
  climbhero_object* hang_at(int screen, double x, double y, bool facing_right = false) {
    start(climb::screen_room(screen));
    create("climbcontrol_object", 0, 0);
    state().climbplay = 1;
    first<climbcontrol_object>()->climblevel = screen;
    wake_flowers(*first<climbcontrol_object>());  // the first screen's still flowers shoot
    auto* h = static_cast<climbhero_object*>(create("climbhero_object", x, y));
    h->set_sprite(facing_right ? "herohangright_sprite" : "herohangleft_sprite");
    return h;
  }
  climbhero_object* climber() { return first<climbhero_object>(); }
  void hold(Key k, int n) {
    down(k);
    steps(n);
    up(k);
  }
};

TEST_F(VineClimb, UpAndDownHeldTogetherHoldHimStill) {
  climbhero_object* h = hang_at(1, 656, 250);
  down(Key::up);
  down(Key::down);
  steps(5);
  // The first step moves him up once before Down comes in; then both hold him.
  EXPECT_DOUBLE_EQ(h->y, 248);
  EXPECT_TRUE(h->shows("herohangleft_sprite"));
}

TEST_F(VineClimb, UpNeedsNoVineAndStopsAt64DownStopsAt328) {
  climbhero_object* h = hang_at(1, 656, 250);
  hold(Key::up, 200);
  EXPECT_DOUBLE_EQ(h->y, climb::top_y);
  EXPECT_TRUE(h->shows("herohangleft_sprite"));
  hold(Key::down, 300);
  EXPECT_DOUBLE_EQ(h->y, climb::bottom_y);
  // Off the foot of a short vine Down does nothing: the vine at 440 ends at y 280.
  h->x = 456;
  h->y = 320;
  hold(Key::down, 4);
  EXPECT_DOUBLE_EQ(h->y, 320);
}

TEST_F(VineClimb, JumpsStayBetweenTheOuterVines) {
  climbhero_object* h = hang_at(2, climb::right_hang_x, 200, true);
  press(Key::right);
  EXPECT_TRUE(h->shows("herohangright_sprite"));
  h->x = climb::left_hang_x;
  h->set_sprite("herohangleft_sprite");
  press(Key::left);
  EXPECT_TRUE(h->shows("herohangleft_sprite"));
}

TEST_F(VineClimb, AHopPassesVinesForTwentyStepsThenCatchesBesideTheNext) {
  // Screen 1: from the start (656, 250) left to the vine at 540.
  climbhero_object* h = hang_at(1, climb::start_x, climb::start_y);
  press(Key::left);
  EXPECT_TRUE(h->shows("herojumpleft_sprite"));
  EXPECT_EQ(times_played("jump_sound"), 1);
  steps(40);
  EXPECT_TRUE(h->shows("herohangleft_sprite"));
  EXPECT_DOUBLE_EQ(h->x, 540 + climb::hang_offset);
  EXPECT_EQ(h->hspeed, 0);
  EXPECT_EQ(h->gravity, 0);
}

TEST_F(VineClimb, HeHopsToAVineAndClimbsUpToPickItsFlower) {
  climbhero_object* h = hang_at(1, climb::start_x, climb::start_y);
  press(Key::left);
  steps(30);
  ASSERT_DOUBLE_EQ(h->x, 556);  // on the vine at 540, where a flower grows at y 170
  down(Key::up);
  steps();
  EXPECT_TRUE(h->shows("heroclimbleft_sprite"));
  for (int i = 0; i < 60 && first<climbcontrol_object>()->flowers == 0; ++i) steps();
  up(Key::up);
  EXPECT_EQ(first<climbcontrol_object>()->flowers, 1);
  EXPECT_EQ(times_played("collect_sound"), 1);
  steps();
  EXPECT_TRUE(h->shows("herohangleft_sprite"));
}

TEST_F(VineClimb, ThornsKnockHimOffAnyTimeCoconutsOnlyInMidJump) {
  climbhero_object* h = hang_at(4, climb::left_hang_x, 300);
  create("coconut_object", h->x, h->y - 30);
  steps(3);
  EXPECT_EQ(count<climbhero_object>(), 1);  // hanging: the nut breaks on him
  EXPECT_EQ(count<coconut_object>(), 0);
  EXPECT_EQ(count<coconutpieceleft_object>(), 1);
  press(Key::right);
  create("coconut_object", climber()->x, climber()->y);
  steps();
  EXPECT_EQ(count<climbhero_object>(), 0);
  EXPECT_EQ(count<climbherofallright_object>(), 1);

  h = hang_at(1, climb::start_x, 200);
  create("thornright_object", h->x, h->y);
  steps();
  EXPECT_EQ(count<climbherofallleft_object>(), 1);
}

TEST_F(VineClimb, FlowersShootAtTheirOwnStepsHalfACycleApart) {
  start(climb::screen_room(2));
  auto shots_at = [&](std::string_view kind, int first, int then) {
    open(climb::screen_room(2));
    engine::Instance* f = nullptr;
    for (engine::Instance* i : world.all(world.def().kinds.find(kind))) f = i;
    ASSERT_NE(f, nullptr);
    const int thorns_before = count<thornleft_object>();
    steps(first - 1);
    EXPECT_EQ(count<thornleft_object>(), thorns_before) << kind;
    steps();
    EXPECT_EQ(count<thornleft_object>(), thorns_before + 1) << kind;
    EXPECT_NEAR(f->frame, 2, 1e-6);
    steps(then - 1);
    const int later = count<thornleft_object>();
    steps();
    EXPECT_GT(count<thornleft_object>(), later) << kind;
  };
  // Screen 2 holds two of the first kind and one of the second; each pair counts once here.
  shots_at("flowerred2_object", 168, 228);
}

TEST_F(VineClimb, TheFirstCoconutFallsAwayFromWhereHeCameIn) {
  for (int screen : {4, 5, 6}) {
    for (int run = 0; run < 6; ++run) {
      hang_at(screen, screen == 5 ? climb::right_hang_x : climb::left_hang_x, 300,
              screen == 5);
      steps(104);
      ASSERT_EQ(count<coconut_object>(), 1) << screen;
      const double x = first<coconut_object>()->x;
      if (screen == 5) EXPECT_TRUE(x == 220 || x == 340) << x;
      else EXPECT_TRUE(x == 460 || x == 580) << x;
    }
  }
}

TEST_F(VineClimb, NoCoconutFallsWithoutAClimber) {
  start(climb::screen_room(4));
  steps(500);
  EXPECT_EQ(count<coconut_object>(), 0);
  EXPECT_EQ(first<coconutcontrol_object>()->firstcoconut, 0);
}

// A walker to the exit vine that misses every vine ends in the water like a fall.
TEST_F(VineClimb, AClimberWhoMissesAVineFallsIntoTheWater) {
  hang_at(1, 300, 150);
  climber()->destroy();
  auto* walker = static_cast<climbheroclear_object*>(create("climbheroclear_object", 300, 150));
  walker->set_sprite("herojumpleft_sprite");
  walker->jumptouch = 1;
  walker->timer[0] = 1000;
  walker->vspeed = 8;
  steps(40);
  EXPECT_EQ(state().gameclimb, 2);
  EXPECT_EQ(count<climbend_object>(), 1);
  EXPECT_EQ(count<dropmiddle_object>(), 1);
}

// ---------------------------------------------------------------- the keeper

class Keeper : public VineClimb {
 protected:
  zoo05control_object* host() { return first<zoo05control_object>(); }
  void fire(int n = 1) {
    for (int i = 0; i < n; ++i) press(Key::fire);
  }
  // In zoo05, through the talk and the demonstration to the question.
  void to_question() {
    start("zoo05");
    steps();
    hero()->x = 500;
    steps();
    fire(6);  // the talk start and lines 0 to 4: the demonstration
    steps(350);
    fire(9);
  }
};

TEST_F(Keeper, DeclineSendsTheCoworkerOverTheVinesAndBringsTheKeeperBack) {
  to_question();
  ASSERT_EQ(host()->talk, 15);
  press(Key::right);
  fire(6);
  EXPECT_EQ(state().climbplay, 1);
  EXPECT_EQ(hero()->freeze, 0);
  steps(499);
  EXPECT_EQ(count<zoocoworker_object>(), 0);
  steps();
  EXPECT_EQ(count<zoocoworker_object>(), 1);
  steps(50);
  ASSERT_EQ(count<zookeeperreturn_object>(), 1);
  steps(230);
  EXPECT_DOUBLE_EQ(first<zookeeperreturn_object>()->x, 446);
  steps(200);
  EXPECT_EQ(count<zoocoworker_object>(), 0);  // over the vines and gone
  EXPECT_EQ(count<flowerredintro1_object>(), 0);
}

TEST_F(Keeper, ALostRetryGoesBackToTheQuestionItself) {
  to_question();
  fire(10);  // YES and the lines to the launch
  ASSERT_EQ(count<climbherostart_object>(), 1);
  // A lost climb brought back here: the keeper's lines for it, and his question again.
  first<climbherostart_object>()->destroy();
  state().gameclimb = 2;
  steps();
  ASSERT_EQ(count<hero_object>(), 1);
  EXPECT_TRUE(drew("WHAT  A  SPLASH!"));
  fire(5);
  EXPECT_TRUE(drew("YES"));
  fire(3);  // YES, two lines, and the new start
  EXPECT_EQ(host()->talk, 38);
  EXPECT_EQ(state().gameclimb, 0);
  first<climbherostart_object>()->destroy();
  state().gameclimb = 2;
  steps();
  EXPECT_TRUE(drew("OH  NO,  NOT  AGAIN!"));
  fire();
  steps();
  EXPECT_EQ(host()->talk, 31);
  EXPECT_EQ(count<arrow_object>(), 1);
}

}  // namespace
}  // namespace town_test

// The road maker running the table, the road pieces and their removal, the grass chain, the
// themes and the roadside items.
#include "road_race_fixture.h"

namespace road_race_test {
namespace {

class Road : public RoadRace {
 protected:
  vgroadmaker_object* maker() { return first<vgroadmaker_object>(); }
  // Runs the race room up to (and with) the step in which entry `n` is laid, with no
  // player's car to lose the race on the way.
  void until_entry(int n) {
    race();
    world.destroy(*car());
    // Set together with the removal of the car, before any step runs, so that the controller never
    // takes a step with the car gone and this flag unset.
    control()->playercarfinish = 1;
    // Entry 1 is laid in step 22 and one more every 20 steps, so entry 9 comes in step 182. The
    // sum holds only when counted from a fresh start of the room.
    steps(20 * n + 2);
  }
  // Tests take back() for the piece laid last, so they depend on the world listing instances in
  // the order they were made.
  std::vector<vgroad_object*> pieces() {
    std::vector<vgroad_object*> out;
    for (auto* i : world.all(engine::kind_id<vgroad_object>())) out.push_back(static_cast<vgroad_object*>(i));
    return out;
  }
};

TEST_F(Road, TheFirstEntryIsLaidInStep22WithACarInAWideLane) {
  race();
  steps(21);
  EXPECT_EQ(count<vgroad_object>(), 0);
  steps();
  ASSERT_EQ(count<vgroad_object>(), 1);
  EXPECT_EQ(pieces()[0]->x, 0);
  EXPECT_EQ(pieces()[0]->y, -116 + 4) << "laid at -116 and moved in its first step";
  auto* cpu = first<vgcarcpu_object>();
  ASSERT_NE(cpu, nullptr);
  // The lane is not fixed, so the test allows all three wide ones: around the centre 400 they
  // reach from 400 - 138 = 262 up to, but not including, 400 + 46 + 93 = 539.
  EXPECT_GE(cpu->x, 262);
  EXPECT_LT(cpu->x, 539);
  EXPECT_GE(cpu->movement, 1);
  EXPECT_LE(cpu->movement, 3);
  // This is step 41, the last one before entry 2 is due in step 42.
  steps(19);
  EXPECT_EQ(count<vgroad_object>(), 1) << "nothing between two entries";
}

TEST_F(Road, BendsMoveTheRoadAndTheTrafficOfTheirEntry) {
  until_entry(9);
  EXPECT_EQ(pieces().back()->x, 0);
  // The piece itself stays at 0 while the maker has already moved on by the bend's 80; xcar is the
  // same position counted from the screen's 400.
  EXPECT_EQ(maker()->xroad, 80);
  EXPECT_EQ(maker()->xcar, 480);
  EXPECT_TRUE(pieces().back()->shows("vgroadright1_sprite"));
  steps(20);
  EXPECT_EQ(pieces().back()->x, 80);
  EXPECT_EQ(maker()->xcar, 560);
  vgcarcpu_object* cpu = nullptr;
  // Cars of earlier entries have already scrolled down, so one still above -70 is the car entry 10
  // has just made.
  for (auto* i : world.all(engine::kind_id<vgcarcpu_object>()))
    if (i->y < -70) cpu = static_cast<vgcarcpu_object*>(i);
  ASSERT_NE(cpu, nullptr);
  // The car is placed around the road's centre after the bend, 560, and not around the 480 that
  // held when the piece was laid.
  EXPECT_GE(cpu->x, 560 - 138);
  EXPECT_LT(cpu->x, 560 + 139);
}

TEST_F(Road, AWaterCrossingShiftsTheRoadBehindTheWater) {
  until_entry(178);
  EXPECT_EQ(first<vgramp_object>()->x, 400);
  steps(20);
  auto* upper = first<vgwaterroadnarrowup_object>();
  auto* lower = first<vgwaterroadnarrowdown_object>();
  ASSERT_NE(upper, nullptr);
  ASSERT_NE(lower, nullptr);
  // Entry 179 shifts the road by 160. Its own piece, the near bank and the water keep the old
  // position 0, and only the far bank stands at 160, where entry 180 then continues.
  EXPECT_EQ(pieces().back()->x, 0);
  EXPECT_EQ(lower->x, 0);
  EXPECT_EQ(upper->x, 160);
  EXPECT_EQ(first<vgwater_object>()->x, 0);
  steps(20);
  EXPECT_EQ(pieces().back()->x, 160);
  EXPECT_EQ(maker()->xcar, 560);
}

// Everything the table lays scrolls with the road and is gone once below the screen, so
// that nothing piles up over a long race.
TEST_F(Road, EveryPieceScrollsAndIsGoneBelowTheScreen) {
  quiet_race();
  // The quiet race has no road maker, so this puts in one that lays nothing but gives the road
  // kind, and it is done before the pieces are made.
  control_road_kind(1);
  first<vgroadmaker_object>()->train = 1;
  std::vector<engine::Instance*> made = {
      world.create<vgramp_object>(400, -52),           world.create<vgtraintracks_object>(0, -116),
      world.create<vgwaterroadwidedown_object>(0, -116), world.create<vgwaterroadnarrowdown_object>(0, -116),
      world.create<vgwaterroadwideup_object>(0, -116),   world.create<vgwaterroadnarrowup_object>(0, -116),
      world.create<vgice_object>(400, -76),            world.create<vgroad_object>(0, -116)};
  for (engine::Instance* i : made) EXPECT_EQ(i->vspeed, 4) << i->kind_name();
  auto* line = first<vgroadlineintro_object>();
  // quiet_race has stopped the opening line, which would otherwise stand still on the screen for
  // good and never be removed.
  line->vspeed = 4;
  // At 4 px a step this is 800 px, which takes a piece from -116 to 684.
  steps(200);
  for (engine::KindId k : {engine::kind_id<vgramp_object>(), engine::kind_id<vgtraintracks_object>(),
                           engine::kind_id<vgwaterroadwidedown_object>(), engine::kind_id<vgwaterroadnarrowup_object>(),
                           engine::kind_id<vgice_object>(), engine::kind_id<vgroad_object>(),
                           engine::kind_id<vgroadline_object>(), engine::kind_id<vgroadlineintro_object>()})
    EXPECT_EQ(world.count(k), 0) << k;
}

// The first piece moves 4 px a step and reaches -196 after 51 steps. The next step makes the
// second at -196 - 800 = -996 and moves it to -992. That one needs 199 more steps to reach -196,
// and the step after them makes the third.
TEST_F(Road, EachGrassPieceMakesOneSuccessor800PxAbove) {
  race();
  auto grass = [&] { return world.all(engine::kind_id<vggrassroad_object>()); };
  steps(51);
  EXPECT_EQ(grass().size(), 1u);
  EXPECT_EQ(grass()[0]->y, -196);
  steps();
  ASSERT_EQ(grass().size(), 2u) << "made in the step in which the first is at -196";
  EXPECT_EQ(grass()[1]->y, -996 + 4);
  steps(199);
  EXPECT_EQ(grass().size(), 2u);
  steps();
  EXPECT_EQ(grass().size(), 3u) << "200 steps later";
}

TEST_F(Road, ThemesChangeAtTheirRaceTimes) {
  struct Case {
    double time;
    const char* grass;
    const char* water;
  };
  // Grass changes 200 steps before the water does: at 2300 against 2500, and at 7700 against 7900.
  // The cases at 2299 and 2300 fix the exact step of the first change.
  for (const Case& c : {Case{2299, "vggrassroad1_sprite", "vgwater1_sprite"},
                        Case{2300, "vggrassroad2_sprite", "vgwater1_sprite"},
                        Case{2500, "vggrassroad2_sprite", "vgwater2_sprite"},
                        Case{7700, "vggrassroad4_sprite", "vgwater3_sprite"},
                        Case{7900, "vggrassroad4_sprite", "vgwater4_sprite"}}) {
    quiet_race();
    // The time is set before the pieces are made and no step runs in between, so the pictures
    // checked are those chosen at creation.
    control()->racetime = c.time;
    EXPECT_TRUE(world.create<vggrassroad_object>(0, -1000)->shows(c.grass)) << c.time;
    EXPECT_TRUE(world.create<vgwater_object>(0, -116)->shows(c.water)) << c.time;
  }
}

TEST_F(Road, RoadsideItemsKeepOffTheRoadAndNeighbouringThemes) {
  struct Case {
    double time;     // when the item is made
    double x;        // where
    bool stays;
  };
  // The grass under y 100 is the first piece (theme 1).
  for (const Case& c : {Case{0, 60, true}, Case{0, 400, false}, Case{2300, 60, false},
                        Case{5100, 60, true}, Case{7900, 60, true}}) {
    quiet_race();
    steps();
    control()->racetime = c.time;
    // The id is kept instead of the pointer because the step may destroy the item; looking the id
    // up then gives null.
    const engine::InstanceId item = world.create<vgroadside_object>(c.x, 100)->id();
    steps();
    EXPECT_EQ(world.find(item) != nullptr, c.stays) << c.time << " " << c.x;
  }
}

}  // namespace
}  // namespace road_race_test

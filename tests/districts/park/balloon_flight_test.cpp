/*
 * Checks the balloon flight from its table of hazards to its win or loss, mostly by placing a
 * hazard or the flag at the balloon and running single steps. The flight's control object ties the
 * parts together: it counts the steps that release the table's rows, and holds the distance, the
 * hits, the grace after a hit and the number of volcanoes gone by. Tests begin with flying(),
 * which leaves the control one step old, and those that need a long flight hold the grace on or
 * remove the balloon so that no hit ends it.
 */
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/clouds.h"
#include "balloon_fixture.h"

namespace park_test {
namespace {

using namespace coinville;
using BalloonFlight = Balloon;

// The table's entries give a kind's id, which only the running world's list of kinds can turn into
// a name.
std::string kind_of(engine::World& w, const scheduled_spawn& s) { return w.def().kinds.info(s.kind())->name; }

// ---------------------------------------------------------------- the schedule and the distance

TEST_F(BalloonFlight, TheScheduleSendsTheStatedHazardsAndEndsWithTheFlagOnTheLastMountain) {
  // The rows are checked as plain data, without flying; the next test flies them.
  const spawn_table& table = flight_schedule();
  ASSERT_EQ(table.size(), 25u);
  EXPECT_EQ(table.front().count, 100);
  EXPECT_EQ(table.back().count, 5000);
  std::map<std::string, int> made;
  for (size_t r = 0; r < table.size(); ++r) {
    if (r > 0) {
      // Counts rise strictly, so no two rows share a step and the rows can be taken in order.
      EXPECT_GT(table[r].count, table[r - 1].count);
    }
    const auto& spawns = table[r].spawns;
    for (size_t i = 0; i < spawns.size(); ++i) {
      const std::string kind = kind_of(world, spawns[i]);
      ++made[kind];
      // Every bird comes right after its beak, at its place; vultures flying right come in
      // from the left, everything else from the right.
      if (kind == "hawk_object" || (kind.starts_with("vulture") && kind.find("beak") == std::string::npos)) {
        // A bird as the first entry of a row would have no beak before it, so this is checked
        // before looking back.
        ASSERT_GT(i, 0u);
        EXPECT_NE(kind_of(world, spawns[i - 1]).find("beak"), std::string::npos) << kind;
        EXPECT_EQ(spawns[i - 1].x, spawns[i].x);
        EXPECT_EQ(spawns[i - 1].y, spawns[i].y);
      }
      if (kind == "volcanotop_object") {
        EXPECT_EQ(kind_of(world, spawns[i - 1]), "volcano_object");
      }
      // An equality, so it works both ways: right-flying vultures and their beaks must start left
      // of the screen, and nothing else may.
      EXPECT_EQ(spawns[i].x < 0, kind.starts_with("vulture") && kind.ends_with("right_object")) << kind;
    }
  }
  const std::map<std::string, int> stated = {
      {"mountain_object", 14},        {"hawkbeak_object", 6},         {"hawk_object", 6},
      {"vulturebeakleft_object", 4},  {"vultureleft_object", 4},      {"vulturebeakright_object", 7},
      {"vultureright_object", 7},     {"volcano_object", 2},          {"volcanotop_object", 2},
      {"mountainflag_object", 1}};
  // The whole map is compared, so a kind that is not listed fails the test just as a wrong number
  // does.
  EXPECT_EQ(made, stated);
  const auto& last = table.back().spawns;
  ASSERT_EQ(last.size(), 2u);
  EXPECT_EQ(kind_of(world, last[1]), "mountainflag_object");
  // The flag is 22 px to the left of the row's other object and 80 px above it.
  EXPECT_EQ(last[0].x - last[1].x, 22);
  EXPECT_EQ(last[0].y - last[1].y, 80);
}

// The balloon kept out of harm's way, the whole flight runs through.
TEST_F(BalloonFlight, TheDistanceCountsDownFrom999ToTheFlagAt19AndOnToZero) {
  flying();
  ASSERT_EQ(count<ballooncontrol_object>(), 1);
  EXPECT_EQ(count<cloud_base>(), 11);  // the flight's own sky
  EXPECT_EQ(control().objectcreate, 100);
  ASSERT_EQ(count<mountain_object>(), 1);  // the first row, on the control's first step
  EXPECT_EQ(first<mountain_object>()->xstart, 1000);
  EXPECT_EQ(first<mountain_object>()->ystart, 318);
  EXPECT_TRUE(drew("999"));
  EXPECT_TRUE(drew("M"));
  // flying() has already run the control's first step. The row counter was 100 then, so after n
  // steps it is 99 + n: row 700 comes at step 601 and the last, 5000, at step 4901.
  int control_steps = 1;
  auto fly_on = [&] {
    // Set before each step, this keeps the grace from running out, so the hazards of the whole
    // table pass without a hit.
    control().canhit = 1;
    steps();
    ++control_steps;
    EXPECT_GE(control().balloondistance, 0);
  };
  while (count<mountainflag_object>() == 0 && control_steps < 6000) {
    fly_on();
    if (control().objectcreate == 700) {  // one row, all made in one step
      EXPECT_EQ(count<hawk_object>(), 1);
      EXPECT_EQ(count<hawkbeak_object>(), 1);
      EXPECT_EQ(count<volcano_object>(), 1);
      EXPECT_EQ(count<volcanotop_object>(), 1);
    }
  }
  EXPECT_EQ(control_steps, 4901);
  // The distance is 999 less one for every five full steps: after 4901 steps 980 are gone and 19
  // are left, after 4994 it is 1, and step 4995 brings it to 0.
  EXPECT_EQ(control().balloondistance, 19);
  EXPECT_TRUE(drew("19"));
  while (control_steps < 4994) fly_on();
  EXPECT_EQ(control().balloondistance, 1);
  fly_on();
  EXPECT_EQ(control().balloondistance, 0);
  // The distance has run out here, and the check inside fly_on shows that it stays at 0 and does
  // not go below.
  for (int i = 0; i < 50; ++i) fly_on();
  EXPECT_TRUE(drew("0"));
}

struct Ending {
  const char* name;
  bool won;
};

TEST_F(BalloonFlight, AfterAWinTheDistanceRunsOnAfterALossItStands) {
  for (const Ending e : {Ending{"won", true}, Ending{"lost", false}}) {
    SCOPED_TRACE(e.name);
    flying();
    steps(100);
    if (e.won) {
      at_balloon<mountainflag_object>();
    } else {
      // With two hits already taken, the rock makes the third, which loses the flight. Its vspeed
      // is set to 0 so that it stays on the balloon for the step.
      control().balloonhits = 2;
      at_balloon<volcanorock_object>()->vspeed = 0;
    }
    steps();
    EXPECT_EQ(state().gameballoon, e.won ? 1 : 2);
    EXPECT_EQ(count<balloonheroend_object>(), e.won ? 1 : 0);
    const double at_end = control().balloondistance;
    steps(50);
    // Fifty steps at one in five take off 10 after a win; after a loss the number must not move.
    EXPECT_EQ(control().balloondistance, e.won ? at_end - 10 : at_end);
  }
}

// ---------------------------------------------------------------- steering

struct Steer {
  // Keys held together for the whole case; they are let go before the position is checked, so none
  // carries over into the next case.
  std::vector<engine::Key> keys;
  int steps;
  double x, y;
};

TEST_F(BalloonFlight, TheBalloonSteersThreePixelsAStepWithinItsBounds) {
  using K = engine::Key;
  // The first four run into the bounds, x 58 to 742 and y 134 to 266, which lie whole moves of 3
  // px from the start: 199 + 181 * 3 = 742. The fifth shows that both axes move at once, 30 px
  // each in 10 steps.
  const Steer cases[] = {
      {{K::right}, 300, 742, 200}, {{K::left}, 300, 58, 200}, {{K::up}, 300, 199, 134},
      {{K::down}, 300, 199, 266},  {{K::up, K::right}, 10, 229, 170},
  };
  for (const Steer& c : cases) {
    flying();
    ASSERT_EQ(balloon()->x, 199);
    ASSERT_EQ(balloon()->y, 200);
    for (K k : c.keys) down(k);
    for (int i = 0; i < c.steps; ++i) {
      // Without this a hit on the way could end the flight before the bound is reached.
      control().canhit = 1;
      steps();
    }
    for (K k : c.keys) up(k);
    EXPECT_EQ(balloon()->x, c.x);
    EXPECT_EQ(balloon()->y, c.y);
    // The zones that take hits are objects of their own, so each must stand exactly where the
    // balloon does, even at a bound.
    for (const balloon_part* zone : {static_cast<balloon_part*>(first<balloonherotop_object>()),
                                     static_cast<balloon_part*>(first<balloonherobottom_object>())}) {
      EXPECT_EQ(zone->x, c.x);
      EXPECT_EQ(zone->y, c.y);
    }
  }
}

TEST_F(BalloonFlight, OfTwoOppositeKeysTheOneThatMovedFirstKeepsControlUntilLetGo) {
  flying();
  down(Key::left);
  steps(2);
  down(Key::right);
  steps(2);
  // Left was moving first, so pressing Right as well changes nothing: four steps of 3 px to the
  // left.
  EXPECT_EQ(balloon()->x, 199 - 12);
  up(Key::left);
  steps(3);
  EXPECT_EQ(balloon()->x, 199 - 12 + 6);  // the release step, then two moves right
  // At the right bound Right still holds: Left stays blocked.
  steps(300);
  EXPECT_EQ(balloon()->x, 742);
  down(Key::left);
  steps(5);
  // A key that holds control keeps it even when the bound stops all movement; only letting go of
  // Right frees Left.
  EXPECT_EQ(balloon()->x, 742);
  up(Key::right);
  steps(3);
  EXPECT_LT(balloon()->x, 742);
  up(Key::left);
  // First held in the same step, Left wins.
  flying();
  down(Key::right);
  down(Key::left);
  steps(3);
  EXPECT_EQ(balloon()->x, 199 - 9);
}

// ---------------------------------------------------------------- hits

TEST_F(BalloonFlight, EachZoneTakesItsOwnHazardsAndAHitStartsAGraceForBoth) {
  flying();
  auto* top = first<balloonherotop_object>();
  auto* bottom = first<balloonherobottom_object>();
  // A beak at the basket, a bird's body on the envelope: nothing.
  at_balloon<hawkbeak_object>(20, 86);
  // The envelope feels beaks and the basket does not, and a bird's body counts on neither in this
  // placing, so three steps leave the hits at 0.
  at_balloon<hawk_object>(20, 0);
  steps(3);
  EXPECT_EQ(control().balloonhits, 0);
  // A beak on the envelope.
  clear_sounds();
  at_balloon<hawkbeak_object>(20, 0);
  steps();
  EXPECT_EQ(control().balloonhits, 1);
  EXPECT_EQ(control().canhit, 1);
  EXPECT_EQ(times_played("hit_sound"), 1);
  // Only the zone that was hit flickers, while the grace covers both.
  EXPECT_EQ(top->image_speed, 0.5);
  EXPECT_EQ(bottom->image_speed, 0);
  // During the grace a mountain at the basket counts nothing (held there for the test).
  at_balloon<mountain_object>(0, 126)->hspeed = 0;
  // The grace lasts 50 steps: after 49 the mountain still counts nothing, and the next step ends
  // the grace and takes the second hit.
  steps(49);
  EXPECT_EQ(control().balloonhits, 1);
  EXPECT_EQ(control().canhit, 1);
  // As the grace ends the mountain still touches the basket: a hit at once.
  steps();
  EXPECT_EQ(control().balloonhits, 2);
  EXPECT_EQ(top->frame, 0);
  EXPECT_EQ(top->image_speed, 0);
  EXPECT_EQ(bottom->image_speed, 0.5);
}

TEST_F(BalloonFlight, TwoZonesTouchedInOneStepTakeOneHit) {
  flying();
  at_balloon<hawkbeak_object>(20, 0);
  at_balloon<mountain_object>(0, 126);
  steps();
  // The first touch handled starts the grace, and that already covers the other zone within the
  // same step.
  EXPECT_EQ(control().balloonhits, 1);
}

TEST_F(BalloonFlight, TheThirdHitSendsTheBalloonDownAndLosesTheFlight) {
  flying();
  control().balloonhits = 2;
  // Kept beforehand, because the balloon is gone after the hit and the falling one must begin at
  // the same place.
  const double x = balloon()->x, y = balloon()->y;
  clear_sounds();
  at_balloon<hawkbeak_object>(20, 0);
  steps();
  EXPECT_EQ(times_played("crash_sound"), 1);
  // The third hit has the crash sound in place of the usual one, not in addition to it.
  EXPECT_EQ(times_played("hit_sound"), 0);
  EXPECT_EQ(times_played("fall_sound"), 1);
  EXPECT_EQ(count<balloon_part>(), 0);
  ASSERT_EQ(count<balloonherofall_object>(), 1);
  EXPECT_EQ(first<balloonherofall_object>()->x, x);
  EXPECT_EQ(first<balloonherofall_object>()->y, y);
  EXPECT_EQ(state().gameballoon, 2);
  EXPECT_EQ(state().balloonplay, 1);
  EXPECT_EQ(count<balloonend_object>(), 1);
  steps();
  EXPECT_EQ(first<balloonhits_object>()->frame, 3);
  steps(70);
  EXPECT_EQ(count<balloonherofall_object>(), 0);  // fallen out of the room
}

// ---------------------------------------------------------------- hazards and the flag

struct Eruption {
  // Goes into the control's volcano counter, which decides between the eruption of three rocks and
  // that of five.
  double volcanoes_gone;
  // In the order thrown, as the kinds tell which way a rock goes.
  std::vector<std::string> thrown;
  // Where the large rocks start to fall, in the same order: a rock thrown right falls at 500, a
  // straight one at 400, one thrown left at 300.
  std::vector<double> falling_x;
};

TEST_F(BalloonFlight, TheFirstVolcanoThrowsThreeRocksAndTheSecondFiveWhichFallLater) {
  const Eruption cases[] = {
      {0, {"volcanorocksmallright_object", "volcanorocksmall_object", "volcanorocksmallleft_object"}, {500, 400, 300}},
      {1,
       {"volcanorocksmallleft_object", "volcanorocksmallright_object", "volcanorocksmall_object",
        "volcanorocksmallright_object", "volcanorocksmallleft_object"},
       {300, 500, 400, 500, 300}},
  };
  for (const Eruption& e : cases) {
    flying();
    // With no balloon in the room a falling rock has nothing to hit, so the eruption can run its
    // full course.
    world.destroy_all(engine::kind_id<balloon_part>());
    control().volcano = e.volcanoes_gone;
    auto* volcano = world.create<volcano_object>(472, 278);
    std::set<engine::InstanceId> seen;
    std::vector<std::string> thrown;
    std::vector<double> falling;
    clear_sounds();
    for (int i = 0; i < 600; ++i) {
      steps();
      // The fifth step, by which the rumbling has begun with its sound and its moving picture.
      if (i == 4) {
        EXPECT_EQ(volcano->rumble, 1);
        EXPECT_EQ(times_played("volcano_sound"), 1);
        EXPECT_EQ(volcano->image_speed, 0.5);
      }
      for (const auto& inst : world.instances()) {
        // An object is looked at only in the step it first appears, so both lists keep the order
        // of making and hold a rock once.
        if (!inst->alive() || !seen.insert(inst->id()).second) continue;
        if (inst->kind_name().starts_with("volcanorocksmall")) {
          thrown.push_back(inst->kind_name());
          // Small rocks leave 48 px above the volcano's own place, 278 - 48 = 230.
          EXPECT_EQ(inst->ystart, 230);
        }
        if (inst->is<volcanorock_object>()) falling.push_back(inst->xstart);
      }
    }
    EXPECT_EQ(volcano->rumble, 2);
    EXPECT_EQ(volcano->image_speed, 0);
    EXPECT_EQ(thrown, e.thrown);
    EXPECT_EQ(falling, e.falling_x);
  }
}

TEST_F(BalloonFlight, AVolcanoThatLeavesTheScreenIsCounted) {
  flying();
  world.create<volcano_object>(-199, 278);
  steps(4);
  EXPECT_EQ(count<volcano_object>(), 0);
  // This counter is what gives the next volcano its larger eruption.
  EXPECT_EQ(control().volcano, 1);
}

TEST_F(BalloonFlight, AVultureFlyingRightEntersFromTheLeftAndIsGonePastTheRightEdge) {
  flying();
  world.destroy_all(engine::kind_id<balloon_part>());
  auto* vulture = world.create<vultureright_object>(-100, 100);
  auto* beak = world.create<vulturebeakright_object>(-100, 100);
  steps(100);
  EXPECT_EQ(vulture->x, beak->x);
  // With the 100 steps before, the crossing takes 335 steps, and the beak is gone by the same step
  // as the body.
  EXPECT_EQ(steps_until([&] { return count<vultureright_object>() == 0; }, 400), 235);
  EXPECT_EQ(count<vulturebeakright_object>(), 0);
}

TEST_F(BalloonFlight, AFlagTouchedByEveryPartInOneStepWinsOnce) {
  flying();
  const double x = balloon()->x, y = balloon()->y;
  clear_sounds();
  at_balloon<mountainflag_object>(0, 40);
  steps();
  EXPECT_EQ(state().gameballoon, 1);
  EXPECT_EQ(state().balloonplay, 1);
  // Several parts touch the flag in the same step, but only one ending, one sound and one rising
  // balloon may come of it.
  EXPECT_EQ(count<balloonend_object>(), 1);
  ASSERT_EQ(count<balloonheroend_object>(), 1);
  EXPECT_EQ(first<balloonheroend_object>()->x, x);
  EXPECT_EQ(first<balloonheroend_object>()->y, y);
  EXPECT_EQ(times_played("collect_sound"), 1);
  EXPECT_EQ(count<balloon_part>(), 0);
  EXPECT_EQ(count<mountainflag_object>(), 0);
}

TEST_F(BalloonFlight, AFlagLetPassOffTheScreenLosesTheFlight) {
  flying();
  world.create<mountainflag_object>(-30, 222);
  steps_until([&] { return count<mountainflag_object>() == 0; }, 20);
  // Missing the flag counts as a loss even without a single hit, and the balloon falls as it does
  // after the third.
  EXPECT_EQ(state().gameballoon, 2);
  EXPECT_EQ(count<balloonherofall_object>(), 1);
  EXPECT_EQ(count<balloonend_object>(), 1);
  steps(150);
  EXPECT_EQ(room(), "park07");
  // A balloon already down gives no second result.
  flying();
  control().balloonhits = 2;
  at_balloon<hawkbeak_object>(20, 0);
  world.create<mountainflag_object>(-30, 222);
  steps(20);
  // The third hit has already ended the flight, so the flag leaving the screen a little later must
  // not add a second ending or a second fall.
  EXPECT_EQ(count<balloonend_object>(), 1);
  EXPECT_EQ(count<balloonherofall_object>(), 1);
}

// The last mountain hits the basket in the step in which the basket reaches the flag: the
// grab counts, whichever touch is handled first.
TEST_F(BalloonFlight, TheFlagGrabbedAsTheThirdHitComesWins) {
  // The order in which the two are made can decide which touch is handled first, so both orders
  // are flown.
  for (bool flag_first : {true, false}) {
    SCOPED_TRACE(flag_first ? "flag made first" : "mountain made first");
    flying();
    control().balloonhits = 2;
    if (flag_first) at_balloon<mountainflag_object>(0, 60);
    at_balloon<mountain_object>(0, 126);
    if (!flag_first) at_balloon<mountainflag_object>(0, 60);
    steps();
    EXPECT_EQ(state().gameballoon, 1);
    EXPECT_EQ(count<balloonherofall_object>(), 0);
    EXPECT_EQ(count<balloonheroend_object>(), 1);
    EXPECT_EQ(count<balloonend_object>(), 1);
    // The hits stay at 2: beside the flag, the mountain's touch is not even counted.
    EXPECT_EQ(control().balloonhits, 2);
  }
}

// ---------------------------------------------------------------- the landscape

TEST_F(BalloonFlight, TreesComeEvery30StepsAndFourDifferentFarMountainsAtTheirTimes) {
  // Uses start() and not flying(), so that the landscape is watched from the first step, during
  // the banner too.
  start("balloon");
  std::set<engine::InstanceId> seen;
  std::vector<int> far_steps, tree_steps;
  std::vector<std::string> far_pictures;
  for (int step = 1; step <= 4900; ++step) {
    // Removing the balloon leaves nothing to be hit or to miss the flag, so the flight goes on to
    // the last far mountain.
    if (step == 150) world.destroy_all(engine::kind_id<balloon_part>());
    for (const auto& inst : world.instances()) {
      if (!inst->alive() || !seen.insert(inst->id()).second) continue;
      // The look comes before the step is run, so step 1 holds what the room starts with, and a
      // far mountain noted at 1800 was made by the step before.
      if (inst->is<mountainsfar_object>()) {
        far_steps.push_back(step);
        far_pictures.push_back(inst->sprite_name());
      }
      if (inst->is<treeballoon_object>()) tree_steps.push_back(step);
    }
    steps();
  }
  EXPECT_EQ(far_steps, (std::vector<int>{1, 1800, 3800, 4800}));
  EXPECT_EQ(far_pictures, (std::vector<std::string>{"mountainsfar1_sprite", "mountainsfar3_sprite",
                                                    "mountainsfar2_sprite", "mountainsfar4_sprite"}));
  ASSERT_GT(tree_steps.size(), 100u);
  // The first tree is left out because 30 * 0 is not a step of this loop, which begins at 1; from
  // then on they come at 30, 60, 90 and so forth.
  for (size_t i = 1; i < tree_steps.size(); ++i) EXPECT_EQ(tree_steps[i], 30 * int(i));
}

}  // namespace
}  // namespace park_test

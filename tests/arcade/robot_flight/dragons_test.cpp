// The dragon passes: the chain, the swoop, the attack's halt, shots, crystals and lanes, and
// the next pass.
#include <set>

#include "robot_flight_fixture.h"

namespace robot_flight_test {
namespace {

// What one attacking dragon did, watched step by step from its spawner to the next pass.
struct attack_record {
  int crystals = 0, fireballs = 0, bombs = 0;
  int fire_sounds = 0, blink_sounds = 0;
  std::vector<int> bomb_gaps;   // steps between the bombs of a shot
  bool lanes_kept = true;       // all seven on one lane whenever the head halts on a lane
  bool next_pass = false;
};

class FlightDragons : public RobotFlight {
 protected:
  // The play room with no robot and no course, at the given stage of the dragon phase.
  void dragon_phase(double passes_before, double crystals) {
    play(1);
    clear_course();
    world.destroy(*first<vgrobotstart_object>());
    control()->robottime = 20000;
    control()->dragoncount = passes_before;
    control()->crystals = crystals;
  }

  attack_record watch_attack(double lane = 200) {
    attack_record r;
    world.create<vgdragon2_object>(-400, lane);
    std::set<int> seen;
    int last_bomb_step = -100;
    const int fire_before = times_played("dragonfire_sound");
    const int blink_before = times_played("blink_sound");
    for (int step = 0; step < 1500 && !r.next_pass; ++step) {
      steps();
      for (const auto& i : world.instances()) {
        if (!seen.insert(i->id()).second) continue;
        if (i->is<vgcrystal_object>()) r.crystals++;
        if (i->is<vgdragonfire_object>()) r.fireballs++;
        if (i->is<vgdragonbomb1_object>() || i->is<vgdragonbomb2_object>() ||
            i->is<vgdragonbomb3_object>()) {
          if (!i->is<vgdragonbomb1_object>()) r.bomb_gaps.push_back(step - last_bomb_step);
          last_bomb_step = step;
          r.bombs++;
        }
      }
      const vgdragonhead2_object* head = first<vgdragonhead2_object>();
      if (head && head->hspeed == 6) {
        for (const engine::Instance* s : world.all(engine::kind_id<attack_segment>()))
          r.lanes_kept = r.lanes_kept && s->y == head->y;
      }
      r.next_pass = count<vgdragon1_object>() == 1;
    }
    r.fire_sounds = times_played("dragonfire_sound") - fire_before;
    r.blink_sounds = times_played("blink_sound") - blink_before;
    return r;
  }
};

// The head halts on x 200 148 steps after it came, the chain behind it 28 px apart.
TEST_F(FlightDragons, TheAttackingDragonHaltsInAChain) {
  dragon_phase(0, 0);
  // The swoop's tail past the left edge sends the attack from its step, as in play.
  world.create<vgdragontail1_object>(-101, 0)->set_speed(0);
  steps();
  ASSERT_EQ(count<vgdragonhead2_object>(), 1);
  steps(147);
  std::vector<double> xs;
  xs.push_back(first<vgdragonhead2_object>()->x);
  for (const engine::Instance* s : world.all(engine::kind_id<attack_segment>())) xs.push_back(s->x);
  EXPECT_EQ(xs, (std::vector<double>{200, 164, 136, 108, 80, 52, 20}));
  steps();
  EXPECT_EQ(first<vgdragonhead2_object>()->x, 200);
  EXPECT_EQ(first<vgdragontail2_object>()->x, 20);
  EXPECT_EQ(control()->dragoncount, 1);
}

TEST_F(FlightDragons, TheFirstPassReleasesItsCrystalsAtTheThirdAndSixthShot) {
  dragon_phase(0, 0);
  const attack_record r = watch_attack();
  EXPECT_EQ(r.crystals, 2);
  EXPECT_EQ(r.fireballs, 4);
  EXPECT_EQ(r.bombs, 0);
  EXPECT_EQ(r.fire_sounds, 4);
  EXPECT_EQ(r.blink_sounds, 2);
  EXPECT_TRUE(r.lanes_kept);
  EXPECT_TRUE(r.next_pass);
  EXPECT_EQ(control()->dragoncount, 1);
}

TEST_F(FlightDragons, TheSecondPassFiresFireballsAndTheThirdBombs) {
  dragon_phase(1, 0);
  attack_record r = watch_attack();
  EXPECT_EQ(r.fireballs, 4);
  EXPECT_EQ(r.crystals, 2);
  dragon_phase(2, 0);
  r = watch_attack(120);
  EXPECT_EQ(r.fireballs, 0);
  EXPECT_EQ(r.bombs, 12);  // four shots of three
  EXPECT_EQ(r.fire_sounds, 4);
  for (int gap : r.bomb_gaps) EXPECT_EQ(gap, 5);
  EXPECT_TRUE(r.lanes_kept);
}

TEST_F(FlightDragons, SevenCrystalsLeaveOneToCatch) {
  dragon_phase(5, 7);
  const attack_record r = watch_attack(280);
  EXPECT_EQ(r.crystals, 1);
  EXPECT_EQ(r.fireballs + r.bombs / 3, 5);
}

TEST_F(FlightDragons, WithEightCrystalsTheDragonShootsNothingAndStillLeaves) {
  dragon_phase(5, 8);
  const attack_record r = watch_attack();
  EXPECT_EQ(r.crystals + r.fireballs + r.bombs, 0);
  EXPECT_TRUE(r.lanes_kept);
  EXPECT_TRUE(r.next_pass);
}

// The crystals of a pass are settled when its head comes.
TEST_F(FlightDragons, ACrystalCaughtDuringAPassKeepsTheSecond) {
  dragon_phase(3, 6);
  world.create<vgdragon2_object>(-400, 200);
  steps();
  control()->crystals = 7;
  const vgdragonhead2_object* head = first<vgdragonhead2_object>();
  ASSERT_NE(head, nullptr);
  EXPECT_LE(head->crystalshootfirst, 2);
  EXPECT_GE(head->crystalshootsecond, 3);
  EXPECT_LE(head->crystalshootsecond, 5);
}

TEST_F(FlightDragons, TheSwoopFollowsItsPatternAndSendsTheAttack) {
  for (double pattern : {1, 2}) {
    dragon_phase(0, 0);
    control()->dragonpattern = pattern;
    send_swooping_dragon(*control(), pattern);
    engine::Instance* head = first<vgdragonhead1_object>();
    const double start_y = head->y;
    steps(100);
    EXPECT_NEAR(head->y, start_y + (pattern == 1 ? -191.5 : 191.5), 0.5);
    ASSERT_TRUE(run_until([this] { return count<vgdragon2_object>() == 1; }, 400));
    EXPECT_EQ(count<vgdragonhead1_object>() + count<vgdragonbody1_object>() +
                  count<vgdragonclaw1_object>() + count<vgdragontail1_object>(),
              0);
    const double lane = first<vgdragon2_object>()->y;
    EXPECT_TRUE(lane == 120 || lane == 200 || lane == 280);
  }
}

TEST_F(FlightDragons, AMissedCrystalIsLostPastTheRightEdge) {
  dragon_phase(0, 0);
  engine::Instance* crystal = world.create<vgcrystal_object>(890, 200);
  EXPECT_EQ(crystal->hspeed, 6);
  steps(2);
  EXPECT_EQ(count<vgcrystal_object>(), 1);
  steps();
  EXPECT_EQ(count<vgcrystal_object>(), 0);
}

}  // namespace
}  // namespace robot_flight_test

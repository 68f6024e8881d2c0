// The boss: six hits fell it, its attacks by world, the flight that ends on the middle cell,
// the extra life, a restart after its fall, and its clones.
#include <set>

#include "alien_maze_fixture.h"

namespace alien_test {
namespace {

class MazeBoss : public Maze {
 protected:
  // A beam piece where the boss stands, travelling the way of the alien's push look.
  void strike(const char* push_look = "vgalienpushright_sprite") {
    aim(push_look);
    world.create<vglightning_object>(boss()->x, boss()->y);
  }
  // Makes the boss decide now, past its fifteen calm decisions; the attack it drew, 0 if none.
  // Starts an attack as a wind-up would: the boss still, deciding nothing meanwhile.
  void begin(double attack) {
    boss()->timer.switch_off_all();
    boss()->hspeed = boss()->vspeed = 0;
    boss()->attack = attack;
    boss()->timer[1] = 1;
  }
  double next_attack() {
    boss()->roboshoot = 100;
    boss()->timer.switch_off_all();
    boss()->attack = 0;
    boss()->timer[0] = 1;
    steps();
    return boss()->roboshoot == 0 ? boss()->attack : 0;
  }
};

TEST_F(MazeBoss, SixHitsFellItAndTheFirstBossGivesAnExtraLife) {
  play("vgalienboss1");
  EXPECT_EQ(state()->bosslevel, 1);
  ASSERT_NE(boss(), nullptr);
  EXPECT_EQ(count<vgroboguardlife_object>(), 5);
  for (int hit = 1; hit <= 5; ++hit) {
    strike();
    steps();
    EXPECT_EQ(marker()->robolife, 5 - hit);
    EXPECT_EQ(count<vgroboguardlife_object>(), 5 - hit);
    EXPECT_GE(count<vgexplosion_object>(), 1);
    strike();  // too soon after the last: nothing
    steps(19);
    EXPECT_EQ(marker()->robolife, 5 - hit);
    remove<vglightning_object>();
    steps();
  }
  strike("vgalienpushleft_sprite");
  steps();
  EXPECT_EQ(boss(), nullptr);
  EXPECT_EQ(count<vgroboguardfallleft_object>(), 1);
  EXPECT_EQ(marker()->robolife, -1);
  EXPECT_EQ(state()->bosslevel, 2);
  EXPECT_EQ(state()->alienlife, 3);
  ASSERT_EQ(count<vgalienlifeextra_object>(), 1);
  EXPECT_EQ(first<vgalienlifeextra_object>()->x, 100);
  // The room is cleared once the beam is gone, and leads on to the next world.
  ASSERT_TRUE(run_until([&] { return count<vgalienjump_object>() == 1; }, 25));
  steps(300);
  EXPECT_EQ(room(), "vgalienworld2");
  steps(4);
  EXPECT_NE(drawn("DID  YOU  REALLY  THINK  YOU  COULD  BEAT  ME?"), nullptr);
}

TEST_F(MazeBoss, TheThirdBossGivesNoExtraLifeAndLeadsToTheEnding) {
  play("vgalienboss3");
  EXPECT_EQ(state()->bosslevel, 5);
  marker()->robolife = 0;
  strike();
  steps();
  EXPECT_EQ(state()->bosslevel, 6);
  EXPECT_EQ(state()->alienlife, 2);
  EXPECT_EQ(count<vgalienlifeextra_object>(), 0);
  ASSERT_TRUE(run_until([&] { return room() == "vgaliencleared"; }, 400));
}

TEST_F(MazeBoss, ItsAttacksByWorld) {
  struct world_case {
    const char* room;
    int clones;
    std::set<double> attacks;
  };
  const world_case cases[] = {
      {"vgalienboss1", 0, {1}},
      {"vgalienboss2", 0, {1, 2}},
      {"vgalienboss3", 0, {1, 2, 3}},
      {"vgalienboss3", 2, {1, 2}},
  };
  for (const world_case& w : cases) {
    play(w.room);
    std::set<double> seen;
    for (int trial = 0; trial < 80; ++trial) {
      remove<vgroboclone_object>();
      for (int c = 0; c < w.clones; ++c) world.create<vgroboclone_object>(cell_x(0), cell_y(6));
      if (double a = next_attack(); a != 0) seen.insert(a);
    }
    EXPECT_EQ(seen, w.attacks) << w.room << " with " << w.clones << " clones";
  }
}

TEST_F(MazeBoss, FifteenDecisionsAfterAnAttackNeverAttack) {
  play("vgalienboss1");
  for (int trial = 0; trial < 30; ++trial) {
    boss()->roboshoot = 14;
    boss()->timer[0] = 1;
    steps();
    EXPECT_EQ(boss()->roboshoot, 15);
    EXPECT_EQ(boss()->timer[1], 0);
  }
}

TEST_F(MazeBoss, TheLaserBurstFiresEightLasersThatLeaveTheRoom) {
  play("vgalienboss1");
  remove<vgalien_object>();
  world.create<vgalien_object>(cell_x(0), cell_y(0));  // kept far from the lasers
  begin(1);
  const double bx = boss()->x, by = boss()->y;
  steps();
  EXPECT_TRUE(boss()->shows("vgroboguardshoot_sprite"));
  steps(16);
  EXPECT_EQ(count<boss_laser>(), 0);
  steps();
  ASSERT_EQ(count<boss_laser>(), 8);
  EXPECT_EQ(first<vglaserup_object>()->y, by - 14 - 6);
  EXPECT_EQ(first<vglaserright_object>()->x, bx + 6);
  steps(16);
  EXPECT_TRUE(boss()->shows("vgroboguardstanddown_sprite"));
  steps(200);
  EXPECT_EQ(count<boss_laser>(), 0);
}

// Up 200 steps, two passes of 200 along the alien's row or column, down 95 onto the middle cell.
TEST_F(MazeBoss, TheFlightEndsExactlyOnTheMiddleCell) {
  play("vgalienboss2");
  remove<vgalien_object>();
  world.create<vgalien_object>(cell_x(0), cell_y(6));
  begin(2);
  steps();
  EXPECT_EQ(boss()->depth, -22);
  steps(200);
  if (boss()->flypattern == 1) {
    EXPECT_EQ(boss()->y, cell_y(6));
    EXPECT_TRUE(boss()->shows("vgroboguardflyleft_sprite"));  // the alien is left of the middle
  } else {
    EXPECT_EQ(boss()->x, cell_x(0));
  }
  remove<vgalien_object>();  // the alien out of the way: no second pass, but the landing
  steps(400);
  steps(95);
  EXPECT_EQ(boss()->x, 400);
  EXPECT_EQ(boss()->y, 190);
  EXPECT_EQ(boss()->depth, -18);
  EXPECT_TRUE(boss()->shows("vgroboguardstanddown_sprite"));
}

// Lost to a laser still in flight after the boss fell: the world's value stands, no boss
// comes back, and the room is cleared as soon as the new alien is there.
TEST_F(MazeBoss, ARestartAfterTheBossFellClearsTheRoom) {
  play("vgalienboss1");
  marker()->robolife = 0;
  strike();
  steps();
  ASSERT_EQ(state()->bosslevel, 2);
  world.create<vglaserleft_object>(alien()->x, alien()->y);
  steps();
  EXPECT_EQ(alien(), nullptr);
  EXPECT_EQ(state()->bosslevel, 2);
  steps(150);
  EXPECT_EQ(count<vgroboguardintro_object>(), 0);
  EXPECT_EQ(state()->bosslevel, 2);
  steps(150);
  EXPECT_EQ(boss(), nullptr);
  steps();
  EXPECT_EQ(count<vgalienjump_object>(), 1);
  steps(300);
  EXPECT_EQ(room(), "vgalienworld2");
  EXPECT_EQ(state()->bosslevel, 2);
}

TEST_F(MazeBoss, ALossBeforeTheFallKeepsTheHitsAndTheRoomsValue) {
  play("vgalienboss2");
  marker()->robolife = 2;
  world.create<vgguardrandom_object>(alien()->x, alien()->y);
  steps();
  EXPECT_EQ(state()->bosslevel, 2);
  steps(300);
  EXPECT_EQ(state()->bosslevel, 3);
  ASSERT_NE(boss(), nullptr);
  EXPECT_EQ(boss()->x, 760);
  EXPECT_EQ(count<vgroboguardlife_object>(), 2);
  EXPECT_EQ(marker()->robolife, 2);
}

TEST_F(MazeBoss, AClonesSplitIsHarmlessThenItHuntsAndFallsForGood) {
  open_field("vgalienboss3");
  put_alien(9, 3);
  block(9, 2);
  block(9, 4);  // only the sides are free: it slides left or right
  auto* clone = world.create<vgroboclone_object>(cell_x(9), cell_y(3));
  EXPECT_NE(clone->hspeed, 0);
  EXPECT_EQ(clone->vspeed, 0);
  aim("vgalienpushright_sprite");
  world.create<vglightning_object>(cell_x(9), cell_y(3));
  steps(39);
  EXPECT_NE(alien(), nullptr);
  EXPECT_EQ(count<vgroboclone_object>(), 1);
  EXPECT_EQ(std::abs(clone->x - cell_x(9)), 39);
  steps();
  EXPECT_TRUE(clone->shows("vgroboclonestanddown_sprite"));
  // Now deadly, and a beam knocks it out for good.
  world.create<vglightning_object>(clone->x, clone->y);
  steps();
  EXPECT_EQ(count<vgroboclone_object>(), 0);
  EXPECT_EQ(count<vgroboclonefallright_object>(), 1);
  EXPECT_EQ(count<guard_creator>(), 0);
}

}  // namespace
}  // namespace alien_test

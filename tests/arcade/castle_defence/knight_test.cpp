// The knight: his lane hops, shield and slash, his fall and his return behind the flash.
#include "castle_fixture.h"

namespace castle_test {
namespace {

class Knight : public Castle {};

TEST_F(Knight, HopsTakeTheirStepsAndEndExactlyOnTheLane) {
  quiet_play();
  press(Key::up);
  EXPECT_TRUE(knight()->hopping());
  // The lane number changes as soon as the hop begins, while y gets there only at the landing.
  // Code that reads height during a hop sees the lane he is heading for.
  EXPECT_EQ(knight()->height, 1);
  press(Key::fire);  // ignored during the hop
  // The press has already run the hop's first step. Going up he lands 18 steps after it, going
  // down 17, so the two directions need their own counts.
  steps(17);
  EXPECT_TRUE(knight()->hopping());
  steps();
  EXPECT_FALSE(knight()->hopping());
  EXPECT_EQ(knight()->y, 128);
  EXPECT_EQ(first<vgknightsword_object>()->y, 128);
  EXPECT_TRUE(first<vgknightsword_object>()->at_rest());
  // No lane above the top one: not even a sound.
  const int jumps = times_played("knightjump_sound");
  press(Key::up);
  EXPECT_FALSE(knight()->hopping());
  EXPECT_EQ(times_played("knightjump_sound"), jumps);
  press(Key::down);
  steps(16);
  EXPECT_TRUE(knight()->hopping());
  steps();
  EXPECT_EQ(knight()->y, 204);
  EXPECT_EQ(knight()->height, 2);
}

TEST_F(Knight, ShieldAndSlashCutEachOtherShort) {
  quiet_play();
  press(Key::left);
  EXPECT_TRUE(knight()->shielding());
  // The sword object is removed while he shields, so the slash that cuts the shield short has to
  // bring it back, already in its slashing look.
  EXPECT_EQ(count<vgknightsword_object>(), 0);
  press(Key::fire);
  EXPECT_TRUE(knight()->slashing());
  ASSERT_EQ(count<vgknightsword_object>(), 1);
  EXPECT_TRUE(first<vgknightsword_object>()->shows("vgknightslashsword_sprite"));
  // The slash is still on 23 steps after the press and over at the 24th, when knight and sword
  // return to rest together.
  steps(23);
  EXPECT_TRUE(knight()->slashing());
  steps();
  EXPECT_TRUE(knight()->shows("vgknightstand_sprite"));
  EXPECT_TRUE(first<vgknightsword_object>()->at_rest());
}

TEST_F(Knight, AKnockedDownKnightComesBackInTheMiddleLane150StepsLater) {
  quiet_play();
  // He is moved out of the middle lane first; otherwise coming back at 204 could not be told from
  // coming back where he fell.
  press(Key::down);
  steps(20);
  world.create<vgzombie_object>(150, 276);
  ASSERT_TRUE(run_until([&] { return count<vgknight_object>() == 0; }, 20));
  EXPECT_EQ(count<vgknightfall_object>(), 1);
  EXPECT_EQ(count<vgzombie_object>(), 1);  // the walker walks on
  // The walker survived the meeting and is cleared away, so that it cannot disturb the return.
  // From the fall it is 100 steps to the flash's check, then 49 without him, and the 150th brings
  // him back.
  world.destroy_all(engine::kind_id<vgzombie_object>());
  steps(100);
  EXPECT_EQ(count<vgknightrestart_object>(), 1);
  EXPECT_EQ(count<vgknightflash_object>(), 1);
  steps(49);
  EXPECT_EQ(count<vgknight_object>(), 0);
  steps();
  ASSERT_NE(knight(), nullptr);
  EXPECT_EQ(knight()->y, 204);
  EXPECT_EQ(count<vgknightsword_object>(), 1);
}

// Missiles knock him down unless he shields; a skull even then.
TEST_F(Knight, TheShieldTurnsKnivesArrowsAndFiresButNotSkulls) {
  quiet_play();
  // This one press has to cover everything that follows, so each missile starts close to him and
  // gets just three steps.
  press(Key::right);
  world.create<vgdemonknife_object>(150, 204);
  steps(3);
  EXPECT_EQ(count<vgdemonknife_object>(), 0);
  EXPECT_EQ(count<vgdemonknifespin_object>(), 1);
  world.create<vgarrow_object>(160, 192);
  steps(3);
  EXPECT_EQ(count<vgarrowspin_object>(), 1);
  world.create<vgwizardfire_object>(150, 208);
  steps(3);
  ASSERT_EQ(count<vgwizardfire_object>(), 1);
  // Knives and arrows are replaced by a spinning figure, but the fire stays the same kind of
  // object and only changes its direction.
  EXPECT_TRUE(first<vgwizardfire_object>()->going_right());
  EXPECT_NE(knight(), nullptr);
  world.create<vgskull_object>(150, 204);
  steps(3);
  EXPECT_EQ(knight(), nullptr);
}

}  // namespace
}  // namespace castle_test

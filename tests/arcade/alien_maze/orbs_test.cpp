// The orbs' lightning: one piece per free cell of the corridor, made in the step of the push
// and gone together 20 steps later, with its caps; the 401-step recharge.
#include "alien_maze_fixture.h"

namespace alien_test {
namespace {

class MazeOrbs : public Maze {};

TEST_F(MazeOrbs, APushFillsTheCorridorBeyondTheOrbForTwentySteps) {
  struct shot {
    const char* way;
    int alien_c, alien_r, orb_c, orb_r;
    int stop_c, stop_r;  // another orb ending the beam, or -1
    int pieces, start_caps, end_caps;
  };
  const shot shots[] = {
      {"right to the wall", 4, 3, 5, 3, -1, -1, 13, 1, 0},
      {"right to an orb", 4, 3, 5, 3, 12, 3, 6, 1, 1},
      {"left to an orb", 14, 3, 13, 3, 6, 3, 6, 1, 1},
      {"down to the wall", 5, 0, 5, 1, -1, -1, 5, 0, 1},
      {"up to the wall", 5, 6, 5, 5, -1, -1, 5, 0, 0},
  };
  for (const shot& s : shots) {
    open_field();
    put_alien(s.alien_c, s.alien_r);
    orb(s.orb_c, s.orb_r);
    if (s.stop_c >= 0) orb(s.stop_c, s.stop_r);
    const int beams = times_played("beam_sound");
    press(Key::fire);
    EXPECT_EQ(count<vglightning_object>(), s.pieces) << s.way;
    EXPECT_EQ(count<vglightningshort_object>(), s.start_caps) << s.way;
    EXPECT_EQ(count<vglightningshortend_object>(), s.end_caps) << s.way;
    EXPECT_EQ(times_played("beam_sound"), beams + 1);
    int orbs_fired = 0;
    for (engine::Instance* o : world.all(engine::kind_id<vgorb_object>()))
      orbs_fired += static_cast<vgorb_object*>(o)->orbshoot == 1;
    EXPECT_EQ(orbs_fired, 1) << "the orb at the end does not fire";
    steps(19);
    EXPECT_EQ(count<vglightning_object>(), s.pieces);
    steps();
    EXPECT_EQ(count<vglightning_object>(), 0) << s.way;
    EXPECT_EQ(count<vglightningshort_object>() + count<vglightningshortend_object>(), 0);
  }
}

TEST_F(MazeOrbs, AnOrbAgainstAWallSpendsItsShotAndRechargesInFourHundredAndOneSteps) {
  open_field();
  put_alien(0, 3);
  auto* o = orb(1, 3);
  block(2, 3);
  const int beams = times_played("beam_sound"), flashes = times_played("flash_sound");
  press(Key::fire);  // the shot's step: its look starts from frame 0 at 0.02 per step
  EXPECT_EQ(count<vglightning_object>(), 0);
  EXPECT_EQ(times_played("beam_sound"), beams + 1);
  EXPECT_EQ(o->orbshoot, 1);
  EXPECT_NEAR(o->frame, 0.02, 1e-9);
  // Pushed again while recharging: only the pose.
  steps(20);
  press(Key::fire);
  EXPECT_TRUE(alien()->shows("vgalienpushright_sprite"));
  EXPECT_EQ(times_played("beam_sound"), beams + 1);
  steps(399 - 21);
  EXPECT_EQ(engine::whole(o->frame), 8);  // frame 8 in the 400th step of the recharge
  steps();
  EXPECT_EQ(o->orbshoot, 1);
  steps();
  EXPECT_EQ(o->orbshoot, 0);
  EXPECT_EQ(o->frame, 8);
  EXPECT_EQ(o->image_speed, 0);
  EXPECT_EQ(times_played("flash_sound"), flashes + 1);
  ASSERT_EQ(count<vgorbflash_object>(), 1);
  steps(10);
  EXPECT_EQ(count<vgorbflash_object>(), 0);
}

TEST_F(MazeOrbs, AnOrbFiredBeforeALossComesBackChargedWithoutAFlash) {
  open_field();
  put_alien(0, 3);
  auto* o = orb(1, 3);
  const int flashes = times_played("flash_sound");
  press(Key::fire);
  world.create<vgguardrandom_object>(alien()->x, alien()->y);
  steps(151);
  EXPECT_EQ(count<vglevelstartcontrol_object>(), 1);
  EXPECT_EQ(o->orbshoot, 0);
  EXPECT_EQ(o->frame, 8);
  EXPECT_EQ(o->timer[0], 0);
  EXPECT_EQ(times_played("flash_sound"), flashes);
}

TEST_F(MazeOrbs, ABeamKnocksOutEveryGuardInItsCellsAndNeverTheAlien) {
  open_field();
  put_alien(4, 3);
  orb(5, 3);
  world.create<vgguardrandom_object>(cell_x(8), cell_y(3));
  world.create<vgguardscared_object>(cell_x(15), cell_y(3));
  press(Key::fire);
  steps();
  EXPECT_EQ(count<maze_guard>(), 0);
  EXPECT_EQ(count<vgguardfallright_object>(), 2);
  EXPECT_EQ(count<vgguardrandomcreator_object>(), 1);
  EXPECT_EQ(count<vgguardscaredcreator_object>(), 1);
  EXPECT_NE(alien(), nullptr);
  // One walking in during the beam's life is struck as well.
  block(9, 2);
  block(11, 2);
  block(10, 1);
  world.create<vgguardfollow_object>(cell_x(10), cell_y(2));  // its only way is down
  steps(12);
  EXPECT_EQ(count<vgguardfollow_object>(), 0);
}

}  // namespace
}  // namespace alien_test

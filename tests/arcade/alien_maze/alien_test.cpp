// The alien's walk from cell to cell, his push, his meal, and how he leaves a level: the
// jump when it is cleared, the fall and the restart when he is caught, GAME OVER at the end.
#include "alien_maze_fixture.h"

namespace alien_test {
namespace {

class MazeAlien : public Maze {};

TEST_F(MazeAlien, HoldingRightRunsTheCorridorWithoutAPauseAndStopsFacingRight) {
  quiet("vgalienlevel11");  // the top row is open from end to end: 18 cells
  down(Key::right);
  for (int cells = 1; cells <= 18; ++cells) {
    steps(10);
    EXPECT_EQ(alien()->x, cell_x(cells)) << cells;
  }
  steps();
  EXPECT_EQ(alien()->x, cell_x(18));
  EXPECT_EQ(alien()->mazeheromove, 0);
  EXPECT_TRUE(alien()->shows("vgalienstandright_sprite"));
  EXPECT_GT(times_played("mazestep_sound"), 0);
}

TEST_F(MazeAlien, AnArrowTowardAWallOnlyTurnsHim) {
  quiet("vgalienlevel11");
  for (auto [key, look] : {std::pair{Key::up, "vgalienstandup_sprite"},
                           {Key::left, "vgalienstandleft_sprite"}}) {
    down(key);
    steps(5);
    up(key);
    EXPECT_EQ(alien()->x, cell_x(0));
    EXPECT_EQ(alien()->y, cell_y(0));
    EXPECT_TRUE(alien()->shows(look));
  }
}

// Right held with Down: the walk goes on right to the end of the row, and turns down in
// the step it stops there.
TEST_F(MazeAlien, ASecondArrowTakesOverWhereTheWalkIsBlocked) {
  quiet("vgalienlevel11");
  down(Key::right);
  down(Key::down);
  steps(180);
  EXPECT_EQ(alien()->x, cell_x(18));
  EXPECT_EQ(alien()->y, cell_y(0));
  steps();
  EXPECT_EQ(alien()->x, cell_x(18));
  EXPECT_EQ(alien()->y, cell_y(0) + 4);
  EXPECT_TRUE(alien()->shows("vgalienwalkdown_sprite"));
}

// A cell is free by the pieces as they stand now.
TEST_F(MazeAlien, APieceAddedOrRemovedDuringTheLevelCountsAtOnce) {
  quiet("vgalienlevel11");
  block(1, 0);
  press(Key::right);
  EXPECT_EQ(alien()->mazeheromove, 0);
  remove<vgblock_object>();
  press(Key::right);
  EXPECT_EQ(alien()->mazeheromove, 1);
  EXPECT_EQ(alien()->x, cell_x(0) + 4);
}

TEST_F(MazeAlien, FirePushesTheFirstOrbBesideHimRightLeftBelowAbove) {
  open_field();
  put_alien(5, 3);
  orb(5, 4);
  orb(4, 3);
  orb(5, 2);
  press(Key::fire);
  EXPECT_TRUE(alien()->shows("vgalienpushleft_sprite"));
  EXPECT_EQ(alien()->mazeheromove, 1);
  EXPECT_EQ(count<vgblockinvisible_object>(), 1);
  steps();
  EXPECT_EQ(count<vgblockinvisible_object>(), 0);  // the marker lives one step
  steps(9);
  EXPECT_EQ(alien()->mazeheromove, 1);
  steps();
  EXPECT_EQ(alien()->mazeheromove, 0);
  EXPECT_TRUE(alien()->shows("vgalienstandleft_sprite"));
}

TEST_F(MazeAlien, FireDoesNothingWhileWalkingOrWithNoOrbBeside) {
  open_field();
  put_alien(5, 3);
  press(Key::fire);
  EXPECT_EQ(alien()->mazeheromove, 0);
  EXPECT_TRUE(alien()->shows("vgalienstanddown_sprite"));
  orb(7, 3);
  down(Key::right);
  steps(5);
  press(Key::fire);
  EXPECT_TRUE(alien()->shows("vgalienwalkright_sprite"));
  EXPECT_EQ(first<vgorb_object>()->orbshoot, 0);
}

TEST_F(MazeAlien, TheLastDotClearsTheLevelAndTheJumpHopsOnTheSpotUntilTheNextRoom) {
  quiet("vgalienlevel11");
  remove<vgenergy_object>();
  world.create<vgenergy_object>(cell_x(1), cell_y(0) + 10);
  world.create<vgguardrandomcreator_object>(0, 0);
  const int eaten = times_played("mazecollect_sound");
  press(Key::right);
  steps(5);
  EXPECT_EQ(times_played("mazecollect_sound"), eaten + 1);
  steps();
  EXPECT_EQ(alien(), nullptr);
  ASSERT_EQ(count<vgalienjump_object>(), 1);
  EXPECT_EQ(count<guard_creator>(), 0);
  auto* jump = first<vgalienjump_object>();
  const double ground = cell_y(0);  // it rose once already in the step it was made
  EXPECT_EQ(jump->y, ground - 4);
  for (int hop = 0; hop < 3; ++hop) {
    steps(9);
    EXPECT_EQ(jump->y, ground - 40);
    steps(10);
    EXPECT_EQ(jump->y, ground);
    steps();
    EXPECT_TRUE(jump->shows("vgalienstanddown_sprite"));
    steps(19);
    EXPECT_TRUE(jump->shows("vgalienjump_sprite"));
    EXPECT_EQ(jump->y, ground - 4);
  }
  steps(300 - 3 * 39 - 1);
  EXPECT_EQ(room(), "vgalienlevel11");
  steps();
  EXPECT_EQ(room(), "vgalienlevel12");
}

TEST_F(MazeAlien, ALevelIsNotClearedWhileABeamLives) {
  quiet("vgalienlevel11");
  remove<vgenergy_object>();
  aim("vgalienpushdown_sprite");
  world.create<vglightning_object>(cell_x(10), cell_y(3) + 2);
  steps(19);
  EXPECT_NE(alien(), nullptr);
  steps();
  EXPECT_EQ(alien(), nullptr);
  EXPECT_EQ(count<vgalienjump_object>(), 1);
}

// Caught: the fall, 150 steps later the restart with the dots he left, 150 more and a new
// alien at the start; the guards come back but a placed scared guard does not.
TEST_F(MazeAlien, ALossRestartsTheLevelWithTheDotsLeft) {
  play("vgalienlevel12");
  ASSERT_EQ(count<vgguardscared_object>(), 1);
  remove<vgenergy_object>();
  world.create<vgenergy_object>(cell_x(5), cell_y(5) + 10);
  world.create<vgguardrandom_object>(cell_x(0), cell_y(0));
  steps();
  EXPECT_EQ(alien(), nullptr);
  ASSERT_EQ(count<vgalienfall_object>(), 1);
  EXPECT_EQ(state()->alienlife, 1);
  EXPECT_EQ(times_played("sadface_sound"), 1);
  steps(150);
  EXPECT_EQ(count<vgalienfall_object>(), 0);
  EXPECT_EQ(count<maze_guard>(), 0);
  EXPECT_EQ(count<vglevelstartcontrol_object>(), 1);
  EXPECT_EQ(count<vgalienlife_object>(), 1);
  EXPECT_EQ(count<vgcolours_object>(), 1);
  EXPECT_EQ(count<vgenergy_object>(), 1);
  steps(150);
  ASSERT_NE(alien(), nullptr);
  EXPECT_EQ(alien()->x, cell_x(0));
  EXPECT_EQ(alien()->y, cell_y(0));
  EXPECT_EQ(count<maze_guard>(), 3);
  EXPECT_EQ(count<vgguardscared_object>(), 0);
}

TEST_F(MazeAlien, ALossWithNoLifeLeftEndsTheGameBackInTheHall) {
  quiet("vgalienlevel11");
  state()->alienlife = 0;
  world.create<vgguardfollow_object>(cell_x(0), cell_y(0));
  steps();
  EXPECT_EQ(count<vgaliengameover_object>(), 1);
  EXPECT_EQ(first<control_object>()->vgalienwin, 2);
  steps(4);
  EXPECT_NE(drawn("GAME  OVER"), nullptr);
  steps(145);
  EXPECT_EQ(count<vgalienfall_object>(), 1);  // it stays until the room is left
  EXPECT_EQ(count<vglevelstartcontrol_object>(), 0);
  steps();
  EXPECT_EQ(room(), "arcade");
  EXPECT_EQ(state(), nullptr);
}

}  // namespace
}  // namespace alien_test

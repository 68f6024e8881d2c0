// The mazes as data and as rooms: each can be played, and each room is the maze its data says.
#include "alien_maze_fixture.h"

namespace alien_test {
namespace {

using alien_maze::heading;
using alien_maze::maze_layout;

TEST(MazeLayouts, EveryMazePassesTheCheck) {
  EXPECT_EQ(alien_maze::maze_layouts().size(), 12u);
  // Comparing with an empty list, not just asking for emptiness, makes a failure print the
  // problems found next to the room's name.
  for (const maze_layout& layout : alien_maze::maze_layouts())
    EXPECT_EQ(alien_maze::layout_problems(layout), std::vector<std::string>{}) << layout.room;
}

// A count of exactly one holds the check to reporting each defect once. Each layout therefore
// breaks a single rule and is otherwise playable.
TEST(MazeLayouts, TheCheckFindsWhatMakesAMazeUnplayable) {
  const std::string_view open = "...................";
  struct bad {
    const char* why;
    maze_layout layout;
  };
  // The walled-in case closes off cell (4,2) with blocks at (4,1), (3,2), (5,2) and (4,3). The
  // last boss case carries an orb at (1,0), so that the block at column 9 of row 3 is all that is
  // left to complain about.
  const bad cases[] = {
      {"a short row", {"t", false, {open, open, open, "..", open, open, open}}},
      {"an unknown mark", {"t", false, {open, open, open, "........x..........", open, open, open}}},
      {"a corner blocked", {"t", false, {open, open, open, open, open, open, "..................#"}}},
      {"a walled-in cell",
       {"t", false, {open, "....#..............", "...#.#.............", "....#..............", open, open, open}}},
      {"a boss room without orb", {"t", true, {open, open, open, open, open, open, open}}},
      {"a boss room with its landing cell blocked",
       {"t", true, {".O.................", open, open, ".........#.........", open, open, open}}},
  };
  for (const bad& c : cases) EXPECT_EQ(alien_maze::layout_problems(c.layout).size(), 1u) << c.why;
}

class MazeRooms : public Maze {};

// After the first step a level room holds exactly one dot per free cell, and from every free
// cell the alien's way leads only to the free cells the data names: the border closes the field.
TEST_F(MazeRooms, EveryRoomIsTheMazeOfItsDataClosedByItsBorder) {
  for (const maze_layout& layout : alien_maze::maze_layouts()) {
    start_in(layout.room);
    steps();
    // Blocks and orbs both fill their cell, so neither counts as free here nor in the walk below.
    int free = 0;
    for (int r = 0; r < alien_maze::rows; ++r)
      for (int c = 0; c < alien_maze::columns; ++c) free += layout.at(c, r) != '#' && layout.at(c, r) != 'O';
    EXPECT_EQ(count<vgenergy_object>(), layout.boss ? 0 : free) << layout.room;
    EXPECT_EQ(count<vgbosslevelcontrol_object>(), layout.boss ? 1 : 0);
    // With the step above this makes 150 steps, after which the alien must be in the room. The
    // assertion stops the test there, since the loops below dereference him.
    steps(149);
    ASSERT_NE(alien(), nullptr) << layout.room;
    for (int r = 0; r < alien_maze::rows; ++r)
      for (int c = 0; c < alien_maze::columns; ++c) {
        if (layout.at(c, r) == '#' || layout.at(c, r) == 'O') continue;
        // He is set straight onto each free cell, so the pieces around it are tested without a
        // walk there and even a cut-off cell would be looked at.
        put_alien(c, r);
        for (heading h : alien_maze::headings) {
          const int nc = c + int(alien_maze::step_x(h)), nr = r + int(alien_maze::step_y(h));
          const bool inside = nc >= 0 && nr >= 0 && nc < alien_maze::columns && nr < alien_maze::rows;
          // The bounds test comes first and short-circuits, so the layout is never asked for a
          // cell outside it. From column 18 going right, nc is 19: inside is false, open is false,
          // and the room must block that way with its border.
          const bool open = inside && layout.at(nc, nr) != '#' && layout.at(nc, nr) != 'O';
          EXPECT_EQ(alien_maze::free_toward(*alien(), h), open)
              << layout.room << " cell " << c << "," << r << " way " << int(h);
        }
      }
  }
}

TEST_F(MazeRooms, PiecesAndTheFloorTakeTheTintOfTheWorld) {
  // The frame is not the world's number: the first world shows frame 2, the second frame 1, the
  // third frame 3. A level room and the boss room of the same world must agree.
  for (auto [room, frame] : {std::pair{"vgalienlevel11", 2.0}, {"vgalienboss1", 2.0},
                             {"vgalienlevel21", 1.0}, {"vgalienboss2", 1.0},
                             {"vgalienlevel31", 3.0}, {"vgalienboss3", 3.0}}) {
    start_in(room);
    steps();
    EXPECT_EQ(first<vgblock_object>()->frame, frame) << room;
    EXPECT_EQ(first<vgwallblockup_object>()->frame, frame) << room;
    EXPECT_EQ(first<vgcolours_object>()->frame, frame) << room;
  }
}

}  // namespace
}  // namespace alien_test

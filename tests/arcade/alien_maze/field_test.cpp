// The free cell of the maze: no solid piece overlaps it. Dots and walkers ask only that; the
// beams also stop at the room's edge.
#include <vector>

#include "alien_maze_fixture.h"

namespace alien_test {
namespace {

class MazeField : public Maze {
 protected:
  // The field without its border: nothing but the room's edge closes it.
  void borderless_field() {
    open_field();
    remove<vgwallblockright_object>();
    remove<vgwallblockleft_object>();
    remove<vgwallblockdown_object>();
    remove<vgwallblockup_object>();
  }
};

TEST_F(MazeField, ADotGoesUnderAPieceAndNowhereElse) {
  open_field();
  remove<vgenergy_object>();
  block(3, 3);
  orb(5, 3);
  struct spot {
    const char* where;
    double x, y;
    bool stays;
  };
  const spot spots[] = {
      {"in a free cell", cell_x(1), cell_y(3) + 10, true},
      {"under a block", cell_x(3), cell_y(3) + 10, false},
      {"under an orb", cell_x(5), cell_y(3) + 10, false},
      {"left of the room", -15, 200, true},
      {"right of the room", 815, 200, true},
      {"above the room", 400, -15, true},
      {"below the room", 400, 415, true},
  };
  std::vector<engine::InstanceId> dots;
  for (const spot& s : spots) dots.push_back(world.create<vgenergy_object>(s.x, s.y)->id());
  steps();
  for (size_t i = 0; i < dots.size(); ++i)
    EXPECT_EQ(world.find(dots[i]) != nullptr, spots[i].stays) << spots[i].where;
}

TEST_F(MazeField, TheAlienWalksOnPastTheRoomsEdgeWhereABeamStops) {
  borderless_field();
  put_alien(18, 3);
  down(Key::right);
  steps(20);
  up(Key::right);
  EXPECT_GT(alien()->x, 800);

  borderless_field();
  put_alien(15, 3);
  orb(16, 3);
  press(Key::fire);
  EXPECT_EQ(count<vglightning_object>(), 2);  // the cells of columns 17 and 18
}

}  // namespace
}  // namespace alien_test

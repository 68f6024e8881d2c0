// The bird maze: the hero's cell walk and the room edges, the door, the time, CHIRPY and
// the dogs.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "districts/park/bird_maze/maze.h"
#include "engine/numbers.h"
#include "park_fixture.h"

namespace park_test {
namespace {

using namespace coinville;
using engine::Key;

class Maze : public Park {
 protected:
  struct At {
    double dx, dy;
  };
  // The play under way: the maze hero at (x, y), the maze's control and, when asked for, the
  // bird following at that distance, made in maze08 (a room without dogs, hiding place or
  // door) and carried into `room`.
  mazehero_object* play_in(std::string_view room, double x, double y, std::optional<At> bird = {}) {
    start("maze08");
    create("mazehero_object", x, y);
    create("mazecontrol_object", 0, 0);
    if (bird) create("mazebird_object", x + bird->dx, y + bird->dy);
    if (room != "maze08") enter(room);
    clear_sounds();
    return maze_hero();
  }
  mazehero_object* maze_hero() { return first<mazehero_object>(); }
  mazecontrol_object& control() { return *first<mazecontrol_object>(); }
  std::vector<engine::Instance*> dogs() { return world.all(engine::kind_id<maze_dog>()); }
  void hold(Key k, int n) {
    down(k);
    steps(n);
    up(k);
  }
};

// ---------------------------------------------------------------- the cell walk

TEST_F(Maze, AHeldKeyWalksCellAfterCellAndTheStepUnderWayEndsOnACell) {
  // maze08's fourth row is open from x 120 to 600.
  mazehero_object* hero = play_in("maze08", 120, 280);
  down(Key::right);
  steps();
  EXPECT_EQ(hero->mazeheromove, 1);
  EXPECT_TRUE(hero->shows("mazeherowalkright_sprite"));
  steps(39);
  EXPECT_DOUBLE_EQ(hero->x, 280);  // two cells on, without a pause
  EXPECT_EQ(hero->mazeheromove, 1);
  steps(10);
  up(Key::right);  // half-way through the third cell
  steps(10);
  EXPECT_DOUBLE_EQ(hero->x, 360);
  steps();
  EXPECT_EQ(hero->mazeheromove, 0);
  EXPECT_TRUE(hero->shows("mazeherostandright_sprite"));
  steps(20);
  EXPECT_DOUBLE_EQ(hero->x, 360);
  EXPECT_EQ(hero->rightpress, 0);
}

TEST_F(Maze, AKeyFacingAHedgeNeitherMovesNorTurnsHim) {
  mazehero_object* hero = play_in("maze08", 120, 280);
  hero->set_sprite("mazeherostandright_sprite");
  hold(Key::down, 30);  // the bottom row is hedge
  EXPECT_DOUBLE_EQ(hero->y, 280);
  EXPECT_EQ(hero->mazeheromove, 0);
  EXPECT_TRUE(hero->shows("mazeherostandright_sprite"));
}

TEST_F(Maze, AKeyOfAnotherWayHeldAsAStepEndsStartsTheNextStepAtOnce) {
  mazehero_object* hero = play_in("maze08", 120, 120);
  down(Key::right);
  down(Key::down);
  steps();
  up(Key::right);
  steps(19);
  EXPECT_DOUBLE_EQ(hero->x, 200);
  EXPECT_DOUBLE_EQ(hero->y, 120);
  steps();  // the step ends and the next one begins
  EXPECT_DOUBLE_EQ(hero->x, 200);
  EXPECT_DOUBLE_EQ(hero->y, 124);
  EXPECT_TRUE(hero->shows("mazeherowalkdown_sprite"));
}

TEST_F(Maze, FootstepsFallOnTheWalksFootfallFrames) {
  // Two cells each way: sideways on frame 1, up and down on frames 1 and 5.
  play_in("maze08", 120, 280);
  hold(Key::right, 21);
  steps(20);
  EXPECT_EQ(times_played("footstep1_sound"), 2);
  play_in("maze08", 120, 280);
  hold(Key::up, 21);
  steps(20);
  EXPECT_EQ(times_played("footstep1_sound"), 3);
}

// ---------------------------------------------------------------- room edges

TEST_F(Maze, AStepOverAnEdgeGoesOnInTheRoomBesideWithTheBird) {
  struct Case {
    std::string_view from;
    double x, y;
    Key key;
    std::string_view to;
    double end_x, end_y;
  };
  const Case cases[] = {
      {"maze01", 40, 120, Key::left, "maze02", 756, 120},
      {"maze01", 760, 200, Key::right, "maze08", 44, 200},
      {"maze01", 480, 40, Key::up, "maze06", 480, 276},
      {"maze06", 480, 360, Key::down, "maze01", 480, 124},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.from) + " to " + std::string(c.to));
    const bool sideways = c.key == Key::left || c.key == Key::right;
    play_in(c.from, c.x, c.y, At{sideways ? 0.0 : 30, sideways ? 30.0 : 0});
    mazebird_object* bird = first<mazebird_object>();
    const double bird_other = sideways ? bird->y : bird->x;
    hold(c.key, 1);
    steps(20);
    EXPECT_EQ(room(), c.to);
    EXPECT_DOUBLE_EQ(maze_hero()->x, c.end_x);
    EXPECT_DOUBLE_EQ(maze_hero()->y, c.end_y);
    bird = first<mazebird_object>();
    ASSERT_NE(bird, nullptr);
    EXPECT_DOUBLE_EQ(sideways ? bird->x : bird->y, sideways ? c.end_x : c.end_y);
    EXPECT_DOUBLE_EQ(sideways ? bird->y : bird->x, bird_other);
    EXPECT_EQ(maze_hero()->mazeheromove, 0);
  }
}

TEST_F(Maze, WalkingOutOfMaze01WithTheBirdWinsAndLeadsBackToTheGranny) {
  play_in("maze01", 360, 360, At{0, -80});
  control().birdbonus = 1;
  create("mazedogright_object", 80, 80);
  hold(Key::down, 1);
  steps(2);
  EXPECT_EQ(state().gamemaze, 1);
  EXPECT_EQ(count<mazehero_object>(), 0);
  EXPECT_EQ(count<mazebird_object>(), 0);
  EXPECT_EQ(count<mazedogright_object>(), 0);
  EXPECT_EQ(count<mazeend_object>(), 1);
  EXPECT_EQ(room(), "maze01");
  steps();
  EXPECT_TRUE(drew("CHALLENGE  COMPLETED"));
  const double time_left = control().mazetime;
  steps(140);
  EXPECT_DOUBLE_EQ(control().mazetime, time_left);  // the time stands during the banner
  steps(10);
  EXPECT_EQ(room(), "park04");
  EXPECT_EQ(count<mazecontrol_object>(), 0);
  EXPECT_EQ(count<mazebar_object>(), 0);
}

// ---------------------------------------------------------------- the door

TEST_F(Maze, TheDoorClosesTheEntranceBehindAHeroWithoutTheBird) {
  // Back in maze01 without the bird: the door stands again.
  play_in("maze01", 360, 120);
  steps();
  ASSERT_EQ(count<mazedoor_object>(), 1);
  EXPECT_DOUBLE_EQ(first<mazedoor_object>()->x, 320);
  EXPECT_DOUBLE_EQ(first<mazedoor_object>()->y, 280);
  hold(Key::down, 30);  // the door stops him on the cell above it
  EXPECT_DOUBLE_EQ(maze_hero()->y, 200);
  // With the bird the entrance stays open.
  play_in("maze01", 360, 120, At{0, 40});
  steps(5);
  EXPECT_EQ(count<mazedoor_object>(), 0);
}

TEST_F(Maze, TheDoorWaitsUntilTheHeroIsClearOfItsCell) {
  // The bird taken from a hero standing in the door's cell, and from one walking into it.
  play_in("maze01", 360, 280);
  steps(30);
  EXPECT_EQ(count<mazedoor_object>(), 0);
  down(Key::up);
  steps(5);
  EXPECT_EQ(count<mazedoor_object>(), 0);  // at y 264 he still overlaps it
  steps(2);
  up(Key::up);
  EXPECT_EQ(count<mazedoor_object>(), 1);  // made at y 260, clear of it
  steps(20);
  EXPECT_DOUBLE_EQ(maze_hero()->y, 200);

  play_in("maze01", 360, 200, At{0, -80});
  mazebird_object* bird = first<mazebird_object>();
  hold(Key::down, 1);
  steps(2);
  bird->destroy();
  steps(17);  // arrived in the door's cell
  EXPECT_DOUBLE_EQ(maze_hero()->y, 280);
  EXPECT_EQ(count<mazedoor_object>(), 0);
}

// ---------------------------------------------------------------- the time

TEST_F(Maze, AFullTimeLasts7500StepsOfWalkingAndThenTheSearchFails) {
  mazehero_object* walker = play_in("maze08", 120, 200);
  EXPECT_DOUBLE_EQ(control().mazetime, 6000);
  steps(100);
  EXPECT_NEAR(control().mazetime, 6000 - 80, 1e-9);
  // 0.8 a step comes to 0 after 7500 steps, within the tolerance, and below 0 one step later.
  steps(7401);
  EXPECT_EQ(count<mazehero_object>(), 1) << control().mazetime;
  EXPECT_TRUE(engine::below(control().mazetime, 0));
  const double x = walker->x, y = walker->y;
  steps();
  EXPECT_EQ(count<mazehero_object>(), 0);
  ASSERT_EQ(count<mazeheroend_object>(), 1);
  EXPECT_DOUBLE_EQ(first<mazeheroend_object>()->x, x);
  EXPECT_DOUBLE_EQ(first<mazeheroend_object>()->y, y);
  EXPECT_EQ(state().gamemaze, 2);
  const double time_then = control().mazetime;
  steps();
  EXPECT_TRUE(drew("CHALLENGE  FAILED"));
  steps(148);
  EXPECT_DOUBLE_EQ(control().mazetime, time_then);
  steps();
  EXPECT_EQ(room(), "park03");
  ASSERT_NE(hero(), nullptr);
  EXPECT_DOUBLE_EQ(hero()->x, 400);
  EXPECT_DOUBLE_EQ(hero()->y, 256);
  EXPECT_EQ(hero()->freeze, 0);
}

TEST_F(Maze, WhenTheTimeRunsOutTheBirdFliesOffWithoutAWord) {
  play_in("maze08", 120, 200, At{80, 0});
  control().mazetime = 0.5;
  steps(2);
  EXPECT_EQ(count<mazebird_object>(), 0);
  EXPECT_EQ(count<mazebirdfly_object>(), 1);
  EXPECT_EQ(count<mazebirdflytext_object>(), 0);
  EXPECT_EQ(times_played("bird2_sound"), 1);
}

// ---------------------------------------------------------------- CHIRPY

TEST_F(Maze, TheFirstTouchOfTheBirdRefillsTheTimeLaterOnesDoNot) {
  mazehero_object* hero = play_in("maze12", 120, 120);
  ASSERT_EQ(count<mazebirdintro_object>(), 1);  // checkpoint 0: in maze12
  EXPECT_DOUBLE_EQ(first<mazebirdintro_object>()->x, 120);
  EXPECT_DOUBLE_EQ(first<mazebirdintro_object>()->y, 200);
  control().mazetime = 1000;
  hold(Key::down, 1);
  steps_until([&] { return count<mazebird_object>() == 1; }, 20);
  EXPECT_EQ(count<mazebirdintro_object>(), 0);
  EXPECT_DOUBLE_EQ(control().mazetime, 6000);
  EXPECT_EQ(control().birdbonus, 1);
  EXPECT_DOUBLE_EQ(first<mazebird_object>()->x, 120);
  EXPECT_DOUBLE_EQ(first<mazebird_object>()->y, 200);
  EXPECT_EQ(times_played("bird1_sound"), 1);
  steps();
  EXPECT_TRUE(drew("RETURN  TO  THE  ENTRANCE"));
  EXPECT_EQ(control().checkpoint, 0);
  // He faces the hero's walk, and keeps the last way while the hero stands.
  steps(20);
  EXPECT_TRUE(first<mazebird_object>()->shows("mazebirddown_sprite"));
  EXPECT_EQ(hero->mazeheromove, 0);

  // A later pick-up in maze09 leaves the time and sends the next hiding place on to maze12.
  hero = play_in("maze09", 600, 120);
  control().birdbonus = 1;
  control().checkpoint = 1;
  enter("maze07");
  enter("maze09");
  ASSERT_EQ(count<mazebirdintro_object>(), 1);
  control().mazetime = 1000;
  hold(Key::right, 1);
  steps_until([&] { return count<mazebird_object>() == 1; }, 20);
  EXPECT_LT(control().mazetime, 1000);
  EXPECT_EQ(control().checkpoint, 0);
}

TEST_F(Maze, ABirdFrightenedOffHidesWhereTheLastRoomPointed) {
  struct Case {
    std::string_view lost_in, hides_in;
  };
  const Case cases[] = {{"maze02", "maze04"}, {"maze06", "maze09"}, {"maze10", "maze12"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.lost_in));
    play_in("maze08", 400, 360, At{0, 0});
    control().birdbonus = 1;
    enter(c.lost_in);
    for (engine::Instance* dog : dogs()) dog->destroy();
    mazebird_object* bird = first<mazebird_object>();
    create("mazedogleft_object", bird->x - 40, bird->y - 40);
    steps();
    EXPECT_EQ(count<mazebird_object>(), 0);
    ASSERT_EQ(count<mazebirdfly_object>(), 1);
    steps();
    EXPECT_TRUE(drew("CHIRPY  FLEW  TO  A  HIDING  SPOT"));
    EXPECT_EQ(count<mazebirdtext_object>(), 0);
    for (std::string_view hiding : {"maze04", "maze09", "maze12"}) {
      enter(hiding);
      EXPECT_EQ(count<mazebirdintro_object>(), hiding == c.hides_in ? 1 : 0) << hiding;
    }
  }
}

TEST_F(Maze, TheFlyingBirdLeavesUpAndRightInMaze04ToMaze08ElseUpAndLeft) {
  for (std::string_view r : {"maze01", "maze04", "maze08", "maze09", "maze12"}) {
    play_in(r, 120, 200);
    create("mazebirdfly_object", 400, 200);
    mazebirdfly_object* bird = first<mazebirdfly_object>();
    const bool right = r == "maze04" || r == "maze08";
    EXPECT_TRUE(bird->shows(right ? "mazebirdflyright_sprite" : "mazebirdflyleft_sprite")) << r;
    EXPECT_NEAR(bird->hspeed, right ? 5 / std::sqrt(2) : -5 / std::sqrt(2), 1e-9) << r;
    EXPECT_NEAR(bird->vspeed, -5 / std::sqrt(2), 1e-9) << r;
  }
}

TEST_F(Maze, DogsComeOnlyOnceTheBirdHasBeenFoundAndStartOnOpenGround) {
  const int dogs_let_out[] = {1, 2, 1, 2, 1, 1, 2, 0, 2, 1, 1, 0};
  for (int bonus : {0, 1})
    for (int n = 1; n <= 12; ++n) {
      const std::string r = (n < 10 ? "maze0" : "maze") + std::to_string(n);
      SCOPED_TRACE(r);
      play_in("maze08", 400, 360);
      control().birdbonus = bonus;
      enter(r == "maze08" ? "maze07" : r);
      if (r == "maze08") enter(r);
      EXPECT_EQ(count<maze_dog>(), bonus ? dogs_let_out[n - 1] : 0);
      for (engine::Instance* dog : dogs())
        EXPECT_EQ(dog->touching<maze_solid>(), nullptr) << dog->x << "," << dog->y;
    }
}

TEST_F(Maze, DogsRunToAndFroBetweenTheHedges) {
  // maze01's dog runs along the second row, open from the room's left edge to x 240.
  play_in("maze01", 360, 120);
  control().birdbonus = 1;
  enter("maze02");
  enter("maze01");
  mazedogright_object* dog = first<mazedogright_object>();
  ASSERT_NE(dog, nullptr);
  EXPECT_DOUBLE_EQ(dog->hspeed, 5);
  EXPECT_TRUE(dog->shows("mazedogright_sprite"));
  double rightmost = 0, leftmost = 800;
  for (int i = 0; i < 400; ++i) {
    steps();
    rightmost = std::max(rightmost, dog->x);
    leftmost = std::min(leftmost, dog->x);
  }
  EXPECT_DOUBLE_EQ(rightmost, 160);  // flush against the hedge at 240
  EXPECT_DOUBLE_EQ(leftmost, 0);     // the room's bound
}

TEST_F(Maze, APromptReplacesTheOtherAndLasts200Steps) {
  play_in("maze08", 120, 200);
  create("mazebirdtext_object", 0, 0);
  steps(50);
  create("mazebirdflytext_object", 0, 0);
  EXPECT_EQ(count<mazebirdtext_object>(), 0);
  steps(199);
  EXPECT_TRUE(drew("CHIRPY  FLEW  TO  A  HIDING  SPOT"));
  const engine::DrawRecord* text = drawn("CHIRPY  FLEW  TO  A  HIDING  SPOT");
  EXPECT_EQ(text->x, 10);
  EXPECT_EQ(text->y, 2);
  steps();
  EXPECT_EQ(count<mazebirdflytext_object>(), 0);
}

}  // namespace
}  // namespace park_test

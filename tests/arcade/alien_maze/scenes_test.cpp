// The screens around the play: the intermission's threat by world, and the ending's last
// scenes with the win they record and the way back they choose.
#include "alien_maze_fixture.h"

namespace alien_test {
namespace {

class MazeScenes : public Maze {};

TEST_F(MazeScenes, TheIntermissionThreatensForTheWorldAndLeavesAfterThreeHundredSteps) {
  // Level 3 has no line of its own, so its null entry checks that nothing is shown, and that the
  // room still leaves on time.
  for (auto [level, line] : {std::pair{0.0, "HOLD  IT  RIGHT  THERE,  INTRUDER!"},
                             {2.0, "DID  YOU  REALLY  THINK  YOU  COULD  BEAT  ME?"},
                             {4.0, "YOU'VE  COME  FAR,  BUT  IT  ENDS  HERE!"}, {3.0, nullptr}}) {
    start_in("vgalienworld1");
    state()->bosslevel = level;
    steps(299);
    EXPECT_EQ(room(), "vgalienworld1");
    int lines = 0;
    // Counting whatever text stands at height 362 also catches a wrong or second line, which a
    // search for the expected words would miss.
    for (const engine::DrawRecord& d : world.canvas().records())
      lines += d.type == engine::DrawRecord::Type::text && d.y == 362;
    EXPECT_EQ(lines, line ? 1 : 0) << level;
    if (line) {
      EXPECT_NE(drawn(line), nullptr);
    }
    steps();
    EXPECT_EQ(room(), "vgalienlevel11");
  }
}

TEST_F(MazeScenes, AllLevelsClearedShowsEightTimesWithItsSound) {
  start_in("vgaliencleared");
  const int before = times_played("select1_sound");
  int shown = 0;
  bool last = false;
  for (int t = 1; t <= 320; ++t) {
    steps();
    const bool now = drawn("ALL  LEVELS  CLEARED") != nullptr;
    // Only a change from hidden to shown counts, so a text that stays up for many steps adds one.
    // It is still up at step 319, and the room changes by step 320.
    shown += now && !last;
    last = now;
    if (t == 319) {
      EXPECT_TRUE(now);
    }
  }
  EXPECT_EQ(shown, 8);
  EXPECT_EQ(times_played("select1_sound"), before + 8);
  EXPECT_EQ(room(), "vgalientakeoff");
}

TEST_F(MazeScenes, TheLastPictureRecordsTheWinAndChoosesTheWayBack) {
  for (bool others_won : {false, true}) {
    start_in("vgalienlast");
    auto* town = first<control_object>();
    // A 1 in these fields stands for a win, a 2 for a loss; only with all three at 1 does the way
    // lead to the ending.
    town->vgracewin = town->vgknightwin = town->vgrobotwin = others_won ? 1 : 2;
    steps(100);
    EXPECT_EQ(first<vgalienblink_object>()->frame, 1);
    steps(20);
    EXPECT_EQ(first<vgalienblink_object>()->frame, 2);
    // 100 + 20 + 99 makes 219 steps with nothing recorded yet; the 220th both records the win and
    // changes the room.
    steps(99);
    EXPECT_EQ(town->vgalienwin, 0);
    steps();
    EXPECT_EQ(room(), others_won ? "arcadeending" : "arcade");
    // The town's control is looked up afresh in the new room instead of through the old pointer,
    // while the maze's own state must be gone.
    EXPECT_EQ(first<control_object>()->vgalienwin, 1);
    EXPECT_EQ(state(), nullptr);
  }
}

}  // namespace
}  // namespace alien_test

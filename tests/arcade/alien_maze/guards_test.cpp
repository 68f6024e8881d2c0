// The guard step rule in the cases that decide a chase, the four guards' speeds and targets,
// and the knock-out with the return one guard at a time.
#include <set>

#include "alien_maze_fixture.h"

namespace alien_test {
namespace {

class MazeGuards : public Maze {
 protected:
  // The directions a guard made at (5,3) with the look `came` takes at its first decision,
  // over many tries; the alien stands at (ac, ar).
  template <class Guard>
  std::set<int> ways(const char* came, int ac, int ar, std::initializer_list<std::pair<int, int>> blocks) {
    std::set<int> seen;
    for (int trial = 0; trial < 40; ++trial) {
      open_field();
      for (auto [c, r] : blocks) block(c, r);
      put_alien(ac, ar);
      auto* guard = world.create<Guard>(cell_x(5), cell_y(3));
      if (came) guard->set_sprite(came);
      steps();
      seen.insert(int(guard->guarddirection));
      world.destroy(*guard);
    }
    return seen;
  }
};

constexpr int to_right = 1, to_left = 2, to_down = 3, to_up = 4;

TEST_F(MazeGuards, TheStepRuleInTheCasesThatDecideAChase) {
  // A dead end: it turns back at once.
  EXPECT_EQ(ways<vgguardfollow_object>("vgguardwalkright_sprite", 0, 0, {{6, 3}, {5, 2}, {5, 4}}),
            std::set<int>{to_left});
  // A T-junction where only one way leads nearer the alien: always that one.
  EXPECT_EQ(ways<vgguardfollow_object>("vgguardwalkup_sprite", 10, 0, {{5, 2}}),
            std::set<int>{to_right});
  // Both open ways lead nearer (one sideways, one down): either, never back.
  EXPECT_EQ(ways<vgguardfollow_object>("vgguardwalkright_sprite", 10, 6, {{5, 2}}),
            (std::set<int>{to_right, to_down}));
  // On the alien's column only up would be preferred; blocked, it draws among all it may take.
  EXPECT_EQ(ways<vgguardfollow_object>("vgguardwalkright_sprite", 5, 0, {{5, 2}}),
            (std::set<int>{to_right, to_down}));
  // The scared guard, with the alien to its left and below, prefers right and up.
  EXPECT_EQ(ways<vgguardscared_object>("vgguardwalkright_sprite", 1, 6, {}),
            (std::set<int>{to_right, to_up}));
  // With no heading at a crossing it draws among all four, whatever it steers by.
  EXPECT_EQ(ways<vgguardfollow_object>(nullptr, 10, 0, {}), (std::set<int>{to_right, to_left, to_down, to_up}));
  // The random guard steers by nothing.
  EXPECT_EQ(ways<vgguardrandom_object>("vgguardwalkup_sprite", 10, 0, {}),
            (std::set<int>{to_right, to_left, to_up}));
}

TEST_F(MazeGuards, AFollowGuardWithTheAlienGoneWandersAsTheRandomOneDoes) {
  open_field();
  remove<vgalien_object>();
  auto* guard = world.create<vgguardfollow_object>(cell_x(5), cell_y(3));
  guard->set_sprite("vgguardwalkright_sprite");
  steps();
  EXPECT_EQ(guard->rightfollow + guard->leftfollow + guard->downfollow + guard->upfollow, 0);
  EXPECT_EQ(guard->rightpossible + guard->downpossible + guard->uppossible, 3);
  EXPECT_EQ(guard->leftpossible, 0);
  EXPECT_EQ(count<vgblockalien_object>(), 0);
}

TEST_F(MazeGuards, TheirPaceIsSetByTheWorldTheyAreMadeIn) {
  for (auto [level, speed, pause] : {std::tuple{0.0, 1.6, 25.0}, {2.0, 2.0, 20.0}, {4.0, 2.5, 16.0}}) {
    open_field();
    state()->bosslevel = level;
    auto* guard = world.create<vgguardsurround_object>(cell_x(0), cell_y(6));
    auto* scared = world.create<vgguardscared_object>(cell_x(18), cell_y(6));
    EXPECT_EQ(guard->guardspeed, speed);
    EXPECT_EQ(guard->guardpause, pause);
    EXPECT_EQ(scared->guardspeed, 2);
    EXPECT_EQ(scared->guardpause, 20);
    // Decisions come a pause apart, each on a cell.
    steps(int(pause) * 3);
    const double along = std::abs(guard->x - cell_x(0)) + std::abs(guard->y - cell_y(6));
    EXPECT_NEAR(along, 40 * std::round(along / 40), 1e-6) << level;
  }
}

TEST_F(MazeGuards, TheSurroundTargetStandsTwoCellsAheadOfTheWayTheAlienFaces) {
  open_field();
  put_alien(5, 3);
  auto* target = first<vgblockalien_object>();
  ASSERT_NE(target, nullptr);
  for (auto [key, tx, ty] : {std::tuple{Key::left, cell_x(3), cell_y(3)},
                             {Key::up, cell_x(5), cell_y(1)}}) {
    alien()->x = cell_x(5);
    alien()->y = cell_y(3);
    block(5 + (key == Key::left ? -1 : 0), 3 + (key == Key::up ? -1 : 0));  // he only turns
    press(key);
    steps();
    EXPECT_EQ(target->x, tx);
    EXPECT_EQ(target->y, ty);
  }
  remove<vgalien_object>();
  steps();
  EXPECT_EQ(count<vgblockalien_object>(), 0);
}

// Struck at step 0: its marker blinks at a corner from step 200, the guard is back at 360; a
// second guard struck by the same beam waits until the first is back.
TEST_F(MazeGuards, KnockedOutGuardsComeBackOneAtATime) {
  open_field();
  put_alien(4, 3);
  orb(5, 3);
  world.create<vgguardrandom_object>(cell_x(8), cell_y(3));
  world.create<vgguardfollow_object>(cell_x(12), cell_y(3));
  const int warnings = times_played("warning_sound");
  press(Key::fire);
  steps();  // the beam strikes them in the step after the push: step 0
  ASSERT_EQ(count<guard_creator>(), 2);
  EXPECT_EQ(count<vgguardfallright_object>(), 2);
  remove<vgalien_object>();  // out of the way of the returning guards
  steps(199);
  EXPECT_EQ(count<guard_start_marker>(), 0);
  steps();
  ASSERT_EQ(count<vgguardrandomstart_object>(), 1);
  EXPECT_EQ(count<guard_creator>(), 1);
  EXPECT_EQ(times_played("warning_sound"), warnings + 1);
  auto* marker = first<vgguardrandomstart_object>();
  const double mx = marker->x, my = marker->y;
  EXPECT_TRUE((mx == cell_x(0) || mx == cell_x(18)) && (my == cell_y(0) || my == cell_y(6)));
  steps(20);
  EXPECT_EQ(marker->frame, 1);
  steps(139);
  EXPECT_EQ(count<vgguardrandom_object>(), 0);
  EXPECT_EQ(times_played("warning_sound"), warnings + 4);
  steps();
  ASSERT_EQ(count<vgguardrandom_object>(), 1);
  EXPECT_EQ(first<vgguardrandom_object>()->x, mx);
  steps();  // the waiting creator, older than the marker, finds the field free a step later
  EXPECT_EQ(count<vgguardfollowstart_object>(), 1);
  steps(160);
  EXPECT_EQ(count<vgguardfollow_object>(), 1);
  EXPECT_EQ(count<guard_creator>() + count<guard_start_marker>(), 0);
}

TEST_F(MazeGuards, FallFiguresFlyOffDiagonallyAndGoPastTheirBounds) {
  open_field();
  for (auto [beam, kind] : {std::pair{"vglightningdown_sprite", 0}, {"vglightningup_sprite", 1}}) {
    std::set<std::string> looks;
    for (int i = 0; i < 20; ++i) {
      engine::Instance* f = kind == 0 ? static_cast<engine::Instance*>(world.create<vgguardfalldown_object>(400, 190))
                                      : world.create<vgguardfallup_object>(400, 190);
      looks.insert(f->sprite_name());
      const bool rightward = f->hspeed > 0;
      EXPECT_EQ(f->shows("vgguardfallright_sprite"), rightward) << beam;
      EXPECT_EQ(f->vspeed > 0, kind == 0);
      EXPECT_NEAR(std::hypot(f->hspeed, f->vspeed), 10, 1e-9);
    }
    EXPECT_EQ(looks.size(), 2u) << beam;
  }
  steps(60);
  EXPECT_EQ(count<vgguardfalldown_object>() + count<vgguardfallup_object>(), 0);
}

}  // namespace
}  // namespace alien_test

// The game's loudest moments, driven headless and mixed as the audio device would hear
// them, a step's worth of sound after each step: however many sounds pile up, no sample
// reaches full scale.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "../core/town_fixture.h"
#include "arcade/castle_defence/gate.h"
#include "core/hero.h"
#include "districts/home/apple_catching/apple_catching.h"
#include "engine/sound.h"

namespace coinville {
namespace {

using engine::Key;

class LoudestMoments : public town_test::Town {
 protected:
  // Steps with the mix recorded, from a mix that starts with them: the headless voices
  // before are dropped, and what is played from now on is mixed. `step_with_keys(step)`
  // runs each step, pressing what it likes.
  template <class Keys>
  void mixed_steps(int n, Keys step_with_keys) {
    world.mixer().set_output(true);
    std::vector<float> out(2 * size_t(engine::frames_per_step));
    for (int step = 1; step <= n; ++step) {
      step_with_keys(step);
      world.mixer().mix(out.data(), engine::frames_per_step);
      for (float s : out) loudest = std::max(loudest, std::fabs(s));
    }
  }
  void mixed_steps(int n) {
    mixed_steps(n, [&](int) { steps(); });
  }
  void presses(int n) {
    for (int i = 0; i < n; ++i) press(Key::fire);
  }

  float loudest = 0;
};

// The last apple drops into the basket as the win jingle starts, over the catches, blinks
// and falls of the apples before it.
TEST_F(LoudestMoments, TheApplesCaughtAndTheWin) {
  start("home04");
  steps(230);  // AMY walks in and stops
  hero()->x = 370;
  steps();
  presses(8);  // her offer, YES, and the catch begins
  steps(150);
  down(Key::right);
  steps(5);
  up(Key::right);
  // Every apple of the tree hung right over the basket, so that each drops into it.
  const auto* basket = first<basketwalk_object>();
  ASSERT_NE(basket, nullptr);
  for (engine::Instance* apple : world.all(engine::kind_id<apple_object>())) apple->x = basket->x;
  world.mixer().clear_played();
  mixed_steps(1400);
  EXPECT_GE(times_played("collect_sound"), 10);
  EXPECT_EQ(times_played("challengewin_sound"), 1);
  EXPECT_LT(loudest, 1.0f);
}

// A car that never steers runs off the bends until the fuel is gone: the crashes, the
// engine and, at the last, the game-over jingle.
TEST_F(LoudestMoments, TheRaceLostInCrashes) {
  start("vgracegame");
  mixed_steps(1200);
  EXPECT_GE(times_played("explosion_sound"), 2);
  EXPECT_EQ(times_played("crash_sound"), 1);
  EXPECT_EQ(times_played("challengelose_sound"), 1);
  EXPECT_LT(loudest, 1.0f);
}

// The knight slashes away on the lanes while wave after wave marches at a gate that holds.
TEST_F(LoudestMoments, TheCastleFights) {
  start("vgknightgame");
  mixed_steps(6000, [&](int step) {
    if (auto* gate = first<vggate_object>()) gate->wallstrength = 10;  // the waves keep coming
    if (step % 150 == 0) press(step % 300 ? Key::up : Key::down);
    else if (step % 12 == 0) press(Key::fire);
    else steps();
  });
  EXPECT_GE(times_played("hit_sound"), 5);
  EXPECT_GE(times_played("knighthit_sound"), 5);
  EXPECT_GE(times_played("explosion_sound"), 5);
  EXPECT_LT(loudest, 1.0f);
}

}  // namespace
}  // namespace coinville

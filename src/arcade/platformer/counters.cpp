// The run's two counters live with the game-wide values: they outlast every restart of a
// level and every room of the platformer, and are saved with the game.
#include "arcade/platformer/platformer.h"
#include "arcade/platformer/run.h"

namespace coinville {

namespace {

constexpr const char* gems_key = "platformer_gems";
constexpr const char* lives_key = "platformer_lives";
constexpr double start_lives = 3;

double& counter(const engine::Instance& by, const char* key) { return by.world().globals()[key]; }

}  // namespace

double platformer_gems(const engine::Instance& by) { return counter(by, gems_key); }
double platformer_lives(const engine::Instance& by) { return counter(by, lives_key); }
void add_platformer_gems(const engine::Instance& by, double n) { counter(by, gems_key) += n; }
void add_platformer_lives(const engine::Instance& by, double n) { counter(by, lives_key) += n; }

void reset_platformer_counters(const engine::Instance& by) {
  counter(by, gems_key) = 0;
  counter(by, lives_key) = start_lives;
}

// After a loss: the level again while lives are left, else the game-over room at the end of
// this step.
void after_loss(const engine::Instance& by) {
  if (platformer_lives(by) <= 0) by.world().goto_room("rm_gameover");
}

}  // namespace coinville

/*
 * Drives the real game for tests: keys and steps go into the world, and the canvas records and the
 * mixer's list of played sounds answer what came out.
 */
#include "game_fixture.h"

#include <algorithm>

#include "game/game.h"

namespace game_test {

GameFixture::GameFixture() : world(coinville::game(), 7) {
  // Tests read the draw record; the pixels are only wanted for screenshots.
  world.canvas().set_rasterize(false);
  world.set_checking_fixed(true);
}

void GameFixture::start() { world.start(); }

void GameFixture::start_in(std::string_view room) { world.start_in(room); }

void GameFixture::steps(int n) {
  for (int i = 0; i < n; ++i) world.step();
}

// The release comes after the step, so the game can see it only in a following step.
void GameFixture::press(engine::Key k) {
  down(k);
  steps();
  up(k);
}

// Matches the whole text, not a part of it.
const engine::DrawRecord* GameFixture::drawn(std::string_view text) {
  for (const engine::DrawRecord& d : world.canvas().records())
    if (d.type == engine::DrawRecord::Type::text && d.text == text) return &d;
  return nullptr;
}

int GameFixture::times_played(std::string_view sound) {
  const engine::SoundId id = world.def().sounds.find(sound);
  const auto& played = world.mixer().played();
  return int(std::count(played.begin(), played.end(), id));
}

}  // namespace game_test

// Starts Coinville in a window on the desktop.
#include <chrono>
#include <cstdio>

#include "engine/names.h"
#include "game/game.h"
#include "platform/platform.h"

int main() {
  // A name missing from the game is logged once; the player plays on without it.
  engine::meet_unknown_names(engine::UnknownNames::log_once);
  const auto seed = uint64_t(std::chrono::system_clock::now().time_since_epoch().count());
  engine::World world(coinville::game(), seed);
  std::string error;
  auto desktop = platform::Platform::open(world, platform::load_settings(platform::settings_path()), error);
  if (!desktop) {
    std::fprintf(stderr, "coinville: %s\n", error.c_str());
    return 1;
  }
  world.start();
  desktop->run();
  return 0;
}

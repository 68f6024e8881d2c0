// Starts Coinville in a window on the desktop, or answers --help and --version without one.
#include <chrono>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "core/bed/bed.h"
#include "engine/names.h"
#include "game/game.h"
#include "platform/command_line.h"
#include "platform/platform.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const platform::PlayerFiles files{engine::default_save_dir() + "/" + coinville::saveloadcontrol_object::slot,
                                    platform::settings_path()};
  if (const auto answered = platform::answer_command_line(args, files, std::cout, std::cerr)) return *answered;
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

#pragma once
#include <optional>
#include <ostream>
#include <span>
#include <string>

namespace platform {

// Where the player's files live, for the help text.
struct PlayerFiles {
  std::string save;      // the save slot
  std::string settings;  // settings.json
};

// Answers what the command line asks for without opening anything: `--help` (before
// `--version` when both are given) and `--version` print their answer to `out` and give 0;
// anything else given is an error, named on `err` with the usage, and gives 2. Nothing when
// no argument is given and the game is to start.
std::optional<int> answer_command_line(std::span<const std::string> args, const PlayerFiles& files,
                                       std::ostream& out, std::ostream& err);

}  // namespace platform

#pragma once
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

#include "engine/world.h"

namespace script {

struct ScriptResult {
  int passed = 0, failed = 0;  // expectations
  bool error = false;          // the script stopped at a line it could not run
  bool ok() const { return failed == 0 && !error; }
};

// How a run treats its script.
struct RunOptions {
  // No script runs more steps than this (an error), so that a mistyped step count never
  // hangs a run.
  static constexpr int64_t default_step_limit = 10'000'000;
  int64_t step_limit = default_step_limit;
  // The save slots' folder, which must exist; when empty each run saves into a scratch
  // folder of its own, removed when the run ends.
  std::string save_dir;
  // Refuses the commands that reach into the game (room, create, remove, set, debugkeys):
  // the script plays it by keys and touches alone, as a player would.
  bool keys_only = false;
};

// Runs a coinville-script text headless on a fresh world of the game. A failed
// expectation writes `FILE:LINE: expected …, got …` to `out` and the run goes on; a line
// that cannot be run writes `FILE:LINE: error: …` and ends the run. `FILE` names the
// script for messages and is the folder that its `include` lines are read from.
class ScriptRunner {
 public:
  static constexpr int64_t default_step_limit = RunOptions::default_step_limit;

  ScriptRunner(engine::GameDef& def, std::ostream& out, int64_t step_limit = default_step_limit)
      : def_(def), out_(out) {
    options_.step_limit = step_limit;
  }
  ScriptResult run(std::string_view text, std::string_view file_name);

  // Keeps the save slots of every later run in `dir`, which must exist.
  void keep_saves_in(std::string dir) { options_.save_dir = std::move(dir); }
  void keys_only(bool on) { options_.keys_only = on; }

 private:
  engine::GameDef& def_;
  std::ostream& out_;
  RunOptions options_;
};

}  // namespace script

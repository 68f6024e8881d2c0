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

// Runs a coinville-script text headless on a fresh world of the game. A failed
// expectation writes `FILE:LINE: expected …, got …` to `out` and the run goes on; a line
// that cannot be run writes `FILE:LINE: error: …` and ends the run.
class ScriptRunner {
 public:
  // No script runs more steps than this (an error), so that a mistyped step count never
  // hangs a run.
  static constexpr int64_t default_step_limit = 10'000'000;

  ScriptRunner(engine::GameDef& def, std::ostream& out, int64_t step_limit = default_step_limit)
      : def_(def), out_(out), step_limit_(step_limit) {}
  ScriptResult run(std::string_view text, std::string_view file_name);

  // Keeps the save slots of every later run in `dir`, which must exist; by default each run
  // saves into a scratch folder of its own, removed when the run ends.
  void keep_saves_in(std::string dir) { save_dir_ = std::move(dir); }

 private:
  engine::GameDef& def_;
  std::ostream& out_;
  int64_t step_limit_;
  std::string save_dir_;
};

}  // namespace script

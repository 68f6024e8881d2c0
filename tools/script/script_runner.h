#pragma once
#include <cstdint>
#include <ostream>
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

 private:
  engine::GameDef& def_;
  std::ostream& out_;
  int64_t step_limit_;
};

}  // namespace script

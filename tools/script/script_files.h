#pragma once
#include <ostream>
#include <span>
#include <string>

#include "engine/world.h"

namespace script {

// What coinville-script does with its arguments: runs each script file on a fresh world,
// prints the failures and errors, then `N passed, N failed`. Returns the exit status: 0
// when every expectation passed and no script stopped at an error, 1 otherwise, 2 for a
// usage error (no file given, or a file that cannot be read; then nothing is run).
int run_script_files(engine::GameDef& def, std::span<const std::string> paths, std::ostream& out,
                     std::ostream& err);

}  // namespace script

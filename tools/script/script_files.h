#pragma once
#include <ostream>
#include <span>
#include <string>

#include "engine/world.h"

namespace script {

// Reads a whole script (or saved game) file; false when it is not a readable file.
bool read_script_file(const std::string& path, std::string& text);

// What coinville-script does with its arguments (options and script files): runs each
// script file on a fresh world, prints the failures and errors, then `N passed, N failed`.
// Options: --help lists the options and the language on `out`; --save-dir DIR keeps the
// save slots in DIR (made when missing) after the run. Returns the exit status: 0 when
// every expectation passed and no script stopped at an error (or after --help), 1
// otherwise, 2 for a usage error (an unknown option, no file given, a file that cannot be
// read, a save folder that cannot be made; then nothing is run).
int run_script_files(engine::GameDef& def, std::span<const std::string> args, std::ostream& out,
                     std::ostream& err);

}  // namespace script

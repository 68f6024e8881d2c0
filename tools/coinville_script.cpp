// coinville-script: runs scripted games headless (see script/script_runner.h).
#include <iostream>
#include <string>
#include <vector>

#include "game/game.h"
#include "script/script_files.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  return script::run_script_files(coinville::game(), args, std::cout, std::cerr);
}

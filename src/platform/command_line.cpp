/*
 * Settles in one pass over the arguments whether the program ends with an answer or goes on to the
 * game. The result is empty when the game should start, otherwise the exit status that main
 * returns. Help and version go to one stream, errors to the other, and the usage line is shared by
 * both texts.
 */
#include "platform/command_line.h"

namespace platform {

namespace {

constexpr const char* usage = "usage: coinville [--help | --version]\n";

void write_help(const PlayerFiles& files, std::ostream& out) {
  auto or_unknown = [](const std::string& path) { return path.empty() ? "(no home folder)" : path; };
  out << usage
      << "Coinville, a town adventure: walk the town, win challenges for coins and spend them in\n"
         "the arcade. Started without options it opens its window and plays.\n"
         "\n"
         "controls:\n"
         "  Left, Right                         walk, move a choice pointer\n"
         "  Up, Down                            go through doors, get on and off the bus\n"
         "  Ctrl, Space, Enter, Alt, Z, X, E    fire: talk, confirm, act in challenges\n"
         "  Escape, twice                       restart the game (on the title screen, once: quit)\n"
         "  F11, Alt+Enter                      full screen\n"
         "  mouse or touch                      the on-screen keys and buttons\n"
         "  game controller                     its stick and first button\n"
         "\n"
         "options:\n"
         "  --help                              this help\n"
         "  --version                           the name and version\n"
         "\n"
         "files:\n"
         "  saved game (at the bed at home)     "
      << or_unknown(files.save)
      << "\n"
         "  settings                            "
      << or_unknown(files.settings) << '\n';
}

}  // namespace

std::optional<int> answer_command_line(std::span<const std::string> args, const PlayerFiles& files,
                                       std::ostream& out, std::ostream& err) {
  if (args.empty()) return std::nullopt;
  bool help = false;
  // All arguments are checked before an answer is printed, so `--help --bogus` gives the error and
  // 2, without the help.
  for (const std::string& a : args) {
    if (a == "--help" || a == "-h") {
      help = true;
    } else if (a != "--version") {
      // Only a dash with something after it counts as an option: `-x` is an unknown option, while
      // a lone `-` or an empty argument is unexpected. The size test also keeps a[0] from being
      // read on an empty string.
      err << "coinville: " << (a.size() > 1 && a[0] == '-' ? "unknown option " : "unexpected argument ") << a
          << '\n'
          << usage << "coinville --help lists the controls, the options and the files\n";
      return 2;
    }
  }
  // Here at least one argument was given and all were known, so without help it was `--version`.
  if (help)
    write_help(files, out);
  else
    out << "coinville " << COINVILLE_VERSION << '\n';
  return 0;
}

}  // namespace platform

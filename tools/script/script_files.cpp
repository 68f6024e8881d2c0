/*
 * Turns the command line into script runs and an exit status. The options are read first, then
 * every script file is loaded and the save folder made, and only then does one ScriptRunner play
 * the texts in the order given. Usage errors therefore leave before a script has touched anything,
 * while a script that fails does not keep the later ones from running.
 */
#include "script/script_files.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "script/script_runner.h"
#include "script/script_session.h"

namespace script {

bool read_script_file(const std::string& path, std::string& text) {
  std::error_code ec;
  // The error_code form reports a bad path by returning false instead of throwing.
  if (!std::filesystem::is_regular_file(path, ec)) return false;
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream s;
  s << in.rdbuf();
  text = std::move(s).str();
  // An empty file sets the fail bit on s, not on in, so it counts as read and gives an empty text.
  return !in.bad();
}

namespace {

void write_usage(std::ostream& out) {
  out << "usage: coinville-script [OPTIONS] FILE.script...\n"
         "Runs each script headless on a fresh game; prints failures, then N passed, N failed.\n"
         "options:\n"
         "  --help                        this list\n"
         "  --save-dir DIR                keep the save slots in DIR (made when missing) after the run;\n"
         "                                by default a scratch folder, removed at exit\n"
         "  --keys-only                   refuse room, create, remove, set and debugkeys: play by keys alone\n"
         "commands (one a line, # starts a comment):\n";
  // These lines come from the command tables and follow them; the OP, KEY and variable lists below
  // are written by hand and must be kept in step.
  Session::list_commands(out);
  out << "OP: == != < <= > >=   KEY: left right up down fire ctrl space enter alt z x e c r escape f11\n"
         "  and the game controller: pad_left pad_right (its stick) pad_button (its first button)\n"
         "built-in variables: x y speed hspeed vspeed direction gravity frame image_speed sprite depth\n"
         "visible alpha timer0..timer11\n";
}

// An empty save_dir means that the option was not given.
struct Options {
  std::vector<std::string> paths;
  std::string save_dir;
  bool keys_only = false;
  bool help = false;
};

// Reads the options; false, with the reason on `err`, for an unknown or incomplete one.
bool read_options(std::span<const std::string> args, Options& options, std::ostream& err) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--help" || a == "-h") {
      options.help = true;
    } else if (a == "--save-dir") {
      // An empty folder name is refused, since it would otherwise pass for no option at all.
      if (i + 1 == args.size() || args[i + 1].empty()) {
        err << "coinville-script: --save-dir needs a folder\n";
        return false;
      }
      // Steps over the folder too, or the loop would take it for a script file.
      options.save_dir = args[++i];
    } else if (a == "--keys-only") {
      options.keys_only = true;
    } else if (a.size() > 1 && a[0] == '-') {
      err << "coinville-script: unknown option " << a << '\n';
      return false;
    } else {
      // A lone "-" also ends up here as a path, because an option needs at least two characters.
      options.paths.push_back(a);
    }
  }
  return true;
}

}  // namespace

int run_script_files(engine::GameDef& def, std::span<const std::string> args, std::ostream& out,
                     std::ostream& err) {
  Options options;
  if (!read_options(args, options, err)) {
    write_usage(err);
    return 2;
  }
  // Tested before the paths, so --help works without a script file. A bad option still wins over
  // it.
  if (options.help) {
    write_usage(out);
    return 0;
  }
  const std::vector<std::string>& paths = options.paths;
  if (paths.empty()) {
    write_usage(err);
    return 2;
  }
  // All texts are loaded before the first run, so an unreadable last file stops the first script
  // too.
  std::vector<std::string> texts(paths.size());
  for (size_t i = 0; i < paths.size(); ++i)
    if (!read_script_file(paths[i], texts[i])) {
      err << "coinville-script: cannot read " << paths[i] << '\n';
      return 2;
    }
  ScriptRunner runner(def, out);
  runner.keys_only(options.keys_only);
  if (!options.save_dir.empty()) {
    std::error_code ec;
    std::filesystem::create_directories(options.save_dir, ec);
    // The outcome is judged by whether the folder exists now, so one that was already there is
    // fine.
    if (!std::filesystem::is_directory(options.save_dir, ec)) {
      err << "coinville-script: cannot make the save folder " << options.save_dir << '\n';
      return 2;
    }
    runner.keep_saves_in(options.save_dir);
  }
  ScriptResult total;
  for (size_t i = 0; i < paths.size(); ++i) {
    const ScriptResult r = runner.run(texts[i], paths[i]);
    total.passed += r.passed;
    total.failed += r.failed;
    // Once set, the error stays set through later scripts that succeed.
    total.error = total.error || r.error;
  }
  out << total.passed << " passed, " << total.failed << " failed\n";
  return total.ok() ? 0 : 1;
}

}  // namespace script

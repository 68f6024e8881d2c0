#include "script/script_files.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "script/script_runner.h"

namespace script {

namespace {

bool read_file(const std::string& path, std::string& text) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return false;
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream s;
  s << in.rdbuf();
  text = std::move(s).str();
  return !in.bad();
}

}  // namespace

int run_script_files(engine::GameDef& def, std::span<const std::string> paths, std::ostream& out,
                     std::ostream& err) {
  if (paths.empty()) {
    err << "usage: coinville-script FILE.script...\n";
    return 2;
  }
  std::vector<std::string> texts(paths.size());
  for (size_t i = 0; i < paths.size(); ++i)
    if (!read_file(paths[i], texts[i])) {
      err << "coinville-script: cannot read " << paths[i] << '\n';
      return 2;
    }
  ScriptRunner runner(def, out);
  ScriptResult total;
  for (size_t i = 0; i < paths.size(); ++i) {
    const ScriptResult r = runner.run(texts[i], paths[i]);
    total.passed += r.passed;
    total.failed += r.failed;
    total.error = total.error || r.error;
  }
  out << total.passed << " passed, " << total.failed << " failed\n";
  return total.ok() ? 0 : 1;
}

}  // namespace script

// The whole won playthrough in one process, as `coinville-script --keys-only --save-dir D
// tests/playthrough/won/*.script` runs it: its peak resident memory is held to 64 MB. Over
// it, or with a failed script, the run ends with an error and scripts/bench then fails.
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr double memory_budget_mb = 64;

void BM_won_playthrough_memory(benchmark::State& state) {
  namespace fs = std::filesystem;
  const fs::path won = fs::path(COINVILLE_SOURCE_DIR) / "tests/playthrough/won";
  std::vector<std::string> args = {COINVILLE_SCRIPT_PROGRAM, "--keys-only", "--save-dir"};
  const fs::path saves = fs::temp_directory_path() / ("coinville-bench-" + std::to_string(getpid()));
  fs::create_directories(saves);
  args.push_back(saves.string());
  std::vector<std::string> scripts;
  for (const auto& entry : fs::directory_iterator(won))
    if (entry.path().extension() == ".script") scripts.push_back(entry.path().string());
  std::sort(scripts.begin(), scripts.end());
  args.insert(args.end(), scripts.begin(), scripts.end());
  double peak_mb = 0;
  bool passed = true;
  for (auto _ : state) {
    const pid_t child = fork();
    if (child == 0) {
      std::vector<char*> argv;
      for (std::string& a : args) argv.push_back(a.data());
      argv.push_back(nullptr);
      // Its own output is the playthrough's "N passed, N failed": not this benchmark's.
      if (FILE* quiet = freopen("/dev/null", "w", stdout); !quiet) _exit(127);
      execv(argv[0], argv.data());
      _exit(127);
    }
    int status = 0;
    rusage usage{};
    passed = child > 0 && wait4(child, &status, 0, &usage) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    peak_mb = double(usage.ru_maxrss) / 1024;  // ru_maxrss is in KiB
  }
  fs::remove_all(saves);
  state.counters["peak_mb"] = peak_mb;
  state.counters["budget_mb"] = memory_budget_mb;
  if (!passed) state.SkipWithError("the won playthrough failed or could not be started");
  else if (peak_mb > memory_budget_mb)
    state.SkipWithError(("the won playthrough is over the budget: " + std::to_string(int(peak_mb)) + " MB, " +
                         std::to_string(int(memory_budget_mb)) + " MB allowed")
                            .c_str());
}

}  // namespace

BENCHMARK(BM_won_playthrough_memory)->Iterations(1)->Unit(benchmark::kSecond);

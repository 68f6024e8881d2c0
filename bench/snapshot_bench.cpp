// Saving and loading a large game: every room of the bench game stored, 4200 instances.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "bench_game.h"

namespace {

using namespace engine;

struct LargeGame {
  World world{bench::bench_game(), 1};
  std::string text;
  LargeGame() {
    world.canvas().set_rasterize(false);
    bench::visit_every_room(world);
    text = world.save_state();
  }
};

void BM_snapshot_save_state(benchmark::State& state) {
  LargeGame game;
  for (auto _ : state) benchmark::DoNotOptimize(game.world.save_state());
  state.counters["bytes"] = double(game.text.size());
}

// Reading and checking the whole text; the decoded game waits for the end of the step.
void BM_snapshot_load_state(benchmark::State& state) {
  LargeGame game;
  for (auto _ : state) benchmark::DoNotOptimize(game.world.load_state(game.text));
}

// The load carried out by a step (which also runs the loaded room once, undrawn).
void BM_snapshot_load_and_step(benchmark::State& state) {
  LargeGame game;
  for (auto _ : state) {
    game.world.load_state(game.text);
    game.world.step();
  }
}

// The slot file: written, flushed to the disk and renamed; read back and checked.
void time_slot_files(benchmark::State& state, bool save) {
  LargeGame game;
  const auto dir =
      std::filesystem::temp_directory_path() / ("coinville_bench_" + std::to_string(::getpid()));
  game.world.set_save_dir(dir.string());
  game.world.save_slot("savegame");
  for (auto _ : state)
    benchmark::DoNotOptimize(save ? game.world.save_slot("savegame")
                                  : game.world.load_slot("savegame"));
  std::filesystem::remove_all(dir);
}

void BM_snapshot_save_slot(benchmark::State& state) { time_slot_files(state, true); }
void BM_snapshot_load_slot(benchmark::State& state) { time_slot_files(state, false); }

}  // namespace

BENCHMARK(BM_snapshot_save_state)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_snapshot_load_state)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_snapshot_load_and_step)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_snapshot_save_slot)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_snapshot_load_slot)->Unit(benchmark::kMillisecond);

// The step of a busy room, with and without drawing, against the bare cost of filling
// and copying a whole canvas.
#include <benchmark/benchmark.h>

#include "bench_game.h"

namespace {

using namespace engine;

void run_busy_room(benchmark::State& state, bool rasterize) {
  World world(bench::bench_game(), 1);
  world.canvas().set_rasterize(rasterize);
  world.start();
  for (auto _ : state) world.step();
  state.counters["instances"] = double(world.instances().size());
}

void BM_step_drawn(benchmark::State& state) { run_busy_room(state, true); }
void BM_step_not_drawn(benchmark::State& state) { run_busy_room(state, false); }

// What any drawn step pays at least: the canvas cleared and a room-sized picture copied.
void BM_canvas_clear_and_copy(benchmark::State& state) {
  Canvas canvas;
  const Image picture(800, 400, Color::rgb(0x87ceeb));
  for (auto _ : state) {
    canvas.clear_records();
    canvas.clear(black);
    canvas.image(picture, 0, 0);
    benchmark::DoNotOptimize(canvas.image().pixels().data());
  }
}

}  // namespace

BENCHMARK(BM_step_drawn);
BENCHMARK(BM_step_not_drawn);
BENCHMARK(BM_canvas_clear_and_copy);

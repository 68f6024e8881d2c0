// A step of park07, the fountain room, with its some seven hundred drops in the air, drawn and
// not drawn.
#include <benchmark/benchmark.h>

#include "game/game.h"
#include "engine/world.h"

namespace {

void run_fountain_room(benchmark::State& state, bool rasterize) {
  engine::World world(coinville::game(), 1);
  world.start_in("park07");
  world.canvas().set_rasterize(rasterize);
  for (int i = 0; i < 120; ++i) world.step();  // the drops' stream at its full size
  for (auto _ : state) world.step();
  state.counters["instances"] = double(world.instances().size());
}

void BM_park07_step_drawn(benchmark::State& state) { run_fountain_room(state, true); }
void BM_park07_step_not_drawn(benchmark::State& state) { run_fountain_room(state, false); }

}  // namespace

BENCHMARK(BM_park07_step_drawn);
BENCHMARK(BM_park07_step_not_drawn);

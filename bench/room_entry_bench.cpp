// The first drawn step of every room of the game, with nothing painted before it: the room's
// backdrop and every picture it shows are painted in it. The dearest is held to 8 ms, so
// that entering a room never stutters; a room over it ends with an error naming it, and
// scripts/bench then fails.
#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <limits>
#include <string>

#include "engine/world.h"
#include "game/game.h"

namespace {

constexpr double entry_budget_ms = 8;
constexpr int tries = 3;  // the quickest of a few, as the rest of the machine disturbs some

double thread_cpu_ms() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// Entering the room as a new game would stand there, and its first step, drawn.
double entry_ms(engine::GameDef& game, int room) {
  double best = std::numeric_limits<double>::infinity();
  for (int t = 0; t < tries; ++t) {
    game.sprites.forget_painted();
    game.rooms.forget_painted();
    engine::World world(game, 1);
    const double before = thread_cpu_ms();
    world.start_in(game.rooms.at(room).name);
    world.step();
    best = std::min(best, thread_cpu_ms() - before);
  }
  return best;
}

void BM_room_entry(benchmark::State& state) {
  engine::GameDef& game = coinville::game();
  double dearest = 0;
  std::string dearest_room;
  for (auto _ : state) {
    for (int room = 0; room < game.rooms.size(); ++room) {
      const double ms = entry_ms(game, room);
      if (ms > dearest) dearest = ms, dearest_room = game.rooms.at(room).name;
    }
  }
  state.counters["dearest_ms"] = dearest;
  state.counters["budget_ms"] = entry_budget_ms;
  state.SetLabel("dearest: " + dearest_room);
  if (dearest > entry_budget_ms)
    state.SkipWithError((dearest_room + " entry is over the budget: " + std::to_string(dearest) + " ms, " +
                         std::to_string(int(entry_budget_ms)) + " ms allowed")
                            .c_str());
}

}  // namespace

BENCHMARK(BM_room_entry)->Iterations(1)->Unit(benchmark::kMillisecond);

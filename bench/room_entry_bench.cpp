// Every room of the game reached as a player reaches it: from its neighbour in the room
// order, after some drawn steps there, with nothing painted before the game began. The
// dearer of the step that enters the room and its first drawn step is held to 8 ms, so that
// entering a room never stutters; a room over it ends with an error naming it, and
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
constexpr int steps_before = 30;  // spent in the neighbouring room before going on

double thread_cpu_ms() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

double step_ms(engine::World& world) {
  const double before = thread_cpu_ms();
  world.step();
  return thread_cpu_ms() - before;
}

// A new game in the room before (the next one for the first room), some drawn steps there,
// then the step that goes to the room and the room's first drawn step: the dearer of them.
double entry_ms(engine::GameDef& game, int room) {
  const int from = room > 0 ? room - 1 : room + 1;
  double best = std::numeric_limits<double>::infinity();
  for (int t = 0; t < tries; ++t) {
    game.sprites.forget_painted();
    game.rooms.forget_painted();
    engine::World world(game, 1);
    world.start_in(game.rooms.at(from).name);
    for (int s = 0; s < steps_before; ++s) world.step();
    world.goto_room(room);
    const double entering = step_ms(world);
    best = std::min(best, std::max(entering, step_ms(world)));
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

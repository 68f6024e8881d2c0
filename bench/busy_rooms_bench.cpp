// A step of the busiest room of every district and cabinet game, drawn and not drawn, held
// against the performance budget: a drawn step at most 2.5 times the floor of drawing, one
// clear and one copy of the whole canvas measured in the same run (drawn_ratio), and at
// least fifty thousand steps a second without drawing (20 us a step). A room over its budget
// ends with an error naming it, and scripts/bench then fails.
//
// The rooms were picked by measuring every room of the game (random play through each, and
// this benchmark over each): the most instances and draw calls of each place, or, where
// those are close, the dearest drawn step (the dive shaft).
#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/canvas.h"
#include "engine/world.h"
#include "game/game.h"

namespace {

struct BusyRoom {
  const char* place;  // the district or cabinet game
  const char* room;
};

const std::vector<BusyRoom>& busy_rooms() {
  static const std::vector<BusyRoom> rooms = {
      {"home", "log"},              // the log river: logs, fish and litter on the water
      {"park", "park07"},           // the fountain and its drops
      {"carnival", "carnival01"},
      {"beach", "diveshaft"},       // the volcano's shaft, the dearest beach room to draw
      {"zoo", "zoo02"},
      {"city", "city08"},
      {"city_challenges", "skate"},
      {"road_race", "vgracegame"},
      {"alien_maze", "vgalienlevel33"},
      {"castle_defence", "vgknightgame"},
      {"robot_flight", "vgrobotgame"},
      {"platformer", "rm_level3"},
  };
  return rooms;
}

constexpr double drawn_ratio_budget = 2.5;
constexpr double not_drawn_budget_us = 1e6 / 50000;

// Each room starts as a new game would stand there, settles for `warm_up` steps with the
// player standing still, and is then measured for `window` steps; then it starts afresh
// (outside the measured time), so every window plays the same steps and a room that ends
// (a level over, a challenge lost) is never measured in another room.
constexpr int warm_up = 120, window = 600;

double thread_cpu_us() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) * 1e6 + double(t.tv_nsec) / 1e3;
}

// The floor of a drawn step: the canvas cleared and a whole-canvas picture copied onto it,
// as BM_canvas_clear_and_copy does; the quickest of many, measured once in the run.
double clear_and_copy_us() {
  static const double floor_us = [] {
    engine::Canvas canvas;
    const engine::Image picture(canvas.width(), canvas.height(), engine::Color::rgb(0x87ceeb));
    double best = std::numeric_limits<double>::infinity();
    for (int i = 0; i < 2000; ++i) {
      const double before = thread_cpu_us();
      canvas.clear_records();
      canvas.clear(engine::black);
      canvas.image(picture, 0, 0);
      benchmark::DoNotOptimize(canvas.image().pixels().data());
      best = std::min(best, thread_cpu_us() - before);
    }
    return best;
  }();
  return floor_us;
}

// Counters: cpu_us, the processor time of a step in the quickest whole window (every window
// plays the same steps, so the quickest is the one least disturbed by the rest of the
// machine); budget_us; and the most instances and (drawn) draw calls seen in a step.
void run_room(benchmark::State& state, const BusyRoom& busy, bool drawn) {
  std::unique_ptr<engine::World> world;
  int room = -1, left = 0;
  auto fresh = [&] {
    world = std::make_unique<engine::World>(coinville::game(), 1);
    world->start_in(busy.room);
    room = world->room_index();
    // Without drawing, nothing is painted or recorded: the draw handlers still run.
    world->canvas().set_rasterize(drawn);
    world->canvas().set_recording(drawn);
    for (int i = 0; i < warm_up; ++i) world->step();
    left = window;
  };
  fresh();
  if (world->room_index() != room) {
    state.SkipWithError((std::string(busy.room) + " was left while settling").c_str());
    return;
  }
  double best = std::numeric_limits<double>::infinity(), in_window = 0;
  double instances = 0, draws = 0;
  for (auto _ : state) {
    if (left == 0 || world->room_index() != room) {
      state.PauseTiming();
      if (left == 0) best = std::min(best, in_window / window);
      in_window = 0;
      fresh();
      state.ResumeTiming();
    }
    const double before = thread_cpu_us();
    world->step();
    in_window += thread_cpu_us() - before;
    --left;
    instances = std::max(instances, double(world->instances().size()));
    draws = std::max(draws, double(world->canvas().records().size()));
  }
  if (left == 0) best = std::min(best, in_window / window);
  const double budget = drawn ? drawn_ratio_budget * clear_and_copy_us() : not_drawn_budget_us;
  state.counters["instances"] = instances;
  if (drawn) state.counters["draws"] = draws;
  state.counters["budget_us"] = budget;
  if (best == std::numeric_limits<double>::infinity()) {
    if (state.iterations() >= 2 * window)  // not a short trial run: the room never lasts
      state.SkipWithError((std::string(busy.room) + " is left within a window").c_str());
    return;
  }
  state.counters["cpu_us"] = best;
  if (drawn) state.counters["drawn_ratio"] = best / clear_and_copy_us();
  if (best > budget)
    state.SkipWithError((std::string(busy.room) + (drawn ? " drawn" : " not drawn") +
                         " is over the budget: " + std::to_string(int(best)) + " us a step, " +
                         std::to_string(int(budget)) + " us allowed")
                            .c_str());
}

const bool registered = [] {
  for (const BusyRoom& busy : busy_rooms()) {
    const std::string name = std::string("BM_busiest/") + busy.place + "/" + busy.room;
    benchmark::RegisterBenchmark((name + "/drawn").c_str(),
                                 [&busy](benchmark::State& s) { run_room(s, busy, true); })
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark((name + "/not_drawn").c_str(),
                                 [&busy](benchmark::State& s) { run_room(s, busy, false); })
        ->Unit(benchmark::kMicrosecond);
  }
  return true;
}();

}  // namespace

// Drawing cost of a busy step: clearing, a room background and 200 figure-sized sprites, some of
// them mirrored, with transparent surroundings like real figures.
#include <benchmark/benchmark.h>

#include "engine/canvas.h"

namespace {

engine::Sprite figure() {
  engine::Sprite s;
  s.name = "figure_sprite";
  engine::Image frame(28, 80);
  frame.fill_rect(4, 2, 20, 76, engine::red);
  // The half-transparent strip makes every sprite pay for blending as well as for opaque pixels.
  frame.fill_rect(0, 30, 4, 20, engine::white.with_alpha(128));
  s.frames = {frame};
  s.width = 28;
  s.height = 80;
  // The origin is the middle of the 28 by 80 frame.
  s.origin_x = 14;
  s.origin_y = 40;
  return s;
}

void busy_step(benchmark::State& state, bool mirrored) {
  engine::Canvas canvas;
  engine::Image background(800, 400, engine::yellow);
  engine::Sprite s = figure();
  for (auto _ : state) {
    canvas.clear_records();
    canvas.clear(engine::black);
    canvas.image(background, 0, 0);
    for (int i = 0; i < 200; ++i) {
      // Only odd i are flipped, so the mirrored run turns 100 of the 200 sprites.
      double xscale = mirrored && i % 2 ? -1 : 1;
      // Spreads the sprites without randomness, so each iteration draws the same picture: i = 30
      // lands at 1110 % 800 = 310, 100 + 390 % 250 = 240.
      canvas.sprite(s, 0, (i * 37) % 800, 100 + (i * 13) % 250, xscale);
    }
    benchmark::DoNotOptimize(canvas.image().pixels().data());
  }
}

void BM_BusyStepDrawing(benchmark::State& state) { busy_step(state, false); }
void BM_BusyStepDrawingHalfMirrored(benchmark::State& state) { busy_step(state, true); }
BENCHMARK(BM_BusyStepDrawing)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BusyStepDrawingHalfMirrored)->Unit(benchmark::kMicrosecond);

}  // namespace

// The benches' prompt and the seated hero.
#include "core/game_state.h"
#include "core/hero.h"
#include "core/named.h"
#include "districts/park/benches/benches.h"

namespace coinville {

namespace {

// Keeps the prompt flag interactitem in line with where the hero stands, and runs the seated
// figure. Both kinds of bench write the same flag, so each looks at the other before clearing it.
// The seated figure leans back once after 300 steps, and the fire key replaces it with a standing
// hero.
constexpr double lean_back_after = 300, lean_back_animation = 0.15, leaning_frame = 6;
constexpr double standing_y = 256;

bool hero_at(const engine::Instance& bench) {
  const hero_object* hero = bench.first<hero_object>();
  return hero && bench.world().overlaps(*hero, bench);
}

template <class Bench>
bool hero_at_any(const engine::Instance& by) {
  bool at = false;
  by.each<Bench>([&](Bench& bench) { at = at || hero_at(bench); });
  return at;
}

}  // namespace

void park_bench::on_create() {
  set_sprite("bench_sprite");
  image_speed = 0;
}

void park_bench::on_step() {
  if (!exists<hero_object>()) return write(&control_object::interactitem, 0);
  if (hero_at(*this) && offers_seat()) return write(&control_object::interactitem, 1);
  // Clearing without asking about the other bench would wipe out the 1 it may have written in this
  // step. A hero at a bench without a seat leaves the flag unchanged.
  if (!hero_at(*this) && !hero_at_other_bench()) write(&control_object::interactitem, 0);
}

bool benchleft_object::hero_at_other_bench() const { return hero_at_any<benchright_object>(*this); }

bool benchright_object::offers_seat() const { return !exists_named(*this, "park02control_object"); }

bool benchright_object::hero_at_other_bench() const { return hero_at_any<benchleft_object>(*this); }

void herobench_object::on_create() {
  set_sprite("herosit1_sprite");
  frame = 0;
  image_speed = 0;
  timer[lean_back_timer] = lean_back_after;
}

void herobench_object::on_timer(int n) {
  if (n != lean_back_timer) return;
  frame = 0;
  image_speed = lean_back_animation;
}

void herobench_object::on_animation_end() {
  frame = leaning_frame;
  // Stopping here holds the leaning frame; a running animation would start over.
  image_speed = 0;
}

void herobench_object::on_key_pressed(engine::Key k) {
  if (k != engine::Key::fire) return;
  // The new hero takes the figure's x but the fixed standing height, and the check avoids a second
  // hero.
  if (!exists<hero_object>()) create<hero_object>(x, standing_y);
  destroy();
}

}  // namespace coinville

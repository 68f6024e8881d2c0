// The surf on the shore of room `sand`: a wave runs up from below the bottom edge, leaves a
// line of foam and falls back; the foam leaves a wet mark that dries while the next wave
// comes, one every 220 steps.
#include "districts/beach/sand_sculptures/sand_sculptures.h"
#include "engine/numbers.h"

namespace coinville {

namespace {

constexpr double wave_x = 400, wave_start_y = 450, gone_below = 450;
constexpr double water_up = 1, water_back = 0.8, foam_up = 0.6, foam_back = 0.6;
constexpr double sound_steps = 30, turn_steps = 100, foam_turn_steps = 20;
constexpr double dry_steps = 50, next_wave_steps = 100, drying_speed = 0.05;
constexpr double water_depth = 40, foam_depth = 39, mark_depth = 41;  // behind everything

enum water_timer { sound_timer = 0, turn_timer = 1, foam_timer = 2 };
enum mark_timer { dry_timer = 0, next_wave_timer = 1 };

}  // namespace

wavewater_object::wavewater_object() { depth = water_depth; }

void wavewater_object::on_create() {
  set_sprite("wavewater_sprite");
  image_speed = 0;
  vspeed = -water_up;
  timer[sound_timer] = sound_steps;
  timer[turn_timer] = turn_steps;
}

void wavewater_object::on_timer(int n) {
  switch (n) {
    case sound_timer: play("wave_sound"); return;
    case turn_timer:
      create<wavefoam_object>(x, y);
      vspeed = water_back;
      timer[foam_timer] = foam_turn_steps;
      return;
    case foam_timer:
      if (const wavefoam_object* foam = first<wavefoam_object>()) create<wavesand_object>(foam->x, foam->y);
      each<wavefoam_object>([](wavefoam_object& foam) { foam.vspeed = foam_back; });
      return;
    default: return;
  }
}

void wavewater_object::on_step() {
  if (engine::above(y, gone_below)) destroy();
}

wavefoam_object::wavefoam_object() { depth = foam_depth; }

void wavefoam_object::on_create() {
  set_sprite("wavefoam_sprite");
  image_speed = 0;
  vspeed = -foam_up;
}

void wavefoam_object::on_step() {
  if (engine::above(y, gone_below)) destroy();
}

wavesand_object::wavesand_object() { depth = mark_depth; }

void wavesand_object::on_create() {
  set_sprite("wavesand_sprite");
  frame = 0;
  image_speed = 0;
  timer[dry_timer] = dry_steps;
  timer[next_wave_timer] = next_wave_steps;
}

void wavesand_object::on_timer(int n) {
  if (n == dry_timer) {
    frame = 1;
    image_speed = drying_speed;
  }
  if (n == next_wave_timer) create<wavewater_object>(wave_x, wave_start_y);
}

void wavesand_object::on_animation_end() { destroy(); }

}  // namespace coinville

// The gate: hits from missiles, walkers and the swordsman's lunge, the hit look, the crash
// into pieces; and the splash of a falling body.
#include "arcade/castle_defence/gate.h"

#include "arcade/castle_defence/control.h"
#include "arcade/castle_defence/groups.h"
#include "arcade/castle_defence/monsters.h"

namespace coinville {

namespace {
// Keeps the gate's strength and turns contacts into damage. Touches only lower wallstrength and
// start the hit look; the crash waits for on_step, which finds the strength used up, scatters the
// pieces and removes the gate. A blow that brings the strength to 0 therefore shows no rattle.
constexpr int hit_look_timer = 0;
constexpr double hit_look_steps = 20;
constexpr double piece_columns[] = {35, 60};
constexpr double piece_bands[][2] = {{94, 154}, {170, 230}, {246, 306}};
}  // namespace

void vggate_object::on_create() {
  wallstrength = 6;
  set_sprite("vggate_sprite");
  frame = 0;
  image_speed = 0;
}

bool vggate_object::take_hit() {
  // From 6, five hits return true and the sixth returns false, leaving the crash to on_step.
  wallstrength -= 1;
  if (wallstrength <= 0) return false;
  show_hit();
  return true;
}

void vggate_object::show_hit() {
  play("wallhit_sound");
  frame = 1;
  image_speed = 0.5;
  // A new hit during the rattle sets the full 20 steps again.
  timer[hit_look_timer] = hit_look_steps;
}

void vggate_object::on_timer(int n) {
  if (n != hit_look_timer) return;
  frame = 0;
  image_speed = 0;
}

void vggate_object::on_step() {
  if (wallstrength > 0) return;
  play("crash_sound");
  create<vgknightgameover_object>(0, 0);
  // Two columns, three bands and three pieces in each make 18 pieces, at random heights within
  // their band.
  for (double column : piece_columns)
    for (const auto& band : piece_bands)
      for (int i = 0; i < 3; ++i)
        create<vggatepiece_object>(column, band[0] + random().real(band[1] - band[0]));
  destroy();
}

void vggate_object::on_touch(engine::Instance& other) {
  if (dynamic_cast<gate_missile*>(&other)) {
    // The missile is removed only if the gate survives it.
    if (take_hit()) other.destroy();
    return;
  }
  auto* walker = dynamic_cast<lane_walker*>(&other);
  if (!walker) return;
  // The flag makes a walker cost the gate 1 only once while it stays set; further touches still
  // rattle the gate and send the walker back.
  if (walker->wallhit == 0) {
    walker->wallhit = 1;
    wallstrength -= 1;
  }
  if (wallstrength > 0) {
    show_hit();
    walker->send_back();
  }
}

void vggatepiece_object::on_create() {
  set_sprite("vggatepiece_sprite");
  // A random first frame keeps the pieces from turning in step.
  frame = random().integer(0, 7);
  image_speed = 0.25;
  hspeed = 1 + random().real(5);
  vspeed = -6 + random().real(4);
  gravity = 0.6;
}

void vggatepiece_object::on_step() {
  if (y > 500) destroy();
}

// ---------------------------------------------------------------- the splash

void fall_splash(const engine::Instance& by, double x, double y) {
  by.create<vgdropright_object>(x + 10, y);
  by.create<vgdropleft_object>(x - 10, y);
  by.create<vgdropmiddle_object>(x, y);
  by.play("splash_sound");
}

}  // namespace coinville

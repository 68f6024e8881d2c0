// The knight: lane hops, shield and slash, the contacts that knock him down, his fall and his
// return behind the restart flash.
#include "arcade/castle_defence/knight.h"

#include "arcade/castle_defence/gate.h"
#include "arcade/castle_defence/monsters.h"
#include "arcade/castle_defence/swordsman.h"
#include "arcade/castle_defence/control.h"

namespace coinville {

namespace {

// Runs the knight as a set of poses in which the sprite he shows is his state: hopping, shielding
// and slashing are read back from it. A key press sets a pose and starts one shared timer, and
// that timer's end brings him back to standing. His sword is a separate instance that has to be
// posed and moved along with him. When he is knocked down, a chain of short-lived objects takes
// over: the fall, then the restart with its flash, then a new knight and sword.
constexpr int action_timer = 0;
// With gravity added before each move, 19 steps up give -190 + 0.6 x 190 = -76 px, one lane, and
// 17 steps down give 0.5 x 153 = 76.5 px. Change these together with the speeds in start_lane_hop.
constexpr double hop_up_steps = 19, hop_down_steps = 17, action_steps = 24;
constexpr double knight_x = 120, restart_y = 204;

}  // namespace

bool striking_sword(const engine::Instance& sword) {
  const auto* s = dynamic_cast<const vgknightsword_object*>(&sword);
  // The cast gives null for anything but a sword, so other instances yield false.
  return s && !s->at_rest();
}

void vgknightsword_object::on_create() {
  set_sprite("vgknightstandsword_sprite");
  frame = 0;
  image_speed = 0;
}

void vgknightstart_object::on_create() {
  set_sprite("vgknightstand_sprite");
  frame = 0;
  image_speed = 0;
}

void vgknight_object::on_create() {
  // The lane follows from where he is created: y 204 gives round(76 / 76) + 1 = 2.
  height = lane_of(knight_lane_y, y);
  set_sprite("vgknightstand_sprite");
  frame = 0;
  image_speed = 0;
  hspeed = vspeed = gravity = 0;
  timer[action_timer] = 0;
}

void vgknight_object::on_step() {
  if (!exists<vggate_object>()) knock_down();
}

void vgknight_object::sword_pose(const char* sprite, bool animating) const {
  each<vgknightsword_object>([&](vgknightsword_object& s) {
    s.set_sprite(sprite);
    s.frame = 0;
    s.image_speed = animating ? 0.25 : 0;
  });
}

void vgknight_object::make_sword_if_none() const {
  // Shielding destroys the sword, and a hop or slash may cut the shield short, so there may be
  // none to pose.
  if (!exists<vgknightsword_object>()) create<vgknightsword_object>(x, y);
}

void vgknight_object::hop(bool up) {
  // Changed at take-off, since on_timer lands him on the lane that height names.
  height += up ? -1 : 1;
  make_sword_if_none();
  play(up ? "knightjump_sound" : "knightdrop_sound");
  set_sprite("vgknightjump_sprite");
  frame = 0;
  image_speed = 0;
  sword_pose("vgknightjumpsword_sprite", false);
  start_lane_hop(*this, up);
  each<vgknightsword_object>([&](vgknightsword_object& s) {
    // Both start from the same point with the same motion, which keeps the sword in his hand
    // through the hop.
    s.x = x;
    s.y = y;
    start_lane_hop(s, up);
  });
  timer[action_timer] = up ? hop_up_steps : hop_down_steps;
}

void vgknight_object::on_key_pressed(engine::Key k) {
  using engine::Key;
  // A hop can't be interrupted; a shield or slash can, and the new action then restarts the timer.
  if (hopping()) return;
  if (k == Key::up && height >= 2) {
    hop(true);
  } else if (k == Key::down && height <= 2) {
    hop(false);
  } else if ((k == Key::left || k == Key::right) && !shielding()) {
    play("knightdefend_sound");
    set_sprite("vgknightdefend_sprite");
    frame = 0;
    image_speed = 0.25;
    destroy_all<vgknightsword_object>();
    // Pressing again while shielding is ignored, so the shield can't be prolonged beyond its 24
    // steps.
    timer[action_timer] = action_steps;
  } else if (k == Key::fire && !slashing()) {
    make_sword_if_none();
    play("knightslash_sound");
    set_sprite("vgknightslash_sprite");
    frame = 0;
    image_speed = 0.25;
    sword_pose("vgknightslashsword_sprite", true);
    timer[action_timer] = action_steps;
  }
}

void vgknight_object::on_timer(int n) {
  if (n != action_timer) return;
  // Read before the sprite changes below, because the sprite is the only record of the shield.
  const bool was_shielding = shielding();
  if (hopping()) {
    end_lane_hop(*this, lane_y(knight_lane_y, height));
    each<vgknightsword_object>([&](vgknightsword_object& s) { end_lane_hop(s, y); });
  }
  set_sprite("vgknightstand_sprite");
  frame = 0;
  image_speed = 0;
  // Only a shield that ran its full time leaves him without a sword; creating one in other cases
  // would make a second.
  if (was_shielding) create<vgknightsword_object>(x, y);
  sword_pose("vgknightstandsword_sprite", false);
}

void vgknight_object::on_touch(engine::Instance& other) {
  bool knocked = false;
  // Walkers and skulls knock him down even behind the shield.
  if (dynamic_cast<lane_walker*>(&other) || other.is<vgskull_object>()) {
    knocked = true;
  } else if (other.is<vgdemonknife_object>() || other.is<vgarrow_object>() ||
             other.is<vgbeam_object>()) {
    knocked = !shielding();
  } else if (auto* fire = other.as<vgwizardfire_object>()) {
    // Fire already sent back flies right and can't hurt him.
    knocked = !fire->going_right() && !shielding();
  } else if (auto* swordsman = other.as<vgswordsman_object>()) {
    knocked = !shielding() && !swordsman->stunned() && !swordsman->hit();
  }
  if (knocked) knock_down();
}

void vgknight_object::knock_down() {
  create<vgknightfall_object>(x, y);
  destroy_all<vgknightsword_object>();
  destroy();
}

// ---------------------------------------------------------------- fall and return

namespace {
// Timers 0 and 1 belong to tumbling_body, which uses them for the picture's frames.
constexpr int return_timer = 2;
constexpr double fall_steps = 100, restart_steps = 50;
}  // namespace

void vgknightfall_object::on_create() {
  tumbling_body::on_create();
  create<vgknightfallsword_object>(x + 20, y);
  stop_knight_sounds(*this);
  play("hit_sound");
  timer[return_timer] = fall_steps;
}

void vgknightfall_object::on_timer(int n) {
  tumbling_body::on_timer(n);
  if (n != return_timer) return;
  // Without a gate there is no return; a new knight would fall again on his first step.
  if (exists<vggate_object>()) create<vgknightrestart_object>(knight_x, restart_y);
  destroy();
}

void vgknightrestart_object::on_create() {
  play("explosion_sound");
  create<vgknightflash_object>(64, 40);
  timer[0] = restart_steps;
}

void vgknightrestart_object::on_timer(int) {
  create<vgknight_object>(knight_x, restart_y);
  // The knight's on_create makes no sword, so it is created beside him.
  create<vgknightsword_object>(knight_x, restart_y);
  destroy();
}

void vgknightflash_object::on_create() {
  set_sprite("vgknightflash_sprite");
  frame = 0;
  image_speed = 1;
}

// Monsters fall without a sound; missiles and what the shield turned away vanish.
void vgknightflash_object::on_touch(engine::Instance& other) {
  if (auto* walker = dynamic_cast<lane_walker*>(&other)) {
    walker->knock_down(false);
  } else if (auto* wizard = other.as<vgwizard_object>()) {
    wizard->knock_down(false);
  } else if (auto* archer = other.as<vgarcher_object>()) {
    archer->knock_down(false);
  } else {
    // Missiles destroyed here skip their own ending, such as the fire's burn_out, so their sounds
    // are stopped first.
    if (other.is<vgbeam_object>()) stop("beam_sound");
    if (other.is<vgwizardfire_object>()) stop("knightfire_sound");
    other.destroy();
  }
}

}  // namespace coinville

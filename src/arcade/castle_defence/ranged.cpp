// The wizard with his three stations and his fire, which the shield sends back; the archer
// with his aimed arrow.
#include <cmath>

#include "arcade/castle_defence/control.h"
#include "arcade/castle_defence/knight.h"
#include "arcade/castle_defence/monsters.h"

namespace coinville {

namespace {

// The wizard's cycle at a station: each stage lasts until timer 0 runs out.
enum wizard_stage { appearing, standing, casting, cast, standing_again, fading, away };
// Indexed by wizard_stage, so the order must match the enum. A full station takes 248 steps, and
// the fire leaves 60 + 40 + 8 = 108 steps after he begins to appear.
constexpr double stage_steps[] = {60, 40, 8, 8, 40, 62, 30};
// At 0.5 frames per step, 60 steps of appearing run through frames 0 to 29 and 62 steps of fading
// through 0 to 30; these are the last of each.
constexpr double held_visible_frame = 29, held_hidden_frame = 30;
constexpr double last_station_x = 320, station_step = 180;

constexpr double fire_speed = 6;

}  // namespace

void vgwizard_object::on_create() { begin_cycle(); }

void vgwizard_object::begin_cycle() {
  set_sprite("vgwizardappear_sprite");
  frame = 0;
  image_speed = 0.5;
  stage = appearing;
  timer[0] = stage_steps[appearing];
}

void vgwizard_object::on_timer(int n) {
  if (n != 0) return;
  auto hold = [this](const char* sprite, double f) {
    set_sprite(sprite);
    frame = f;
    image_speed = 0;
  };
  // The stage field names the stage that has just run out. After away (6), next is 7, which falls
  // to the default and begins a new cycle.
  const int next = int(stage) + 1;
  switch (next) {
    case standing:
    case standing_again: hold("vgwizardappear_sprite", held_visible_frame); break;
    case casting:
      set_sprite("vgwizardmagic_sprite");
      frame = 0;
      image_speed = 0.25;
      break;
    case cast: create<vgwizardfire_object>(x - 26, y + 4); break;
    case fading:
      set_sprite("vgwizarddisappear_sprite");
      frame = 0;
      image_speed = 0.5;
      break;
    case away:
      // Tested once he has faded, before moving: from 680 he goes to 500, then 320, and there he
      // leaves for good.
      if (x <= last_station_x) {
        destroy();
        return;
      }
      x -= station_step;
      // Each move draws a new lane, which puts him at y 126, 202 or 278.
      y = lane_y(post_lane_y, random().integer(1, 3));
      hold("vgwizarddisappear_sprite", held_hidden_frame);
      break;
    default: begin_cycle(); return;
  }
  stage = next;
  timer[0] = stage_steps[next];
}

void vgwizard_object::knock_down(bool sound) {
  if (sound) play("knighthit_sound");
  create<vgwizardfall_object>(x - 10, y);
  destroy();
}

// ---------------------------------------------------------------- the fire

void vgwizardfire_object::on_create() {
  firebounce = 0;
  play("knightfire_sound");
  set_sprite("vgwizardfireleft_sprite");
  image_speed = 0.25;
  hspeed = -fire_speed;
}

void vgwizardfire_object::on_step() {
  // Replaces the missile's left-edge test, because a fire sent back leaves on the right.
  if (x < -50 || x > 850) destroy();
}

void vgwizardfire_object::burn_out() {
  stop("knightfire_sound");
  destroy();
}

void vgwizardfire_object::on_touch(engine::Instance& other) {
  if (other.is<vgdemonknife_object>() || other.is<vgarrow_object>() ||
      other.is<vgwizardfire_object>()) {
    other.destroy();
    burn_out();
  } else if (auto* knight = other.as<vgknight_object>()) {
    // An unshielded knight is dealt with in his own on_touch. The firebounce test keeps a contact
    // lasting several steps from turning the fire and playing the sounds again.
    if (!knight->shielding() || firebounce != 0) return;
    firebounce = 1;
    stop("knightfire_sound");
    play("knightfire_sound");
    play("knightshield_sound");
    set_sprite("vgwizardfireright_sprite");
    image_speed = 0.25;
    hspeed = fire_speed;
  } else if (going_right()) {
    // Generic because walkers, wizard and archer each have their own knock_down with no common
    // base for it. The sound is played here, hence the false.
    auto strike = [&](auto* victim) {
      play("knighthit_sound");
      victim->knock_down(false);
      destroy();
    };
    // Reached only by fire flying right, so on its way left it passes through other monsters
    // unharmed.
    if (auto* walker = dynamic_cast<lane_walker*>(&other)) strike(walker);
    else if (auto* wizard = other.as<vgwizard_object>()) strike(wizard);
    else if (auto* archer = other.as<vgarcher_object>()) strike(archer);
  }
}

// ---------------------------------------------------------------- the archer and his arrow

namespace {
constexpr int walk_in_timer = 0, aim_timer = 1, shoot_timer = 2;
constexpr double walk_in_steps = 85, shoot_steps = 25, archer_speed = 2;
}  // namespace

void vgarcher_object::on_create() {
  // Taken once at creation, so a later change in the control leaves this archer's aim alone.
  pattern = read(&vgknightcontrol_object::archerpattern);
  set_sprite("vgarcherwalkleft_sprite");
  image_speed = 0.25;
  hspeed = -archer_speed;
  // 85 steps at 2 px bring him 170 px in from where he was created.
  timer[walk_in_timer] = walk_in_steps;
}

void vgarcher_object::on_step() {
  if (x > 850) destroy();
}

void vgarcher_object::on_timer(int n) {
  if (n == walk_in_timer) {
    set_sprite("vgarcheraim_sprite");
    frame = 0;
    image_speed = 0;
    hspeed = 0;
    // Pattern 0 aims for 100 steps, pattern 2 for 180.
    timer[aim_timer] = 100 + 40 * pattern;
  } else if (n == aim_timer) {
    set_sprite("vgarchershoot_sprite");
    frame = 0;
    image_speed = 0.25;
    create<vgarrow_object>(x - 50, y - 12);
    play("throw_sound");
    timer[shoot_timer] = shoot_steps;
  } else if (n == shoot_timer) {
    set_sprite("vgarcherwalkright_sprite");
    image_speed = 0.25;
    // Nothing further is timed; on_step removes him once he is past x 850.
    hspeed = archer_speed;
  }
}

void vgarcher_object::knock_down(bool sound) {
  if (sound) play("knighthit_sound");
  create<vgarcherfall_object>(x, y);
  destroy();
}

// Left at 8 px per step and a further 1 px towards the point 800 px to its left and 20 px
// below: it sinks 1 px in 40 steps.
void vgarrow_object::on_create() {
  set_sprite("vgarrow_sprite");
  image_speed = 0;
  // Dividing by the length, about 800.25, makes the extra push 1 px long: about -0.9997 across and
  // 0.025 down, so hspeed is close to -9.
  const double len = std::hypot(800.0, 20.0);
  hspeed = -8 - 800 / len;
  vspeed = 20 / len;
}

void vgarrow_object::on_touch(engine::Instance& other) {
  auto* knight = other.as<vgknight_object>();
  // Without a raised shield the arrow flies on, and the knight's own on_touch decides his fall.
  if (!knight || !knight->shielding()) return;
  play("knightshield_sound");
  create<vgarrowspin_object>(x, y);
  destroy();
}

}  // namespace coinville

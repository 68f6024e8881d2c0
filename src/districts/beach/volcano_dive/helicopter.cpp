// The museum woman, the big helicopter and its pilot, and the hero's run and jump into its
// cabin.
#include "core/coins.h"
#include "core/game_state.h"
#include "districts/beach/volcano_dive/volcano_dive.h"
#include "engine/numbers.h"

namespace coinville {

namespace {

// Plays the scene that leads into the dive: the woman walks to her place, the helicopter flies in
// and hovers, and the hero runs under the cabin, jumps in and is carried up to `diveintro`. The
// helicopter's `helistop` ties it together: 0 until it reaches its hover point, 1 while it waits
// there, 2 once the hero is on board. The hero moves only on 1 and sets 2 himself. The pilot is an
// instance of his own, so each change of the helicopter's speed has to be given to him as well.
constexpr double woman_walk = 2, woman_stop_beach03 = 440, woman_stop_beach02 = 764;
constexpr double beach02_zone_x = 694;
constexpr double gone_left_of = -100, gone_right_of = 900;
constexpr double fly_in_speed = 4, climb_speed = 2, hover_x = 342, gone_above = -50;
constexpr double rotor_beat = 5;
constexpr double cabin_x = 400, cabin_y = 140, run_speed = 4, jump_up = 13, jump_gravity = 0.6;
constexpr double woman_depth = 10, helicopter_depth = 5, pilot_depth = 4;

void rotor_beat_sound(const engine::Instance& by) {
  by.play("footstep1_sound");
  by.play("footstep1_sound");
}

bool dived_before(const engine::Instance& by) {
  return by.read(&control_object::diveplay) != 0 || by.read(&control_object::everplayed_dive) != 0;
}

}  // namespace

// ---------------------------------------------------------------- the woman

womandive_object::womandive_object() { depth = woman_depth; }

// With `gamediveplus` set she just stands where she was created. Otherwise she walks in from the
// right, and the talk zones get her speed so that they stay beside her.
void womandive_object::on_create() {
  if (read(&control_object::gamediveplus) != 0) {
    stand();
    return;
  }
  set_sprite("womandivewalkleft_sprite");
  image_speed = 0.25;
  hspeed = -woman_walk;
  each<block2_object>([](block2_object& zone) { zone.hspeed = -woman_walk; });
}

// Stops only the woman; a caller whose talk zones are moving has to stop them too.
void womandive_object::stand() {
  set_sprite("womandivestand_sprite");
  frame = 0;
  image_speed = 0;
  hspeed = 0;
}

void womandive_object::walk_off() {
  set_sprite("womandivewalkright_sprite");
  image_speed = 0.25;
  hspeed = woman_walk;
}

void womandive_object::on_step() {
  const bool walking = shows("womandivewalkleft_sprite") || shows("womandivewalkright_sprite");
  if (walking && engine::near(frame, 1)) play("footstep2_sound");
  // She stops at her place before the first dive only: after it she walks off for good.
  if (exists<beach03control_object>() && !dived_before(*this) && engine::near(x, woman_stop_beach03)) {
    stand();
    each<block2_object>([](block2_object& zone) { zone.hspeed = 0; });
  }
  // Standing leaves her x at 764, so this runs again on each step and the talk zone is tried until
  // the hero is free. The test for an existing zone prevents a second one, and `exactly_one` must
  // come before `h->freeze`, as `h` is null without a hero. `diveplusplay` has to be nonzero
  // before she walks off from here, or she could be stopped again.
  if (exists<beach02control_object>() && read(&control_object::diveplusplay) == 0 &&
      engine::near(x, woman_stop_beach02)) {
    stand();
    const hero_object* h = first<hero_object>();
    if (!exists<block2_object>() && exactly_one<hero_object>() && h->freeze == 0)
      make_talk_zone(*this, beach02_zone_x);
  }
  if (engine::below(x, gone_left_of) || engine::above(x, gone_right_of)) destroy();
}

// ---------------------------------------------------------------- the helicopter

helicopterbig_object::helicopterbig_object() { depth = helicopter_depth; }

// The pilot starts at the same x and y because both pictures have the same size and origin, which
// puts his head in the window.
void helicopterbig_object::on_create() {
  helistop = 0;
  helicopterbigpilot_object* pilot = create<helicopterbigpilot_object>(x, y);
  set_sprite("helicopterbigright_sprite");
  image_speed = 0.5;
  if (read(&control_object::gamediveplus) == 0) {
    hspeed = fly_in_speed;
    pilot->hspeed = fly_in_speed;
  }
  rotor_beat_sound(*this);
  timer[0] = rotor_beat;
}

// Timer 0 sets itself again, so the rotor beats every 5 steps for as long as the helicopter
// exists. Timers 1 and 2 pay one coin or three and don't repeat.
void helicopterbig_object::on_timer(int n) {
  switch (n) {
    case 0:
      rotor_beat_sound(*this);
      timer[0] = rotor_beat;
      return;
    case 1: create<coindojo_object>(400, 150); return;
    case 2:
      for (double coin_x : {360.0, 400.0, 440.0}) create<coindojo_object>(coin_x, 150);
      return;
    default: return;
  }
}

// Leaves `helistop` alone: on_step() reads it at the top to choose between the dive and flying
// away, so a boarding hero must set it to 2.
void helicopterbig_object::climb() {
  hspeed = 0;
  vspeed = -climb_speed;
  each<helicopterbigpilot_object>([](helicopterbigpilot_object& p) {
    p.frame = 2;
    p.hspeed = 0;
    p.vspeed = -climb_speed;
  });
}

void helicopterbig_object::on_step() {
  // The test for 0 makes this happen once and keeps a later stage from being set back to 1.
  if (helistop == 0 && engine::near(x, hover_x)) {
    helistop = 1;
    hspeed = 0;
    each<helicopterbigpilot_object>([](helicopterbigpilot_object& p) {
      p.frame = 0;
      p.hspeed = 0;
    });
  }
  if (!engine::below(y, gone_above)) return;
  // Only with the hero on board does the climb lead into the dive; after a result the
  // helicopter simply flies away.
  if (helistop == 2) {
    vspeed = 0;
    each<helicopterbigpilot_object>([](helicopterbigpilot_object& p) { p.vspeed = 0; });
    world().goto_room("diveintro");
    return;
  }
  // The pilot would stay behind in the air if only the helicopter were destroyed.
  destroy_all<helicopterbigpilot_object>();
  destroy();
}

void helicopterbig_object::bind(engine::VarVisitor& v) { v("helistop", helistop); }

helicopterbigpilot_object::helicopterbigpilot_object() { depth = pilot_depth; }

void helicopterbigpilot_object::on_create() {
  set_sprite("helicopterbigpilotright_sprite");
  // The frames are poses, not an animation: 1 during the flight in, then the helicopter sets 0 at
  // the hover and 2 for the climb.
  frame = read(&control_object::gamediveplus) == 0 ? 1 : 0;
  image_speed = 0;
}

// ---------------------------------------------------------------- the run to the cabin

void herodivestart_object::on_create() {
  set_sprite("herostandright_sprite");
  frame = 0;
  image_speed = 0;
  run_when_hovering();
}

// Once the helicopter hovers: towards x 400 under its cabin, or a jump at once from there.
void herodivestart_object::run_when_hovering() {
  // Any speed means he is already running or jumping. The jump can't slip through at its top: from
  // -13 with 0.6 added each step, vspeed goes from -0.4 to 0.2 and is never 0.
  if (hspeed != 0 || vspeed != 0) return;
  const helicopterbig_object* heli = first<helicopterbig_object>();
  if (!heli || heli->helistop != 1) return;
  if (engine::above(x, cabin_x)) {
    set_sprite("herowalkleft_sprite");
    image_speed = 0.25;
    hspeed = -run_speed;
  } else if (engine::below(x, cabin_x)) {
    set_sprite("herowalkright_sprite");
    image_speed = 0.25;
    hspeed = run_speed;
  } else {
    set_sprite("herojumpright_sprite");
    play("jump_sound");
    vspeed = -jump_up;
    gravity = jump_gravity;
  }
}

void herodivestart_object::on_step() {
  run_when_hovering();
  const bool left = shows("herowalkleft_sprite"), right = shows("herowalkright_sprite");
  if ((left || right) && engine::near(frame, 1)) play("footstep1_sound");
  // A run of 4 a step can pass 400 without touching it: from 406 he goes to 402, then 398, and
  // jumps from there. The jump picture ends both walking tests, so he takes off once.
  if ((left && engine::at_most(x, cabin_x)) || (right && engine::at_least(x, cabin_x))) {
    hspeed = 0;
    play("jump_sound");
    set_sprite(left ? "herojumpleft_sprite" : "herojumpright_sprite");
    frame = 0;
    image_speed = 0;
    // This speed and gravity lift him about 140 px, so he has to start above roughly y 280 to get
    // past `cabin_y`.
    vspeed = -jump_up;
    gravity = jump_gravity;
  }
  if (!engine::below(y, cabin_y)) return;
  each<helicopterbig_object>([](helicopterbig_object& heli) {
    heli.helistop = 2;
    heli.climb();
  });
  destroy();
}

}  // namespace coinville

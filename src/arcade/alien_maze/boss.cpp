// The boss: its walk, its three attacks, its hits and its fall.
#include "arcade/alien_maze/boss.h"

#include <algorithm>

#include "arcade/alien_maze/alien.h"
#include "arcade/alien_maze/control.h"
#include "arcade/alien_maze/orbs.h"

namespace coinville {

using namespace alien_maze;

namespace {

// Each handler sets the timer that follows it. Lasers and a split go decide, attack, stand and
// back to decide; a flight goes decide, attack, pass1, pass2, landing, landed and back to decide.
// A handler that sets no timer breaks the chain and leaves the boss idle.
enum boss_timers {
  decide_timer,   // the next walk decision
  attack_timer,   // the attack begins, 100 steps after the wind-up
  fire_timer,     // the lasers leave
  unhit_timer,    // hits count again
  stand_timer,    // a laser burst or a split is over
  pass1_timer,
  pass2_timer,
  landing_timer,
  landed_timer,
};
constexpr double lasers = 1, flight = 2, clone = 3;  // the attacks

constexpr double walk_speed = 4, walk_pause = 10, quarter = 0.25;
constexpr double calm_decisions = 15, windup_steps = 100, rest_steps = 50;
// The lasers leave at step 17 of the 33 steps for which the shooting look is held.
constexpr double fire_after = 17, shot_look_steps = 33, split_steps = 40;
// The rise covers 2 * 200 = 400 pixels, the room's height. A sideways pass covers 6 * 200 = 1200,
// from -100 to 1100, and so runs well clear of the 800 wide room before the next one begins.
constexpr double rise_speed = 2, pass_steps = 200, side_speed = 6, drop_speed = 4;
constexpr double descent_steps = 95, hit_guard_steps = 20, laser_rise = 14;
constexpr double offside = 100;  // how far outside the room a pass begins

}  // namespace

void vgroboguard_object::on_create() {
  use_mask(*this, walker_mask);
  robohit = 0;
  roboshoot = 0;
  stand(0);
  timer[decide_timer] = 1;
}

// Halts the boss and shows the standing look; speed is that of the animation, 0 for a still figure
// and a quarter for the wind-up before an attack.
void vgroboguard_object::stand(double speed) {
  set_sprite("vgroboguardstanddown_sprite");
  frame = 0;
  image_speed = speed;
  hspeed = vspeed = 0;
}

void vgroboguard_object::on_timer(int n) {
  switch (n) {
    case decide_timer: decide(); break;
    case attack_timer: begin_attack(); break;
    // All eight lasers start from one point, 14 above the boss. No timer is set here, because
    // begin_attack has already started the one that ends the burst.
    case fire_timer:
      play("laser_sound");
      create<vglaserright_object>(x, y - laser_rise);
      create<vglaserleft_object>(x, y - laser_rise);
      create<vglaserdown_object>(x, y - laser_rise);
      create<vglaserup_object>(x, y - laser_rise);
      create<vglaserrightup_object>(x, y - laser_rise);
      create<vglaserleftup_object>(x, y - laser_rise);
      create<vglaserrightdown_object>(x, y - laser_rise);
      create<vglaserleftdown_object>(x, y - laser_rise);
      break;
    case unhit_timer: robohit = 0; break;
    case stand_timer:
      stand(0);
      timer[decide_timer] = rest_steps;
      break;
    case pass1_timer: first_pass(); break;
    case pass2_timer: second_pass(); break;
    case landing_timer: land(); break;
    case landed_timer:
      // Sets the exact landing place, whatever the descent added up to, so that the walk starts
      // from a known cell, and brings the depth back from that of the flight.
      x = boss_landing_x;
      y = boss_landing_y;
      depth = boss_depth;
      stand(0);
      timer[decide_timer] = rest_steps;
      break;
    default: break;
  }
}

// Every decision counts; from the sixteenth after an attack each may start the next one.
void vgroboguard_object::decide() {
  roboshoot += 1;
  // The coin is only tossed once the count is past 15 and there is exactly one alien. A failed
  // toss leaves roboshoot as it is, so the next decision may try again.
  if (exactly_one<vgalien_object>() && roboshoot > calm_decisions && random().integer(0, 1) == 1) {
    roboshoot = 0;
    stand(quarter);
    choose_attack();
    timer[attack_timer] = windup_steps;
    // No walk is decided once an attack is due; the boss stands until attack_timer runs out, and
    // the end of the attack sets decide_timer again.
    return;
  }
  guard_step_rule({"vgroboguardwalk"}, the_one<vgalien_object>(*this), steer_sense::toward,
                  walk_speed, walk_pause);
}

// The level decides which attacks can come up, and attackpattern weights them: at level 3, one
// value of three means lasers and two mean flight.
void vgroboguard_object::choose_attack() {
  const double level = read(&vgaliencontrol_object::bosslevel);
  if (level == 3) {
    attackpattern = random().integer(1, 3);
    attack = attackpattern == 1 ? lasers : flight;
  } else if (level == 5) {
    // With fewer than two clones, 1 is lasers, 2 is flight and 3 to 5 are a split, so three values
    // of five make a clone. With two or more the draw stops at 2 and no further clone can come.
    attackpattern = count<vgroboclone_object>() < 2 ? random().integer(1, 5) : random().integer(1, 2);
    attack = attackpattern == 1 ? lasers : attackpattern == 2 ? flight : clone;
  } else {
    attack = lasers;
  }
}

void vgroboguard_object::begin_attack() {
  if (attack == lasers) {
    set_sprite("vgroboguardshoot_sprite");
    frame = 0;
    image_speed = quarter;
    timer[fire_timer] = fire_after;
    timer[stand_timer] = shot_look_steps;
  } else if (attack == clone) {
    set_sprite("vgroboguarddouble_sprite");
    frame = 0;
    image_speed = quarter;
    create<vgroboclone_object>(x, y);
    // The clone's own slide also lasts split_steps, so the boss's splitting look and the slide end
    // together.
    timer[stand_timer] = split_steps;
  } else {
    // Stays in force through both passes and the descent, until landed_timer restores boss_depth.
    depth = flight_depth;
    play("takeoff_sound");
    set_sprite("vgroboguardfly_sprite");
    frame = 0;
    image_speed = quarter;
    vspeed = -rise_speed;
    timer[pass1_timer] = pass_steps;
  }
}

// Along the alien's row from the side away from him, or down his column; with no alien
// the boss rises on out of the room and the flight goes no further.
void vgroboguard_object::first_pass() {
  flypattern = random().integer(1, 2);
  const auto* alien = the_one<vgalien_object>(*this);
  if (!alien) return;
  play("fly_sound");
  if (flypattern == 1) {
    // True means flying to the right, so the boss enters on the left when the alien is in the
    // right half. For an alien at x = 600 it starts at -100 and needs about 117 steps at 6 a step
    // to reach him.
    bool rightward = alien->x > 400;
    if (alien->x == 400) rightward = random().integer(0, 1) == 1;
    x = rightward ? -offside : 800 + offside;
    y = alien->y;
    set_sprite(rightward ? "vgroboguardflyright_sprite" : "vgroboguardflyleft_sprite");
    hspeed = rightward ? side_speed : -side_speed;
    // The upward speed of the take-off is still set and would carry the boss off the alien's row.
    vspeed = 0;
  } else {
    x = alien->x;
    y = -offside;
    set_sprite("vgroboguardflydown_sprite");
    hspeed = 0;
    vspeed = drop_speed;
  }
  timer[pass2_timer] = pass_steps;
}

void vgroboguard_object::second_pass() {
  if (const auto* alien = the_one<vgalien_object>(*this)) {
    play("fly_sound");
    if (flypattern == 1) {
      // Reads the direction of the first pass back from its look and turns it round, so the boss
      // returns from the side where it left. The row is taken anew from where the alien is now.
      const bool rightward = !shows("vgroboguardflyright_sprite");
      x = rightward ? -offside : 800 + offside;
      y = alien->y;
      set_sprite(rightward ? "vgroboguardflyright_sprite" : "vgroboguardflyleft_sprite");
      hspeed = rightward ? side_speed : -side_speed;
    } else {
      x = alien->x;
      // Enters from below at 500 and climbs 4 a step, the reverse of the first pass down the
      // column.
      y = 400 + offside;
      set_sprite("vgroboguardflyup_sprite");
      vspeed = -drop_speed;
    }
  }
  // Set outside the test, unlike the timer in first_pass: once the second pass is due the boss
  // comes down even if the alien is gone.
  timer[landing_timer] = pass_steps;
}

// Down onto the middle cell of the maze, where the walk goes on.
void vgroboguard_object::land() {
  play("landing_sound");
  x = boss_landing_x;
  y = 0;
  set_sprite("vgroboguardfly_sprite");
  image_speed = quarter;
  hspeed = 0;
  vspeed = rise_speed;
  // At 2 pixels a step the descent covers 190 pixels from the top edge.
  timer[landed_timer] = descent_steps;
}

void vgroboguard_object::on_touch(engine::Instance& piece) {
  // Only lightning hurts the boss, and robohit makes further touches count for nothing for 20
  // steps, so one beam that touches it step after step costs a single point.
  if (!piece.is<vglightning_object>() || robohit != 0) return;
  auto* marker = first<vgbosslevelcontrol_object>();
  if (!marker) return;
  robohit = 1;
  marker->robolife -= 1;
  play("knighthit_sound");
  show_boss_life_row(*this);
  // Zero points still leave it standing: with robolife at 1, the first hit gives 0 and an
  // explosion, the second gives -1 and the fall.
  if (marker->robolife >= 0) {
    create<vgexplosion_object>(x, y);
    timer[unhit_timer] = hit_guard_steps;
  } else {
    fell(beam_heading(piece));
  }
}

// The beam's heading picks which of the four falls is shown. The boss is destroyed last, as the
// steps before it still use its position and its world.
void vgroboguard_object::fell(heading beam) {
  make_fall<vgroboguardfallright_object, vgroboguardfallleft_object, vgroboguardfalldown_object,
            vgroboguardfallup_object>(*this, beam);
  auto* state = first<vgaliencontrol_object>();
  // The world's own tune is left; it is not playing in a boss room.
  const int world = state ? std::clamp(int(state->bosslevel / 2), 0, 2) : 0;
  stop(boss_tune);
  for (int w = 0; w < 3; ++w)
    if (w != world) stop(world_tunes[w]);
  if (state) {
    // Raised only after the world was worked out from it: 3 / 2 gives world 1, where 4 / 2 would
    // already give 2.
    state->bosslevel += 1;
    // Going from 5 to 6 earns no extra life; the other boss levels do.
    if (state->bosslevel != 6) {
      state->alienlife += 1;
      const double lives = state->alienlife;
      // The icons stop at five, though alienlife itself may go higher. A third life gets its icon
      // at 20 + 2 * cell.
      if (lives >= 1 && lives <= 5) create<vgalienlifeextra_object>(20 + cell * (lives - 1), icon_y);
    }
  }
  destroy();
}

// ---------------------------------------------------------------- lasers

void boss_laser::on_create() {
  set_sprite(look_);
  image_speed = quarter;
  set_motion(direction_, 6);
}

void boss_laser::on_step() {
  // Level shots live until 100 pixels outside the room. All others, diagonals included, are tested
  // only against the top or bottom edge, so a diagonal that leaves by the side lasts until its
  // height is out too.
  const bool gone = direction_ == 0     ? x > 900
                    : direction_ == 180 ? x < -100
                    : direction_ < 180  ? y < 0
                                        : y > 400;
  if (gone) destroy();
}

// ---------------------------------------------------------------- hits, icons

void vgexplosion_object::on_create() {
  set_sprite("vgexplosion_sprite");
  frame = 0;
  image_speed = quarter;
}

void vgexplosion_object::on_step() {
  // With no boss, or more than one, the explosion stays where it last was.
  if (!exactly_one<vgroboguard_object>()) return;
  const auto* boss = first<vgroboguard_object>();
  x = boss->x;
  y = boss->y;
}

void vgroboguardlife_object::on_create() {
  set_sprite("vgroboguardlife_sprite");
  image_speed = 0;
}

void show_boss_life_row(const engine::Instance& by) {
  by.destroy_all<vgroboguardlife_object>();
  // The row is rebuilt from nothing at each call, from the right edge leftward. It shows at most
  // five points, and none when robolife is 0 or below.
  const int points = std::min(int(by.read(&vgbosslevelcontrol_object::robolife)), 5);
  for (int i = 0; i < points; ++i) by.create<vgroboguardlife_object>(780 - cell * i, icon_y);
}

void vgalienlifeextra_object::on_create() {
  set_sprite("vgalienlifeextra_sprite");
  frame = 0;
  image_speed = 0;
  timer[0] = 15;
}

void vgalienlifeextra_object::on_timer(int) {
  // Swaps between the two frames every 15 steps, so the new life's icon blinks.
  frame = frame == 0 ? 1 : 0;
  timer[0] = 15;
}

// ---------------------------------------------------------------- clones

namespace {
// A clone's speed times its pause is 2.5 * 16 = 40 pixels, the same as the boss's 4 * 10, and the
// split slides 1 * 40 as well.
constexpr double clone_speed = 2.5, clone_pause = 16, split_speed = 1;
enum clone_timers { clone_decide_timer, clone_stand_timer };
}  // namespace

// It slides one cell out of the boss, sideways where it can, else up or down.
void vgroboclone_object::on_create() {
  use_mask(*this, walker_mask);
  set_sprite(clone_split_look);
  frame = 0;
  image_speed = quarter;
  play("clone_sound");
  guardspeed = clone_speed;
  guardpause = clone_pause;
  cloneright = free_toward(*this, heading::right);
  cloneleft = free_toward(*this, heading::left);
  clonedown = free_toward(*this, heading::down);
  cloneup = free_toward(*this, heading::up);
  auto either = [&](bool first, bool second, heading a, heading b) {
    // The random choice is made only when both ways are free; a single free way is taken as it is,
    // and none means neither was.
    if (first && second) return random().integer(0, 1) == 0 ? a : b;
    return first ? a : second ? b : heading::none;
  };
  heading way = either(cloneright == 1, cloneleft == 1, heading::right, heading::left);
  if (way == heading::none) way = either(clonedown == 1, cloneup == 1, heading::down, heading::up);
  hspeed = split_speed * step_x(way);
  vspeed = split_speed * step_y(way);
  timer[clone_stand_timer] = split_steps;
}

void vgroboclone_object::on_timer(int n) {
  if (n == clone_stand_timer) {
    hspeed = vspeed = 0;
    depth = boss_depth;
    set_sprite("vgroboclonestanddown_sprite");
    frame = 0;
    image_speed = 0;
    // The clone rests 50 steps after the slide before its first walk, as the boss does after a
    // split.
    timer[clone_decide_timer] = rest_steps;
    return;
  }
  // It heads for the marker two cells ahead of the alien, where the boss heads for the alien
  // himself, so the two tend to close on him from different sides.
  guard_step_rule({"vgroboclonewalk"}, the_one<vgblockalien_object>(*this), steer_sense::toward,
                  guardspeed, guardpause);
}

void vgroboclone_object::on_touch(engine::Instance& piece) {
  // While it is splitting off, lightning passes without effect. After that one touch is enough, as
  // clones have no life points.
  if (!piece.is<vglightning_object>() || shows(clone_split_look)) return;
  make_fall<vgroboclonefallright_object, vgroboclonefallleft_object, vgroboclonefalldown_object,
            vgroboclonefallup_object>(*this, beam_heading(piece));
  destroy();
}

}  // namespace coinville

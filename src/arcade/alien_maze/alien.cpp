// The alien's walk, push, meal, fall and jump.
#include "arcade/alien_maze/alien.h"

#include "arcade/alien_maze/boss.h"
#include "arcade/alien_maze/control.h"
#include "arcade/alien_maze/field.h"
#include "arcade/alien_maze/guards.h"
#include "arcade/alien_maze/orbs.h"
#include "engine/numbers.h"

namespace coinville {

using namespace alien_maze;

namespace {

// A move is 4 pixels a step for 10 steps, 40 pixels in all; a push holds him for 11 steps.
constexpr double walk_speed = 4, move_steps = 10, push_steps = 11, walk_animation = 0.125;
constexpr int push_timer = 4;
constexpr double target_reach = 2 * cell;

// The move timers: 0 left, 1 up, 2 right, 3 down.
int move_timer(heading h) {
  // These numbers must match the order of timer_heading, through which on_timer turns a timer back
  // into its heading. Timer 4 is left for the push.
  switch (h) {
    case heading::left: return 0;
    case heading::up: return 1;
    case heading::right: return 2;
    default: return 3;
  }
}
constexpr heading timer_heading[] = {heading::left, heading::up, heading::right, heading::down};

// Any other key gives none, which the key handlers take as nothing to do.
heading arrow_heading(engine::Key k) {
  switch (k) {
    case engine::Key::left: return heading::left;
    case engine::Key::up: return heading::up;
    case engine::Key::right: return heading::right;
    case engine::Key::down: return heading::down;
    default: return heading::none;
  }
}

bool walking(const engine::Instance& alien) { return alien.sprite_name().starts_with("vgalienwalk"); }

// The walk's step sound: frame 1 of a side walk, frames 1 and 3 of a walk up or down.
bool step_frame(heading h, int frame) {
  return frame == 1 || (frame == 3 && (h == heading::down || h == heading::up));
}

}  // namespace

// The facing is not stored anywhere but read from the sprite name, so renaming a look also changes
// what the guards' target follows.
heading alien_facing(const engine::Instance& by) {
  const auto* alien = by.first<vgalien_object>();
  return alien ? heading_of(alien->sprite_name()) : heading::none;
}

// The push lasts as long as its look: when push_timer runs out, stand() changes the sprite and
// this gives none again.
heading alien_push(const engine::Instance& by) {
  const auto* alien = by.first<vgalien_object>();
  if (!alien || !alien->sprite_name().starts_with("vgalienpush")) return heading::none;
  return heading_of(alien->sprite_name());
}

// He begins facing down, so the target marker is placed two cells below him to match.
void vgalien_object::on_create() {
  set_sprite("vgalienstanddown_sprite");
  use_mask(*this, walker_mask);
  frame = 0;
  image_speed = 0;
  mazeheromove = 0;
  create<vgblockalien_object>(x, y + target_reach);
}

// Gives a reference, so callers both read and set the flag through it. Every heading but left, up
// and right lands on downpress, so none must be filtered out first.
double& vgalien_object::press_flag(heading h) {
  switch (h) {
    case heading::left: return leftpress;
    case heading::up: return uppress;
    case heading::right: return rightpress;
    default: return downpress;
  }
}

// Only the timer of this heading is started; until it runs out, mazeheromove keeps on_key_held
// from beginning another move.
void vgalien_object::start_move(heading h) {
  mazeheromove = 1;
  set_sprite(look("vgalienwalk", h));
  image_speed = walk_animation;
  hspeed = walk_speed * step_x(h);
  vspeed = walk_speed * step_y(h);
  timer[move_timer(h)] = move_steps;
}

// Leaves mazeheromove alone: the callers on the timer path clear it themselves before they call
// this.
void vgalien_object::stand(heading h) {
  set_sprite(look("vgalienstand", h));
  frame = 0;
  image_speed = 0;
  hspeed = vspeed = 0;
}

void vgalien_object::on_key_held(engine::Key k) {
  const heading h = arrow_heading(k);
  if (h == heading::none) return;
  // Noted even while a move is under way, because on_timer reads the flag at the end of the move
  // to decide whether he walks on.
  press_flag(h) = 1;
  if (mazeheromove != 0) return;
  // Toward a blocked cell he only turns, which still changes his facing.
  if (free_toward(*this, h)) start_move(h);
  else stand(h);
}

void vgalien_object::on_key_released(engine::Key k) {
  const heading h = arrow_heading(k);
  if (h != heading::none) press_flag(h) = 0;
}

void vgalien_object::on_no_key() { rightpress = leftpress = uppress = downpress = 0; }

void vgalien_object::on_timer(int n) {
  // The end of a push: he keeps facing the way he pushed, since the heading is taken from the
  // pushing look before stand() replaces it.
  if (n == push_timer) {
    mazeheromove = 0;
    stand(heading_of(sprite_name()));
    return;
  }
  // Keeps n inside the four entries of timer_heading.
  if (n > 3) return;
  const heading h = timer_heading[n];
  mazeheromove = 0;
  // Walking on only restarts the timer: speed, look and animation carry over from start_move, so
  // there is no hitch between moves. If the arrow was let go or the way is blocked he stands, and
  // on_key_held can then take up another held arrow.
  if (press_flag(h) == 1 && free_toward(*this, h)) {
    mazeheromove = 1;
    timer[n] = move_steps;
  } else {
    stand(h);
  }
}

void vgalien_object::on_key_pressed(engine::Key k) {
  // Both tests matter: mazeheromove covers a move or push under way, and the look rules out a push
  // while he still shows a walk.
  if (k == engine::Key::fire && mazeheromove == 0 && !walking(*this)) push();
}

// The first orb beside him, right, left, below, above, whatever way he faces.
void vgalien_object::push() {
  for (heading h : headings) {
    const double ox = x + cell * step_x(h), oy = y + cell * step_y(h);
    if (!touching_at<vgorb_object>(ox, oy)) continue;
    mazeheromove = 1;
    set_sprite(look("vgalienpush", h));
    frame = 0;
    image_speed = 0;
    create<vgblockinvisible_object>(ox, oy + dot_drop);
    timer[push_timer] = push_steps;
    // One push handles one orb, even with orbs on several sides.
    return;
  }
}

void vgalien_object::on_step() {
  if (walking(*this)) {
    // Comparing whole frames before and after the last advance sounds each footfall once. At 0.125
    // a step, going from 0.875 to 1.0 changes 0 to 1 and plays; going on to 1.125 stays at 1 and
    // is silent.
    const int now = engine::whole(frame), before = engine::whole(frame - image_speed);
    if (now != before && step_frame(heading_of(sprite_name()), now)) play("mazestep_sound");
  }
  // Eating the last dot is not enough while a boss, a clone or a piece of lightning is left, so a
  // beam in flight finishes before the level ends.
  if (!exists<vgenergy_object>() && !exists<vgroboguard_object>() &&
      !exists<vgroboclone_object>() && !exists<vglightning_object>())
    level_cleared();
}

// The jump object takes over his place and later leads to the next room, so he must create it
// while his own position is at hand and then go.
void vgalien_object::level_cleared() {
  create<vgalienjump_object>(x, y);
  stop_all_tunes(*this);
  remove_hunters(*this);
  destroy();
}

void vgalien_object::on_touch(engine::Instance& other) {
  if (other.is<vgenergy_object>()) {
    play("mazecollect_sound");
    other.destroy();
    // Returning here keeps a dot from counting as something deadly; anything that gets past both
    // tests costs a life.
    return;
  }
  // A clone still sliding out of the boss is harmless to him.
  if (other.is<vgroboclone_object>() && other.shows(clone_split_look)) return;
  lose();
}

void vgalien_object::lose() {
  create<vgalienfall_object>(x, y);
  destroy();
}

// ---------------------------------------------------------------- the fall

void vgalienfall_object::on_create() {
  set_sprite("vgalienfall_sprite");
  frame = 0;
  image_speed = 0.1;
  play("sadface_sound");
  auto* state = first<vgaliencontrol_object>();
  // Without the control object there is no life to count and no timer is set.
  if (!state) return;
  state->alienlife -= 1;
  // A boss room keeps its odd value across losses; once its boss has fallen the level start
  // raises it no more, so neither does a loss lower it.
  if (boss_still_standing(*this)) state->bosslevel -= 1;
  // Zero lives still allow another try: 1 drops to 0 and the level restarts after 150 steps, while
  // 0 drops to -1 and ends the game with no restart timer.
  if (state->alienlife < 0) create<vgaliengameover_object>(0, 0);
  else timer[0] = 150;
}

// Clears what the lost try left behind, life icons, boss and clones included, before the level
// start control is created.
void vgalienfall_object::on_timer(int) {
  stop_all_tunes(*this);
  destroy_all<vgalienlife_object>();
  destroy_all<vgalienlifeextra_object>();
  destroy_all<vgroboguard_object>();
  destroy_all<vgroboclone_object>();
  remove_hunters(*this);
  recharge_orbs(*this);
  create<vglevelstartcontrol_object>(0, 0);
  destroy();
}

// ---------------------------------------------------------------- the jump

namespace {
// The first three timers hand over to one another in a ring, while leave_timer runs beside them
// from the start.
enum jump_timers { rise_timer, fall_timer, stand_timer, leave_timer };
constexpr double hop_speed = 4, hop_steps = 10, jump_stand_steps = 19, jump_steps = 300;
}  // namespace

void vgalienjump_object::on_create() {
  set_sprite("vgalienjump_sprite");
  frame = 0;
  image_speed = 0;
  play("knightjump_sound");
  play("challengewin_sound");
  vspeed = -hop_speed;
  recharge_orbs(*this);
  timer[rise_timer] = hop_steps;
  // A full hop takes 10 + 10 + 19 = 39 steps, so the 300 steps hold seven hops and part of an
  // eighth before the room changes.
  timer[leave_timer] = jump_steps;
}

// Each hop: 10 steps up, 10 down, 19 standing.
void vgalienjump_object::on_timer(int n) {
  switch (n) {
    case rise_timer:
      vspeed = hop_speed;
      timer[fall_timer] = hop_steps;
      break;
    case fall_timer:
      // Rise and fall have the same speed and length, 40 pixels each, so he stops at the height he
      // left.
      vspeed = 0;
      set_sprite("vgalienstanddown_sprite");
      frame = 0;
      timer[stand_timer] = jump_stand_steps;
      break;
    case stand_timer:
      set_sprite("vgalienjump_sprite");
      frame = 0;
      play("knightjump_sound");
      vspeed = -hop_speed;
      timer[rise_timer] = hop_steps;
      break;
    default:
      world().goto_next();
  }
}

// ---------------------------------------------------------------- markers

void vgblockalien_object::on_step() {
  // The marker ends with its alien; a new alien creates its own in on_create.
  if (!exists<vgalien_object>()) {
    destroy();
    return;
  }
  const heading h = alien_facing(*this);
  if (h == heading::none) return;
  const auto* alien = first<vgalien_object>();
  // Set afresh from his position each step, so the marker swings round at once when he turns, even
  // if he stays in place.
  x = alien->x + target_reach * step_x(h);
  y = alien->y + target_reach * step_y(h);
}

void vgblockinvisible_object::on_create() {
  set_sprite(dot_mask);
  timer[0] = 1;
}

}  // namespace coinville

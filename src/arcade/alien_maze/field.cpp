// The field's pieces, the dots and the level start.
#include "arcade/alien_maze/field.h"

#include <algorithm>

#include "arcade/alien_maze/alien.h"
#include "arcade/alien_maze/boss.h"
#include "arcade/alien_maze/control.h"
#include "arcade/alien_maze/guards.h"

namespace coinville {

using namespace alien_maze;

namespace {

double bosslevel_of(const engine::Instance& by) {
  return by.read(&vgaliencontrol_object::bosslevel);
}

constexpr int max_icons = 5;

// The tune of the room: its world's, or the bosses'.
const char* room_tune(const engine::Instance& by) {
  if (boss_room(by)) return boss_tune;
  // Two levels share a world, so the half is truncated: 2 and 3 both give tune 1. The clamp keeps
  // 6, which would give 3, on the last tune.
  return world_tunes[std::clamp(int(bosslevel_of(by) / 2), 0, 2)];
}

}  // namespace

bool boss_room(const engine::Instance& by) { return by.exists<vgbosslevelcontrol_object>(); }

// A boss that has fallen leaves robolife below 0: a restart after that brings no new boss.
bool boss_still_standing(const engine::Instance& by) {
  // robolife starts at 5, so the sixth hit takes it to -1 and makes this false.
  return boss_room(by) && by.read(&vgbosslevelcontrol_object::robolife) >= 0;
}

void maze_piece::on_create() {
  set_sprite(look_);
  use_mask(*this, mask_);
  // The frame selects the world's tint, so image_speed has to be 0 or the piece would cycle
  // through the other worlds' colours.
  frame = world_tint(bosslevel_of(*this));
  image_speed = 0;
}

void vgcolours_object::on_create() {
  set_sprite("vgcolours_sprite");
  frame = world_tint(bosslevel_of(*this));
  image_speed = 0;
}

void vgenergy_object::on_create() {
  set_sprite("vgenergy_sprite");
  use_mask(*this, dot_mask);
  image_speed = 0.1;
  clear_under_piece();
}

void vgenergy_object::on_step() {
  const std::optional<uint64_t> pieces = world().fixed_layout(engine::kind_id<maze_solid>());
  // With no fixed layout to compare, pieces is empty and the dot checks its place on every step;
  // otherwise it checks only when the value differs from the last one seen.
  if (pieces && *pieces == pieces_seen_) return;
  pieces_seen_ = pieces.value_or(0);
  clear_under_piece();
}

void vgenergy_object::clear_under_piece() {
  // Tests alive first, so a dot already destroyed is not destroyed again.
  if (alive() && !free_at(*this, x, y)) destroy();
}

void still_figure::on_create() {
  set_sprite(look_);
  frame = 0;
  image_speed = 0;
}

void vgroboguardintro_object::on_create() {
  still_figure::on_create();
  show_boss_life_row(*this);
}

void vglevelstartcontrol_object::on_start() {
  if (!exists<vgcolours_object>()) create<vgcolours_object>(400, 200);
  create<vgalienintro_object>(first_x, first_y);
  if (!boss_room(*this)) {
    create<vgguardintro_object>(last_x, first_y);
    create<vgguardintro_object>(first_x, last_y);
    create<vgguardintro_object>(last_x, last_y);
  } else if (boss_still_standing(*this)) {
    create<vgroboguardintro_object>(last_x, last_y);
    if (auto* state = first<vgaliencontrol_object>()) state->bosslevel += 1;
  }
  const int lives = int(read(&vgaliencontrol_object::alienlife));
  // With more than five lives no icons are drawn at all, rather than a row cut to five.
  if (lives <= max_icons)
    for (int i = 0; i < lives; ++i) create<vgalienlife_object>(20 + cell * i, icon_y);
  // Dots left from before a restart are kept, so eaten ones do not come back. Boss rooms get none.
  if (exists<vgenergy_object>() || boss_room(*this)) return;
  // dot_drop shifts both the first row and the limit, so the number of rows stays the same. Dots
  // are laid on blocks too and remove themselves in on_create.
  for (xenergy = first_x; xenergy <= last_x; xenergy += cell)
    for (double y = first_y + dot_drop; y <= last_y + dot_drop; y += cell)
      create<vgenergy_object>(xenergy, y);
}

// The six orders of the three hunting guards over the three free corners.
template <class A, class B, class C>
void place_guards(const engine::Instance& by) {
  by.create<A>(last_x, first_y);
  by.create<B>(first_x, last_y);
  by.create<C>(last_x, last_y);
}

// Puts the live figures on the cells where the still ones stood, then removes the still ones. When
// the boss has already fallen, only the alien is placed.
void vglevelstartcontrol_object::on_end() {
  create<vgalien_object>(first_x, first_y);
  if (!boss_room(*this)) {
    using R = vgguardrandom_object;
    using F = vgguardfollow_object;
    using S = vgguardsurround_object;
    guardposition = random().integer(1, 6);
    // A draw of 2, for example, puts the random guard top right, the surround guard bottom left
    // and the follow guard bottom right. The default case is 6.
    switch (int(guardposition)) {
      case 1: place_guards<R, F, S>(*this); break;
      case 2: place_guards<R, S, F>(*this); break;
      case 3: place_guards<F, R, S>(*this); break;
      case 4: place_guards<F, S, R>(*this); break;
      case 5: place_guards<S, R, F>(*this); break;
      default: place_guards<S, F, R>(*this); break;
    }
  } else if (boss_still_standing(*this)) {
    create<vgroboguard_object>(last_x, last_y);
  }
  destroy_all<vgalienintro_object>();
  destroy_all<vgguardintro_object>();
  destroy_all<vgroboguardintro_object>();
  // The room's tune starts with the play, and again after every restart.
  const char* tune = room_tune(*this);
  // Stopped first so that a tune still playing from before a restart does not overlap the new one.
  stop(tune);
  play(tune, true);
  destroy();
}

}  // namespace coinville

// GORVANTH: walks 4 px a step where nothing solid stands, jumps while fire is held on the
// ground, falls under gravity, and dies of any hazard or of leaving the room.
#include <cmath>

#include "arcade/platformer/platformer.h"
#include "arcade/platformer/run.h"
#include "core/kinds.h"
#include "core/var_names.h"

namespace coinville {

using engine::Key;

namespace {

constexpr double walk_step = 4, fall_gravity = 0.5, jump_speed = 9, contact_reach = 1;
constexpr double animation = 0.2;
constexpr double frozen_pause = 200;
constexpr double pad_jump_rearm = 6;
constexpr int rearm_timer = 0;

}  // namespace

// ---------------------------------------------------------------- place tests

bool solid_at(const engine::Instance& thing, double x, double y) {
  return thing.world().touching_at(thing, x, y, engine::kind_id<obj_solid>()) != nullptr;
}

void move_to_contact(engine::Instance& thing, double direction, int reach) {
  const double rad = direction * M_PI / 180;
  const double dx = std::round(std::cos(rad) * 1e6) / 1e6, dy = -std::round(std::sin(rad) * 1e6) / 1e6;
  for (int i = 0; i < reach; ++i) {
    if (solid_at(thing, thing.x + dx, thing.y + dy)) return;
    thing.x += dx;
    thing.y += dy;
  }
}

bool outside_room(const engine::Instance& thing) {
  const auto box = thing.world().bounds_at(thing, thing.x, thing.y);
  const engine::RoomDef& room = thing.world().room();
  if (!box) return thing.x < 0 || thing.y < 0 || thing.x >= room.width || thing.y >= room.height;
  return box->right <= 0 || box->bottom <= 0 || box->left >= room.width || box->top >= room.height;
}

// ---------------------------------------------------------------- the living player

void obj_player::on_create() {
  mask = world().def().sprites.resolve("spr_playermask");
  dir = 1;
  jump = 1;
  pose("spr_playerright", "spr_playerleft", 0);
}

void obj_player::bind(engine::VarVisitor& v) { v(NAMED(dir))(NAMED(jump)); }

bool obj_player::on_ground() const { return solid_at(*this, x, y + 1); }

void obj_player::pose(const char* right, const char* left, double speed) {
  const char* picture = dir == 1 ? right : left;
  if (!shows(picture)) {
    set_sprite(picture);
    frame = 0;
  }
  image_speed = speed;
}

void obj_player::walk(int direction) {
  if (!solid_at(*this, x + direction * walk_step, y)) x += direction * walk_step;
  dir = direction > 0 ? 1 : 0;
}

void obj_player::jump_if_standing() {
  if (!on_ground()) return;
  vspeed -= jump_speed;
  play("sound_jump");
}

void obj_player::on_key_held(Key k) {
  if (k == Key::right) walk(+1);
  if (k == Key::left) walk(-1);
  if (k == Key::fire) jump_if_standing();
}

// The controller reaches him as an input of its own (never as Left, Right and fire): its
// jump waits for the re-arm, so holding the button does not bounce him at every landing.
void obj_player::on_controller(engine::Pad p) {
  if (p == engine::Pad::right) walk(+1);
  if (p == engine::Pad::left) {
    const bool free = !solid_at(*this, x - walk_step, y);
    walk(-1);
    if (free) pose("spr_playerwalkright", "spr_playerwalkleft", animation);
  }
  if (p == engine::Pad::button && jump == 1 && on_ground()) {
    jump_if_standing();
    jump = 0;
    timer[rearm_timer] = pad_jump_rearm;
  }
}

void obj_player::on_timer(int n) {
  if (n == rearm_timer) jump = 1;
}

void obj_player::on_key_pressed(Key k) {
  if (k == Key::right || k == Key::left) {
    dir = k == Key::right ? 1 : 0;
    pose("spr_playerwalkright", "spr_playerwalkleft", animation);
  }
}

void obj_player::on_no_key() { pose("spr_playerright", "spr_playerleft", 0); }

void obj_player::on_step() {
  if (!on_ground()) {
    gravity = fall_gravity;
    pose("spr_playerjumpright", "spr_playerjumpleft", 0);
  } else {
    gravity = 0;
  }
  if (outside_room(*this)) lose();
}

void obj_player::on_touch(engine::Instance& other) {
  if (other.is<obj_solid>()) {
    // Sent back by the runtime to where he stood: on to the surface, and stopped.
    move_to_contact(*this, vspeed < 0 ? 90 : 270, int(contact_reach));
    vspeed = 0;
    pose("spr_playerwalkright", "spr_playerwalkleft", animation);
  } else if (other.is<obj_hazard>()) {
    lose();
  }
}

void obj_player::lose() {
  add_platformer_lives(*this, -1);
  world().change_kind(*this, engine::kind_id<obj_playerdead>());
  // `this` now receives nothing more; the dead form plays its part.
}

// ---------------------------------------------------------------- the dead and frozen forms

void obj_playerdead::on_create() {
  set_sprite("spr_playerdead");
  frame = 0;
  image_speed = animation;
  play("sound_playerdead");
  after_loss(*this);
}

void obj_playerdead::on_animation_end() {
  destroy();
  if (platformer_lives(*this) > 0) world().restart_room();
}

void obj_playerfrozen::on_create() {
  add_platformer_lives(*this, -1);
  set_sprite("spr_playerfrozen");
  frame = 0;
  image_speed = 0;
  play("sound_Gorvanth");
  timer[0] = frozen_pause;
  after_loss(*this);
}

void obj_playerfrozen::on_timer(int n) {
  if (n == 0) world().change_kind(*this, engine::kind_id<obj_playerdead>());
}

}  // namespace coinville

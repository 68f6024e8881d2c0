// The solid pieces: plain walls, the two lifts and the crumbling block.
#include <cmath>

#include "arcade/platformer/platformer.h"
#include "arcade/platformer/run.h"
#include "core/var_names.h"
#include "engine/numbers.h"

namespace coinville {

namespace {

constexpr double fade_step = 0.2;
constexpr double push_down = 2, push_up = 2;

// Tests the piece as if it were shifted by dx, dy, and gives null when no player is there. A dy of
// -1 finds a player standing on top.
obj_player* player_on(const engine::Instance& piece, double dx, double dy) {
  return piece.touching_at<obj_player>(piece.x + dx, piece.y + dy);
}

void show(engine::Instance& piece, const char* picture) {
  piece.set_sprite(picture);
  piece.frame = 0;
  piece.image_speed = 0;
}

}  // namespace

void obj_wall::on_create() { show(*this, "spr_wall"); }

void obj_turn::on_create() { show(*this, "spr_turn"); }

// ---------------------------------------------------------------- crumbling block

void obj_walltemp::on_create() {
  show(*this, "spr_walltemp");
  disatimer = 10;
  candisa = disappearing = 0;
  alpha = 1;
}

void obj_walltemp::on_step() {
  // candisa stays set, so the countdown goes on after the player steps off. Counting the first
  // contact as step 1, disatimer reaches 0 on step 10 and fading starts in that same step: alpha
  // falls to 0.8, then to 0 on step 14, and the block is destroyed on step 15.
  if (player_on(*this, 0, -1)) candisa = 1;
  if (candisa == 1) disatimer -= 1;
  if (engine::near(disatimer, 0)) disappearing = 1;
  if (disappearing != 1) return;
  // Taking off 0.2 again and again may leave a tiny remainder instead of an exact 0, hence the
  // tolerance.
  if (alpha > engine::tolerance) {
    alpha = std::max(0.0, alpha - fade_step);
    return;
  }
  play("sound_destroy");
  destroy();
}

void obj_walltemp::bind(engine::VarVisitor& v) {
  v(NAMED(disatimer))(NAMED(candisa))(NAMED(disappearing));
}

// ---------------------------------------------------------------- lifts

void obj_lifthoriz::on_create() {
  show(*this, "spr_lifthoriz");
  hsp = 2;
}

void obj_lifthoriz::on_step() {
  // A blocked lift stays where it is for this step and only turns round.
  if (!solid_at(*this, x + hsp, y))
    x += hsp;
  else
    hsp = -hsp;
  if (obj_player* rider = player_on(*this, 0, -1)) rider->x += hsp;
  // A player standing in the way at the side turns the lift as a wall does.
  if (player_on(*this, hsp, 0)) hsp = -hsp;
}

void obj_lifthoriz::bind(engine::VarVisitor& v) { v(NAMED(hsp)); }

void obj_liftvert::on_create() {
  show(*this, "spr_liftvert");
  vsp = 2;
}

void obj_liftvert::on_step() {
  if (!solid_at(*this, x, y + vsp))
    y += std::round(vsp);
  else
    vsp = -vsp;
  // The lift has moved before the rider is looked for. Going down it has dropped 2 px away from
  // him, so the test reaches 2 + 1 = 3 px up; going up it has moved towards him, and 1 px is
  // enough.
  if (vsp > 0) {
    if (obj_player* rider = player_on(*this, 0, -3)) rider->y += push_down;
  } else if (obj_player* rider = player_on(*this, 0, -1)) {
    rider->y -= push_up;
  }
  // A rider about to be pressed against a ceiling turns every vertical lift round.
  if (obj_player* rider = player_on(*this, 0, -1); rider && solid_at(*rider, rider->x, rider->y - 2))
    each<obj_liftvert>([](obj_liftvert& lift) { lift.vsp = -lift.vsp; });
}

void obj_liftvert::bind(engine::VarVisitor& v) { v(NAMED(vsp)); }

}  // namespace coinville

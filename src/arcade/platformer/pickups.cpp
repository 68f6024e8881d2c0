// What the living player collects, and the ways on: the goal of a level, and the amulet
// that wins the run.
#include "arcade/platformer/platformer.h"

namespace coinville {

namespace {

void animate(engine::Instance& thing, const char* picture, double speed) {
  thing.set_sprite(picture);
  thing.frame = 0;
  thing.image_speed = speed;
}

}  // namespace

void obj_diamond::on_create() { animate(*this, "spr_diamond", 0.3); }

void obj_diamond::on_touch(engine::Instance&) {
  add_platformer_gems(*this, 1);
  play("sound_bonus2");
  destroy();
}

void obj_1up::on_create() { animate(*this, "spr_1up", 0.1); }

void obj_1up::on_touch(engine::Instance&) {
  play("sound_bonus");
  destroy();
  add_platformer_lives(*this, 1);
}

void obj_amulet::on_create() { animate(*this, "spr_amulet", 0.3); }

void obj_amulet::on_touch(engine::Instance&) {
  destroy();
  play("sound_bonus2");
  world().goto_room("rm_gamevictory");
}

void obj_goal::on_create() { animate(*this, "spr_goal", 0.2); }

void obj_goal::on_touch(engine::Instance&) { world().goto_next(); }

}  // namespace coinville

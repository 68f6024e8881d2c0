#include "core/door.h"

#include "core/art/boxes.h"
#include "core/hero.h"
#include "core/var_names.h"
#include "engine/numbers.h"

namespace coinville {

namespace {

constexpr double zone_left = 300, zone_right = 500;
constexpr double slide_speed = 0.5;

bool in_zone(double x) {
  return engine::at_least(x, zone_left) && engine::at_most(x, zone_right);
}

}  // namespace

void automatic_doors::on_create() {
  set_sprite(picture_);
  frame = 0;
  image_speed = 0;
  dooropen = 0;
  depth = 50;  // behind every actor
}

void automatic_doors::on_step() {
  const hero_object* hero = exactly_one<hero_object>() ? first<hero_object>() : nullptr;
  if (hero && in_zone(hero->x) && engine::whole(frame) == 0 && dooropen == 0) {
    dooropen = 1;
    frame = 0;
    image_speed = slide_speed;
  }
  if (dooropen == 1 && engine::whole(frame) == open_frame) {
    dooropen = 2;
    frame = open_frame;
    image_speed = 0;
    timer[0] = 1;
  }
}

// Held open, the doors look for the hero every step; with no hero about (he is on the bus,
// or away in a scene) they keep looking, so they never stay open for good.
void automatic_doors::on_timer(int n) {
  if (n != 0) return;
  const hero_object* hero = exactly_one<hero_object>() ? first<hero_object>() : nullptr;
  if (hero && !in_zone(hero->x))
    image_speed = slide_speed;
  else
    timer[0] = 1;
}

void automatic_doors::on_animation_end() {
  dooropen = 0;
  frame = 0;
  image_speed = 0;
}

void automatic_doors::bind(engine::VarVisitor& v) { v(NAMED(dooropen)); }

void door_object::on_create() { set_sprite("door_sprite"); }

void define_doors(engine::GameDef& def) {
  def.kinds.add<door_object>();
  // As wide as a doorway and as tall as the hero, centred on the zone's position.
  def.sprites.define("door_sprite", [] { return centred_box(48, 80); });
}

}  // namespace coinville

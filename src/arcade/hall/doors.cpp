#include "arcade/hall/doors.h"

#include "core/hero.h"
#include "core/kinds.h"
#include "core/named.h"
#include "core/var_names.h"
#include "engine/numbers.h"

namespace coinville {

namespace {

constexpr double zone_left = 300, zone_right = 500;
constexpr double open_frame = 8, slide_speed = 0.5;
constexpr double doors_x = 400, doors_y = 296;  // the bottom of the doorway
constexpr double sign_y = 150;

bool in_zone(double x) {
  return engine::at_least(x, zone_left) && engine::at_most(x, zone_right);
}

}  // namespace

void slidingdoors_object::on_create() {
  set_sprite("slidingdoors_sprite");
  frame = 0;
  image_speed = 0;
  dooropen = 0;
  depth = 50;  // behind every actor
}

void slidingdoors_object::on_step() {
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
void slidingdoors_object::on_timer(int n) {
  if (n != 0) return;
  const hero_object* hero = exactly_one<hero_object>() ? first<hero_object>() : nullptr;
  if (hero && !in_zone(hero->x))
    image_speed = slide_speed;
  else
    timer[0] = 1;
}

void slidingdoors_object::on_animation_end() {
  dooropen = 0;
  frame = 0;
  image_speed = 0;
}

void slidingdoors_object::bind(engine::VarVisitor& v) { v(NAMED(dooropen)); }

void define_hall_doors(engine::GameDef& def) {
  add_kinds<slidingdoors_object, arcadetext1_object, arcadetext2_object, arcadelight_object,
            screenflash_object>(def.kinds);
}

void place_hall_entrances(engine::GameDef& def) {
  place_in_room(def, "beach02", {slidingdoors_object::kind_name, doors_x, doors_y});
  place_in_room(def, "beach02", {arcadetext1_object::kind_name, doors_x, sign_y});
  place_in_room(def, "home12", {slidingdoors_object::kind_name, doors_x, doors_y});
  place_in_room(def, "home12", {arcadetext2_object::kind_name, doors_x, sign_y});
}

}  // namespace coinville

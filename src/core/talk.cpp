#include "core/talk.h"

#include "core/game_state.h"
#include "engine/numbers.h"

namespace coinville {

using engine::Key;

// ---------------------------------------------------------------- talk zone

namespace {
constexpr double zone_reach = 20;  // px on either side of the zone
constexpr double zone_y = 260;
}  // namespace

void block2_object::on_step() {
  const hero_object* hero = first<hero_object>();
  if (!hero) return;
  // Every zone tests against the room's earliest-created one, so that one prompt rule holds
  // however many zones a room has.
  const double zone_x = first<block2_object>()->x;
  const bool near_zone = engine::at_least(hero->x, zone_x - zone_reach) &&
                         engine::at_most(hero->x, zone_x + zone_reach);
  write(&control_object::interact, near_zone ? 1 : 0);
}

block2_object* make_talk_zone(const engine::Instance& by, double x) {
  return by.create<block2_object>(x, zone_y);
}

// ---------------------------------------------------------------- arrows

namespace {
constexpr double arrow_animation = 0.1;  // frames per step
}  // namespace

void hint_arrow::on_create() {
  set_sprite(sprite_);
  frame = 0;
  image_speed = arrow_animation;
}

void hint_arrow::on_step() {
  if (gone()) destroy();
}

bool hint_arrow::gone() const { return exactly_one<arrow_object>(); }

bool talkarrow1_object::gone() const {
  const hero_object* hero = first<hero_object>();
  return hint_arrow::gone() || (hero && hero->freeze == 0);
}

bool talkarrow2_object::gone() const { return hint_arrow::gone() || exactly_one<hero_object>(); }

void arrow_object::on_create() {
  set_sprite("arrow_sprite");
  image_speed = 0;
}

void arrow_object::on_key_pressed(Key k) {
  if (k != Key::left && k != Key::right) return;
  const double to = k == Key::right ? no_x : yes_x;
  if (!engine::near(x, to)) play("select1_sound");
  x = to;
  y = at_y;
}

}  // namespace coinville

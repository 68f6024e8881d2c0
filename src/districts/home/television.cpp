#include "districts/home/television.h"

#include "core/game_state.h"
#include "core/hero.h"
#include "core/kinds.h"
#include "core/named.h"
#include "core/still_picture.h"
#include "core/var_names.h"

namespace coinville {

namespace {

constexpr double static_steps = 20;
constexpr double fish_rest_steps = 50;
constexpr int programmes = 3;

bool hero_touches_bed(const engine::Instance& by) {
  const hero_object* hero = by.first<hero_object>();
  const engine::KindId bed = kind_named(by, "bed_object");
  return hero && bed != engine::no_kind && by.world().touching_at(*hero, hero->x, hero->y, bed);
}

}  // namespace

// ---------------------------------------------------------------- the set

void television_object::on_create() {
  set_sprite("television_sprite");
  image_speed = 0;
  televisionselect = random().integer(1, programmes);
}

// The set shares the prompt with the bed: each clears it only where the hero touches neither.
void television_object::on_step() {
  if (touching<hero_object>())
    write(&control_object::interactitem, 1);
  else if (!hero_touches_bed(*this))
    write(&control_object::interactitem, 0);
}

bool television_object::watched() const {
  return exactly_one<herotelevision_object>() && exists<whitenoise_object>();
}

// Timer 0: the hero has just sat down and the static is up. Timer 1: the static is over.
void television_object::on_timer(int n) {
  if (n == 0 && watched()) {
    play("static_sound");
    timer[1] = static_steps;
  }
  if (n == 1 && watched()) show_programme();
}

void television_object::show_programme() {
  stop("static_sound");
  destroy_all<whitenoise_object>();
  if (televisionselect == 1) create<televisionfishscreen_object>(screen_x, screen_y);
  if (televisionselect == 2) create<televisioncarscreen_object>(screen_x, screen_y);
  if (televisionselect == 3) create<televisiondancescreen_object>(screen_x, screen_y);
  televisionselect = televisionselect >= programmes ? 1 : televisionselect + 1;
}

void television_object::on_key_pressed(engine::Key k) {
  if (k == engine::Key::fire && exactly_one<herotelevision_object>()) switch_off();
}

// The seated hero stands up where he sat, as a new hero: facing right, free, no pulses.
// Made during the key handling, he does not see the press that switched the set off.
void television_object::switch_off() {
  stop("static_sound");
  if (herotelevision_object* seated = first<herotelevision_object>())
    world().change_kind(*seated, engine::kind_id<hero_object>());
  destroy_all<whitenoise_object>();
  destroy_all<televisionfishscreen_object>();
  destroy_all<televisionfish_object>();
  destroy_all<televisioncarscreen_object>();
  destroy_all<televisiondancescreen_object>();
  destroy_all<televisiondanceman_object>();
}

void television_object::bind(engine::VarVisitor& v) { v(NAMED(televisionselect)); }

// ---------------------------------------------------------------- the screen

void herotelevision_object::on_create() {
  show_still(*this, "herotelevision_sprite");
}

void whitenoise_object::on_create() {
  set_sprite("whitenoise_sprite");
  image_speed = 0;
  on_step();
}

void whitenoise_object::on_step() { frame = random().integer(0, 8); }

void television_picture::on_create() {
  set_sprite(sprite_);
  frame = 0;
  image_speed = animation_;
}

void televisionfishscreen_object::on_create() {
  television_picture::on_create();
  create<televisionfish_object>(x, y);
}

void televisiondancescreen_object::on_create() {
  television_picture::on_create();
  create<televisiondanceman_object>(x, y);
}

// ---------------------------------------------------------------- the goldfish

void televisionfish_object::on_create() {
  fishdirection = random().integer(1, 2);
  swim(fishdirection == 1 ? "goldfishright_sprite" : "goldfishleft_sprite");
}

void televisionfish_object::swim(std::string_view picture) {
  set_sprite(picture);
  frame = 0;
  image_speed = 0.25;
}

// After each pass it rests facing the way it swam (timer 0 after swimming right, timer 1
// after swimming left), then turns and swims the other way.
void televisionfish_object::on_animation_end() {
  frame = 0;
  image_speed = 0;
  timer[shows("goldfishright_sprite") ? 0 : 1] = fish_rest_steps;
}

void televisionfish_object::on_timer(int n) {
  if (n == 0) swim("goldfishleft_sprite");
  if (n == 1) swim("goldfishright_sprite");
}

void televisionfish_object::bind(engine::VarVisitor& v) { v(NAMED(fishdirection)); }

void define_television(engine::GameDef& def) {
  add_kinds<television_object, herotelevision_object, whitenoise_object, televisionfish_object,
            televisionfishscreen_object, televisioncarscreen_object, televisiondanceman_object,
            televisiondancescreen_object>(def.kinds);
}

}  // namespace coinville

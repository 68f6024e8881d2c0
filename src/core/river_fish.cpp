/*
 * Carries a leap from splash to splash: the fish is created at the water line, speed and gravity
 * bend its path into an arc, and its step method ends it on the way down. Before destroying itself
 * the fish sets the timer for the next leap on the controllers it finds, so the new wait is
 * counted from the landing.
 */
#include "core/river_fish.h"

#include "core/kinds.h"
#include "core/named.h"
#include "core/var_names.h"
#include "engine/numbers.h"

namespace coinville {

namespace {

constexpr double leap_speed = 3, leap_vspeed = -6, leap_gravity = 0.25;
constexpr double leap_animation = 0.06;  // rising, level, diving
constexpr double diving_frame = 2;
constexpr double splash_ahead = 10, splash_below = 20;
constexpr double drop_speed = 1, drop_vspeed = -5, drop_gravity = 0.3, drop_steps = 30;
constexpr double next_wait = 200, next_spread = 800;
constexpr double leap_from_x = 100, leap_spread = 600;

// The rooms whose controller sends the leaping fish.
constexpr const char* fish_rooms[] = {"home10control_object", "park06control_object"};

void splash(const engine::Instance& by, double at_x, double at_y) {
  by.create<jumpfishdropright_object>(at_x, at_y);
  by.create<jumpfishdropleft_object>(at_x, at_y);
}

}  // namespace

void send_leaping_fish(const engine::Instance& by) {
  by.create<jumpfish_object>(leap_from_x + by.random().real(leap_spread), jumpfish_object::water_y);
}

void jumpfish_object::on_create() {
  splash(*this, x, y + splash_below);
  fishchoice = random().chance(0.5) ? 1 : 2;
  set_sprite(fishchoice == 1 ? "jumpfishright_sprite" : "jumpfishleft_sprite");
  frame = 0;
  image_speed = leap_animation;
  hspeed = fishchoice == 1 ? leap_speed : -leap_speed;
  vspeed = leap_vspeed;
  gravity = leap_gravity;
}

// It starts at the water line, so it is back only once its picture dives nose down.
void jumpfish_object::on_step() {
  // At 0.06 a step, frame 2 comes after about 34 steps, while -6 and 0.25 bring the fish back to
  // its height after about 48, so the height decides the moment of landing.
  if (!engine::at_least(frame, diving_frame) || !engine::at_least(y, water_y)) return;
  splash(*this, x + (fishchoice == 1 ? splash_ahead : -splash_ahead), y + splash_below);
  // A controller that is not present is skipped; one that is gets a wait from 200 up to 1000
  // steps.
  for (const char* room : fish_rooms)
    if (engine::Instance* river = first_named(*this, room))
      river->timer[next_leap_timer] = next_wait + random().real(next_spread);
  destroy();
}

void jumpfish_object::bind(engine::VarVisitor& v) { v(NAMED(fishchoice)); }

void jumpfish_drop::on_create() {
  set_sprite("jumpfishsplash_sprite");
  image_speed = 0;
  // The sign of way_ is all that differs between the two drops' flights.
  hspeed = way_ * drop_speed;
  vspeed = drop_vspeed;
  gravity = drop_gravity;
  timer[0] = drop_steps;
}

void jumpfish_drop::on_timer(int n) {
  if (n == 0) destroy();
}

void define_river_fish(engine::GameDef& def) {
  // The shared base has a protected constructor and is registered as a group; only the two drops
  // made from it are kinds to create.
  def.kinds.add_group<jumpfish_drop>();
  add_kinds<jumpfish_object, jumpfishdropright_object, jumpfishdropleft_object>(def.kinds);
}

}  // namespace coinville

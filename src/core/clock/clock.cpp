#include "core/clock/clock.h"

#include <algorithm>
#include <cmath>

#include "core/clock/clock_shape.h"
#include "core/game_state.h"
#include "core/kinds.h"
#include "core/still_picture.h"
#include "engine/numbers.h"

namespace coinville {

namespace {

// The position a hand shows for a counter: one position per `span` steps, kept on the
// dial (a counter out of its range shows the nearest end).
double hand_position(double counter, double span, int positions) {
  return std::clamp(std::floor(counter / span), 0.0, double(positions - 1));
}

}  // namespace

void clock_object::on_create() { show_still(*this, "clock_sprite"); }

void clock_object::on_step() {
  // Without the game state there is no time to strike.
  const control_object* state = first<control_object>();
  if (state && state->clockminutes == 0) create<cuckoo_object>(cuckoo_x, cuckoo_y);
}

void clockhours_object::on_create() { show_still(*this, "clockhours_sprite"); }

void clockhours_object::on_step() {
  frame = hand_position(read(&control_object::clockhours), 4000, 8);
}

void clockminutes_object::on_create() { show_still(*this, "clockminutes_sprite"); }

void clockminutes_object::on_step() {
  frame = hand_position(read(&control_object::clockminutes), 1000, 4);
}

void cuckoo_object::on_create() {
  set_sprite("cuckoo_sprite");
  frame = 0;
  image_speed = 0.5;
}

void cuckoo_object::on_step() {
  if (engine::near(frame, clock_shape::first_call_frame)) play("cuckoo1_sound");
  if (engine::near(frame, clock_shape::second_call_frame)) {
    // The first call's tail must not run into the second.
    stop("cuckoo1_sound");
    play("cuckoo2_sound");
  }
}

void cuckoo_object::on_animation_end() { destroy(); }

void place_clock(engine::RoomDef& room, double x, double y) {
  room.place<clock_object>(x, y);
  room.place<clockhours_object>(x, y + clock_shape::dial_dy);
  room.place<clockminutes_object>(x, y + clock_shape::dial_dy);
}

void define_clock(engine::GameDef& def) {
  add_kinds<clock_object, clockhours_object, clockminutes_object, cuckoo_object>(def.kinds);
  define_clock_art(def);
}

}  // namespace coinville

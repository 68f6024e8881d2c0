// The queue at the ticket window: its walk, its shadows in the doorway, the woman who joins
// it, and the man who buys the last ticket after a refusal.
#include "districts/city/theatre/theatre_queue.h"

#include "core/still_picture.h"
#include "core/talk.h"
#include "core/var_names.h"
#include "districts/city/theatre/theatre.h"
#include "engine/numbers.h"

namespace coinville {

namespace {
using namespace theatre_street;
constexpr double walk_speed = 2, climb_speed = 1, walk_animation = 0.25;
constexpr double shadow_steps = 50, wave_steps = 50, zone_after = 450;
constexpr double join_x = 212, joined_wait = 398, gone_x = 900;
// The window pose is silent: the walk up sounds only once it is past the window.
constexpr double climb_sound_x = 500;

bool shows_frame(const engine::Instance& i, double f) { return engine::near(i.frame, f); }
}  // namespace

// ---------------------------------------------------------------- the queuers

void theatre_queuer::stand_in_line(double wait) {
  show_still(*this, look_.walk, 3);
  hspeed = 0;
  timer[0] = wait;
}

void theatre_queuer::face_window(double wait) {
  show_still(*this, look_.walk_up, 3);
  hspeed = 0;
  timer[0] = wait;
}

void theatre_queuer::walk_on() {
  set_sprite(look_.walk);
  image_speed = walk_animation;
  hspeed = walk_speed;
  if (stopcount == 0) leave_window();
}

void theatre_queuer::leave_window() {
  seller_shows(*this, 3);
  each<womanticket_object>([](womanticket_object& s) { s.timer[womanticket_object::wave_timer] = wave_steps; });
}

void theatre_queuer::on_timer(int n) {
  if (n == 0) walk_on();
}

void theatre_queuer::on_step() {
  const bool walking = shows(look_.walk) && hspeed != 0;
  if (walking) {
    // Each stop is taken only on its exact x, and only by one who still has it ahead.
    if ((stopcount == 3 && engine::near(x, first_spot)) || (stopcount == 2 && engine::near(x, second_spot))) {
      stopcount -= 1;
      stand_in_line(spot_wait);
    } else if (stopcount == 1 && engine::near(x, window_x)) {
      stopcount = 0;
      face_window(window_wait);
      at_window();
    } else if (engine::near(x, door_x)) {
      set_sprite(look_.walk_up);
      image_speed = walk_animation;
      hspeed = 0;
      vspeed = -climb_speed;
    }
  } else if (shows(look_.walk_up) && vspeed != 0 && engine::at_most(y, doorway_y)) {
    world().change_kind(*this, shadow());
    return;
  }
  const bool stepping = (shows(look_.walk) && image_speed != 0 && shows_frame(*this, 1)) ||
                        (shows(look_.walk_up) && image_speed != 0 && engine::above(x, climb_sound_x) &&
                         (shows_frame(*this, 1) || shows_frame(*this, 5)));
  if (stepping) play(look_.footstep);
}

void theatre_queuer::bind(engine::VarVisitor& v) { v(NAMED(stopcount)); }

womanline1_object::womanline1_object()
    : theatre_queuer({"womanline1_sprite", "womanlinewalkup1_sprite", "footstep2_sound"}) {}
manline1_object::manline1_object()
    : theatre_queuer({"manline1_sprite", "manlinewalkup1_sprite", "footstep1_sound"}) {}
manline2_object::manline2_object()
    : theatre_queuer({"manline2_sprite", "manlinewalkup2_sprite", "footstep1_sound"}) {}
womanline2_object::womanline2_object()
    : theatre_queuer({"womanline2_sprite", "womanlinewalkup2_sprite", "footstep2_sound"}) {}
manline3_object::manline3_object()
    : theatre_queuer({"manline3_sprite", "manlinewalkup3_sprite", "footstep1_sound"}) {}

void womanline1_object::on_create() {
  stopcount = 0;
  face_window(window_wait);
}

void manline1_object::on_create() {
  stopcount = 1;
  stand_in_line(spot_wait);
}

void manline2_object::on_create() {
  stopcount = 2;
  stand_in_line(spot_wait);
}

// She has just stepped into the line at x 212.
void womanline2_object::on_create() {
  stopcount = 3;
  stand_in_line(joined_wait);
}

void womanline2_object::at_window() { timer[zone_timer] = zone_after; }

void womanline2_object::leave_window() {
  seller_shows(*this, 3);
  seller_idles_after(*this, womanticket_object::idle_after);
}

void womanline2_object::on_timer(int n) {
  theatre_queuer::on_timer(n);
  if (n == zone_timer) make_talk_zone(*this, zone_x);
}

void manline3_object::on_create() {
  stopcount = 1;
  set_sprite("manline3_sprite");
  frame = 0;
  image_speed = walk_animation;
  hspeed = walk_speed;
}

void manline3_object::at_window() { timer[zone_timer] = zone_after; }

// He gives the seller no wave; she goes back to her idle cycle.
void manline3_object::leave_window() { seller_idles_after(*this, womanticket_object::idle_after); }

void manline3_object::on_timer(int n) {
  theatre_queuer::on_timer(n);
  if (n == zone_timer) make_talk_zone(*this, zone_x);
}

// ---------------------------------------------------------------- shadows

void queuer_shadow::on_create() {
  set_sprite(picture_);
  image_speed = walk_animation;
  hspeed = walk_speed;
  vspeed = 0;
  timer[0] = shadow_steps;
}

void queuer_shadow::on_step() {
  if (shows_frame(*this, 1)) play(footstep_);
}

void queuer_shadow::on_timer(int n) {
  if (n == 0) destroy();
}

// ---------------------------------------------------------------- the woman who joins

void womancity_object::on_create() {
  set_sprite("womanline2_sprite");
  frame = 0;
  image_speed = walk_animation;
  hspeed = walk_speed;
}

void womancity_object::on_step() {
  if (exists<city03control_object>() && engine::at_least(x, join_x)) {
    world().change_kind(*this, engine::kind_id<womanline2_object>());
    return;
  }
  if (shows_frame(*this, 1)) play("footstep2_sound");
  if (engine::above(x, gone_x)) destroy();
}

}  // namespace coinville

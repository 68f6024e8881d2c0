// The fisherman at the pier end: seated and fishing, standing for a talk, taking his seat
// again, and walking off after a won clean-up.
#include "core/hero.h"
#include "core/still_picture.h"
#include "core/talk.h"
#include "core/var_names.h"
#include "districts/carnival/pier/pier.h"
#include "engine/numbers.h"

namespace coinville {

namespace {

constexpr double zone_x = 300;
constexpr double first_catch_after = 100, later_catch_after = 200, catch_spread = 200;
constexpr double catch_animation = 0.5, last_catch_frame = 15;  // 30 steps each way
constexpr double stand_animation = 0.1, standing_frame = 2;
constexpr double catch_x = 510, catch_y = 372, catch_rise = 2;
constexpr double sit_down_animation = 0.1;
constexpr double walk_speed = 2, walk_animation = 0.25, gone_past = -100;

bool hero_frozen(const engine::Instance& by) { return by.read(&hero_object::freeze) == 1; }
bool declined(const engine::Instance& by) {
  return by.read(&carnival04control_object::answer) == 2;
}

}  // namespace

// ---------------------------------------------------------------- seated

void fisherman_object::on_create() {
  show_still(*this, "fishermansit_sprite");
  make_talk_zone(*this, zone_x);
  cast_again_later(first_catch_after);
}

void fisherman_object::cast_again_later(double shortest) {
  timer[0] = shortest + random().real(catch_spread);
}

// A catch comes only while he sits and nobody holds him in a talk (unless the hero has said
// no, when he fishes on while they talk); a catch that does not come is not tried again.
void fisherman_object::on_timer(int n) {
  if (n != 0 || !shows("fishermansit_sprite")) return;
  if (hero_frozen(*this) && !declined(*this)) return;
  create<bottlecan_object>(catch_x, catch_y);
  set_sprite("fishermancatch_sprite");
  frame = 0;
  image_speed = catch_animation;
}

void fisherman_object::on_step() {
  if (shows("fishermanstand_sprite") && engine::at_least(frame, standing_frame)) {
    frame = standing_frame;
    image_speed = 0;
  }
  if (shows("fishermancatch_sprite") && engine::at_least(frame, last_catch_frame)) {
    set_sprite("fishermanrestart_sprite");
    frame = 0;
    image_speed = catch_animation;
    destroy_all<bottlecan_object>();
    play("collect_sound");
  }
  if (shows("fishermanrestart_sprite") && engine::at_least(frame, last_catch_frame)) {
    show_still(*this, "fishermansit_sprite");
    cast_again_later(later_catch_after);
  }
}

void fisherman_object::stand_up() {
  set_sprite("fishermanstand_sprite");
  frame = 0;
  image_speed = stand_animation;
  y += stand_drop;
}

// ---------------------------------------------------------------- the catch on his line

void bottlecan_object::on_create() {
  objectchoice = random().integer(1, 2);
  show_still(*this, objectchoice == 1 ? "can_sprite" : "bottle_sprite");
  vspeed = -catch_rise;
}

void bottlecan_object::on_step() {
  if (hero_frozen(*this) && !declined(*this)) destroy();
}

void bottlecan_object::bind(engine::VarVisitor& v) { v(NAMED(objectchoice)); }

// ---------------------------------------------------------------- sitting down, walking off

void fishermansitdown_object::on_create() {
  set_sprite("fishermansitdown_sprite");
  frame = 0;
  image_speed = sit_down_animation;
}

// He takes his seat where he always sits, whether or not he stood up for the talk.
void fishermansitdown_object::on_animation_end() {
  create<fisherman_object>(x, fisherman_object::seat_y);
  destroy();
}

void fishermanwin_object::on_create() { show_still(*this, "fishermanwin_sprite"); }

void fishermanwin_object::on_step() {
  if (shows("fishermanwalk_sprite") && engine::near(frame, 1)) play("footstep1_sound");
  if (engine::below(x, gone_past)) destroy();
}

void fishermanwin_object::walk_off() {
  set_sprite("fishermanwalk_sprite");
  frame = 0;
  image_speed = walk_animation;
  hspeed = -walk_speed;
}

}  // namespace coinville

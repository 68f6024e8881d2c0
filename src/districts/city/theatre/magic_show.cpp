// The show's frame in room magic: the walk to the seats, the banner, the show's start with
// its first applause, and the walk out to the street.
#include "districts/city/theatre/magic_show.h"

#include "core/clouds.h"
#include "core/game_state.h"
#include "core/still_picture.h"
#include "core/var_names.h"
#include "districts/city/theatre/theatre.h"
#include "engine/numbers.h"

namespace coinville {

namespace {

constexpr double aisle_speed = 2;         // px per step up and down the hall
constexpr double row_y = 268, seat_x = 352, seat_y = 292, exit_x = 400, exit_y = 400;
constexpr double magician_x = 900, magician_y = 194, first_applause = 70;

}  // namespace

// ---------------------------------------------------------------- the hall fills

void magicbegin_object::on_create() {
  remove_clouds(*this);
  create<magicherostart_object>(400, 400);
  create<audienceman_object>(630, 268);
  create<audiencewoman_object>(120, 316);
  destroy();
}

void magichallseats_object::on_create() { show_still(*this, "magichallseats_sprite"); }

magicherostart_object::magicherostart_object() : hero_standin(shadow_walk) { depth = -25; }

void magicherostart_object::on_create() {
  walk(heading::up);
  vspeed = -aisle_speed;
}

// Up the aisle to his row, left along it and down onto his seat.
void magicherostart_object::on_step() {
  hero_standin::on_step();
  if (shows("herowalkshadowup_sprite") && image_speed != 0 && engine::near(y, row_y) &&
      engine::above(x, 380)) {
    walk(heading::left);
  } else if (shows("herowalkshadowleft_sprite") && engine::near(x, seat_x)) {
    stand("herowalkshadowup_sprite", 3);
    vspeed = aisle_speed;
  } else if (engine::near(x, seat_x) && engine::near(y, seat_y) && magicstart == 0) {
    hspeed = vspeed = 0;
    magicstart = 1;
    create<magicintro_object>(0, 0);
  }
}

void magicherostart_object::bind(engine::VarVisitor& v) { v(NAMED(magicstart)); }

magicherofinish_object::magicherofinish_object() : hero_standin(shadow_walk) { depth = -25; }

void magicherofinish_object::on_create() {
  stand("herowalkshadowup_sprite", 3);
  vspeed = -aisle_speed;
}

// Up out of his row, right along it to the aisle and down it out of the hall.
void magicherofinish_object::on_step() {
  hero_standin::on_step();
  if (shows("herowalkshadowup_sprite") && engine::at_most(y, row_y)) {
    walk(heading::right);
  } else if (shows("herowalkshadowright_sprite") && engine::at_least(x, exit_x)) {
    walk(heading::down);
    vspeed = aisle_speed;
  } else if (engine::above(y, exit_y)) {
    destroy();
    world().goto_room("city03");
  }
}

// ---------------------------------------------------------------- the spectators

audienceman_object::audienceman_object()
    : magic_spectator({"manlineshadow2_sprite", "audiencemansitshadow_sprite", "footstep1_sound", 2, 740, 292}) {}
audiencewoman_object::audiencewoman_object()
    : magic_spectator({"audiencewomanshadow_sprite", "audiencewomansitshadow_sprite", "footstep2_sound", -2,
                       64, 340}) {}

void magic_spectator::on_create() {
  set_sprite(route_.walk);
  frame = 0;
  image_speed = 0.25;
  hspeed = route_.speed;
}

void magic_spectator::on_step() {
  if (shows(route_.walk)) {
    if (engine::near(frame, 1)) play(route_.footstep);
    if (engine::near(x, route_.turn_x)) {
      show_still(*this, route_.sit);
      hspeed = 0;
      vspeed = aisle_speed;
    }
  } else if (vspeed != 0 && engine::near(y, route_.seat_y)) {
    vspeed = 0;
  }
}

// ---------------------------------------------------------------- the show begins

void magicintro_object::start_challenge() { create_control<magiccontrol_object>(); }

void magiccontrol_object::on_create() {
  write(&control_object::magicplay, 1);
  create<magician_object>(magician_x, magician_y);
  timer[0] = first_applause;
}

void magiccontrol_object::on_timer(int n) {
  if (n == 0) create<magicapplause_object>(magicapplause_object::at_x, magicapplause_object::at_y);
}

void magicapplause_object::on_create() {
  set_sprite("magicapplause_sprite");
  frame = 0;
  image_speed = 0.25;
  play("applause_sound");
  timer[0] = 160;
}

void magicapplause_object::on_timer(int n) {
  if (n == 0) destroy();
}

}  // namespace coinville

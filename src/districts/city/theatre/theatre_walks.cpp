// The hero's walk from the ticket window into the theatre, and back out to the window after
// the show.
#include "core/still_picture.h"
#include "districts/city/theatre/theatre.h"
#include "engine/numbers.h"

namespace coinville {

namespace {
using namespace theatre_street;
constexpr double upright_speed = 2;  // px per step, up into the doorway and down out of it
constexpr double lobby_steps = 25;   // steps a shadow walks through the lobby
}  // namespace

void heromagicstart_object::on_create() { walk(heading::right); }

void heromagicstart_object::on_step() {
  hero_standin::on_step();
  if (shows("herowalkright_sprite") && engine::at_least(x, door_x)) {
    walk(heading::up);
    vspeed = -upright_speed;
  } else if (shows("herowalkup_sprite") && engine::at_most(y, doorway_y)) {
    world().change_kind(*this, engine::kind_id<heroshadow_object>());
  }
}

void heroshadow_object::on_create() {
  walk(heading::right);
  timer[0] = lobby_steps;
}

void heroshadow_object::on_timer(int n) {
  if (n != 0) return;
  destroy();
  world().goto_room("magic");
}

void heroshadowend_object::on_create() {
  walk(heading::left);
  timer[0] = lobby_steps;
}

void heroshadowend_object::on_timer(int n) {
  if (n == 0) world().change_kind(*this, engine::kind_id<heromagicend_object>());
}

void heromagicend_object::on_create() {
  walk(heading::down);
  vspeed = upright_speed;
}

// Down to the pavement, then left to the window, where the hero faces the seller, frozen for
// her talk.
void heromagicend_object::on_step() {
  hero_standin::on_step();
  if (shows("herowalkdown_sprite") && engine::at_least(y, ground_y)) walk(heading::left);
  if (!shows("herowalkleft_sprite") || !engine::at_most(x, window_x)) return;
  hand_back(window_x, ground_y, "herowalkup_sprite", 3);
  write<city03control_object>(&city03control_object::talkarrow, 0);
}

void heromagicfinish_object::on_create() { show_still(*this, "herowalkup_sprite", 3); }

}  // namespace coinville

/*
 * Gives the two title buttons still pictures and answers their touches, one by changing the room,
 * the other through the platform's store.
 */
#include "core/touch/buttons.h"

namespace coinville {

void Play::on_create() {
  set_sprite("playbutton_sprite");
  image_speed = 0;
}

void Play::on_screen_released() {
  play("select2_sound");
  world().goto_room("introduction");
}

void rate::on_create() {
  set_sprite("ratebutton_sprite");
  image_speed = 0;
}

void rate::on_screen_pressed() {
  const engine::Services* services = world().services;
  // Without services, a store or an address the touch does nothing.
  if (services && services->store && !services->store_url.empty())
    services->store->open(services->store_url);
}

}  // namespace coinville

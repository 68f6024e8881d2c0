// The destination map: a cursor on the five stops, and fire to ride to the one it marks.
#include <iterator>

#include "core/bus/bus.h"
#include "core/bus/bus_stops.h"
#include "core/clouds.h"
#include "core/game_state.h"
#include "core/text.h"
#include "engine/numbers.h"

namespace coinville {

namespace {

constexpr double first_stop_x = bus_stops[0].map_x;
constexpr double last_stop_x = bus_stops[std::size(bus_stops) - 1].map_x;
// Adding this step lands on each stop because they stand evenly, 144 px apart; an uneven map_x
// would leave the cursor where destination_at() gives 0.
constexpr double stop_spacing = bus_stops[1].map_x - bus_stops[0].map_x;

}  // namespace

void busmapcontrol_object::on_create() {
  remove_clouds(*this);
  const BusStop& last_chosen = bus_stop(read(&control_object::destination));
  // Before any ride destination is 0, for which bus_stop() gives the first stop, so the cursor
  // starts at x 112.
  create<busmapselect_object>(last_chosen.map_x, bus_map_y);
}

void busmapcontrol_object::on_draw_screen(engine::Canvas& c) {
  draw_outlined_text(c, *this, 10, 2, "SELECT DESTINATION");
}

void busmapselect_object::on_create() {
  set_sprite("busmapselect_sprite");
  frame = 0;
  image_speed = 0.25;
}

void busmapselect_object::on_key_pressed(engine::Key k) {
  if (k == engine::Key::right) {
    // Wraps round: right from 688 goes to 112 instead of 832.
    x = engine::near(x, last_stop_x) ? first_stop_x : x + stop_spacing;
    play("select1_sound");
  }
  if (k == engine::Key::left) {
    x = engine::near(x, first_stop_x) ? last_stop_x : x - stop_spacing;
    play("select1_sound");
  }
  if (k == engine::Key::fire) {
    // Stored before the room changes, since the ride reads it to pick the street room it ends in.
    write(&control_object::destination, destination_at(x));
    play("select2_sound");
    world().goto_next();
  }
}

}  // namespace coinville

// What the hero does while he touches coins, doors and the bus.
#include "core/game_state.h"
#include "core/hero.h"
#include "core/named.h"
#include "core/room_controller.h"
#include "core/room_facts.h"
#include "engine/numbers.h"

namespace coinville {

namespace {

constexpr int purse_shown_steps = 100;
constexpr int open_door_frame = 8;

}  // namespace

void hero_object::pick_up(engine::Instance& coin) {
  coin.destroy();
  play("coin_sound");
  each<control_object>([](control_object& s) {
    s.coins += 1;
    s.coinshow = 1;
    // Each coin sets the timer back to 100 rather than adding to what is left.
    s.timer[1] = purse_shown_steps;
  });
}

void hero_object::use_door() {
  for (engine::Instance* anchor : world().all(engine::kind_id<room_anchor>())) {
    // An anchor kind counts only while exactly one instance of it exists, the same rule wall_stops
    // applies.
    if (world().count(anchor->kind()) != 1) continue;
    const RoomFacts* facts = facts_of_anchor(anchor->kind_name());
    if (!facts) continue;
    for (const Door& door : facts->doors) {
      // An earlier door may have replaced him with its walker; a later door must not act on a hero
      // already destroyed.
      if (!alive()) return;
      if ((door.pulse == Pulse::up ? pressup : pressdown) == 1) go_through(door);
    }
  }
}

void hero_object::go_through(const Door& door) {
  if (!door.open_when.empty()) {
    const engine::Instance* doors = first_named(*this, door.open_when);
    // No instance of the named kind counts as closed, just like a frame other than 8.
    if (!doors || engine::whole(doors->frame) != open_door_frame) return;
  }
  if (door.hands_free && read(&control_object::interactitem) != 0) return;
  // Removal waits until both refusals are past, so a door that refuses changes nothing.
  for (const std::string& kind : door.removes) destroy_named(*this, kind);
  if (door.walker.empty()) {
    world().goto_room(door.to_room);
    return;
  }
  // The walker brings the hero back; without one he stays.
  if (create_named(*this, door.walker, x, y)) destroy();
}

void hero_object::board_bus(engine::Instance& bus) {
  // Touching the bus is not enough: it must stand still during the step of an Up press.
  if (pressup != 1 || bus.speed() != 0) return;
  bus.timer[2] = 1;
  bus.set_sprite("bushero_sprite");
  bus.image_speed = 0;
  destroy();
}

}  // namespace coinville

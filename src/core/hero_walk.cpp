// The hero's keys, his walk between the walls and his way from room to room over the
// screen's edges.
#include "core/game_state.h"
#include "core/hero.h"
#include "core/room_controller.h"
#include "core/room_facts.h"
#include "engine/numbers.h"

namespace coinville {

namespace {

constexpr double step_length = 4;
constexpr double ground_y = 256;

const char* walk_picture(int direction) {
  return direction > 0 ? "herowalkright_sprite" : "herowalkleft_sprite";
}
const char* stand_picture(int direction) {
  return direction > 0 ? "herostandright_sprite" : "herostandleft_sprite";
}

// The bound that refuses this move, from the facts of the room's single anchor.
bool wall_stops(const engine::Instance& hero, int direction, bool press) {
  for (engine::Instance* a : hero.world().all(engine::kind_id<room_anchor>())) {
    if (hero.world().count(a->kind()) != 1) continue;
    const RoomFacts* facts = facts_of_anchor(a->kind_name());
    if (!facts) continue;
    const std::optional<double> bound =
        direction > 0 ? facts->walls.right : facts->walls.left_for(press);
    if (bound && (direction > 0 ? hero.x >= *bound : hero.x <= *bound)) return true;
  }
  return false;
}

bool debug_keys_on(engine::World& w) {
  auto it = w.globals().find("debugkeys");
  return it != w.globals().end() && it->second != 0;
}

}  // namespace

void hero_object::walk(int direction, bool press) {
  if (freeze == 1) return;
  if ((direction > 0 ? heroleft : heroright) == 1) return;
  if (wall_stops(*this, direction, press)) return;
  (direction > 0 ? heroright : heroleft) = 1;
  heromove = direction > 0 ? 1 : 2;
  if (!shows(walk_picture(direction))) {
    set_sprite(walk_picture(direction));
    image_speed = 0.25;
  }
  x += direction * step_length;
}

void hero_object::stand_if_walking(int direction) {
  if (!shows(walk_picture(direction))) return;
  set_sprite(stand_picture(direction));
  frame = 0;
  image_speed = 0;
}

void hero_object::pulse(double hero_object::*which) {
  this->*which = 1;
  timer[0] = 1;
}

void hero_object::on_key_held(engine::Key k) {
  if (k == engine::Key::right) walk(+1, false);
  if (k == engine::Key::left) walk(-1, false);
}

void hero_object::on_key_pressed(engine::Key k) {
  if (k == engine::Key::right) walk(+1, true);
  if (k == engine::Key::left) walk(-1, true);
  if (k == engine::Key::r || k == engine::Key::c) use_debug_key(k);
  if (freeze == 1) return;
  if (k == engine::Key::up) {
    pulse(&hero_object::pressup);
    heromove = 4;
  }
  if (k == engine::Key::down) {
    pulse(&hero_object::pressdown);
    heromove = 3;
  }
  if (k == engine::Key::fire || k == engine::Key::z) pulse(&hero_object::pressfire);
}

void hero_object::on_key_released(engine::Key k) {
  if (k == engine::Key::right) {
    heroright = 0;
    stand_if_walking(+1);
  }
  if (k == engine::Key::left) {
    heroleft = 0;
    stand_if_walking(-1);
  }
}

void hero_object::on_no_key() {
  stand_if_walking(+1);
  stand_if_walking(-1);
}

// Debug keys, for tests and scripted runs only: C adds a coin, R lets three challenges
// be offered again. R leaves dinerplay alone: the waiter's later lines all need it, so
// clearing it would leave a talk with no line and the hero frozen.
void hero_object::use_debug_key(engine::Key k) {
  if (!debug_keys_on(world())) return;
  each<control_object>([k](control_object& s) {
    if (k == engine::Key::c) s.coins += 1;
    if (k == engine::Key::r) s.catchplay = s.logplay = s.sealplay = 0;
  });
}

void hero_object::on_step() {
  if ((shows("herowalkright_sprite") || shows("herowalkleft_sprite")) && engine::near(frame, 1))
    play("footstep1_sound");
  travel_by_edge();
  reset_neighbour_flags();
}

void hero_object::travel_by_edge() {
  if (x >= 0 && x <= 800) return;
  const bool to_previous = x < 0;
  x = to_previous ? 800 : 0;
  y = ground_y;
  destroy_all<movecontrol_object>();
  if (to_previous)
    world().goto_previous();
  else
    world().goto_next();
}

}  // namespace coinville

#include "core/zoo_path/zoo_path.h"

#include "core/named.h"
#include "engine/numbers.h"

namespace coinville {

namespace {

constexpr const char* home_room = "home06";
constexpr const char* zoo_room = "zoo01";
constexpr const char* home_controller = "home06control_object";
constexpr const char* zoo_controller = "zoo01control_object";

}  // namespace

// ---------------------------------------------------------------- both walkers

void zoo_path_walker::on_create() { walk_sideways_to(middle_x); }

bool zoo_path_walker::in_room_of(const char* controller) const {
  return exists_named(*this, controller);
}

void zoo_path_walker::on_draw(engine::Canvas& c) {
  const bool off_path =
      (in_room_of(home_controller) && y > ground_y) || (in_room_of(zoo_controller) && y < ground_y);
  if (!off_path) draw_self(c);
}

void zoo_path_walker::move_into(const char* room, double to_x, double to_y) {
  x = to_x;
  y = to_y;
  world().goto_room(room);
}

void zoo_path_walker::hand_over() {
  create<hero_object>(middle_x, ground_y);
  destroy();
}

// ---------------------------------------------------------------- into the zoo

void herohomezoo_object::on_step() {
  hero_standin::on_step();
  if (at_middle()) {
    walk(heading::up);
    timer[0] = climb_steps;
  }
  // Coming up from the bottom of zoo01, a multiple of 4 px below the ground line.
  if (in_room_of(zoo_controller) && engine::near(y, ground_y)) hand_over();
}

// 60 px up the path of home06: on to the bottom of zoo01.
void herohomezoo_object::on_timer(int n) {
  if (n == 0) move_into(zoo_room, middle_x, zoo_bottom_y);
}

// ---------------------------------------------------------------- back home

void herozoohome_object::on_step() {
  hero_standin::on_step();
  if (at_middle()) walk(heading::down);
  if (in_room_of(zoo_controller) && engine::near(y, zoo_bottom_y))
    move_into(home_room, middle_x, path_top_y);
  // The gate room's ground line is no end: the walker started on it.
  if (in_room_of(home_controller) && engine::near(y, ground_y)) hand_over();
}

void define_zoo_path(engine::GameDef& def) {
  def.kinds.add<herohomezoo_object>();
  def.kinds.add<herozoohome_object>();
}

}  // namespace coinville

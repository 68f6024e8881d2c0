// The maze's rooms: each a marker and its hedges; maze01's entry and door; the registration
// of the maze and of its host.
#include "core/clouds.h"
#include "core/kinds.h"
#include "districts/park/bird_maze/maze.h"
#include "districts/park/bird_maze/park04.h"

namespace coinville {

namespace {

constexpr double walk_in_x = maze_plan::start_x, walk_in_y = 400;

// A maze room: its marker first, then a hedge on every hedge cell of the plan.
template <class Marker>
engine::RoomDef maze_room(std::string_view name) {
  engine::RoomDef room;
  room.name = std::string(name);
  room.background = maze_art::hedge_backdrop(name);
  room.place<Marker>(0, 0);
  for (int row = 0; row < maze_plan::rows; ++row)
    for (int column = 0; column < maze_plan::columns; ++column)
      if (maze_plan::hedge_at(name, column, row))
        room.place<mazewall_object>(column * maze_plan::cell, row * maze_plan::cell);
  return room;
}

// Whether a hero standing at (hx, hy) would overlap the door's place.
bool on_door_place(double hx, double hy) {
  const double r = mazehero_object::half_size;
  return hx + r > mazedoor_object::at_x && hx - r < mazedoor_object::at_x + mazedoor_object::width &&
         hy + r > mazedoor_object::at_y && hy - r < mazedoor_object::at_y + mazedoor_object::height;
}

}  // namespace

// ---------------------------------------------------------------- markers

void maze_marker::on_create() {
  update_checkpoint(*this);
  release_dogs(*this);
  hide_chirpy(*this);
}

std::string_view maze_room_of(const engine::Instance& by) {
  const maze_marker* marker = by.first<maze_marker>();
  return marker ? marker->room() : std::string_view{};
}

void maze01_object::on_create() {
  if (!exists<mazehero_object>()) {
    remove_clouds(*this);
    create<mazeherointro_object>(walk_in_x, walk_in_y);
  }
  maze_marker::on_create();
}

// Without the bird the entrance stays closed. The door waits while the hero stands in its
// cell or is walking into it, so that it never closes on top of him.
void maze01_object::on_step() {
  const mazehero_object* hero = first<mazehero_object>();
  if (exists<mazedoor_object>() || !exactly_one<mazehero_object>() || exists<mazebird_object>())
    return;
  if (on_door_place(hero->x, hero->y) || on_door_place(hero->step_end_x(), hero->step_end_y()))
    return;
  create<mazedoor_object>(mazedoor_object::at_x, mazedoor_object::at_y);
}

// ---------------------------------------------------------------- hedges and door

void mazewall_object::on_create() { set_sprite("mazewall_sprite"); }

void mazedoor_object::on_create() {
  set_sprite("mazedoor_sprite");
  image_speed = 0;
}

// ---------------------------------------------------------------- setting up

void define_bird_maze(engine::GameDef& def) {
  def.kinds.add_group<maze_marker>();
  def.kinds.add_group<maze_solid>();
  def.kinds.add_group<maze_dog>();
  add_kinds<maze01_object, maze02_object, maze03_object, maze04_object, maze05_object,
            maze06_object, maze07_object, maze08_object, maze09_object, maze10_object,
            maze11_object, maze12_object, mazewall_object, mazedoor_object, mazeherointro_object,
            mazeheroend_object, mazecontrol_object, mazebar_object, mazeintro_object,
            mazeend_object, mazebirdintro_object, mazebird_object, mazebirdfly_object,
            mazebirdtext_object, mazebirdflytext_object, mazedogright_object, mazedogleft_object,
            mazedogdown_object, mazedogup_object>(def.kinds);
  def.kinds.add<mazehero_object>().touch<mazebirdintro_object>();
  maze_art::define_pictures(def);
  define_park04(def);
}

std::vector<engine::RoomDef> bird_maze_rooms() {
  return {maze_room<maze01_object>("maze01"), maze_room<maze02_object>("maze02"),
          maze_room<maze03_object>("maze03"), maze_room<maze04_object>("maze04"),
          maze_room<maze05_object>("maze05"), maze_room<maze06_object>("maze06"),
          maze_room<maze07_object>("maze07"), maze_room<maze08_object>("maze08"),
          maze_room<maze09_object>("maze09"), maze_room<maze10_object>("maze10"),
          maze_room<maze11_object>("maze11"), maze_room<maze12_object>("maze12")};
}

}  // namespace coinville

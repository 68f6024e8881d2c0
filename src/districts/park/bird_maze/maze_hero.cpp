// The hero in the maze: his walk in, the cell-by-cell walk, the room edges, the way out and
// the end of his search when the time runs out.
#include <optional>

#include "core/game_state.h"
#include "districts/park/bird_maze/maze.h"
#include "engine/numbers.h"

namespace coinville {

using maze_plan::Way;

namespace {

constexpr double cell_steps = 20;  // steps of one cell: 20 moves of 4 px
constexpr double walk_in_steps = 71;  // 70 moves of 4 px up to the start cell
constexpr Way ways[] = {Way::right, Way::left, Way::up, Way::down};

int timer_of(Way way) { return int(way); }
// Room edges: past them the hero is set just inside the opposite edge of the next room.
constexpr double left_edge = 0, right_edge = 800, top_edge = 40, bottom_edge = 360;
constexpr double enter_from_right = 792, enter_from_left = 8, enter_from_below = 352,
                 enter_from_above = 48;

double dx_of(Way way) { return way == Way::right ? 1 : way == Way::left ? -1 : 0; }
double dy_of(Way way) { return way == Way::down ? 1 : way == Way::up ? -1 : 0; }

heading heading_of(Way way) {
  switch (way) {
    case Way::left: return heading::left;
    case Way::right: return heading::right;
    case Way::up: return heading::up;
    case Way::down: return heading::down;
  }
  return heading::down;
}

std::string_view standing_picture(Way way) {
  switch (way) {
    case Way::left: return "mazeherostandleft_sprite";
    case Way::right: return "mazeherostandright_sprite";
    case Way::up: return "mazeherostandup_sprite";
    case Way::down: return "mazeherostanddown_sprite";
  }
  return "mazeherostanddown_sprite";
}

std::optional<Way> way_of(engine::Key k) {
  switch (k) {
    case engine::Key::left: return Way::left;
    case engine::Key::right: return Way::right;
    case engine::Key::up: return Way::up;
    case engine::Key::down: return Way::down;
    default: return std::nullopt;
  }
}

void move_bird(const engine::Instance& hero, double hspeed, double vspeed) {
  hero.each<mazebird_object>([&](mazebird_object& bird) {
    bird.hspeed = hspeed;
    bird.vspeed = vspeed;
  });
}

}  // namespace

walk_pictures maze_hero_walk() {
  return {.left = "mazeherowalkleft_sprite",
          .right = "mazeherowalkright_sprite",
          .up = "mazeherowalkup_sprite",
          .down = "mazeherowalkdown_sprite"};
}

// ---------------------------------------------------------------- the walk in

void mazeherointro_object::on_create() {
  frame = 0;
  walk(heading::up);
  timer[0] = walk_in_steps;
}

void mazeherointro_object::on_timer(int) {
  stand("mazeherostandright_sprite");
  create<mazedoor_object>(mazedoor_object::at_x, mazedoor_object::at_y);
  create<mazeintro_object>(0, 0);
}

// ---------------------------------------------------------------- the maze hero

mazehero_object::mazehero_object() : hero_standin(maze_hero_walk()) { persistent = true; }

void mazehero_object::on_create() {
  mazeheromove = rightpress = leftpress = uppress = downpress = 0;
  mask = world().def().sprites.resolve("mazeheromask_sprite");
}

void mazehero_object::bind(engine::VarVisitor& v) {
  v("mazeheromove", mazeheromove)("rightpress", rightpress)("leftpress", leftpress)(
      "uppress", uppress)("downpress", downpress);
}

double& mazehero_object::press_flag(Way way) {
  switch (way) {
    case Way::left: return leftpress;
    case Way::right: return rightpress;
    case Way::up: return uppress;
    case Way::down: return downpress;
  }
  return downpress;
}

// Free when his shape one cell away overlaps no hedge and no door; beyond the room's edge
// the next room goes on.
bool mazehero_object::free_towards(Way way) const {
  return !touching_at<maze_solid>(x + dx_of(way) * maze_plan::cell, y + dy_of(way) * maze_plan::cell);
}

void mazehero_object::start_step(Way way) {
  mazeheromove = 1;
  walk(heading_of(way));
  move_bird(*this, hspeed, vspeed);
  timer[timer_of(way)] = cell_steps;
}

double mazehero_object::step_end_x() const {
  for (Way way : ways)
    if (timer[timer_of(way)] > 0) return x + hspeed * timer[timer_of(way)];
  return x;
}

double mazehero_object::step_end_y() const {
  for (Way way : ways)
    if (timer[timer_of(way)] > 0) return y + vspeed * timer[timer_of(way)];
  return y;
}

void mazehero_object::on_key_held(engine::Key k) {
  const std::optional<Way> way = way_of(k);
  if (!way) return;
  press_flag(*way) = 1;
  if (mazeheromove == 0 && free_towards(*way)) start_step(*way);
}

void mazehero_object::on_key_released(engine::Key k) {
  if (const std::optional<Way> way = way_of(k)) press_flag(*way) = 0;
}

void mazehero_object::on_no_key() { rightpress = leftpress = uppress = downpress = 0; }

// A cell reached: on to the next while the key is held and the way is free, else he stands.
void mazehero_object::on_timer(int n) {
  for (Way way : ways) {
    if (n != timer_of(way)) continue;
    mazeheromove = 0;
    if (press_flag(way) == 1 && free_towards(way)) {
      mazeheromove = 1;
      timer[n] = cell_steps;
    } else {
      stand(standing_picture(way));
      move_bird(*this, 0, 0);
    }
  }
}

void mazehero_object::on_step() {
  if (maze_time_out(*this)) {
    create<mazeheroend_object>(x, y);
    return;
  }
  hero_standin::on_step();  // the footsteps
  cross_edges();
}

// The edges are tested on the place reached last step, before this step's move: a crossing
// sets him (and the bird, on that axis) inside the next room and the cell step goes on there.
void mazehero_object::cross_edges() {
  const maze_plan::RoomExits* exits = maze_plan::exits_of(maze_room_of(*this));
  if (!exits) return;
  std::optional<Way> way;
  if (x < left_edge) way = Way::left;
  else if (x > right_edge) way = Way::right;
  else if (y < top_edge) way = Way::up;
  else if (y > bottom_edge) way = Way::down;
  if (!way) return;
  const std::string_view next = maze_plan::exit_to(*exits, *way);
  if (next == maze_plan::closed) return;
  const bool sideways = *way == Way::left || *way == Way::right;
  double& axis = sideways ? x : y;
  axis = *way == Way::left    ? enter_from_right
         : *way == Way::right ? enter_from_left
         : *way == Way::up    ? enter_from_below
                              : enter_from_above;
  each<mazebird_object>([&](mazebird_object& bird) { (sideways ? bird.x : bird.y) = axis; });
  if (next == maze_plan::way_out) walk_out();
  else world().goto_room(next);
}

// Out of the bottom of maze01: the search is over and won.
void mazehero_object::walk_out() {
  destroy_all<mazebird_object>();
  destroy_all<mazedogright_object>();
  write(&control_object::gamemaze, 1);
  create<mazeend_object>(0, 0);
  destroy();
}

// ---------------------------------------------------------------- the time out

void mazeheroend_object::on_create() {
  set_sprite("mazeherostanddown_sprite");
  image_speed = 0;
  write(&control_object::gamemaze, 2);
  create<mazeend_object>(0, 0);
  destroy_all<mazehero_object>();
}

}  // namespace coinville

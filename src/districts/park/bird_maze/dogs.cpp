// The maze's dogs: which rooms let out which dogs once CHIRPY has been found, and their runs
// to and fro between the hedges.
#include "districts/park/bird_maze/maze.h"

namespace coinville {

using maze_plan::Way;

namespace {

struct DogPlace {
  std::string_view room;
  Way run;
  double x, y;  // the top left corner of its square
};
constexpr DogPlace dog_places[] = {
    {"maze01", Way::right, 80, 80},
    {"maze02", Way::up, 240, 240},  {"maze02", Way::down, 480, 80},
    {"maze03", Way::left, 680, 80},
    {"maze04", Way::right, 80, 80}, {"maze04", Way::down, 480, 80},
    {"maze05", Way::right, 80, 240},
    {"maze06", Way::left, 480, 80},
    {"maze07", Way::left, 480, 240}, {"maze07", Way::right, 160, 80},
    {"maze09", Way::left, 400, 240}, {"maze09", Way::up, 480, 80},
    {"maze10", Way::left, 600, 80},
    {"maze11", Way::left, 640, 80},
};

constexpr double run_speed = 5, run_animation = 0.25;
constexpr double look_ahead = 5;  // px: a hedge this close ahead turns the dog
// The bounds of the runs: across the whole room, up and down between the rows' middles.
constexpr double leftmost = 0, rightmost = 720, topmost = 40, bottommost = 280;
constexpr double square = maze_plan::cell;

bool across(Way way) { return way == Way::left || way == Way::right; }

std::string_view running_picture(Way way) {
  switch (way) {
    case Way::left: return "mazedogleft_sprite";
    case Way::right: return "mazedogright_sprite";
    case Way::up: return "mazedogup_sprite";
    case Way::down: return "mazedogdown_sprite";
  }
  return "mazedogright_sprite";
}

void make_dog(const engine::Instance& by, const DogPlace& d) {
  switch (d.run) {
    case Way::left: by.create<mazedogleft_object>(d.x, d.y); break;
    case Way::right: by.create<mazedogright_object>(d.x, d.y); break;
    case Way::up: by.create<mazedogup_object>(d.x, d.y); break;
    case Way::down: by.create<mazedogdown_object>(d.x, d.y); break;
  }
}

}  // namespace

void release_dogs(const maze_marker& room) {
  if (room.read(&mazecontrol_object::birdbonus) != 1) return;
  if (room.room() == "maze01" && !room.exists<mazecontrol_object>()) return;
  for (const DogPlace& d : dog_places)
    if (d.room == room.room()) make_dog(room, d);
}

void maze_dog::on_create() {
  mask = world().def().sprites.resolve("mazedogmask_sprite");
  run(start_);
}

void maze_dog::run(Way way) {
  hspeed = way == Way::right ? run_speed : way == Way::left ? -run_speed : 0;
  vspeed = way == Way::down ? run_speed : way == Way::up ? -run_speed : 0;
  set_sprite(running_picture(way));
  image_speed = run_animation;
}

// The turning rules in order, a later one overriding an earlier one.
void maze_dog::on_step() {
  if (across(start_)) {
    if (touching_at<maze_solid>(x + look_ahead, y)) run(Way::left);
    if (touching_at<maze_solid>(x - look_ahead, y)) run(Way::right);
    if (x >= rightmost) run(Way::left);
    if (x <= leftmost) run(Way::right);
  } else {
    if (touching_at<maze_solid>(x, y + look_ahead)) run(Way::up);
    if (touching_at<maze_solid>(x, y - look_ahead)) run(Way::down);
    if (y >= bottommost) run(Way::up);
    if (y <= topmost) run(Way::down);
  }
}

void maze_dog::on_draw(engine::Canvas& c) {
  maze_art::draw_centred(c, *this, x + square / 2, y + square / 2);
}

}  // namespace coinville

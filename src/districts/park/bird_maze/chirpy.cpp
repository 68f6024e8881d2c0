// CHIRPY in the maze: his hiding places, the hero's touch that makes him follow, the
// checkpoints that name where he hides next, his flight from the dogs, and the prompts.
#include <span>
#include <utility>

#include "core/text.h"
#include "districts/park/bird_maze/maze.h"
#include "engine/numbers.h"

namespace coinville {

namespace {

struct HidingPlace {
  double checkpoint;
  std::string_view room;
  double x, y;
};
constexpr HidingPlace hiding_places[] = {
    {0, "maze12", 120, 200},
    {1, "maze09", 680, 120},
    {2, "maze04", 120, 280},
};

const HidingPlace* hiding_place_in(std::string_view room) {
  for (const HidingPlace& h : hiding_places)
    if (h.room == room) return &h;
  return nullptr;
}

// The next hiding place while the bird follows: the one further from the entrance than the
// rooms he is carried through. maze08 and maze12 leave it as it is.
struct Checkpoint {
  std::string_view room;
  double checkpoint;
};
constexpr Checkpoint checkpoints[] = {
    {"maze01", 2}, {"maze02", 2}, {"maze03", 2},
    {"maze04", 1}, {"maze05", 1}, {"maze06", 1}, {"maze07", 1},
    {"maze09", 0}, {"maze10", 0}, {"maze11", 0},
};

// Picking him up in a hiding place moves the next one further in: from maze09 to maze12,
// from maze04 to maze09.
constexpr Checkpoint picked_up[] = {{"maze09", 0}, {"maze04", 1}};

void set_checkpoint(const engine::Instance& by, std::span<const Checkpoint> table) {
  const std::string_view room = maze_room_of(by);
  for (const Checkpoint& c : table)
    if (c.room == room) by.write(&mazecontrol_object::checkpoint, c.checkpoint);
}

constexpr double fly_speed = 5, fly_animation = 0.25, bird_animation = 0.1;
constexpr double fly_margin = 40;  // gone once this far out of the room
constexpr double prompt_steps = 200;
constexpr double prompt_x = 10, prompt_y = 2;

// From maze04 to maze08 he flies off to the upper right, from the other rooms to the upper left.
bool flies_right(std::string_view room) {
  for (std::string_view r : {"maze04", "maze05", "maze06", "maze07", "maze08"})
    if (r == room) return true;
  return false;
}

void fly_off(engine::Instance& bird) {
  bird.create<mazebirdfly_object>(bird.x, bird.y);
  bird.destroy();
}

}  // namespace

// ---------------------------------------------------------------- on entry

void update_checkpoint(const maze_marker& room) {
  if (room.exists<mazebird_object>()) set_checkpoint(room, checkpoints);
}

void hide_chirpy(const maze_marker& room) {
  const HidingPlace* place = hiding_place_in(room.room());
  if (!place || room.exists<mazebirdintro_object>() || room.exists<mazebird_object>()) return;
  if (engine::near(room.read(&mazecontrol_object::checkpoint), place->checkpoint))
    room.create<mazebirdintro_object>(place->x, place->y);
}

void pick_up_chirpy(const mazehero_object& hero) {
  hero.play("bird1_sound");
  hero.destroy_all<mazebirdintro_object>();
  if (hero.read(&mazecontrol_object::birdbonus) == 0) {
    hero.write(&mazecontrol_object::mazetime, challenge_time);
    hero.write(&mazecontrol_object::birdbonus, 1);
  }
  if (const HidingPlace* place = hiding_place_in(maze_room_of(hero)))
    hero.create<mazebird_object>(place->x, place->y);
  hero.create<mazebirdtext_object>(0, 0);
  set_checkpoint(hero, picked_up);
}

void mazehero_object::on_touch(engine::Instance& other) {
  if (other.is<mazebirdintro_object>()) pick_up_chirpy(*this);
}

// ---------------------------------------------------------------- waiting

void mazebirdintro_object::on_create() {
  set_sprite("mazebirdright_sprite");
  image_speed = bird_animation;
}

void mazebirdintro_object::on_step() {
  if (maze_time_out(*this)) fly_off(*this);
}

// ---------------------------------------------------------------- following

mazebird_object::mazebird_object() {
  persistent = true;
  depth = -20;
}

void mazebird_object::on_create() {
  set_sprite("mazebirdright_sprite");
  image_speed = bird_animation;
}

void mazebird_object::on_step() {
  if (maze_time_out(*this)) {
    fly_off(*this);
    return;
  }
  if (const mazehero_object* hero = first<mazehero_object>()) {
    constexpr std::pair<std::string_view, std::string_view> facing[] = {
        {"mazeherowalkright_sprite", "mazebirdright_sprite"},
        {"mazeherowalkleft_sprite", "mazebirdleft_sprite"},
        {"mazeherowalkdown_sprite", "mazebirddown_sprite"},
        {"mazeherowalkup_sprite", "mazebirdup_sprite"},
    };
    for (auto [walk, picture] : facing)
      if (hero->shows(walk) && !shows(picture)) {
        set_sprite(picture);
        image_speed = bird_animation;
      }
  }
  if (touching<maze_dog>()) fly_off(*this);
}

// ---------------------------------------------------------------- flying off

void mazebirdfly_object::on_create() {
  play("bird2_sound");
  if (!maze_time_out(*this)) create<mazebirdflytext_object>(0, 0);
  const bool right = flies_right(maze_room_of(*this));
  set_sprite(right ? "mazebirdflyright_sprite" : "mazebirdflyleft_sprite");
  image_speed = fly_animation;
  set_motion(right ? 45 : 135, fly_speed);
}

void mazebirdfly_object::on_step() {
  if (x < -fly_margin || x > 800 + fly_margin || y < -fly_margin || y > 400 + fly_margin)
    destroy();
}

// ---------------------------------------------------------------- prompts

void maze_prompt::show() { timer[0] = prompt_steps; }

void maze_prompt::on_timer(int) { destroy(); }

void maze_prompt::on_draw(engine::Canvas& c) {
  if (exists<mazecontrol_object>()) draw_outlined_text(c, *this, prompt_x, prompt_y, text_);
}

void mazebirdtext_object::on_create() {
  destroy_all<mazebirdflytext_object>();
  show();
}

void mazebirdflytext_object::on_create() {
  destroy_all<mazebirdtext_object>();
  show();
}

}  // namespace coinville

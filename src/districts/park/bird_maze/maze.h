#pragma once
// The bird maze: twelve hedge rooms seen from above, maze01 to maze12, behind park04. The
// hero walks them cell by cell, finds CHIRPY in his hiding place and brings him out at the
// bottom of maze01 before the time runs out; once the bird follows him, dogs play in the
// maze and frighten the bird off to another hiding place when they come too close.
#include <string_view>
#include <vector>

#include "core/challenge.h"
#include "districts/park/bird_maze/maze_plan.h"
#include "engine/room.h"
#include "engine/world.h"

namespace coinville {

// ---------------------------------------------------------------- the rooms

// The marker of a maze room, by which the maze's objects tell where they are. Made on every
// entry (the maze rooms start afresh), it moves CHIRPY's next hiding place on, lets the
// room's dogs out once the bird has been found, and hides the bird here when it is his turn.
class maze_marker : public engine::Instance {
  COINVILLE_KIND(maze_marker)

 public:
  void on_create() override;
  std::string_view room() const { return room_; }

 protected:
  explicit maze_marker(std::string_view room) : room_(room) { visible = false; }

 private:
  std::string_view room_;
};

// The room in which `by` is: the room of its marker ("" outside the maze).
std::string_view maze_room_of(const engine::Instance& by);

// maze01, the entrance: its first entry walks the hero in; every step it closes the
// entrance with the door while the hero is there without the bird, once he is clear of it.
class maze01_object : public maze_marker {
  COINVILLE_KIND(maze01_object)

 public:
  maze01_object() : maze_marker("maze01") {}
  void on_create() override;
  void on_step() override;
};

#define COINVILLE_MAZE_MARKER(n)                                   \
  class maze##n##_object : public maze_marker {                    \
    COINVILLE_KIND(maze##n##_object)                               \
                                                                   \
   public:                                                         \
    maze##n##_object() : maze_marker("maze" #n) {}                 \
  };
COINVILLE_MAZE_MARKER(02)
COINVILLE_MAZE_MARKER(03)
COINVILLE_MAZE_MARKER(04)
COINVILLE_MAZE_MARKER(05)
COINVILLE_MAZE_MARKER(06)
COINVILLE_MAZE_MARKER(07)
COINVILLE_MAZE_MARKER(08)
COINVILLE_MAZE_MARKER(09)
COINVILLE_MAZE_MARKER(10)
COINVILLE_MAZE_MARKER(11)
COINVILLE_MAZE_MARKER(12)
#undef COINVILLE_MAZE_MARKER

// What stops the hero and turns the dogs: the hedges and the door. A group: never created.
class maze_solid : public engine::Instance {
  COINVILLE_KIND(maze_solid)

 protected:
  maze_solid() { solid = true; }
};

// One cell of hedge, placed by its top left corner; the room's picture shows it.
class mazewall_object : public maze_solid {
  COINVILLE_KIND(mazewall_object)

 public:
  mazewall_object() { visible = false; }
  void on_create() override;
};

// The gate across the entrance corridor of maze01, placed by its top left corner (320,280).
class mazedoor_object : public maze_solid {
  COINVILLE_KIND(mazedoor_object)

 public:
  static constexpr double at_x = 320, at_y = 280;
  static constexpr double width = 80, height = 40;

  mazedoor_object() { depth = 10; }
  void on_create() override;
};

// ---------------------------------------------------------------- the hero

// The hero in the maze, walking cell by cell (grid_step_walk): a held arrow key starts a step
// of one cell (20 steps of 4 px) when the cell is free, and keeps him walking from cell to
// cell while it is held; a released key lets the step end on the cell. Off a room's edge he
// walks on into the room beside, CHIRPY with him; out of the bottom of maze01 he has won.
class mazehero_object : public hero_standin {
  COINVILLE_KIND(mazehero_object)

 public:
  static constexpr double half_size = 20;  // of his square collision shape

  double mazeheromove = 0;  // 1 while a cell step is under way
  double rightpress = 0, leftpress = 0, uppress = 0, downpress = 0;  // 1 while held

  mazehero_object();
  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;
  void on_key_held(engine::Key k) override;
  void on_key_released(engine::Key k) override;
  void on_no_key() override;
  void on_touch(engine::Instance& other) override;
  void bind(engine::VarVisitor& v) override;

  // Where the cell step under way ends (where he stands when there is none).
  double step_end_x() const;
  double step_end_y() const;

 private:
  double& press_flag(maze_plan::Way way);
  bool free_towards(maze_plan::Way way) const;
  void start_step(maze_plan::Way way);
  void cross_edges();
  void walk_out();
};

// The picture sets of the maze hero, shared with his walk in.
walk_pictures maze_hero_walk();

// The hero walking up the entrance corridor onto the start cell, where he closes the door
// behind him and the "GET  READY" begins.
class mazeherointro_object : public hero_standin {
  COINVILLE_KIND(mazeherointro_object)

 public:
  mazeherointro_object() : hero_standin(maze_hero_walk()) {}
  void on_create() override;
  void on_timer(int n) override;
};

// The hero where the time ran out: he stands there while "CHALLENGE  FAILED" shows.
class mazeheroend_object : public engine::Instance {
  COINVILLE_KIND(mazeheroend_object)

 public:
  void on_create() override;
};

// ---------------------------------------------------------------- the challenge frame

// The maze's time (6000, falling 0.8 a step while the hero walks), CHIRPY's next hiding
// place and whether he has been found yet; carried from room to room.
class mazecontrol_object : public engine::Instance {
  COINVILLE_KIND(mazecontrol_object)

 public:
  static constexpr double time_rate = 0.8;

  double mazetime = challenge_time;
  double checkpoint = 0;  // where CHIRPY hides next: 0 maze12, 1 maze09, 2 maze04
  double birdbonus = 0;   // 1 from the first touch of the bird on

  mazecontrol_object();
  void on_create() override;
  void on_step() override;
  void on_draw(engine::Canvas& c) override;
  void bind(engine::VarVisitor& v) override;
};

// Whether the maze's time has run out (below 0, within the shared tolerance).
bool maze_time_out(const engine::Instance& by);

class mazebar_object : public challenge_timebar {
  COINVILLE_KIND(mazebar_object)

 public:
  mazebar_object() : challenge_timebar(&mazecontrol_object::mazetime) { persistent = true; }
};

class mazeintro_object
    : public intro_of<mazecontrol_object, mazeherointro_object, mazehero_object> {
  COINVILLE_KIND(mazeintro_object)
};

// "CHALLENGE  COMPLETED" back to the granny, or "CHALLENGE  FAILED" to park03.
class mazeend_object : public challenge_result {
  COINVILLE_KIND(mazeend_object)

 public:
  mazeend_object() : challenge_result(&control_object::gamemaze) {}

 protected:
  void finish() override;
};

// ---------------------------------------------------------------- CHIRPY

// CHIRPY in a hiding place: the hero's touch makes him follow.
class mazebirdintro_object : public engine::Instance {
  COINVILLE_KIND(mazebirdintro_object)

 public:
  mazebirdintro_object() { depth = -20; }
  void on_create() override;
  void on_step() override;
};

// CHIRPY following the hero, set moving and stopped by the hero's walk; he faces the way the
// hero walks, and flies off when a dog touches him or the time runs out.
class mazebird_object : public engine::Instance {
  COINVILLE_KIND(mazebird_object)

 public:
  mazebird_object();
  void on_create() override;
  void on_step() override;
};

// CHIRPY flying off, up and away out of the room.
class mazebirdfly_object : public engine::Instance {
  COINVILLE_KIND(mazebirdfly_object)

 public:
  mazebirdfly_object() { depth = -20; }
  void on_create() override;
  void on_step() override;
};

// The prompts at the top left, each for 200 steps, each replacing the other.
class maze_prompt : public engine::Instance {
 public:
  void on_timer(int n) override;
  void on_draw(engine::Canvas& c) override;

 protected:
  explicit maze_prompt(std::string_view text) : text_(text) { depth = text_depth; }
  void show();  // the 200 steps

 private:
  std::string_view text_;
};

class mazebirdtext_object : public maze_prompt {
  COINVILLE_KIND(mazebirdtext_object)

 public:
  mazebirdtext_object() : maze_prompt("RETURN  TO  THE  ENTRANCE") {}
  void on_create() override;
};

class mazebirdflytext_object : public maze_prompt {
  COINVILLE_KIND(mazebirdflytext_object)

 public:
  mazebirdflytext_object() : maze_prompt("CHIRPY  FLEW  TO  A  HIDING  SPOT") {}
  void on_create() override;
};

// What a room's marker does for CHIRPY on entry: the next hiding place moves on while he
// follows, and he waits here when this is the place it names.
void update_checkpoint(const maze_marker& room);
void hide_chirpy(const maze_marker& room);
// The hero has touched the waiting bird in this room.
void pick_up_chirpy(const mazehero_object& hero);

// ---------------------------------------------------------------- the dogs

// A dog running to and fro at 5 px a step, turning at the hedges and the room's bounds.
// Its place is the top left corner of its 80 px square, which it fills.
class maze_dog : public engine::Instance {
  COINVILLE_KIND(maze_dog)

 public:
  void on_create() override;
  void on_step() override;
  void on_draw(engine::Canvas& c) override;

 protected:
  explicit maze_dog(maze_plan::Way start) : start_(start) { depth = -5; }

 private:
  void run(maze_plan::Way way);
  maze_plan::Way start_;
};

class mazedogright_object : public maze_dog {
  COINVILLE_KIND(mazedogright_object)

 public:
  mazedogright_object() : maze_dog(maze_plan::Way::right) {}
};
class mazedogleft_object : public maze_dog {
  COINVILLE_KIND(mazedogleft_object)

 public:
  mazedogleft_object() : maze_dog(maze_plan::Way::left) {}
};
class mazedogdown_object : public maze_dog {
  COINVILLE_KIND(mazedogdown_object)

 public:
  mazedogdown_object() : maze_dog(maze_plan::Way::down) {}
};
class mazedogup_object : public maze_dog {
  COINVILLE_KIND(mazedogup_object)

 public:
  mazedogup_object() : maze_dog(maze_plan::Way::up) {}
};

// The room's dogs, let out on entry once CHIRPY has been found.
void release_dogs(const maze_marker& room);

// ---------------------------------------------------------------- setting up

void define_bird_maze(engine::GameDef& def);
std::vector<engine::RoomDef> bird_maze_rooms();

namespace maze_art {
void define_pictures(engine::GameDef& def);
engine::BackgroundPainter hedge_backdrop(std::string_view room);
// Draws the instance's picture with the middle of its painted box at (cx, cy).
void draw_centred(engine::Canvas& c, const engine::Instance& thing, double cx, double cy);
}  // namespace maze_art

}  // namespace coinville

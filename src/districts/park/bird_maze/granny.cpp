// The people and the bird of park04's scene: the granny's jumps along the street and up the
// path, CHIRPY flying into the maze and back home, and the hero's walks to and from it.
#include "core/game_state.h"
#include "core/kinds.h"
#include "districts/park/bird_maze/maze.h"
#include "districts/park/bird_maze/park04.h"
#include "engine/numbers.h"

namespace coinville {

namespace {

// Moves the granny, CHIRPY and the hero through the scene before and after the maze. The granny
// advances by pairs of timed jumps and, on reaching the path, is replaced by a second object that
// climbs it. CHIRPY flies in, turns at the path and rises out of the scene, with his current
// sprite marking the phase. The hero's walk in removes the granny, and his walk back brings CHIRPY
// along if gamemaze is 1, stopping the bird on arrival.
enum granny_timer { first_jump_timer = 0, second_jump_timer = 1 };
constexpr double jump_px = 4;
constexpr double long_wait = 25, short_wait = 10, set_off_wait = 30;
constexpr double keeps_walking_x = 450;  // left of this she stops, unless she is leaving
constexpr double path_x = 400, path_top_y = 200, gone_x = 850;

// The turn comes 5 px before the aim point, which is one step at his flying speed, so he turns
// before passing it.
constexpr double chirpy_fly_speed = 5, chirpy_rise_speed = 3, chirpy_turn_x = 405;
constexpr double chirpy_aim_x = 400, chirpy_aim_y = 230;
constexpr double chirpy_rise_steps = 10;

constexpr double path_walk_speed = 4;
constexpr double beside_head_x = 18, beside_head_y = -30;

// Without a hero the answer is false, so the granny keeps jumping.
bool hero_in_talk(const engine::Instance& by) {
  const hero_object* h = by.first<hero_object>();
  return h && h->freeze == 1;
}

}  // namespace

// ---------------------------------------------------------------- the granny

void granny_object::on_create() {
  set_sprite("grannywalkleft_sprite");
  frame = 0;
  // jump() sets the frames by hand; a running animation would change them between jumps.
  image_speed = 0;
  timer[first_jump_timer] = long_wait;
}

bool granny_object::rightwards() const { return shows("grannywalkright_sprite"); }

void granny_object::jump(double frame_shown) {
  const double dx = rightwards() ? jump_px : -jump_px;
  frame = frame_shown;
  x += dx;
  // The zones move by the same dx as she does and so keep their distance from her.
  each<block2_object>([dx](block2_object& zone) { zone.x += dx; });
}

// A talk stops her for good: the timer that finds the hero frozen sets no further one.
void granny_object::on_timer(int n) {
  if (hero_in_talk(*this)) return;
  if (n == first_jump_timer) {
    jump(1);
    play("footstep2_sound");
    timer[second_jump_timer] = short_wait;
  }
  if (n == second_jump_timer) {
    jump(0);
    // Walking left from 460, a pair of jumps takes her to 456 and 452, and she goes on. The next
    // pair ends at 444, below 450, so she stops there unless mazeplay is 1.
    if (rightwards() || engine::at_least(x, keeps_walking_x) ||
        read(&control_object::mazeplay) == 1)
      timer[first_jump_timer] = long_wait;
  }
}

void granny_object::set_off(bool to_the_right) {
  set_sprite(to_the_right ? "grannywalkright_sprite" : "grannywalkleft_sprite");
  // A talk can stop her between the two jumps, on frame 1, so the new walk starts from frame 0.
  // The sprite set above is also what rightwards() reads for the direction.
  frame = 0;
  timer[first_jump_timer] = set_off_wait;
}

void granny_object::on_step() {
  if (x > gone_x) {
    destroy();
  } else if (engine::at_most(x, path_x)) {
    // The climbing granny takes over at the same spot. She does not move the zones, so they are
    // removed here instead of being left behind on the street.
    create<grannywalkup_object>(x, y);
    destroy_all<block2_object>();
    destroy();
  }
}

// ---------------------------------------------------------------- up the path

void grannywalkup_object::on_create() {
  set_sprite("grannywalkup_sprite");
  frame = 0;
  image_speed = 0;
  timer[0] = long_wait;
}

// Frames 1, 2, 3, 0 in turn, a jump each: the footfalls wait 10 steps, the others 25.
void grannywalkup_object::on_timer(int) {
  // One round of four jumps takes 25 + 10 + 25 + 10 = 70 steps and lifts her 16 px. The timer
  // always sets itself again; the height check in on_step() is what ends the climb.
  frame = double((int(frame) + 1) % 4);
  y -= jump_px;
  const bool footfall = int(frame) % 2 == 1;
  if (footfall) play("footstep2_sound");
  timer[0] = footfall ? short_wait : long_wait;
}

void grannywalkup_object::on_step() {
  if (engine::at_most(y, path_top_y)) destroy();
}

// ---------------------------------------------------------------- CHIRPY flying in

void mazebirdstart_object::on_create() {
  set_sprite("mazebirdstart_sprite");
  image_speed = 0.25;
  move_towards(chirpy_aim_x, chirpy_aim_y, chirpy_fly_speed);
}

void mazebirdstart_object::on_step() {
  // The sprite test lets the turn happen once. x stays below the limit while he rises, so without
  // it the timer would restart in every step and the second picture would never come.
  if (!shows("mazebirdstart_sprite") || !engine::at_most(x, chirpy_turn_x)) return;
  set_sprite("mazebirdback1_sprite");
  image_speed = 0.5;
  hspeed = 0;
  vspeed = -chirpy_rise_speed;
  timer[0] = chirpy_rise_steps;
}

// Runs twice: after 10 steps it changes to the second picture, and after 10 more it removes him.
// At 3 px a step he rises about 60 px in all.
void mazebirdstart_object::on_timer(int) {
  if (!shows("mazebirdback1_sprite")) {
    destroy();
    return;
  }
  set_sprite("mazebirdback2_sprite");
  timer[0] = chirpy_rise_steps;
}

// ---------------------------------------------------------------- the hero's walks

mazeherostart_object::mazeherostart_object()
    : start_walker({.turn_x = path_x, .then = heading::up, .leave_y = 196, .room = "maze01"}) {}

void mazeherostart_object::on_leave() { destroy_all<granny_object>(); }

mazeherofinish_object::mazeherofinish_object()
    : return_walker({.ground_y = 256, .stop_x = path_x, .hero_y = 256}) {}

void mazeherofinish_object::on_create() {
  return_walker::on_create();
  // The bird starts at the hero's own place; the offset beside his head is added only in drawing.
  if (read(&control_object::gamemaze) == 1) create<mazebirdfinish_object>(x, y);
}

void mazeherofinish_object::on_arrive(hero_object&) {
  // CHIRPY moves down by his own vspeed and does not check where the hero is, so he has to be
  // stopped here. When he was not created, the loop does nothing.
  each<mazebirdfinish_object>([](mazebirdfinish_object& bird) {
    bird.vspeed = 0;
    bird.set_sprite("mazebirdright_sprite");
    bird.image_speed = 0.1;
  });
}

// ---------------------------------------------------------------- CHIRPY back home

void mazebirdfinish_object::on_create() {
  set_sprite("mazebirddown_sprite");
  image_speed = 0.1;
  vspeed = path_walk_speed;
}

void mazebirdfinish_object::on_step() {
  if (x > gone_x) destroy();
}

void mazebirdfinish_object::on_draw(engine::Canvas& c) {
  // With his place at (400, 256) the picture is centred at (418, 226), while x and y themselves
  // stay unshifted.
  maze_art::draw_centred(c, *this, x + beside_head_x, y + beside_head_y);
}

void define_park04(engine::GameDef& def) {
  add_kinds<granny_object, grannywalkup_object, mazebirdstart_object, mazeherostart_object,
            mazeherofinish_object, mazebirdfinish_object>(def.kinds);
  define_park04_pictures(def);
}

}  // namespace coinville

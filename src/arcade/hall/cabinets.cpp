/*
 * Runs the playable side of an arcade hall: cabinets that light up or go dark, the seated hero and
 * the town players. The cabinets and the hall controller meet in two fields of control_object,
 * interactarcade and arcadecabinet. A cabinet writes them while the hero touches it, and the
 * seated hero reads the number once, when created, to pick his pose. The seats table then leads
 * from number to place, and seat_of_pose leads back from pose to number.
 */
#include "arcade/hall/cabinets.h"

#include <algorithm>
#include <string>

#include "arcade/shared/arcade_games.h"
#include "core/game_state.h"
#include "core/hero.h"
#include "core/kinds.h"
#include "core/named.h"
#include "core/still_picture.h"
#include "engine/numbers.h"

namespace coinville {

namespace {

// Rows must stay in cabinet order, since seat_of indexes by number and not by the first field.
const cabinet_seat seats[] = {
    {1, 120, 256, "heroarcade1_sprite", 120, 256, true, "arcadeplayer7_object", 118, 260},
    {2, 254, 244, "heroarcade2_sprite", 252, 256, true, "arcadeplayer5_object", 252, 248},
    {3, 486, 244, "heroarcade2_sprite", 484, 256, false, "arcadeplayer6_object", 484, 248},
    {4, 680, 256, "heroarcade3_sprite", 680, 256, false, "arcadeplayer8_object", 682, 260},
};

constexpr double hall_middle = 400;  // the seats of cabinets 2 and 3 share a pose
constexpr int move_steps = 10;
constexpr int shortest_rest = 10, longest_rest = 60;
constexpr double cabinet_depth = 20, player_depth = 10;
constexpr double screen_animation = 0.1;

// The picture named after a kind: arcadeplayer5_object shows arcadeplayer5_sprite.
std::string own_picture(const engine::Instance& thing) {
  std::string name = thing.kind_name();
  return name.substr(0, name.rfind("_object")) + "_sprite";
}

}  // namespace

// Out-of-range numbers are clamped, so 0 gives the seat of cabinet 1 and not an error; callers
// must check for "none" themselves.
const cabinet_seat& seat_of(int cabinet) { return seats[std::clamp(cabinet, 1, 4) - 1]; }

int seat_of_pose(const engine::Instance& seated) {
  if (seated.shows("heroarcade1_sprite")) return 1;
  if (seated.shows("heroarcade2_sprite")) return seated.x < hall_middle ? 2 : 3;
  if (seated.shows("heroarcade3_sprite")) return 4;
  return 0;
}

// ---------------------------------------------------------------- cabinets

bool arcade_cabinet::lit() const {
  const cabinet_game* game = cabinet_game_at(world().room().name, number());
  return game && game_in_place(world(), *game);
}

arcade_cabinet* cabinet_numbered(const engine::Instance& self, int number) {
  for (engine::Instance* i : self.world().all(engine::kind_id<arcade_cabinet>()))
    if (auto* cabinet = dynamic_cast<arcade_cabinet*>(i); cabinet && cabinet->number() == number)
      return cabinet;
  return nullptr;
}

void arcade_cabinet::on_create() {
  set_sprite(own_picture(*this));
  depth = cabinet_depth;
  frame = 0;
  image_speed = screen_animation;
}

void arcade_cabinet::on_step() {
  // The screen plays its game's attract loop while the game is in place.
  const bool on = lit();
  // Acts only on a change, so the animation is not set back to frame 0 at each step.
  if (on != shows(own_picture(*this))) {
    set_sprite(on ? own_picture(*this) : "arcadecabinetdark_sprite");
    frame = 0;
    image_speed = on ? screen_animation : 0;
  }
  const hero_object* hero = first<hero_object>();
  // With the hero seated there is no hero_object, and arcadecabinet keeps its number for the
  // dialogue and start_game.
  if (!hero) return;
  const int n = number();
  if (on && world().overlaps(*hero, *this)) {
    write(&control_object::interactarcade, 1);
    write(&control_object::arcadecabinet, n);
    return;
  }
  const double held = read(&control_object::arcadecabinet);
  // Every cabinet runs this step, so one must not wipe another's claim: with 2 held, cabinet 3
  // returns here, and cabinet 2 itself clears the fields once the hero leaves it.
  const bool another_cabinets = held >= 1 && held <= 4 && !engine::near(held, n);
  if (another_cabinets) return;
  write(&control_object::interactarcade, 0);
  write(&control_object::arcadecabinet, 0);
}

// ---------------------------------------------------------------- the seated hero

void heroarcade_object::on_create() {
  const int cabinet = engine::whole(read(&control_object::arcadecabinet));
  show_still(*this, seat_of(cabinet).pose);
  depth = cabinet_depth - 1;
  // The walking hero must go at once: the hall controller ends the dialogue whenever it finds him
  // and a seated hero together.
  destroy_all<hero_object>();
  write(&control_object::interactarcade, 0);
}

// ---------------------------------------------------------------- players

void arcade_player::on_create() {
  show_still(*this, own_picture(*this));
  depth = player_depth;
  rest();
}

void arcade_player::rest() { timer[0] = random().integer(shortest_rest, longest_rest); }

// The two timers take turns: timer 0 ends a rest of 10 to 60 steps and shows frame 1 or 2, timer 1
// returns to frame 0 and starts the next rest.
void arcade_player::on_timer(int n) {
  if (n == 0) {
    frame = random().integer(1, 2);
    timer[1] = move_steps;
  } else if (n == 1) {
    frame = 0;
    rest();
  }
}

void still_player::on_create() {
  show_still(*this, own_picture(*this));
  depth = player_depth;
}

void define_cabinets(engine::GameDef& def) {
  def.kinds.add_group<arcade_cabinet>();
  add_kinds<arcadecabinet1_object, arcadecabinet2_object, arcadecabinet3_object,
            arcadecabinet4_object, heroarcade_object, arcadeplayer1_object, arcadeplayer2_object,
            arcadeplayer3_object, arcadeplayer4_object, arcadeplayer5_object,
            arcadeplayer6_object, arcadeplayer7_object, arcadeplayer8_object>(def.kinds);
}

}  // namespace coinville

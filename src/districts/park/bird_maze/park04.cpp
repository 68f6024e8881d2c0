// The controller of park04 and the granny's dialogue: her plea for CHIRPY, the launch of the
// bird maze, her thanks and a coin after a win, or her plea to try again after a loss.
#include "core/coins.h"
#include "core/game_state.h"
#include "districts/park/animals/animals.h"
#include "districts/park/bird_maze/park04.h"

namespace coinville {

namespace {

constexpr double result_talk = 13;  // where every launch leaves the talk for the result lines
constexpr double pond_fish_x = -100;
constexpr double bird_start_x = 900, bird_start_y = 260;
constexpr double granny_start_x = 820;
constexpr double zone_behind = 70;  // her talk zone stands this far left of her
// The return walk starts up the path; after a loss she comes back to her place, two jumps.
constexpr double return_x = 400, return_y = 196;
constexpr double back_after_loss_x = granny_object::waiting_x + 8;
constexpr double chirpy_home_speed = 0.24;

const talk_if offer = var_is(&control_object::mazeplay, 0);
const talk_if yes = offer && answered(1);
const talk_if no = offer && answered(2);
const talk_if found = [](const talk_controller& c) { return maze_outcome(c) == 1; };
const talk_if not_found = [](const talk_controller& c) { return maze_outcome(c) == 2; };

const talk_lines granny_lines = {
    {0, offer, "OH  DEAR,  OH  DEAR!"},
    {1, offer, "MY  LITTLE  CHIRPY  HAS  FLOWN  INTO  THE  MAZE!"},
    {2, offer, "I'M  AFRAID  HE  WILL  NEVER  FIND  HIS  WAY  OUT!"},
    {3, offer, "YOU  LOOK  LIKE  A  CLEVER  YOUNG  MAN."},
    {4, offer, "CAN  YOU  PLEASE  FIND  MY  DEAR  CHIRPY?"},
    {5, offer, yes_no_prompt},
    {6, yes, "OH,  THANK  YOU  SO  MUCH!"},
    {7, yes, "BUT  DO  BE  CAREFUL  IN  THERE."},
    {8, yes, "DOGS  LIKE  TO  PLAY  IN  THE  MAZE!"},
    {9, yes, "CHIRPY'S  AFRAID  OF  DOGS,  SO  HE  WILL  FLY"},
    {10, yes, "AWAY  IF  THEY  GET  TOO  CLOSE  TO  HIM!"},
    {11, yes, "GOOD  LUCK!"},
    {12, yes, &park04control_object::launch_maze},
    {6, no, "I  GUESS  I'LL  HAVE  TO  LOOK  FOR  HIM  MYSELF!"},
    {7, no, &park04control_object::decline},
    {13, found, "CHIRPY!  THERE  YOU  ARE!"},
    {14, found, "HE  MEANS  THE  WORLD  TO  ME."},
    {15, found, "I  DON'T  KNOW  WHAT  I'D  DO  WITHOUT  HIM."},
    {16, found, "THANK  YOU  SO  MUCH  FOR  BRINGING  HIM  BACK!"},
    {17, found, "LET'S  GO  HOME,  CHIRPY!"},
    {18, found, &park04control_object::reward},
    {13, not_found, "OH,  I  MISS  MY  LITTLE  CHIRPY  SO  MUCH..."},
    {14, not_found, "IS  HE  STILL  LOST  IN  THAT  MAZE?"},
    {15, not_found, "CAN  YOU  PLEASE  GET  HIM  OUT  OF  THERE?"},
    {16, not_found, yes_no_prompt},
    {17, not_found && answered(1), "OH,  BLESS  YOU!  THANK  YOU  SO  MUCH!"},
    {18, not_found && answered(1), &park04control_object::retry_maze},
    {17, not_found && answered(2), "I  GUESS  I'LL  HAVE  TO  LOOK  FOR  HIM  MYSELF!"},
    {18, not_found && answered(2), &park04control_object::decline},
};

}  // namespace

double maze_outcome(const engine::Instance& by) {
  const double now = by.read(&control_object::gamemaze);
  if (now != 0) return now;
  if (by.read(&control_object::everwon_maze) == 1) return 1;
  return by.read(&control_object::everlost_maze) == 1 ? 2 : 0;
}

const talk_lines& park04control_object::lines() const { return granny_lines; }

// Once, since the room keeps its instances: the first step of the man-and-dog chain, the
// pond's fish, CHIRPY flying into the maze and the granny coming along after him.
void park04control_object::on_create() {
  if (read(&control_object::manpark) == 0) write(&control_object::manpark, 1);
  create<fish_object>(pond_fish_x, fish_object::pond_y);
  create<mazebirdstart_object>(bird_start_x, bird_start_y);
  make_talk_zone(*this, granny_start_x - zone_behind);
  create<granny_object>(granny_start_x, granny_object::street_y);
  play("bird1_sound");
}

void park04control_object::on_step() {
  call_back_from_maze();
  room_controller::on_step();
  if (!exists<hero_object>() && !exists<mazeherostart_object>() && !exists<mazeherofinish_object>())
    create<hero_object>(400, 256);
  wait_after_loss();
  start_talk_on_fire();
  keep_talk_arrow();
  put_question();
}

// Back from a won maze without a hero: the walk down the path, and the granny in her place.
void park04control_object::call_back_from_maze() {
  if (read(&control_object::gamemaze) == 0 || exists<hero_object>() ||
      exists<mazeherofinish_object>())
    return;
  create<mazeherofinish_object>(return_x, return_y);
  create<granny_object>(granny_object::waiting_x, granny_object::street_y);
}

// A lost maze ends next door, whose reset clears the result: the granny comes back to her
// place with a talk zone, so that the hero can speak to her and try again.
void park04control_object::wait_after_loss() {
  const hero_object* h = hero();
  if (!engine::near(talk, result_talk) || maze_outcome(*this) != 2 || !h || h->freeze != 0 ||
      exists<granny_object>())
    return;
  make_talk_zone(*this, back_after_loss_x - zone_behind);
  create<granny_object>(back_after_loss_x, granny_object::street_y);
}

void park04control_object::on_talk_start(hero_object& hero) {
  hero.set_sprite("herostandright_sprite");
  hero.frame = 0;
  hero.image_speed = 0;
  each<granny_object>([](granny_object& g) {
    g.set_sprite("grannywalkleft_sprite");
    g.frame = 0;
  });
}

// The offer's arrow would otherwise still stand beside the result talk's own.
void park04control_object::launch_maze() {
  destroy_all<talkarrow1_object>();
  launch<mazeherostart_object>(result_talk);
  write(&control_object::mazeplay, 1);
}

void park04control_object::retry_maze() {
  write(&control_object::gamemaze, 0);
  launch_maze();
}

void park04control_object::decline() {
  write(&control_object::mazeplay, 1);
  end_only_talk();
  each<granny_object>([](granny_object& g) { g.set_off(false); });
}

void park04control_object::reward() {
  end_only_talk();
  each<granny_object>([this](granny_object& g) {
    create<coin_object>(g.x, g.y);
    g.set_off(true);
  });
  each<mazebirdfinish_object>([](mazebirdfinish_object& bird) { bird.hspeed = chirpy_home_speed; });
  play("bird1_sound");
}

}  // namespace coinville

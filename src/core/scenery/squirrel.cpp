#include "core/scenery/squirrel.h"

#include "core/hero.h"
#include "core/var_names.h"

namespace coinville {

namespace {

constexpr double run_speed = 6, run_animation = 0.5, idle_animation = 0.005;
constexpr double shorter_each_run = 5, timed_runs = 9;  // the ninth touch sets no timer
constexpr double climb_step_aside = 6, gone_above_y = 50;
constexpr double ground_y = 288;  // its feet on the pavement line

// Standing facing left it darts off right, and the other way round: a run ends facing the
// way it went, so the next one goes back.
constexpr const char* stand_left = "squirrelstandleft_sprite";
constexpr const char* stand_right = "squirrelstandright_sprite";
constexpr const char* run_left = "squirrelrunleft_sprite";
constexpr const char* run_right = "squirrelrunright_sprite";

}  // namespace

void squirrel_object::on_create() {
  stand(stand_left);
  squirrelmove = 0;
  squirreltime = 60;
  squirreltree = 0;
}

void squirrel_object::stand(const char* picture) {
  set_sprite(picture);
  frame = 0;
  image_speed = idle_animation;
  hspeed = vspeed = 0;
}

void squirrel_object::on_step() {
  if (y < gone_above_y) destroy();
}

void squirrel_object::on_touch(engine::Instance& other) {
  if (other.is<hero_object>() && (shows(stand_left) || shows(stand_right))) run_from_hero();
  if (other.is<squirreltree_object>() && squirreltree == 0) climb();
}

void squirrel_object::run_from_hero() {
  squirrelmove += 1;
  stop("squirrel_sound");
  play("squirrel_sound");
  const bool to_right = shows(stand_left);
  set_sprite(to_right ? run_right : run_left);
  frame = 0;
  image_speed = run_animation;
  hspeed = to_right ? run_speed : -run_speed;
  if (squirrelmove < timed_runs) timer[0] = squirreltime;
  squirreltime -= shorter_each_run;
}

void squirrel_object::climb() {
  squirreltree = 1;
  set_sprite("squirrelrunup_sprite");
  frame = 1;
  image_speed = run_animation;
  x += climb_step_aside;
  hspeed = 0;
  vspeed = -run_speed;
}

void squirrel_object::on_timer(int n) {
  if (n != 0) return;
  if (squirreltree == 1) {
    // Caught by the end of a run on its way up: it clings to the trunk where it is.
    hspeed = vspeed = 0;
    image_speed = 0;
    return;
  }
  stand(shows(run_right) ? stand_right : stand_left);
}

void squirrel_object::bind(engine::VarVisitor& v) {
  v(NAMED(squirrelmove))(NAMED(squirreltime))(NAMED(squirreltree));
}

void squirreltree_object::on_create() {
  set_sprite("squirreltree_sprite");
  mask = world().def().sprites.resolve("squirreltrunk_sprite");
  frame = 0;
  image_speed = 0;
}

void place_squirrel(engine::RoomDef& room, double x, double tree_x) {
  room.place<squirreltree_object>(tree_x, 296);
  room.place<squirrel_object>(x, ground_y);
}

namespace {

// A quick, quiet chatter: three chirps falling away.
engine::SoundSpec squirrel_sound() {
  engine::SoundSpec s;
  for (int i = 0; i < 3; ++i)
    s.tones.push_back({.wave = engine::Wave::square, .start = 0.055 * i, .freq = 2400.0 - 250 * i,
                       .freq_end = 1700.0 - 200 * i, .attack = 0.003, .sustain = 0.018,
                       .decay = 0.02, .duty = 0.25});
  s.volume = 0.16;
  s.max_copies = 1;
  return s;
}

}  // namespace

void define_squirrel_sound(engine::GameDef& def) { def.sounds.define("squirrel_sound", squirrel_sound); }

}  // namespace coinville

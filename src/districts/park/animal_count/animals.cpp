// The animals of the count and of the roaming after it: how each kind crosses park02.
#include "core/game_state.h"
#include "core/still_picture.h"
#include "core/var_names.h"
#include "districts/park/animal_count/animal_count.h"
#include "districts/park/animals/animals.h"
#include "engine/numbers.h"

namespace coinville {

namespace {

constexpr double roam_again_after = 100, roam_again_spread = 200;
constexpr double bird_gone_left_of = -300, bird_gone_right_of = 1100;

constexpr double ripple_behind = 4, ripple_below = 16;

constexpr double butterfly_speed = 3, butterfly_turn_steps = 20;

constexpr double horse_speed = 2, horse_run_animation = 0.25, horse_stand_animation = 0.01;
constexpr double halt_after = 100, halt_spread = 200, halt_for = 200, halt_spread_more = 400;

constexpr double pigeon_glide = 4, pigeon_fly_off = 6, pigeon_animation = 0.25;
constexpr double bath_x = 400, bath_y = 215, bath_reach = 2;  // it lands 2 px past the middle
constexpr double rest_for = 100, rest_spread = 400;

// Front to back: the dog on the path, the butterflies, the seated people (10) and the
// benches (20); behind them the brook, the lawn and the sky.
constexpr double path_depth = 5, air_depth = 4, lawn_depth = 40, brook_depth = 45;

}  // namespace

// ---------------------------------------------------------------- every kind

void spot_animal::on_create() {
  if (exactly_one<spotcontrol_object>())
    each<spotcontrol_object>([](spotcontrol_object& c) { c.animalcount += 1; });
  set_out(way_from(x));
}

void spot_animal::on_step() {
  if (!engine::below(x, gone_left_of_) && !engine::above(x, gone_right_of_)) return;
  if (roams_ && read(&control_object::animal) == 1) {
    const double wait = roam_again_after + random().real(roam_again_spread);
    constexpr int roaming = park02control_object::roaming_timer;
    each<park02control_object>([&](park02control_object& host) { host.timer[roaming] = wait; });
  }
  destroy();
}

void straight_animal::set_out(int way) {
  set_sprite(way > 0 ? right_ : left_);
  image_speed = animation_;
  hspeed = way * px_;
}

spotbird_object::spotbird_object()
    : straight_animal("bird_sprite", "bird_sprite", 0.25, 1, bird_gone_left_of, bird_gone_right_of,
                      false) {
  depth = sky_animal_depth;
}

spotdog_object::spotdog_object() : straight_animal("dogright_sprite", "dogleft_sprite", 0.25, 3) {
  depth = path_depth;
}

spotfish_object::spotfish_object()
    : straight_animal("fishright_sprite", "fishleft_sprite", 0.03, 1.5) {
  depth = water_animal_depth + 2;
}

spotsmallfish_object::spotsmallfish_object()
    : straight_animal("smallfishright_sprite", "smallfishleft_sprite", 0.03, 1.5) {
  depth = brook_depth;
}

spotduck_object::spotduck_object()
    : straight_animal("duckright_sprite", "duckleft_sprite", 0.03, 1.5) {
  depth = water_animal_depth;
}

// The ripple goes at the duck's speed from the start, so each duck keeps its own.
void spotduck_object::set_out(int way) {
  straight_animal::set_out(way);
  duckwater_object* ripple = create<duckwater_object>(x - way * ripple_behind, y + ripple_below);
  ripple->hspeed = hspeed;
}

// ---------------------------------------------------------------- the butterfly

spotbutterfly_object::spotbutterfly_object() : spot_animal(-200, 1000, true) { depth = air_depth; }

void spotbutterfly_object::set_out(int way) {
  set_sprite(way > 0 ? "butterflyright_sprite" : "butterflyleft_sprite");
  image_speed = 0.25;
  set_motion(way > 0 ? 45 : 135, butterfly_speed);
  timer[turn_timer] = butterfly_turn_steps;
}

// Up turns to down on its side and back, mirrored about the level.
void spotbutterfly_object::on_timer(int n) {
  if (n != turn_timer) return;
  vspeed = -vspeed;
  timer[turn_timer] = butterfly_turn_steps;
}

// ---------------------------------------------------------------- the horse

spothorse_object::spothorse_object() : spot_animal(-200, 1000, true) { depth = lawn_depth; }

int spothorse_object::way() const {
  return shows("horserunright_sprite") || shows("horsestandright_sprite") ? 1 : -1;
}

void spothorse_object::set_out(int way) {
  trot(way);
  timer[halt_timer] = halt_after + random().real(halt_spread);
}

void spothorse_object::trot(int way) {
  set_sprite(way > 0 ? "horserunright_sprite" : "horserunleft_sprite");
  image_speed = horse_run_animation;
  hspeed = way * horse_speed;
}

void spothorse_object::on_timer(int n) {
  if (n == halt_timer) {
    set_sprite(way() > 0 ? "horsestandright_sprite" : "horsestandleft_sprite");
    image_speed = horse_stand_animation;
    hspeed = 0;
    timer[trot_on_timer] = halt_for + random().real(halt_spread_more);
  }
  if (n == trot_on_timer) trot(way());
}

// ---------------------------------------------------------------- the pigeon

spotpigeon_object::spotpigeon_object() : spot_animal(-200, 1000, false) { depth = lawn_depth; }

void spotpigeon_object::bind(engine::VarVisitor& v) { v(NAMED(fly)); }

int spotpigeon_object::way() const {
  return shows("pigeonflyright_sprite") || shows("pigeonstandright_sprite") ? 1 : -1;
}

// A pigeon from the left makes for a point just right of the bath's middle, one from the
// right for a point just left of it.
void spotpigeon_object::set_out(int) {
  const int to = x < bath_x + bath_reach ? 1 : -1;
  set_sprite(to > 0 ? "pigeonflyright_sprite" : "pigeonflyleft_sprite");
  image_speed = pigeon_animation;
  move_towards(bath_x + to * bath_reach, bath_y, pigeon_glide);
}

void spotpigeon_object::on_step() {
  spot_animal::on_step();
  if (!alive() || fly != 0) return;
  const bool landed = way() > 0 ? engine::at_least(x, bath_x + bath_reach)
                                : engine::at_most(x, bath_x - bath_reach);
  if (!landed) return;
  show_still(*this, way() > 0 ? "pigeonstandright_sprite" : "pigeonstandleft_sprite");
  hspeed = vspeed = 0;
  fly = 1;
  timer[fly_off_timer] = rest_for + random().real(rest_spread);
}

void spotpigeon_object::on_timer(int n) {
  if (n != fly_off_timer) return;
  const int w = way();
  set_sprite(w > 0 ? "pigeonflyright_sprite" : "pigeonflyleft_sprite");
  image_speed = pigeon_animation;
  set_motion(w > 0 ? 45 : 135, pigeon_fly_off);
}

}  // namespace coinville

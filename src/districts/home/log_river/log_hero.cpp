// The hero's way across the river: down the bank, the banner, then a jump per press of
// Down, each ending on a log or in the water.
#include "districts/home/log_river/log_hero.h"

#include "core/kinds.h"
#include "engine/numbers.h"

namespace coinville {

namespace {

constexpr std::string_view standing_picture = "herowalkdown_sprite";
constexpr std::string_view jumping_picture = "herojumpdown_sprite";
constexpr double standing_frame = 3, jumping_frame = 2, holding_frame = 2;

constexpr double jump_rise = 5;        // px per step up at the take-off
constexpr double jump_gravity = 0.38;  // px per step per step down
// From the press: the take-off, the glide and the landing test 4 + 17 + 4 = 25 steps later,
// when the course has moved one row; without footing he drops in 3 steps after the test.
constexpr double takeoff_steps = 4, glide_steps = 17, landing_steps = 4, sinking_steps = 3;

constexpr double shadow_below = 40;  // where his feet come down, below his standing place
constexpr double water_animation = 0.1, boat_get_animation = 0.25, boat_animation = 0.1;

struct drop_place {
  double dx, dy;
};
constexpr drop_place right_drop{10, 30}, left_drop{-10, 30}, middle_drop{0, 30};

bool no_result(const engine::Instance& by) { return by.read(&control_object::gamelog) == 0; }

}  // namespace

// ---------------------------------------------------------------- down the bank

void logherostart_object::on_create() { walk(heading::down); }

void logherostart_object::on_step() {
  hero_standin::on_step();
  if (!walking_upright() || !reached_y(river_stand_y) || exists<logintro_object>()) return;
  create<logintro_object>(0, 0);
  hero_standin::stand(standing_picture, standing_frame);
}

// ---------------------------------------------------------------- on the river

void loghero_object::on_create() {
  // The feet alone stand on a log, so that the landing test asks where he comes down.
  mask = world().def().sprites.resolve("loghero_feet_sprite");
  stand();
}

bool loghero_object::standing() const { return shows(standing_picture); }
bool loghero_object::jumping() const { return shows(jumping_picture); }

void loghero_object::stand() {
  set_sprite(standing_picture);
  frame = standing_frame;
  image_speed = 0;
  gravity = 0;
  hspeed = vspeed = 0;
}

void loghero_object::on_key_pressed(engine::Key k) {
  if (k == engine::Key::down && standing() && no_result(*this)) jump();
}

void loghero_object::jump() {
  play("jump_sound");
  set_sprite(jumping_picture);
  frame = jumping_frame;
  image_speed = 0;
  gravity = jump_gravity;
  vspeed = -jump_rise;
  hspeed = 0;
  timer[takeoff_timer] = takeoff_steps;
}

void loghero_object::on_timer(int n) {
  switch (n) {
    case takeoff_timer: timer[glide_timer] = glide_steps; return;
    case glide_timer: timer[landing_timer] = landing_steps; return;
    case landing_timer: return land_or_sink();
    case fall_timer: return fall_in();
    default: return;
  }
}

// The landing test treats every log alike; only the still log, under a hero who has just
// found his feet on it, holds the boat.
void loghero_object::land_or_sink() {
  if (touching<river_log>()) {
    y = river_stand_y;
    stand();
  } else {
    timer[fall_timer] = sinking_steps;  // meanwhile he keeps his picture and his motion
  }
  if (standing() && touching<logsmallstill_object>()) reach_boat();
}

void loghero_object::reach_boat() {
  set_sprite("heroboatget_sprite");
  frame = 0;
  image_speed = boat_get_animation;
  write(&control_object::gamelog, 1);
  create<logend_object>(0, 0);
  destroy_all<toyboatend_object>();
}

void loghero_object::on_animation_end() {
  if (!shows("heroboatget_sprite")) return;
  frame = holding_frame;
  image_speed = 0;
}

// The shadow falls where he is to come down, on the water or on the log drifting there, so
// that the height of the jump shows.
void loghero_object::on_draw(engine::Canvas& c) {
  if (jumping()) {
    engine::SpriteBank& pictures = world().def().sprites;
    c.sprite(pictures.get(pictures.find("logheroshadow_sprite")), 0, x, river_stand_y + shadow_below);
  }
  draw_self(c);
}

void loghero_object::fall_in() {
  write(&control_object::gamelog, 2);
  set_sprite("herowaterdown_sprite");
  frame = 0;
  image_speed = water_animation;
  gravity = 0;
  hspeed = vspeed = 0;
  play("splash_sound");
  create<logdropright_object>(x + right_drop.dx, y + right_drop.dy);
  create<logdropleft_object>(x + left_drop.dx, y + left_drop.dy);
  create<logdropmiddle_object>(x + middle_drop.dx, y + middle_drop.dy);
  create<logend_object>(0, 0);
}

// ---------------------------------------------------------------- the boat on the still log

toyboatend_object::toyboatend_object() { depth = boat_depth; }

void toyboatend_object::on_create() {
  set_sprite("toyboatend_sprite");
  frame = 0;
  image_speed = boat_animation;
}

void toyboatend_object::on_step() { scroll_with_course(*this); }

// ---------------------------------------------------------------- the result

void logend_object::finish() {
  if (outcome() == 1) back_to("home11");
  else lose_to("home10");
}

void define_log_hero(engine::GameDef& def) {
  add_kinds<logherostart_object, logintro_object, loghero_object, toyboatend_object,
            logend_object>(def.kinds);
}

}  // namespace coinville

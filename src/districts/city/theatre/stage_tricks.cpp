// What the magician's tricks put on the stage: sparkles, the birds from his hat, the flowers,
// the crates that fall and the cabinets of his teleportation.
#include <array>
#include <string>

#include "core/game_state.h"
#include "core/still_picture.h"
#include "core/var_names.h"
#include "districts/city/theatre/magic_show.h"
#include "engine/numbers.h"

namespace coinville {

namespace {

// The six bird sequences and the six cabinet arrangements, in the order the quiz lists them.
constexpr std::array<bird_colours, 6> bird_table = {{
    {"blue", "green", "yellow"},
    {"blue", "green", "red"},
    {"blue", "purple", "yellow"},
    {"green", "purple", "yellow"},
    {"green", "purple", "red"},
    {"purple", "red", "yellow"},
}};
constexpr std::array<cabinet_order, 6> cabinet_table = {{
    {1, 2, 3}, {1, 3, 2}, {2, 1, 3}, {2, 3, 1}, {3, 1, 2}, {3, 2, 1},
}};

size_t table_row(double value) { return size_t(std::clamp(int(engine::whole(value)), 1, 6) - 1); }

constexpr double bird_speed = 4, bird_gone_y = -100;
constexpr double flower_grow = 40, full_bloom_frame = 9;
// How long the flowers stand in full bloom: the first 240 steps, its companions 200, so that
// all seven wilt together 280 steps after the first appeared.
constexpr double first_bloom = 240, bloom = 200;
constexpr double wilt_frame = 10, flower_animation = 0.25;
constexpr double companions_y = 200, companions_x[] = {100, 200, 300, 500, 600, 700};
constexpr double box_speed = 6, box_fall_sound = 15, box_land = 50, box_drop = 300;
constexpr double side_box_y = -120, left_box_x = 200, right_box_x = 600, middle_box_x = 400;
constexpr double cabinet_close_steps = 44, cabinet_reclose = 50;

}  // namespace

bird_colours birds_of(double sequence) { return bird_table[table_row(sequence)]; }
cabinet_order cabinets_of(double arrangement) { return cabinet_table[table_row(arrangement)]; }

void magicsparkle_object::on_create() {
  set_sprite("magicsparkle_sprite");
  frame = 0;
  image_speed = 0.25;
}

// ---------------------------------------------------------------- birds

void magicbird_object::on_create() {
  const double step = read(&magician_object::magicmove);  // 11, 12 or 13
  const bird_colours colours = birds_of(read(&control_object::magicbird));
  const int k = std::clamp(int(engine::whole(step)) - 11, 0, 2);
  const char* colour = k == 0 ? colours.first : k == 1 ? colours.second : colours.third;
  set_sprite(std::string("magicbird") + colour + "_sprite");
  frame = 0;
  image_speed = 0.25;
  set_motion(k == 1 ? 110 : 125, bird_speed);
}

void magicbird_object::on_step() {
  if (engine::below(y, bird_gone_y)) destroy();
}

// ---------------------------------------------------------------- flowers

bool magicflower_object::first() const {
  return engine::near(x, first_x) && engine::near(y, first_y);
}

void magicflower_object::on_create() {
  flowerchoose = random().integer(1, 2);
  if (flowerchoose == 1) {
    write(&control_object::magicflowerblue, read(&control_object::magicflowerblue) + 1);
    set_sprite("magicflowerblue_sprite");
  } else {
    write(&control_object::magicflowerred, read(&control_object::magicflowerred) + 1);
    set_sprite("magicflowerred_sprite");
  }
  frame = 0;
  image_speed = flower_animation;
  timer[0] = flower_grow;
  if (first()) play("boat_sound");
}

void magicflower_object::on_timer(int n) {
  if (n == 0) {
    show_still(*this, sprite_name(), full_bloom_frame);
    if (!first()) {
      timer[1] = bloom;
      return;
    }
    timer[1] = first_bloom;
    play("boat_sound");
    for (double companion_x : companions_x) create<magicflower_object>(companion_x, companions_y);
  }
  if (n == 1) {
    frame = wilt_frame;
    image_speed = flower_animation;
  }
}

// Only the wilt runs to the end of the picture: the growth is held at full bloom.
void magicflower_object::on_animation_end() { destroy(); }

void magicflower_object::bind(engine::VarVisitor& v) { v(NAMED(flowerchoose)); }

// ---------------------------------------------------------------- crates

void magicbox_object::on_create() {
  set_sprite("magicbox_sprite");
  frame = 0;
  image_speed = 0;
  vspeed = box_speed;
  timer[0] = box_fall_sound;
  timer[1] = box_land;
}

// Each crate lands 300 px below where it was dropped and drops the next: middle, left, right.
void magicbox_object::on_timer(int n) {
  if (n == 0) play("fall_sound");
  if (n != 1) return;
  vspeed = 0;
  y = ystart + box_drop;
  play("crash_sound");
  if (engine::near(x, middle_box_x)) create<magicbox_object>(left_box_x, side_box_y);
  if (engine::near(x, left_box_x)) create<magicbox_object>(right_box_x, side_box_y);
}

// ---------------------------------------------------------------- cabinets

void magic_cabinet::on_create() {
  dooranimation = 0;
  set_sprite("magicdoor" + std::to_string(number_) + "_sprite");
  close();
}

void magic_cabinet::close() {
  frame = 0;
  image_speed = door_speed;
  timer[0] = cabinet_close_steps;
}

void magic_cabinet::open() {
  frame = opening_frame;
  image_speed = door_speed;
}

void magic_cabinet::on_timer(int n) {
  if (n == 0) {
    frame = closed_frame;
    image_speed = 0;
  }
  if (n == 1) {
    play("magicboxclose_sound");
    close();
  }
}

// Opened for the first time: the hat's and the wand's cabinets shut again after a while, the
// magician's stays open for his bow.
void magic_cabinet::on_animation_end() {
  if (dooranimation != 0) return;
  dooranimation = 1;
  frame = 0;
  image_speed = 0;
  if (cabinets_of(read(&control_object::magicdoor)).magician != number_) timer[1] = cabinet_reclose;
}

void magic_cabinet::bind(engine::VarVisitor& v) { v(NAMED(dooranimation)); }

void magicianhat_object::on_create() { show_still(*this, "magicianhat_sprite"); }
void magicianwand_object::on_create() { show_still(*this, "magicianwand_sprite"); }

}  // namespace coinville

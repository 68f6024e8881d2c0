#include "core/scenery/barrel.h"

#include "core/coins.h"
#include "core/var_names.h"

namespace coinville {

namespace {

constexpr double standing_frame = 0, tipping_frame = 1, lying_frame = 2, tip_speed = 0.25;
constexpr double coin_dx = 34, coin_dy = 6;  // the barrel's mouth, once it lies
constexpr double ground_y = 279;             // its foot on the pavement line

}  // namespace

void barrel_object::on_create() {
  barrelfall = 0;
  set_sprite("barrel_sprite");
  frame = standing_frame;
  image_speed = 0;
}

void barrel_object::on_touch(engine::Instance&) {
  if (barrelfall != 0) return;
  play("bounce_sound");
  frame = tipping_frame;
  image_speed = tip_speed;
  barrelfall = 1;
}

// The tipping runs once: it ends lying still, and nothing sets it going again.
void barrel_object::on_animation_end() {
  frame = lying_frame;
  image_speed = 0;
  create<coinbarrel_object>(x + coin_dx, y + coin_dy);
}

void barrel_object::bind(engine::VarVisitor& v) { v(NAMED(barrelfall)); }

void place_barrel(engine::RoomDef& room, double x) { room.place<barrel_object>(x, ground_y); }

namespace {

// A hollow wooden knock that bounces once, low and soft.
engine::SoundSpec bounce_sound() {
  engine::SoundSpec s;
  s.tones.push_back({.wave = engine::Wave::triangle, .freq = 190, .freq_end = 95, .attack = 0.002,
                     .sustain = 0.03, .decay = 0.12});
  s.tones.push_back({.wave = engine::Wave::triangle, .start = 0.13, .freq = 160, .freq_end = 90,
                     .attack = 0.002, .sustain = 0.015, .decay = 0.08, .volume = 0.5});
  s.tones.push_back({.wave = engine::Wave::noise, .freq = 1200, .freq_end = 400, .attack = 0.001,
                     .sustain = 0.005, .decay = 0.03, .volume = 0.35});
  s.volume = 0.4;
  return s;
}

}  // namespace

void define_barrel_sound(engine::GameDef& def) { def.sounds.define("bounce_sound", bounce_sound); }

}  // namespace coinville

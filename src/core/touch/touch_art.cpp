// The pictures of the mobile layer: the pad's keys, see-through so the game shows beneath
// them, the title's two buttons, and the advert trigger's invisible shape.
#include <cmath>
#include <numbers>
#include <vector>

#include "core/art/boxes.h"
#include "core/art/sketch.h"
#include "core/touch/touch_layer.h"

namespace coinville {

namespace {

namespace material = palette::material;
using art::Point;
using art::Sketch;

constexpr int key_size = 70;
constexpr double key_middle = key_size / 2.0;
constexpr double idle_opacity = 0.45, pressed_opacity = 0.75;
constexpr double pushed_in = 2;  // a pressed key sits lower

engine::SpriteFrames picture(engine::Image image, int origin_x = 0, int origin_y = 0) {
  engine::SpriteFrames out;
  out.frames.push_back(std::move(image));
  out.origin_x = origin_x;
  out.origin_y = origin_y;
  return out;
}

engine::Image see_through(engine::Image image, double opacity) {
  for (engine::Color& c : image.pixels()) c.a = uint8_t(std::lround(c.a * opacity));
  return image;
}

// A key cap with its corners cut, pushed in when pressed.
void key_cap(Sketch& k, bool pressed) {
  const double y = pressed ? pushed_in : 0;
  k.layer();
  k.polygon({{10, 3 + y}, {60, 3 + y}, {67, 10 + y}, {67, 62}, {60, 67}, {10, 67}, {3, 62}, {3, 10 + y}},
            pressed ? material::yellow_cloth : material::white_cloth);
}

// An arrow key pointing along (way_x, way_y).
engine::SpriteFrames arrow_key(double way_x, double way_y, bool pressed) {
  Sketch k(key_size, key_size, 0, 0);
  key_cap(k, pressed);
  const Point middle{key_middle, key_middle + (pressed ? pushed_in / 2 : 0)};
  const Point tip{middle.x + way_x * 15, middle.y + way_y * 15};
  const Point back{middle.x - way_x * 11, middle.y - way_y * 11};
  k.layer({.outline = false});
  k.polygon({tip, {back.x + way_y * 15, back.y + way_x * 15}, {back.x - way_y * 15, back.y - way_x * 15}},
            material::navy);
  return picture(see_through(k.render(), pressed ? pressed_opacity : idle_opacity));
}

// The round fire key with a ring in its middle.
engine::SpriteFrames fire_key(bool pressed) {
  Sketch k(key_size, key_size, 0, 0);
  const double y = key_middle + (pressed ? pushed_in / 2 : 0);
  k.layer();
  k.ellipse(key_middle, y, 32, 32, pressed ? material::orange_cloth : material::red_cloth);
  k.layer();
  k.ellipse(key_middle, y, 15, 15, material::white_cloth);
  k.layer();
  k.ellipse(key_middle, y, 9, 9, pressed ? material::orange_cloth : material::red_cloth);
  return picture(see_through(k.render(), pressed ? pressed_opacity : idle_opacity));
}

// A wide green button with a white "play" triangle, its origin in the middle.
engine::SpriteFrames play_button() {
  constexpr int w = 112, h = 44;
  Sketch k(w, h, w / 2, h / 2);
  k.layer();
  k.polygon({{-48, -20}, {48, -20}, {54, -14}, {54, 14}, {48, 20}, {-48, 20}, {-54, 14}, {-54, -14}},
            material::green_cloth);
  k.layer();
  k.polygon({{-9, -12}, {13, 0}, {-9, 12}}, material::white_cloth);
  return picture(k.render(), w / 2, h / 2);
}

// A round sun-yellow button with a white star, its origin in the middle.
engine::SpriteFrames rate_button() {
  constexpr int size = 44;
  Sketch k(size, size, size / 2, size / 2);
  k.layer();
  k.ellipse(0, 0, 20, 20, material::orange_cloth);
  std::vector<Point> star;
  for (int i = 0; i < 10; ++i) {
    const double angle = -std::numbers::pi / 2 + i * std::numbers::pi / 5, r = i % 2 == 0 ? 13 : 5.5;
    star.push_back({r * std::cos(angle), r * std::sin(angle) + 1});
  }
  k.layer();
  k.polygon(star, material::white_cloth);
  return picture(k.render(), size / 2, size / 2);
}

}  // namespace

void define_touch_art(engine::GameDef& def) {
  struct Arrow {
    const char* idle;
    const char* pressed;
    double way_x, way_y;
  };
  static constexpr Arrow arrows[] = {
      {"L", "L1", -1, 0}, {"R", "R1", 1, 0}, {"SU", "SU1", 0, -1}, {"GIU", "GIU1", 0, 1}};
  for (const Arrow& a : arrows) {
    def.sprites.define(a.idle, [a] { return arrow_key(a.way_x, a.way_y, false); });
    def.sprites.define(a.pressed, [a] { return arrow_key(a.way_x, a.way_y, true); });
  }
  def.sprites.define("ent", [] { return fire_key(false); });
  def.sprites.define("fire1", [] { return fire_key(true); });
  def.sprites.define("playbutton_sprite", play_button);
  def.sprites.define("ratebutton_sprite", rate_button);
  // As tall as the hero, on the ground line like him.
  def.sprites.define("advertzone_sprite", [] { return centred_box(16, 80); });
}

}  // namespace coinville

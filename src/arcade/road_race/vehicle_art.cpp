// The cars, motorbikes, the train and the wreck, seen from above, nose up the screen.
#include <cmath>
#include <numbers>
#include <string>

#include "arcade/road_race/art.h"

namespace coinville::race_art {

namespace {

// Every vehicle picture has this size and its origin in the middle, so that it reaches
// less than 40 px below its origin whichever way it turns.
constexpr int vehicle_size = 44, vehicle_origin = 22;
constexpr double turn_tilt = 15;
constexpr int spin_frames = 8;

enum class body { car, bike };

struct vehicle_look {
  body kind = body::car;
  palette::Shades paint = material::red_cloth;
  double tilt = 0;     // degrees, clockwise on screen
  bool ghost = false;  // the start immunity's flicker: a pale body
};

void paint_vehicle(Sketch& k, const vehicle_look& look) {
  const double a = look.tilt * std::numbers::pi / 180;
  auto at = [a](double x, double y) {
    return Point{x * std::cos(a) - y * std::sin(a), x * std::sin(a) + y * std::cos(a)};
  };
  auto box = [&](double x0, double y0, double x1, double y1) {
    return std::vector<Point>{at(x0, y0), at(x1, y0), at(x1, y1), at(x0, y1)};
  };
  const palette::Shades paint = look.ghost ? material::white_cloth : look.paint;
  if (look.kind == body::car) {
    k.layer();  // wheels
    for (double sx : {-1.0, 1.0})
      for (double wy : {-12.0, 6.0}) k.polygon(box(sx * 8, wy, sx * 11.5, wy + 7), material::dark_cloth);
    k.layer({.shadow_width = 2});  // body
    k.polygon({at(-7, -16), at(7, -16), at(9, -12), at(9, 14), at(7, 16), at(-7, 16), at(-9, 14),
               at(-9, -12)},
              paint);
    k.layer({.outline = false});  // windows and roof
    k.polygon(box(-6.5, -8, 6.5, -3), material::glass);
    k.polygon(box(-6, 8, 6, 11), material::glass);
    k.polygon(box(-1.5, -14, 1.5, 14), material::white_cloth);
    const Point l = at(-5, -15.5), r = at(5, -15.5);
    k.dot(l.x, l.y, palette::sun);
    k.dot(r.x, r.y, palette::sun);
  } else {
    k.layer();  // wheels
    k.capsule(at(0, -13), at(0, -8), 2.5, material::dark_cloth);
    k.capsule(at(0, 8), at(0, 13), 2.5, material::dark_cloth);
    k.layer();  // frame and tank
    k.polygon(box(-4, -8, 4, 8), paint);
    k.polygon(box(-7, -6, 7, -4), material::metal);  // handlebars
    k.layer();  // the rider's helmet
    const Point h = at(0, 2);
    k.ellipse(h.x, h.y, 4.5, 5, look.ghost ? material::white_cloth : material::yellow_cloth);
    const Point v = at(0, -1);
    k.dots(v.x - 2, v.y, v.x + 2, v.y + 1, palette::ink);
  }
}

engine::Image vehicle_frame(const vehicle_look& look) {
  Sketch k(vehicle_size, vehicle_size, vehicle_origin, vehicle_origin);
  paint_vehicle(k, look);
  return k.render();
}

// A picture of two frames that differ only by a flicker of the start immunity (or none).
engine::SpritePainter driving(vehicle_look look, bool flicker) {
  return [look, flicker] {
    vehicle_look second = look;
    second.ghost = flicker;
    return frames_of({vehicle_frame(look), vehicle_frame(second)}, vehicle_origin, vehicle_origin);
  };
}

// A full turn in eight frames, clockwise to the right.
engine::SpritePainter spinning(vehicle_look look, int direction) {
  return [look, direction] {
    std::vector<engine::Image> frames;
    for (int f = 0; f < spin_frames; ++f) {
      vehicle_look turned = look;
      turned.tilt = direction * f * 360.0 / spin_frames;
      frames.push_back(vehicle_frame(turned));
    }
    return frames_of(std::move(frames), vehicle_origin, vehicle_origin);
  };
}

// The five pictures of a computer-driven vehicle: straight, turning right and left,
// spinning left and right.
void define_traffic(engine::SpriteBank& s, const std::string& name, body kind,
                    const palette::Shades& paint) {
  const vehicle_look look{.kind = kind, .paint = paint};
  auto tilted = [&](double t) {
    vehicle_look l = look;
    l.tilt = t;
    return l;
  };
  s.define(name + "_sprite", driving(look, false));
  s.define(name + "turnright_sprite", driving(tilted(turn_tilt), false));
  s.define(name + "turnleft_sprite", driving(tilted(-turn_tilt), false));
  s.define(name + "spinleft_sprite", spinning(look, -1));
  s.define(name + "spinright_sprite", spinning(look, 1));
}

// The player's car: the five looks of traffic and the three flickering start pictures.
void define_player_car(engine::SpriteBank& s) {
  define_traffic(s, "vgcarred", body::car, material::red_cloth);
  const vehicle_look look{.paint = material::red_cloth};
  auto tilted = [&](double t) {
    vehicle_look l = look;
    l.tilt = t;
    return l;
  };
  s.define("vgcarredstart_sprite", driving(look, true));
  s.define("vgcarredstartturnright_sprite", driving(tilted(turn_tilt), true));
  s.define("vgcarredstartturnleft_sprite", driving(tilted(-turn_tilt), true));
}

// A burnt-out shell in flames, flickering.
engine::SpriteFrames paint_wreck() {
  std::vector<engine::Image> frames;
  for (int f = 0; f < 4; ++f) {
    Sketch k(vehicle_size, vehicle_size, vehicle_origin, vehicle_origin);
    paint_vehicle(k, {.paint = material::dark_cloth, .tilt = 25});
    k.layer({.outline = false});
    const double flicker = (f % 2) * 2;
    k.ellipse(-2 + flicker, -2, 7, 8 - flicker, material::orange_cloth);
    k.ellipse(3 - flicker, 3, 5, 5 + flicker, material::yellow_cloth);
    k.layer({.outline = false, .shade = false});
    k.ellipse(-4 + f * 2, -12 + f, 4, 3, art::flat(palette::grey1));
    frames.push_back(k.render());
  }
  return frames_of(std::move(frames), vehicle_origin, vehicle_origin);
}

// A locomotive pulling two wagons along the rails, which lie 30 and 50 px below the top of
// the tracks' slice; `front_right` puts the engine at the right end.
constexpr int train_w = 200, train_h = 80, train_top = 24, train_bottom = 56;

engine::SpriteFrames paint_train(bool front_right) {
  // Drawn from the centre line, so that the mirrored engine faces left.
  Sketch k(train_w, train_h, train_w / 2, 0);
  k.set_mirrored(!front_right);
  k.layer({.shadow_width = 2});
  const double c = train_w / 2.0;
  k.rect(-c + 2, train_top + 4, -c + 62, train_bottom - 4, material::green_cloth);
  k.rect(-c + 68, train_top + 4, -c + 128, train_bottom - 4, material::orange_cloth);
  k.rect(-c + 134, train_top, c - 2, train_bottom, material::navy);
  k.layer();
  k.rect(c - 30, train_top + 6, c - 10, train_bottom - 6, material::glass);
  k.rect(-c + 140, train_top + 12, c - 36, train_bottom - 12, material::dark_cloth);
  k.ellipse(c - 48, (train_top + train_bottom) / 2.0, 5, 5, material::stone);
  return frames_of({k.render()}, 0, 0);
}

}  // namespace

void define_vehicle_pictures(engine::GameDef& def) {
  auto& s = def.sprites;
  define_player_car(s);
  define_traffic(s, "vgcarblue", body::car, material::blue);
  define_traffic(s, "vgcaryellow", body::car, material::yellow_cloth);
  define_traffic(s, "vgcarpurple", body::car, material::purple_cloth);
  define_traffic(s, "vgcargreen", body::car, material::green_cloth);
  define_traffic(s, "vgbikeblue", body::bike, material::blue);
  define_traffic(s, "vgbikegreen", body::bike, material::green_cloth);
  define_traffic(s, "vgbikered", body::bike, material::red_cloth);
  s.define("vgcrash_sprite", paint_wreck);
  s.define("vgtrainright_sprite", [] { return paint_train(true); });
  s.define("vgtrainleft_sprite", [] { return paint_train(false); });
}

}  // namespace coinville::race_art

// The robot in its poses, the heart, the crystal and the two bars of the play room.
#include <cmath>
#include <numbers>

#include "arcade/robot_flight/art.h"

namespace coinville::robot_art {

namespace {

// How the robot is drawn: seen from the side (facing right) or from the front, tilted by a
// tumble, its rotor blade in one of four turns.
struct robot_look {
  bool front = false;
  double tilt = 0;      // degrees, clockwise on screen
  int rotor = 0;        // 0..3
  bool ghost = false;   // the respawn form's blink: only its outline and eye
  bool dazed = false;   // knocked out
  int arms = 0;         // front view: 0 down, 1 half raised, 2 up
  bool cheer = false;   // front view: eyes lit as it cheers
};

// Compact, so that at the respawn form's top bound (y 72) it stays clear of the top strip.
constexpr int robot_w = 48, robot_h = 48, robot_ox = 24, robot_oy = 24;
constexpr double blade_half_width[4] = {11, 7, 2, 7};

void paint_robot(Sketch& k, const robot_look& look) {
  const double a = look.tilt * std::numbers::pi / 180;
  auto at = [a](double x, double y) {
    return Point{x * std::cos(a) - y * std::sin(a), x * std::sin(a) + y * std::cos(a)};
  };
  auto box = [&](double x0, double y0, double x1, double y1) {
    return std::vector<Point>{at(x0, y0), at(x1, y0), at(x1, y1), at(x0, y1)};
  };
  const palette::Shades body = look.ghost ? material::glass : material::metal;
  // Rotor mast and blade.
  k.layer();
  k.polygon(box(-1.5, -12, 1.5, -8), material::stone);
  const double w = blade_half_width[look.rotor];
  k.polygon(box(-w, -14, w, -12), material::yellow_cloth);
  // Legs, then arms behind the body in the side view.
  k.layer();
  k.polygon(box(-6, 7, -3, 13), material::stone);
  k.polygon(box(3, 7, 6, 13), material::stone);
  if (look.front) {
    const double lift = look.arms == 0 ? 0 : look.arms == 1 ? -6 : -14;
    k.polygon({at(-9, -3), at(-13, -3), at(-17, 5 + lift), at(-13, 6 + lift)}, material::stone);
    k.polygon({at(9, -3), at(13, -3), at(17, 5 + lift), at(13, 6 + lift)}, material::stone);
  }
  // The round body with its orange belt.
  k.layer();
  const Point c = at(0, 0);
  k.ellipse(c.x, c.y, 10, 10, body);
  k.polygon(box(-9, 3, 9, 6), look.ghost ? material::glass : material::orange_cloth);
  // The visor and eyes.
  k.layer();
  if (look.front) {
    k.polygon(box(-7, -6, 7, -1), material::navy);
  } else {
    k.polygon(box(1, -6, 9, -1), material::navy);
  }
  const engine::Color eye = look.cheer ? palette::sun : palette::sky_light;
  auto eye_dot = [&](double x, double y) {
    const Point p = at(x, y);
    if (look.dazed) {
      k.dot(p.x - 1, p.y - 1, palette::red);
      k.dot(p.x + 1, p.y + 1, palette::red);
      k.dot(p.x + 1, p.y - 1, palette::red);
      k.dot(p.x - 1, p.y + 1, palette::red);
    } else {
      k.dots(p.x - 1, p.y - 1, p.x + 1, p.y + 1, eye);
    }
  };
  if (look.front) {
    eye_dot(-3.5, -4);
    eye_dot(3.5, -4);
  } else {
    eye_dot(6, -4);
  }
}

engine::SpriteFrames robot_frames(int frames, robot_look (*look_of)(int)) {
  return sketched_frames(frames, robot_w, robot_h, robot_ox, robot_oy,
                         [look_of](Sketch& k, int f) { paint_robot(k, look_of(f)); });
}

engine::SpriteFrames flying_robot() {
  return robot_frames(4, [](int f) { return robot_look{.rotor = f}; });
}

// Every other frame only the glassy ghost of the robot: it blinks while it cannot be hurt.
engine::SpriteFrames respawning_robot() {
  return robot_frames(4, [](int f) { return robot_look{.rotor = f, .ghost = f % 2 == 1}; });
}

engine::SpriteFrames falling_robot() {
  return robot_frames(3, [](int f) {
    return robot_look{.tilt = 40.0 + 70 * f, .rotor = 2, .dazed = true};
  });
}

engine::SpriteFrames front_robot() {
  return robot_frames(4, [](int f) { return robot_look{.front = true, .rotor = f}; });
}

// Frames 0 to 3 raise the arms; from frame 4 the robot cheers, its eyes lit every other frame.
engine::SpriteFrames winning_robot() {
  return robot_frames(12, [](int f) {
    return robot_look{.front = true, .rotor = f % 4, .arms = f < 2 ? 0 : f < 4 ? 1 : 2,
                      .cheer = f >= 4 && f % 2 == 0};
  });
}

// A heart that beats.
void paint_heart(Sketch& k, double size) {
  k.layer();
  k.ellipse(-size * 0.5, -size * 0.3, size * 0.55, size * 0.55, material::red_cloth);
  k.ellipse(size * 0.5, -size * 0.3, size * 0.55, size * 0.55, material::red_cloth);
  k.polygon({{-size * 1.02, -size * 0.15}, {size * 1.02, -size * 0.15}, {0, size * 1.0}},
            material::red_cloth);
  k.dot(-size * 0.6, -size * 0.5, palette::cloud);
}

engine::SpriteFrames heart() {
  constexpr double sizes[4] = {8, 9, 10, 9};
  return sketched_frames(4, 28, 28, 14, 14, [&](Sketch& k, int f) { paint_heart(k, sizes[f]); });
}

// A cut gem, its glint travelling across the facets.
void paint_crystal(Sketch& k, int glint, double scale) {
  const double s = scale;
  k.layer();
  k.polygon({{0, -9 * s}, {7 * s, -2 * s}, {0, 10 * s}, {-7 * s, -2 * s}}, material::glass);
  k.layer({.outline = false, .shade = false});
  k.polygon({{0, -9 * s}, {3 * s, -2 * s}, {0, 10 * s}, {-3 * s, -2 * s}}, art::flat(palette::sky_light));
  k.rect(-6 * s, -2.5 * s, 6 * s, -1.5 * s, art::flat(palette::cloud));
  constexpr double glint_x[4] = {-4, -1, 2, 5};
  if (glint >= 0) k.dots(glint_x[glint] * s, -4 * s, glint_x[glint] * s + 1, -3 * s + 1, palette::cloud);
}

engine::SpriteFrames crystal() {
  return sketched_frames(4, 24, 26, 12, 12, [](Sketch& k, int f) { paint_crystal(k, f, 1); });
}

// The lives bar: a little robot for each robot in reserve, frame by frame 0 to 10.
engine::SpriteFrames lives_bar() {
  constexpr int icon = 22;
  return sketched_frames(11, icon * 10 + 4, 24, 2, 12, [](Sketch& k, int f) {
    for (int i = 0; i < f; ++i) {
      const double cx = i * icon + icon / 2.0;
      k.layer();
      k.rect(cx - 1, -11, cx + 1, -6, material::stone);
      k.rect(cx - 6, -12, cx + 6, -10, material::yellow_cloth);
      k.ellipse(cx, 1, 8, 8, material::metal);
      k.layer();
      k.rect(cx - 1, -4, cx + 7, 1, material::navy);
      k.dots(cx + 3, -2, cx + 5, 0, palette::sky_light);
    }
  });
}

// The crystal bar: eight places, the first `f` of them holding a crystal.
engine::SpriteFrames crystal_bar() {
  constexpr int place = 22, places = 8;
  return sketched_frames(9, place * places + 4, 28, (place * places + 4) / 2, 14,
                         [](Sketch& k, int f) {
    for (int i = 0; i < places; ++i) {
      const double cx = (i - places / 2.0 + 0.5) * place;
      if (i < f) {
        k.layer();
        k.polygon({{cx, -9}, {cx + 7, -2}, {cx, 10}, {cx - 7, -2}}, material::glass);
        k.dot(cx - 3, -3, palette::cloud);
      } else {
        k.layer({.outline = false, .shade = false});
        k.polygon({{cx, -9}, {cx + 7, -2}, {cx, 10}, {cx - 7, -2}}, art::flat(palette::grey3));
        k.polygon({{cx, -6}, {cx + 4, -2}, {cx, 6}, {cx - 4, -2}}, art::flat(palette::ink));
      }
    }
  });
}

}  // namespace

void define_robot_pictures(engine::GameDef& def) {
  def.sprites.define("vgrobot_sprite", flying_robot);
  def.sprites.define("vgrobotrestart_sprite", respawning_robot);
  def.sprites.define("vgrobotfall_sprite", falling_robot);
  def.sprites.define("vgrobotfront_sprite", front_robot);
  def.sprites.define("vgrobotwin_sprite", winning_robot);
  def.sprites.define("vgheart_sprite", heart);
  def.sprites.define("vgcrystal_sprite", crystal);
  def.sprites.define("vgrobotbar_sprite", lives_bar);
  def.sprites.define("vgcrystalbar_sprite", crystal_bar);
}

}  // namespace coinville::robot_art

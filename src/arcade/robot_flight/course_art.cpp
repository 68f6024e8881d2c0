// The course: the cave behind it by speed level, the spikes, and the creatures.
#include <cmath>

#include "arcade/robot_flight/art.h"

namespace coinville::robot_art {

namespace {

using palette::Shades;

constexpr int room_w = 800;
constexpr int backdrop_h = 320;  // from y 40, under the crystal bar, down to the lives bar

// The colours of the course at a speed level: the cave's far wall, its nearer bands, and
// the rock of its spikes.
struct cave_colours {
  engine::Color far, middle, near;
  palette::Shades rock;
};

// Each level a cave of its own colour, its rock lighter than its walls so that the spikes
// stand out.
const cave_colours caves[4] = {
    {palette::ink, palette::night, palette::dusk, material::stone},
    {palette::ink, palette::leaf_dark, palette::leaf, material::brown},
    {palette::ink, palette::wine, palette::red, material::grey_cloth},
    {palette::ink, palette::red, palette::orange, material::dark_cloth},
};

// A fixed wobble, so that rock edges look broken rather than ruled.
double wobble(double x, double seed) {
  return std::sin(x * 0.045 + seed) * 6 + std::sin(x * 0.13 + seed * 2.3) * 3;
}

// The cave's walls: the far wall, then nearer bands of rock above and below, fading into it.
engine::SpriteFrames backdrop() {
  engine::SpriteFrames out;
  for (int level = 0; level < 4; ++level) {
    const cave_colours& cave = caves[level];
    engine::Image img(room_w, backdrop_h, cave.far);
    for (int x = 0; x < room_w; ++x) {
      const int top_mid = int(46 + wobble(x, level + 1)), bottom_mid = int(backdrop_h - 52 + wobble(x, level + 4));
      const int top_near = int(18 + wobble(x * 1.7, level + 7) * 0.7);
      const int bottom_near = int(backdrop_h - 20 + wobble(x * 1.5, level + 9) * 0.7);
      for (int y = 0; y < backdrop_h; ++y) {
        if (y < top_near || y > bottom_near) img.at(x, y) = cave.near;
        else if (y < top_mid || y > bottom_mid) img.at(x, y) = cave.middle;
      }
    }
    // Glints in the far wall, in the same places at every level.
    for (int i = 0; i < 90; ++i) {
      const int gx = (i * 173 + 37) % room_w, gy = 70 + (i * 97) % (backdrop_h - 140);
      img.put(gx, gy, i % 3 == 0 ? palette::sky_light : cave.middle);
    }
    out.frames.push_back(std::move(img));
  }
  return out;
}

// The top strip: a band of rock along the top of the cave with its teeth pointing down.
engine::SpriteFrames spike_strip() {
  return sketched_frames(4, room_w, 20, 0, 0, [](Sketch& k, int level) {
    const Shades& rock = caves[level].rock;
    // The band is shaded by rows only, so that the two tiles join without a seam.
    k.layer(art::plain_layer());
    k.rect(0, 0, room_w, 2, art::flat(rock.light));
    k.rect(0, 2, room_w, 6, art::flat(rock.base));
    k.rect(0, 6, room_w, 8, art::flat(rock.shadow));
    k.layer({.outline = true, .shadow_width = 2});
    for (int x = 0; x < room_w; x += 16)
      k.polygon({{double(x), 7}, {x + 16.0, 7}, {x + 8.0, 18}}, rock);
  });
}

// A pillar of rock with a crown of spikes on its tip, hanging (tip down) or rising (tip up).
constexpr int pillar_w = 56, pillar_h = 200;

void paint_pillar(Sketch& k, const Shades& rock, bool hanging) {
  auto row = [hanging](double y) { return hanging ? pillar_h - y : y; };
  k.layer({.outline = true, .shadow_width = 2});
  std::vector<Point> body;
  for (int i = 0; i <= 4; ++i) body.push_back({6 + i * 0.5 + (i % 2) * 2.0, row(14 + i * 46.0)});
  for (int i = 4; i >= 0; --i) body.push_back({pillar_w - 6 - i * 0.5 - (i % 2) * 2.0, row(14 + i * 46.0)});
  k.polygon(body, rock);
  for (int i = 0; i < 4; ++i) {
    const double x0 = 6 + i * 11.0;
    k.polygon({{x0, row(16)}, {x0 + 11, row(16)}, {x0 + 5.5, row(0)}}, material::metal);
  }
  for (int y = 36; y < pillar_h; y += 22)
    k.dots(14 + (y / 22 % 2) * 20, row(y), 20 + (y / 22 % 2) * 20, row(y) + 1, rock.light);
}

engine::SpriteFrames spike_ceiling() {
  return sketched_frames(4, pillar_w, pillar_h, 0, 0,
                         [](Sketch& k, int level) { paint_pillar(k, caves[level].rock, true); });
}

engine::SpriteFrames spike_floor() {
  return sketched_frames(4, pillar_w, pillar_h, 0, 0,
                         [](Sketch& k, int level) { paint_pillar(k, caves[level].rock, false); });
}

// A spider at the end of its thread (its origin at the thread's top), legs paddling.
constexpr int spider_w = 44, spider_h = 240, thread_end = 210;

engine::SpriteFrames spider() {
  engine::SpriteFrames out = sketched_frames(4, spider_w, spider_h, spider_w / 2, 0, [](Sketch& k, int f) {
    k.layer({.outline = false, .shade = false});
    k.rect(-0.5, 0, 0.5, thread_end, art::flat(palette::grey1));
    k.layer();
    const double swing = (f % 2 == 0 ? 2 : -2);
    for (int side : {-1, 1})
      for (int leg = 0; leg < 3; ++leg) {
        const double ly = thread_end + 8 + leg * 5.0;
        k.capsule({side * 6.0, ly}, {side * 15.0, ly - 4 + swing * (leg % 2 ? 1 : -1)}, 1.2, material::purple_cloth);
        k.capsule({side * 15.0, ly - 4 + swing * (leg % 2 ? 1 : -1)}, {side * 19.0, ly + 5}, 1.2, material::purple_cloth);
      }
    k.layer();
    k.ellipse(0, thread_end + 10, 9, 10, material::purple_cloth);
    k.ellipse(0, thread_end + 2, 6, 5, material::purple_cloth);
    k.dot(-3, thread_end + 2, palette::red);
    k.dot(2, thread_end + 2, palette::red);
  });
  out.precise = true;
  return out;
}

// A bat, wings beating: up, level, down, level.
engine::SpriteFrames bat() {
  constexpr double wing_tip[4] = {-12, -2, 8, -2};
  return sketched_frames(4, 48, 32, 24, 16, [&](Sketch& k, int f) {
    const double tip = wing_tip[f];
    k.layer();
    for (int side : {-1, 1})
      k.polygon({{side * 4.0, -3}, {side * 20.0, tip}, {side * 22.0, tip + 6}, {side * 14.0, 3},
                 {side * 9.0, 6}, {side * 4.0, 4}},
                material::red_cloth);
    k.layer();
    k.ellipse(0, 0, 6, 7, material::purple_cloth);
    k.polygon({{-5, -5}, {-2, -11}, {-1, -5}}, material::purple_cloth);
    k.polygon({{5, -5}, {2, -11}, {1, -5}}, material::purple_cloth);
    k.dot(-3, -2, palette::sun);
    k.dot(2, -2, palette::sun);
  });
}

// A mosquito facing right, its wings a blur of two frames; upside down as it falls.
void paint_mosquito(Sketch& k, int wing, bool upside_down) {
  const double s = upside_down ? -1 : 1;
  k.layer({.outline = false, .shade = false});
  k.ellipse(-2, -5 * s + wing * s, 6, 3, art::flat(wing ? palette::sky_light : palette::grey1));
  k.layer();
  k.ellipse(-4, 0, 6, 3, material::red_cloth);
  k.ellipse(4, 0, 3.5, 3.5, material::dark_cloth);
  k.rect(7, -0.5 * s, 13, 0.5 * s + (upside_down ? 0 : 1), art::flat(palette::ink));
  for (int leg = 0; leg < 3; ++leg)
    k.rect(-5 + leg * 3.0, 2 * s, -4 + leg * 3.0, 6 * s, art::flat(palette::ink));
  k.dot(5, -1 * s, palette::sun);
}

engine::SpriteFrames mosquito() {
  return sketched_frames(2, 32, 24, 16, 12, [](Sketch& k, int f) { paint_mosquito(k, f, false); });
}

engine::SpriteFrames falling_mosquito() {
  return sketched_frames(4, 32, 24, 16, 12, [](Sketch& k, int f) { paint_mosquito(k, f % 2, f >= 2); });
}

}  // namespace

void define_course_pictures(engine::GameDef& def) {
  def.sprites.define("vgrobotcolours_sprite", backdrop);
  def.sprites.define("vgspikes_sprite", spike_strip);
  def.sprites.define("vgspikeceiling_sprite", spike_ceiling);
  def.sprites.define("vgspikefloor_sprite", spike_floor);
  def.sprites.define("vgspider_sprite", spider);
  def.sprites.define("vgbat_sprite", bat);
  def.sprites.define("vgmosquito_sprite", mosquito);
  def.sprites.define("vgmosquitofall_sprite", falling_mosquito);
}

}  // namespace coinville::robot_art

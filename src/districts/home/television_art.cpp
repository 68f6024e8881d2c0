// The television of the hero's house: the set on its little table, the static, the three
// programmes on its 32 by 32 screen, the hero watching from the floor, and the crackle.
#include <cstdint>

#include "core/art/hero.h"
#include "core/art/sketch.h"
#include "districts/home/art.h"
#include "core/frame_art.h"
#include "districts/home/art_kit.h"

namespace coinville::home_art {

namespace {

using art::LayerStyle;
using art::Point;
using art::Sketch;
using engine::Color;
using engine::Image;
using palette::Shades;
namespace material = palette::material;

constexpr int screen = 32, half = screen / 2;  // every programme covers the screen

constexpr Shades cabinet{palette::orange, palette::wood, palette::wood_dark};
constexpr Shades dark_glass{palette::grey2, palette::grey3, palette::ink};
constexpr Shades goldfish{palette::sun, palette::orange, palette::red};
constexpr Shades curtain{palette::orange, palette::red, palette::wine};
constexpr Shades car_paint{palette::orange, palette::red, palette::wine};
constexpr Shades tyre{palette::grey3, palette::ink, palette::ink};
constexpr Shades suit{palette::cloud, palette::cloud, palette::grey1};

// A programme picture: `frames` frames of the screen's size, origin at its middle.
engine::SpritePainter screen_picture(int frames, FramePainter paint, bool mirrored = false) {
  return sketched_picture({screen, screen, half, half}, frames, mirrored, std::move(paint));
}

// ---------------------------------------------------------------- the set

// Origin at the middle of the screen; the table's feet stand on the floor 56 px below.
engine::SpriteFrames television_set() {
  Sketch k(60, 100, 30, 42);
  k.layer();  // the aerial
  k.capsule({-2, -23}, {-13, -40}, 0.6, material::metal);
  k.capsule({2, -23}, {13, -39}, 0.6, material::metal);
  k.ellipse(0, -23, 5, 2.5, material::dark_cloth);
  k.layer();  // the table
  k.capsule({-21, 33}, {-23, 55}, 1.6, material::dark_brown);
  k.capsule({21, 33}, {23, 55}, 1.6, material::dark_brown);
  k.rect(-27, 30, 27, 34, material::dark_brown);
  k.layer();  // the cabinet
  k.rect(-24, -21, 24, 30, cabinet);
  k.layer();  // the screen, dark while the set is off
  k.rect(-half - 1, -half - 1, half + 1, half + 1, material::dark_cloth);
  k.rect(-half, -half, half, half, dark_glass);
  k.layer(art::plain_layer());
  for (int i = 0; i < 6; ++i) k.dot(-12 + i, -12 + i, palette::grey2);  // a gleam on the glass
  k.layer();  // the knobs and the speaker
  k.ellipse(-15, 24, 2.5, 2.5, material::metal);
  k.ellipse(15, 24, 2.5, 2.5, material::metal);
  k.layer(art::plain_layer());
  for (double gx = -8; gx <= 8; gx += 2) k.dots(gx, 21, gx + 1, 27, palette::wood_dark);
  return one_frame(k.render(), 30, 42);
}

// Nine tiles of static, 16 by 4 px, each a different scatter of greys.
engine::SpriteFrames static_tiles() {
  static constexpr Color specks[5] = {palette::ink, palette::grey3, palette::grey2, palette::grey1,
                                      palette::cloud};
  engine::SpriteFrames out;
  uint32_t dice = 20250u;
  for (int f = 0; f < 9; ++f) {
    Image tile(16, 4);
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 16; ++x) {
        dice = dice * 1664525u + 1013904223u;
        tile.put(x, y, specks[(dice >> 16) % 5]);
      }
    out.frames.push_back(tile);
  }
  return out;
}

// ---------------------------------------------------------------- the fish tank

void fish_tank(Sketch& k, int) {
  k.layer(art::plain_layer());
  k.rect(-half, -half, half, half, material::glass);
  k.rect(-half, -half, half, -half + 3, art::flat(palette::sky));  // above the water
  k.rect(-half, -half + 3, half, -half + 4, art::flat(palette::cloud));
  k.rect(-half, -half + 4, half, half, art::flat(palette::sky));
  k.rect(-half, 4, half, half, art::flat(palette::dusk));
  k.layer();  // weed and gravel
  k.capsule({-11, 13}, {-13, 1}, 1.2, material::leaves);
  k.capsule({-9, 13}, {-7, 4}, 1.2, material::leaves);
  k.capsule({11, 13}, {12, 6}, 1.2, material::leaves);
  k.layer();
  k.rect(-half, 12, half, half, material::orange_cloth);
  k.layer(art::plain_layer());
  for (int gx = -15; gx < 16; gx += 3) k.dot(gx, 13 + (gx & 1), palette::sun);
}

// Swimming right on the spot: it glides forward and back with a flick of the tail; frame 0
// is the fish at rest. Bubbles rise from its mouth.
void goldfish_swim(Sketch& k, int frame) {
  static constexpr double glide[6] = {0, 1, 2, 3, 2, 1};
  const double dx = glide[frame], flick = frame % 2 ? 2 : -2;
  k.layer();
  k.polygon({{dx - 4, -2}, {dx - 10, -5 + flick}, {dx - 9, -2}, {dx - 10, 2 + flick}}, goldfish);
  k.layer();
  k.ellipse(dx, -2, 5.5, 3.5, goldfish);
  k.layer(art::plain_layer());
  k.dot(dx + 3, -3, palette::ink);
  if (frame > 0) {
    k.dot(dx + 7, -4 - frame * 2, palette::cloud);
    if (frame > 2) k.dot(dx + 8, -6 - frame * 2, palette::cloud);
  }
}

// ---------------------------------------------------------------- the car

// A red car drives along a country road; the road's stripes and the trees stream past.
void car_drive(Sketch& k, int frame) {
  const double scroll = frame * 2.0;
  k.layer(art::plain_layer());
  k.rect(-half, -half, half, half, art::flat(palette::sky_light));
  k.rect(-half, -4, half, 4, art::flat(palette::leaf));
  k.ellipse(-6, -4, 14, 5, art::flat(palette::leaf_dark));
  k.rect(-half, 4, half, 14, art::flat(palette::grey3));
  k.rect(-half, 14, half, half, art::flat(palette::leaf));
  for (double sx = -half - scroll; sx < half + 16; sx += 16) {
    k.rect(sx, 9, sx + 6, 10, art::flat(palette::cloud));
  }
  k.layer();
  for (double tx = -half + 8 - scroll; tx < half + 16; tx += 16) {
    k.rect(tx - 0.5, -6, tx + 1.5, 0, material::dark_brown);
    k.ellipse(tx + 0.5, -8, 3, 3, material::leaves);
  }
  const double bob = frame % 2 ? -1 : 0;
  k.layer();  // the car
  k.polygon({{-9, 9 + bob}, {-9, 4 + bob}, {-4, 4 + bob}, {-2, 0 + bob}, {5, 0 + bob}, {8, 4 + bob},
             {11, 5 + bob}, {11, 9 + bob}},
            car_paint);
  k.layer(art::plain_layer());
  k.rect(-1.5, 1 + bob, 2, 4 + bob, material::glass);
  k.rect(3, 1 + bob, 6.5, 4 + bob, material::glass);
  k.dot(10, 6 + bob, palette::sun);
  k.layer();
  for (double wx : {-5.0, 7.0}) k.ellipse(wx, 10, 2.3, 2.3, tyre);
  k.layer(art::plain_layer());
  for (double wx : {-5.0, 7.0}) k.dot(wx + (frame % 2 ? -1 : 0), 10 - (frame % 2), palette::grey1);
}

// ---------------------------------------------------------------- the dance show

void dance_stage(Sketch& k, int) {
  k.layer(art::plain_layer());
  k.rect(-half, -half, half, half, art::flat(palette::night));
  k.polygon({{-3, -half}, {3, -half}, {10, 11}, {-10, 11}}, art::flat(palette::dusk));
  k.rect(-half, 11, half, half, material::brown);
  k.rect(-half, 11, half, 12, art::flat(palette::sun));
  k.layer();
  k.polygon({{-half, -half}, {-9, -half}, {-12, -4}, {-half, 11}}, curtain);
  k.polygon({{9, -half}, {half, -half}, {half, 11}, {12, -4}}, curtain);
  k.layer(art::plain_layer());
  for (double fx : {-13.0, -10.0, 11.0, 14.0}) k.dots(fx, -half + 2, fx + 1, 8, palette::wine);
}

// A small man in a white suit strikes four poses; he stands on the stage's boards.
void dance_man(Sketch& k, int frame) {
  struct Pose {
    Point left_hand, right_hand, left_foot, right_foot;
    double dip;
  };
  static constexpr Pose poses[4] = {
      {{-4, 5}, {6, -11}, {-3, 11}, {3, 11}, 0},   // pointing up to the right
      {{-7, -2}, {7, -2}, {-5, 11}, {5, 11}, 1},   // arms out, knees bent
      {{-6, -11}, {4, 5}, {-3, 11}, {3, 11}, 0},   // pointing up to the left
      {{-4, 2}, {4, 2}, {-2, 11}, {6, 9}, 0},      // hands on hips, a kick
  };
  const Pose& p = poses[frame % 4];
  const Point hip{0, 4 + p.dip}, shoulders{0, -3 + p.dip};
  k.layer();
  k.capsule(hip, p.left_foot, 1.2, suit);
  k.capsule(hip, p.right_foot, 1.2, suit);
  k.capsule(shoulders, hip, 2.2, suit);
  k.capsule(shoulders, p.left_hand, 1, suit);
  k.capsule(shoulders, p.right_hand, 1, suit);
  k.layer();
  k.ellipse(0, -7 + p.dip, 2.6, 2.8, material::skin_medium);
  k.layer(art::plain_layer());
  k.dots(-2, -10 + p.dip, 3, -8 + p.dip, palette::ink);  // his hair
}

// ---------------------------------------------------------------- the hero watching

// The hero seen from behind, sitting cross-legged on the floor: cap, ears, shirt, knees
// out to both sides. Origin and feet as every figure's, so that he sits where he stood.
engine::SpriteFrames hero_watching() {
  const art::FigureLook hero = art::hero_look();
  Sketch k(art::figure_width, art::figure_height, art::figure_origin_x, art::figure_origin_y);
  const double floor = art::feet_row;
  k.layer();  // the knees and shins
  k.capsule({-4, floor - 6}, {-15, floor - 3}, 4, hero.bottom_colour);
  k.capsule({4, floor - 6}, {15, floor - 3}, 4, hero.bottom_colour);
  k.layer();
  k.ellipse(0, floor - 5, 9, 5, hero.bottom_colour);  // seated on the floor
  k.layer();  // arms resting on the knees
  k.capsule({-9, 12}, {-14, floor - 8}, 2.2, hero.skin);
  k.capsule({9, 12}, {14, floor - 8}, 2.2, hero.skin);
  k.capsule({-9, 12}, {-11, 19}, 2.8, hero.top);
  k.capsule({9, 12}, {11, 19}, 2.8, hero.top);
  k.layer();  // the back
  k.polygon({{-9, 9}, {9, 9}, {10, 12}, {8, floor - 6}, {-8, floor - 6}, {-10, 12}}, hero.top);
  k.layer();  // the head: ears, hair at the nape, the cap
  k.ellipse(-7.5, 1, 1.6, 2.2, hero.skin);
  k.ellipse(7.5, 1, 1.6, 2.2, hero.skin);
  k.ellipse(0, 0, 7, 8, hero.hair_colour);
  k.layer();
  k.ellipse(0, -3, 7.5, 5.5, hero.headwear_colour);
  k.rect(-7.5, -3, 7.5, 0, hero.headwear_colour);
  k.layer(art::plain_layer());
  k.dots(-2, -1, 2, 0, palette::cloud);  // the gap of the cap's strap
  return one_frame(k.render(), art::figure_origin_x, art::figure_origin_y);
}

// A dry crackle: two layers of noise, one hissing and one rough.
engine::SoundSpec static_sound() {
  engine::SoundSpec s;
  s.tones.push_back({.wave = engine::Wave::noise, .freq = 7000, .attack = 0.01, .sustain = 0.5,
                     .decay = 0.08, .volume = 0.7});
  s.tones.push_back({.wave = engine::Wave::noise, .freq = 1800, .attack = 0.01, .sustain = 0.5,
                     .decay = 0.08, .volume = 0.4, .vibrato_rate = 13, .vibrato_depth = 0.6});
  s.volume = 0.16;
  s.max_copies = 1;
  return s;
}

}  // namespace

void define_television_pictures(engine::GameDef& def) {
  def.sprites.define("television_sprite", television_set);
  def.sprites.define("whitenoise_sprite", static_tiles);
  def.sprites.define("televisionfishscreen_sprite", screen_picture(1, fish_tank));
  def.sprites.define("goldfishright_sprite", screen_picture(6, goldfish_swim));
  def.sprites.define("goldfishleft_sprite", screen_picture(6, goldfish_swim, true));
  def.sprites.define("televisioncar_sprite", screen_picture(8, car_drive));
  def.sprites.define("televisiondancescreen_sprite", screen_picture(1, dance_stage));
  def.sprites.define("televisiondanceman_sprite", screen_picture(4, dance_man));
  def.sprites.define("herotelevision_sprite", hero_watching);
  def.sounds.define("static_sound", static_sound);
}

}  // namespace coinville::home_art

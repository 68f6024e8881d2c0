// The animals of the home street: the pigeon of home02, the giraffe and the elephant behind
// the zoo gate of home06, and the river fish of home10, drawn in flat shaded layers like
// every actor of the town. Left-facing pictures are the mirrored sketches.
#include <cmath>

#include "core/art/sketch.h"
#include "districts/home/art.h"
#include "core/frame_art.h"
#include "districts/home/art_kit.h"

namespace coinville::home_art {

namespace {

using art::LayerStyle;
using art::Point;
using art::Sketch;
using palette::Shades;
namespace material = palette::material;

// ---- coats and feathers
constexpr Shades giraffe_coat{palette::cloud, palette::sun, palette::orange};
constexpr Shades giraffe_patch = art::flat(palette::wood);
constexpr Shades mane{palette::wood, palette::wood_dark, palette::wood_dark};
constexpr Shades hoof{palette::wood_dark, palette::wood_dark, palette::ink};
constexpr Shades elephant_hide{palette::grey1, palette::grey1, palette::grey2};
constexpr Shades elephant_ear{palette::grey1, palette::grey2, palette::grey3};
constexpr Shades tusk{palette::cloud, palette::cloud, palette::grey1};
constexpr Shades pigeon_body{palette::cloud, palette::grey1, palette::grey2};
constexpr Shades pigeon_wing{palette::grey1, palette::grey2, palette::grey3};
constexpr Shades pigeon_neck{palette::leaf, palette::leaf_dark, palette::wine};
constexpr Shades beak{palette::sun, palette::orange, palette::red};
constexpr Shades fish_scales{palette::cloud, palette::grey1, palette::grey2};
constexpr Shades fish_back{palette::sky, palette::dusk, palette::night};
constexpr Shades water_drop{palette::cloud, palette::sky_light, palette::sky};

// A picture drawn facing right, or mirrored to face left.
engine::SpritePainter facing_picture(int w, int h, int ox, int oy, int frames, bool left,
                                     FramePainter paint) {
  return sketched_picture({w, h, ox, oy}, frames, left, std::move(paint));
}

// ---- the giraffe: its origin 80 px above its hooves, which stand on the zoo's lawn behind
// the fence. Frame 1 flicks an ear and swings the tail.
void giraffe(Sketch& k, int frame) {
  const double swing = frame == 1 ? 4 : 0;
  k.layer(art::dimmed_layer());  // the far legs
  for (double lx : {-13.0, 11.0}) {
    k.capsule({lx + 2, 34}, {lx + 3, 77}, 2.2, giraffe_coat);
    k.rect(lx, 76, lx + 6, 80, hoof);
  }
  k.layer();  // the tail behind the body
  k.capsule({-20, 24}, {-25 - swing, 46}, 1, giraffe_coat);
  k.ellipse(-25 - swing, 48, 2, 3, mane);
  k.layer();  // body and neck
  k.ellipse(0, 27, 21, 11, giraffe_coat);
  k.polygon({{8, 24}, {20, 30}, {34, -34}, {24, -40}}, giraffe_coat);
  k.layer(art::plain_layer());  // the patches of its coat
  for (Point p : {Point{-12, 24}, {-3, 21}, {7, 25}, {-8, 32}, {2, 31}, {13, 19}, {18, 8},
                  {22, -4}, {26, -16}, {29, -27}})
    k.ellipse(p.x, p.y, 2.6, 2.1, giraffe_patch);
  k.layer();  // the mane down the back of the neck
  k.capsule({21, -36}, {10, 18}, 1.3, mane);
  k.layer();  // the near legs
  for (double lx : {-17.0, 7.0}) {
    k.capsule({lx + 2, 34}, {lx + 2, 77}, 2.4, giraffe_coat);
    k.rect(lx - 1, 76, lx + 5, 80, hoof);
  }
  k.layer();  // the head: horns, ear, muzzle
  k.capsule({26, -44}, {25, -50}, 1, giraffe_coat);
  k.capsule({30, -44}, {30, -50}, 1, giraffe_coat);
  k.ellipse(25, -51, 1.5, 1.5, mane);
  k.ellipse(30, -51, 1.5, 1.5, mane);
  k.ellipse(21, -42 - swing / 2, 4, 2, giraffe_coat);
  k.ellipse(31, -40, 8, 5.5, giraffe_coat);
  k.ellipse(39, -37, 5, 4, giraffe_coat);
  k.dot(32, -42, palette::ink);
  k.dot(42, -37, palette::wood_dark);
}

// ---- the elephant: its origin 50 px above its feet, which stand on the zoo's lawn.
void elephant(Sketch& k, int) {
  k.layer(art::dimmed_layer());  // the far legs
  for (double lx : {-20.0, 14.0}) k.rect(lx, 24, lx + 11, 50, elephant_hide);
  k.layer();  // the tail
  k.capsule({-30, 8}, {-35, 26}, 1, elephant_hide);
  k.ellipse(-35, 28, 1.6, 2.4, elephant_ear);
  k.layer();  // body and head
  k.ellipse(-2, 12, 31, 20, elephant_hide);
  k.ellipse(28, 2, 14, 14, elephant_hide);
  k.layer();  // the trunk, curling forward at its tip
  k.capsule({38, 6}, {44, 24}, 4.2, elephant_hide);
  k.capsule({44, 24}, {46, 36}, 3.2, elephant_hide);
  k.capsule({46, 36}, {51, 39}, 2.4, elephant_hide);
  k.layer();  // the tusk
  k.capsule({35, 14}, {43, 19}, 1.4, tusk);
  k.layer();  // the ear
  k.ellipse(19, 6, 10, 13, elephant_ear);
  k.layer();  // the near legs
  for (double lx : {-26.0, 8.0}) k.rect(lx, 26, lx + 12, 50, elephant_hide);
  k.layer(art::plain_layer());  // toenails and the eye
  for (double lx : {-26.0, 8.0})
    for (double nail : {2.0, 6.0}) k.dots(lx + nail, 48, lx + nail + 3, 49, palette::cloud);
  k.dot(32, -2, palette::ink);
}

// ---- the pigeon, facing left: its origin at its feet. Flying, the body stays where the
// perched body is, so landing does not jump.
void pigeon_body_and_head(Sketch& k) {
  k.layer();
  k.polygon({{5, -9}, {12, -7}, {12, -5}, {5, -4}}, pigeon_wing);  // the tail
  k.layer();
  k.ellipse(1, -7, 7, 4.5, pigeon_body);
  k.ellipse(-5, -10, 3.2, 3.5, pigeon_neck);
  k.ellipse(-6, -14, 3.2, 3, pigeon_body);
  k.layer();
  k.polygon({{-9, -15}, {-12, -13.5}, {-9, -13}}, beak);
  k.dot(-7, -15, palette::ink);
}

void pigeon_perched(Sketch& k, int) {
  k.layer(art::plain_layer());
  k.dots(-1, -3, 0, 0, palette::orange);
  k.dots(2, -3, 3, 0, palette::orange);
  pigeon_body_and_head(k);
  k.layer();
  k.ellipse(2, -7, 5, 3, pigeon_wing);  // the folded wing
}

void pigeon_flying(Sketch& k, int frame) {
  static constexpr double wing_tip[4] = {-14, -8, 0, -8};  // up, level, down, level
  const double tip = wing_tip[frame % 4];
  k.layer(art::dimmed_layer());
  k.polygon({{-2, -9}, {4, -9}, {2, -9 + tip}}, pigeon_wing);
  pigeon_body_and_head(k);
  k.layer();
  k.polygon({{-1, -8}, {5, -8}, {6, -8 + tip * 1.1}}, pigeon_wing);
}

// ---- the river fish, a grey trout: frame 0 leaping up, 1 level, 2 diving back in.
Point turned(Point p, double degrees) {
  const double r = degrees * 3.14159265358979 / 180, c = std::cos(r), s = std::sin(r);
  return {p.x * c - p.y * s, p.x * s + p.y * c};
}

void leaping_fish(Sketch& k, int frame) {
  static constexpr double tilt[3] = {-35, 0, 35};  // degrees, positive turns the nose down
  const double a = tilt[frame];
  auto at = [a](double x, double y) { return turned({x * 1.3, y * 1.3}, a); };
  k.layer();
  k.polygon({at(-7, 0), at(-13, -4), at(-12, 0), at(-13, 4)}, fish_back);  // the tail
  k.layer();
  k.polygon({at(-8, -1), at(-2, -4), at(5, -3.5), at(9, -1), at(9, 1), at(4, 3), at(-3, 3), at(-8, 1)},
            fish_scales);
  k.layer(art::plain_layer());
  for (double x = -6; x < 7; x += 0.5) {
    const Point back = at(x, -2.6), stripe = at(x, 0);
    k.dot(back.x, back.y, palette::dusk);
    if (x > -5 && x < 5) k.dot(stripe.x, stripe.y, palette::orange);  // the trout's rosy band
  }
  const Point eye = at(6, -1.2);
  k.dot(eye.x, eye.y, palette::ink);
}

engine::SpriteFrames splash_drop() {
  Sketch k(7, 7, 3, 3);
  LayerStyle soft;
  soft.outline_color = palette::dusk;
  k.layer(soft);
  k.ellipse(0, 0, 1.6, 1.6, water_drop);
  return one_frame(k.render(), 3, 3);
}

}  // namespace

void define_animal_pictures(engine::GameDef& def) {
  def.sprites.define("girafferight_sprite", facing_picture(96, 144, 47, 58, 2, false, giraffe));
  def.sprites.define("giraffeleft_sprite", facing_picture(96, 144, 47, 58, 2, true, giraffe));
  def.sprites.define("elephantright_sprite", facing_picture(116, 76, 57, 22, 1, false, elephant));
  def.sprites.define("elephantleft_sprite", facing_picture(116, 76, 57, 22, 1, true, elephant));
  def.sprites.define("pigeonstandleft_sprite", facing_picture(32, 34, 16, 26, 1, false, pigeon_perched));
  def.sprites.define("pigeonstandright_sprite", facing_picture(32, 34, 16, 26, 1, true, pigeon_perched));
  def.sprites.define("pigeonflyleft_sprite", facing_picture(32, 34, 16, 26, 4, false, pigeon_flying));
  def.sprites.define("jumpfishright_sprite", facing_picture(40, 40, 20, 20, 3, false, leaping_fish));
  def.sprites.define("jumpfishleft_sprite", facing_picture(40, 40, 20, 20, 3, true, leaping_fish));
  def.sprites.define("jumpfishsplash_sprite", splash_drop);
}

}  // namespace coinville::home_art

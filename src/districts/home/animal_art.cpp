// The animals of the home street: the pigeon of home02 and the river fish of home10, drawn
// in flat shaded layers like every actor of the town. Left-facing pictures are the mirrored sketches.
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
  def.sprites.define("pigeonstandleft_sprite", facing_picture(32, 34, 16, 26, 1, false, pigeon_perched));
  def.sprites.define("pigeonstandright_sprite", facing_picture(32, 34, 16, 26, 1, true, pigeon_perched));
  def.sprites.define("pigeonflyleft_sprite", facing_picture(32, 34, 16, 26, 4, false, pigeon_flying));
  def.sprites.define("jumpfishright_sprite", facing_picture(40, 40, 20, 20, 3, false, leaping_fish));
  def.sprites.define("jumpfishleft_sprite", facing_picture(40, 40, 20, 20, 3, true, leaping_fish));
  def.sprites.define("jumpfishsplash_sprite", splash_drop);
}

}  // namespace coinville::home_art

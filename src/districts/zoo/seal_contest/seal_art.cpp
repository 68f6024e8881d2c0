// The seal pool of zoo03: ZOVI, his football, the hero catching it, the score displays, the
// keeper of the pool, and the pool itself in the room's picture.
#include <cmath>

#include "core/art/figure.h"
#include "core/art/hero.h"
#include "core/frame_art.h"
#include "districts/zoo/seal_contest/seal_art.h"

namespace coinville::seal_art {

namespace {

using art::Facing;
using art::FigureLook;
using art::Point;
using art::Pose;
using art::Shades;
using art::Sketch;
namespace palette = coinville::palette;
namespace material = palette::material;

constexpr Shades seal_skin{palette::grey2, palette::grey3, palette::ink};
constexpr Shades rock{palette::sun, palette::wood, palette::wood_dark};
constexpr Shades rim{palette::grey1, palette::grey2, palette::grey3};
constexpr int ball_frames = 4;

// The seal seen from the side, facing left, his nose tip at the picture's origin (the ball
// lies on it). `lean` tips the head back (wind-up, a bounce) or forward (the kick).
void paint_seal(Sketch& k, double lean, bool looking_up) {
  const double a = lean * 3.14159265 / 180;
  auto turn = [&](Point p) {  // about the neck, at (26, 30) from the nose
    const Point neck{26, 30};
    const double dx = p.x - neck.x, dy = p.y - neck.y;
    return Point{neck.x + dx * std::cos(a) - dy * std::sin(a), neck.y + dx * std::sin(a) + dy * std::cos(a)};
  };
  k.layer();
  k.polygon({{62, 62}, {84, 50}, {90, 62}, {78, 68}}, seal_skin);  // the tail flippers
  k.capsule({34, 36}, {66, 58}, 15, seal_skin);                    // the body
  k.layer();
  k.polygon({{28, 46}, {14, 64}, {34, 60}}, seal_skin);  // a front flipper
  const Point head = turn({16, 12}), snout = turn({4, 4});
  k.ellipse(head.x, head.y, 11, 9, seal_skin);
  k.ellipse(snout.x, snout.y, 6, 4, seal_skin);
  k.dot(snout.x - 5, snout.y - 2, palette::cloud);  // the nose's shine
  const Point eye = turn({14, looking_up ? 6.0 : 9.0});
  k.dot(eye.x, eye.y, palette::cloud);
  k.dots(snout.x + 1, snout.y + 2, snout.x + 4, snout.y + 3, palette::grey1);  // whiskers
}

engine::SpriteFrames seal_picture(std::initializer_list<double> leans, bool looking_up) {
  std::vector<double> all(leans);
  return sketched_frames(int(all.size()), 100, 80, 6, 4, [all, looking_up](Sketch& k, int frame) {
    paint_seal(k, all[size_t(frame)], looking_up);
  });
}

// A football, its patches turned a quarter further in each frame.
void paint_ball(Sketch& k, double cx, double cy, int frame) {
  k.layer();
  k.ellipse(cx, cy, 7, 7, material::white_cloth);
  k.layer({.outline = false, .shadow_width = 0});
  for (int i = 0; i < 3; ++i) {
    const double a = (i * 120 + frame * 30) * 3.14159265 / 180;
    k.ellipse(cx + std::cos(a) * 3.5, cy + std::sin(a) * 3.5, 2, 2, art::flat(palette::ink));
  }
}

engine::SpriteFrames ball_picture() {
  return sketched_frames(ball_frames, 18, 18, 9, 9, [](Sketch& k, int frame) { paint_ball(k, 0, 0, frame); });
}

// The hero in his jump with the caught ball held up, the ball as it was when he caught it.
engine::SpriteFrames hero_with_ball() {
  return sketched_frames(ball_frames, art::figure_width, art::figure_height, art::figure_origin_x,
                         art::figure_origin_y, [](Sketch& k, int frame) {
                           art::draw_figure(k, art::hero_look(), Pose::jump, Facing::right, 0);
                           paint_ball(k, 12, -42, frame);
                         });
}

// A score display: an icon, then five balls, the first `frame` of them lit.
engine::SpriteFrames score_bar(bool seal) {
  return sketched_frames(6, 150, 24, 75, 12, [seal](Sketch& k, int frame) {
    k.layer();
    k.rect(-74, -11, 74, 11, material::dark_cloth);
    k.layer();
    if (seal) k.ellipse(-58, 0, 8, 6, seal_skin);
    else k.ellipse(-58, 0, 7, 7, material::skin_light), k.rect(-65, -8, -51, -3, material::red_cloth);
    for (int i = 0; i < 5; ++i)
      k.ellipse(-30 + i * 22, 0, 7, 7, i < frame ? material::yellow_cloth : material::grey_cloth);
  });
}

engine::SpriteFrames hero_mask() {
  constexpr int w = 24, h = 80;
  return one_frame(engine::Image(w, h, engine::white), w / 2, 44);
}

FigureLook keeper_look() {
  FigureLook look;
  look.skin = material::skin_light;
  look.hair = art::Hair::ponytail;
  look.hair_colour = material::blond;
  look.headwear = art::Headwear::cap;
  look.headwear_colour = material::teal_cloth;
  look.top = material::yellow_cloth;
  look.bottom = art::Bottom::shorts;
  look.bottom_colour = material::teal_cloth;
  look.shoes = material::dark_brown;
  return look;
}

}  // namespace

void paint_seal_pool(engine::Image& img) {
  Sketch k(360, 140, -440, -200);
  k.layer({.outline = false, .shadow_width = 2});
  k.rect(450, 262, 790, 300, rim);  // the pool's rim
  k.layer({.outline = false, .shadow_width = 0});
  k.rect(458, 268, 782, 298, Shades{palette::sky_light, palette::sky, palette::dusk});
  k.layer({.outline = false, .shadow_width = 3});
  k.polygon({{500, 270}, {530, 226}, {600, 220}, {640, 270}}, rock);  // the seal's rock
  img.blit(k.render(), 440, 200);
  for (int x = 470; x < 770; x += 37) img.fill_rect(x, 284 + (x / 37) % 3 * 4, 14, 1, palette::cloud);
}

void define_seal_art(engine::GameDef& def) {
  def.sprites.define("seal_sprite", [] { return seal_picture({0, -18, 20}, false); });
  def.sprites.define("sealbounce_sprite", [] { return seal_picture({-8}, true); });
  def.sprites.define("ballspin_sprite", ball_picture);
  def.sprites.define("herojumpball_sprite", hero_with_ball);
  def.sprites.define("sealheromask_sprite", hero_mask);
  def.sprites.define("sealbar1_sprite", [] { return score_bar(false); });
  def.sprites.define("sealbar2_sprite", [] { return score_bar(true); });
  const FigureLook keeper = keeper_look();
  def.sprites.define("womanzoostand_sprite",
                     art::figure_frames(keeper, {{Pose::stand, Facing::right},
                                                {Pose::stand, Facing::down},
                                                {Pose::stand, Facing::left}}));
  def.sprites.define("womanzoowalkleft_sprite", art::figure_painter(keeper, Pose::walk, Facing::left));
  def.sprites.define("womanzoowalkright_sprite", art::figure_painter(keeper, Pose::walk, Facing::right));
}

}  // namespace coinville::seal_art

// The carousel's pictures: the painted horses (plain, with the hero, with the boy) in the
// four phases of the loop, the brass poles, the striped roof with its bulbs, the mirrored
// pillar, the platform, the tent and the man holding balloons; and carnival05's backdrop.
#include <cmath>

#include "core/art/backdrops.h"
#include "core/art/figure.h"
#include "core/art/hero.h"
#include "core/art/palette.h"
#include "core/frame_art.h"
#include "districts/carnival/carousel/carousel.h"

namespace coinville {

namespace {

using namespace palette;
namespace material = palette::material;
using art::Facing;
using art::FigureLook;
using art::Pose;
using art::Sketch;

constexpr int horse_frames = 4;
constexpr int horse_w = 64, horse_h = 96, horse_ox = 32, horse_oy = 64;

// The boy on the carousel: a small lad in a green cap and a sun-yellow shirt.
constexpr FigureLook carousel_boy{.skin = material::skin_light,
                                  .hair = art::Hair::short_cut,
                                  .hair_colour = material::blond,
                                  .headwear = art::Headwear::cap,
                                  .headwear_colour = material::green_cloth,
                                  .top = material::yellow_cloth,
                                  .bottom = art::Bottom::shorts,
                                  .bottom_colour = material::blue,
                                  .height = 56};

// His father, who holds the balloons: a tall man in a red jumper.
constexpr FigureLook balloon_father{.skin = material::skin_medium,
                                    .hair = art::Hair::short_cut,
                                    .hair_colour = material::black_hair,
                                    .top = material::red_cloth,
                                    .sleeves = art::Sleeves::long_sleeves,
                                    .bottom_colour = material::navy,
                                    .moustache = true};

enum class rider { none, hero, boy };

// A white horse with a red saddle, side on (`narrow` while it turns at an edge), rising and
// falling on its pole over the four frames; facing right unless mirrored. A rider sits on
// its back, his legs hanging down.
void paint_horse(Sketch& k, int frame, bool narrow, rider who) {
  const double bob = std::sin(frame * 3.14159265 / 2) * 2;
  const double w = narrow ? 0.55 : 1.0;
  if (who != rider::none) {  // seated on its back: the horse hides his hips, his legs hang below
    const FigureLook look = who == rider::hero ? art::hero_look() : carousel_boy;
    art::draw_figure(k, look, Pose::stand, narrow ? Facing::down : Facing::right, 0,
                     (who == rider::hero ? 8 : 4) + bob);
  }
  k.layer();
  k.capsule({-12 * w, 8 - bob}, {-14 * w, 22 - bob}, 2, material::white_cloth);
  k.capsule({10 * w, 8 - bob}, {14 * w, 20 - bob}, 2, material::white_cloth);
  k.ellipse(0, 2 - bob, 17 * w, 8, material::white_cloth);
  k.capsule({12 * w, -2 - bob}, {17 * w, -14 - bob}, 4, material::white_cloth);
  k.ellipse(20 * w, -15 - bob, 6 * w + 1, 4, material::white_cloth);
  k.layer({.outline = false, .shade = false});
  k.rect(-6 * w, -6 - bob, 6 * w, 2 - bob, material::red_cloth);
  k.dots(13 * w, -18 - bob, 15 * w, -10 - bob, orange);  // the mane
  k.dot(21 * w, -17 - bob, ink);
  k.capsule({-17 * w, -2 - bob}, {-22 * w, 8 - bob}, 1.5, material::yellow_cloth);  // the tail
}

engine::SpritePainter horse_picture(bool mirrored, bool narrow, rider who) {
  return [=] {
    return sketched_frames(horse_frames, horse_w, horse_h, horse_ox, horse_oy,
                           [=](Sketch& k, int f) {
                             k.set_mirrored(mirrored);
                             paint_horse(k, f, narrow, who);
                           });
  };
}

// A twisted brass pole from the roof down to the platform, glinting in turn.
engine::SpritePainter pole_picture(double top, double bottom) {
  return [=] {
    return sketched_frames(2, 8, 120, 4, 60, [=](Sketch& k, int f) {
      k.layer();
      k.rect(-1, top, 2, bottom, material::yellow_cloth);
      k.layer({.outline = false, .shade = false});
      for (double y = top + 2 + 3 * f; y < bottom; y += 6) k.dot(0, y, cloud);
    });
  };
}

// The roof: a striped cone with a scalloped edge of bulbs that light in turn, and a flag.
engine::SpriteFrames roof_picture() {
  return sketched_frames(2, 360, 120, 180, 80, [](Sketch& k, int f) {
    k.layer();
    k.polygon({{-170, 10}, {0, -64}, {170, 10}}, material::red_cloth);
    k.layer({.outline = false});
    for (int s = -4; s <= 4; s += 2)
      k.polygon({{s * 19.0 - 19, 10}, {0, -62}, {s * 19.0 + 19, 10}}, material::white_cloth);
    k.layer();
    k.rect(-172, 10, 172, 22, material::yellow_cloth);
    for (int i = 0; i < 14; ++i)
      k.ellipse(-162 + i * 25, 24, 12, 6, i % 2 ? material::red_cloth : material::white_cloth);
    k.layer({.outline = false, .shade = false});
    for (int i = 0; i < 23; ++i) k.dots(-166 + i * 15, 14, -164 + i * 15, 17, (i + f) % 2 ? sun : cloud);
    k.layer();
    k.rect(-1, -80, 1, -62, material::metal);
    k.polygon({{1, -80}, {14, -76}, {1, -72}}, material::green_cloth);
  });
}

// The pillar at the ride's middle, its mirror panels catching the light in turn.
engine::SpriteFrames pillar_picture() {
  return sketched_frames(4, 60, 130, 30, 80, [](Sketch& k, int f) {
    k.layer();
    k.rect(-22, -60, 22, 40, material::orange_cloth);
    k.layer({.outline = false});
    for (int p = 0; p < 3; ++p) {
      const double x = -18 + p * 13;
      k.rect(x, -52, x + 10, 32, (p + f) % 4 == 0 ? material::glass : material::light_blue);
    }
  });
}

// The turning platform's front edge, and its shadow on the pavement where the hero stands
// to get on.
engine::SpriteFrames floor_picture() {
  return sketched_frames(1, 320, 64, 160, 24, [](Sketch& k, int) {
    k.layer();
    k.rect(-150, -20, 150, -6, material::yellow_cloth);
    k.layer({.outline = false});
    for (int x = -150; x < 150; x += 20) k.rect(x, -18, x + 10, -8, material::red_cloth);
    k.layer({.outline = false, .shade = false});
    k.rect(-140, 38, 140, 40, art::flat(grey2));
  });
}

// A striped tent whose pennants flutter.
engine::SpriteFrames tent_picture() {
  return sketched_frames(2, 160, 160, 80, 120, [](Sketch& k, int f) {
    k.layer();
    k.polygon({{-70, 40}, {-70, -40}, {0, -90}, {70, -40}, {70, 40}}, material::red_cloth);
    k.layer({.outline = false});
    for (int s = -60; s <= 60; s += 30) k.rect(s - 6, -40, s + 6, 40, material::white_cloth);
    k.layer();
    k.rect(-20, 0, 20, 40, material::dark_cloth);
    k.rect(-1, -108, 1, -90, material::metal);
    k.polygon({{1, -108}, {f ? 15.0 : 13.0, -104.0 + f}, {1, -100}}, material::yellow_cloth);
  });
}

// The father, his balloons bobbing on their strings above his raised hand.
engine::SpriteFrames balloon_man_picture() {
  constexpr int frames = 4;
  return sketched_frames(frames, 96, 200, 48, 140, [](Sketch& k, int f) {
    art::draw_figure(k, balloon_father, Pose::stand, Facing::right, 0);
    const art::Shades colours[] = {material::red_cloth, material::yellow_cloth, material::light_blue,
                                   material::green_cloth};
    for (int b = 0; b < 4; ++b) {
      const double bob = std::sin((f + b) * 3.14159265 / 2) * 2;
      const double bx = 10 + (b - 1.5) * 12, by = -96 - (b % 2) * 14 + bob;
      k.layer({.outline = false, .shade = false});
      k.capsule({12, -12}, {bx, by + 10}, 0.5, art::flat(grey3));
      k.layer();
      k.ellipse(bx, by, 7, 9, colours[b]);
      k.layer({.outline = false, .shade = false});
      k.dot(bx - 3, by - 4, cloud);
    }
  });
}

void paint_carnival05(engine::Image& img) {
  paint_street_sky(img, Scenery::carnival);
  for (int x = 0; x < 800; x += 40) img.fill_rect(x, 250, 20, 46, x % 80 ? sun : red);  // fence
  img.fill_rect(0, 246, 800, 4, wood_dark);
  img.fill_rect(240, 220, 320, 76, wood);  // the ride's base
  img.fill_rect(240, 220, 320, 3, wood_dark);
  paint_street_ground(img, Scenery::carnival);
}

}  // namespace

engine::BackgroundPainter carnival05_backdrop() { return paint_carnival05; }

void define_carousel_art(engine::GameDef& def) {
  struct horse_set {
    const char *right, *up, *left, *down;
    rider who;
  };
  const horse_set sets[] = {
      {"carouselhorseright_sprite", "carouselhorseup_sprite", "carouselhorseleft_sprite",
       "carouselhorsedown_sprite", rider::none},
      {"herocarouselhorseright_sprite", "herocarouselhorseup_sprite",
       "herocarouselhorseleft_sprite", "herocarouselhorsedown_sprite", rider::hero},
      {"kidcarouselhorseright_sprite", "kidcarouselhorseup_sprite", "kidcarouselhorseleft_sprite",
       "kidcarouselhorsedown_sprite", rider::boy},
  };
  for (const horse_set& s : sets) {
    def.sprites.define(s.right, horse_picture(false, false, s.who));
    def.sprites.define(s.up, horse_picture(false, true, s.who));
    def.sprites.define(s.left, horse_picture(true, false, s.who));
    def.sprites.define(s.down, horse_picture(true, true, s.who));
  }
  def.sprites.define("carouselpolefront_sprite", pole_picture(-46, 40));
  def.sprites.define("carouselpoleback_sprite", pole_picture(-30, 40));
  def.sprites.define("carouselroofside_sprite", roof_picture);
  def.sprites.define("carouselpillar_sprite", pillar_picture);
  def.sprites.define("carouselfloor_sprite", floor_picture);
  def.sprites.define("tent_sprite", tent_picture);
  def.sprites.define("manballoons_sprite", balloon_man_picture);
}

}  // namespace coinville

/*
 * Draws the pictures of the climb in code: people from figure looks, flowers, thorns and coconuts
 * from ellipses and polygons, and the jungle behind the vines from seeded dice. define_climb_art
 * hands the drawing functions to the game under sprite names. The climbing code shows these names
 * and also compares them to learn what a climber is doing, so a name has to change in both places.
 * The backdrop functions return a painter to be run later, and both lead to the same jungle
 * routine with their own seed, number of sky gaps and water.
 */
#include "districts/zoo/vine_climb/climb_art.h"

#include <cmath>
#include <string>

#include "core/art/dice.h"
#include "core/art/figure.h"
#include "core/art/hero.h"
#include "core/frame_art.h"

namespace coinville::climb_art {

namespace {

using art::Facing;
using art::FigureLook;
using art::Pose;
using art::Shades;
using art::Sketch;
namespace palette = coinville::palette;
namespace material = palette::material;
using engine::SoundSpec;
using engine::Tone;
using engine::Wave;

// ---- people

FigureLook keeper_look() {
  FigureLook look;
  look.skin = material::skin_medium;
  look.hair = art::Hair::short_cut;
  look.hair_colour = material::dark_brown;
  look.headwear = art::Headwear::hat;
  look.headwear_colour = material::brown;
  look.top = material::yellow_cloth;
  look.bottom = art::Bottom::shorts;
  look.bottom_colour = material::teal_cloth;
  look.shoes = material::dark_brown;
  look.moustache = true;
  return look;
}

// Whatever is not overridden here, such as the yellow top and teal shorts, follows the keeper, so
// a change to his clothes dresses both.
FigureLook coworker_look() {
  FigureLook look = keeper_look();
  look.skin = material::skin_dark;
  look.moustache = false;
  look.hair = art::Hair::ponytail;
  look.hair_colour = material::black_hair;
  look.headwear = art::Headwear::cap;
  look.headwear_colour = material::green_cloth;
  return look;
}

// The climber's shape for what he touches: his head, hands and body down to the knees.
engine::SpriteFrames climber_mask() {
  constexpr int w = 28, h = 64;
  return one_frame(engine::Image(w, h, engine::white), w / 2, 40);
}

// ---- flowers, thorns, coconuts

constexpr Shades petal{palette::orange, palette::red, palette::wine};
constexpr Shades centre{palette::cloud, palette::sun, palette::orange};

engine::SpriteFrames flower_picture() {
  return sketched_frames(3, 22, 22, 11, 11, [](Sketch& k, int frame) {
    k.layer();
    k.ellipse(-5, 5, 4, 2.5, material::leaves);  // the leaves at the stem
    k.ellipse(5, 5, 4, 2.5, material::leaves);
    k.layer();
    if (frame == 0) {  // a closed bud
      k.ellipse(0, -1, 4.5, 6, petal);
      k.polygon({{-4, 2}, {0, -3}, {4, 2}, {0, 5}}, material::leaves);
    } else {
      const double open = frame == 1 ? 5.5 : 8;
      // Five petals stand 72 degrees apart, the first straight up because y grows downwards. In
      // the open flower they sit 8 * 0.7 = 5.6 px from the middle, so the second lies near 5.3,
      // -1.7.
      for (int i = 0; i < 5; ++i) {
        const double a = i * 72.0 * 3.14159265 / 180;
        k.ellipse(std::sin(a) * open * 0.7, -std::cos(a) * open * 0.7, frame == 1 ? 3 : 4,
                  frame == 1 ? 3 : 4, petal);
      }
      // The petals of the open flower reach to 1.6 px from the middle; the centre, 3 px in radius,
      // is drawn after them to cover their inner ends.
      k.layer();
      k.ellipse(0, 0, frame == 1 ? 2 : 3, frame == 1 ? 2 : 3, centre);
    }
  });
}

// way is 1 or -1 and mirrors the shape: the tip lands at x 6 or -6, with the 4 px wide base
// opposite.
engine::SpriteFrames thorn_picture(double way) {
  return sketched_frames(1, 14, 6, 7, 3, [way](Sketch& k, int) {
    k.layer();
    k.polygon({{-way * 6, -2}, {way * 6, 0}, {-way * 6, 2}}, material::dark_brown);
  });
}

engine::SpriteFrames coconut_picture() {
  return sketched_frames(1, 18, 18, 9, 9, [](Sketch& k, int) {
    k.layer();
    k.ellipse(0, 0, 7, 7, material::dark_brown);
    k.dot(-2, -3, palette::ink);
    k.dot(1, -3, palette::ink);
    k.dot(-0.5, -1, palette::ink);
  });
}

// A half shell tumbling over four frames.
engine::SpriteFrames coconut_half(double way) {
  return sketched_frames(4, 18, 18, 9, 9, [way](Sketch& k, int frame) {
    // Each frame turns the shell by 90 degrees, so frame 3 stands at 270 and the loop back to
    // frame 0 is one more equal turn. A negative way turns it in the other direction.
    const double a = way * frame * 90.0 * 3.14159265 / 180;
    const double c = std::cos(a), sn = std::sin(a);
    // Rotates a corner about the origin: at 90 degrees the shell's lowest point 0, 7 moves to -7,
    // 0.
    auto turn = [&](double x, double y) { return art::Point{x * c - y * sn, x * sn + y * c}; };
    k.layer();
    k.polygon({turn(-7, 0), turn(-5, 5), turn(0, 7), turn(5, 5), turn(7, 0)}, material::dark_brown);
    k.layer();
    k.polygon({turn(-5, 0.5), turn(0, 4.5), turn(5, 0.5)}, material::white_cloth);
  });
}

// ---- backgrounds

constexpr engine::Color jungle_back = palette::leaf_dark;

void leaf_clump(Sketch& k, double x, double y, double r, bool lit) {
  k.ellipse(x, y, r, r * 0.7, lit ? material::leaves : Shades{palette::leaf, palette::leaf_dark, palette::night});
}

// The jungle behind the vines: deep green, far trunks, hanging leaves and a canopy at the
// top through which the sky shows more the higher the screen.
void paint_jungle(engine::Image& img, int seed, double sky_gaps, bool water) {
  img.fill(jungle_back);
  // One dice serves the whole picture in order, so an added or dropped roll shifts what is painted
  // after it.
  art::Dice dice{uint32_t(seed)};
  Sketch far(800, 400, 0, 0);
  far.layer({.outline = false, .shadow_width = 0});
  for (int i = 0; i < int(sky_gaps); ++i) {
    const double x = 40 + dice.below(720);
    far.ellipse(x, 40 + dice.below(60), 40 + dice.below(50), 26 + dice.below(20),
                art::flat(palette::sky));
  }
  far.layer({.outline = false, .shadow_width = 2, .dim = true});
  // A start moved by up to 40 px and a width of at most 22 use at most 62 of each 90 px slot, so
  // neighbouring trunks do not touch.
  for (int i = 0; i < 9; ++i) {
    const double x = 20 + i * 90 + dice.below(40);
    far.rect(x, 0, x + 14 + dice.below(8), 400, material::dark_brown);
  }
  far.layer({.outline = false, .shadow_width = 3});
  for (int i = 0; i < 40; ++i)
    leaf_clump(far, dice.below(800), 120 + dice.below(260), 14 + dice.below(14), false);
  far.layer({.outline = false, .shadow_width = 3});
  for (int i = 0; i < 28; ++i)
    leaf_clump(far, dice.below(820) - 10, dice.below(46), 30 + dice.below(20), true);
  img.blit(far.render(), 0, 0);
  // The water goes straight onto the image after the sketch, since trunks running down to y 400
  // would otherwise cover it.
  if (!water) return;
  img.fill_rect(0, 360, 800, 40, palette::dusk);
  img.fill_rect(0, 360, 800, 3, palette::sky);
  for (int i = 0; i < 14; ++i) img.fill_rect(dice.below(780), 368 + dice.below(28), 12 + dice.below(16), 1, palette::sky);
}

// ---- sounds

}  // namespace

engine::BackgroundPainter screen_backdrop(int screen) {
  // Screen 1 gives seed 41, two gaps and water; screen 6 gives seed 46, seven gaps and no water.
  // The number is captured by value because the painter runs after this call has returned.
  return [screen](engine::Image& img) { paint_jungle(img, 40 + screen, 1 + screen, screen == 1); };
}

engine::BackgroundPainter fall_backdrop() {
  return [](engine::Image& img) { paint_jungle(img, 47, 0, true); };
}

void paint_zoo05_canopy(engine::Image& img) {
  Sketch k(460, 120, 0, 0);
  k.layer({.outline = false, .shadow_width = 3});
  k.capsule({30, 0}, {40, 110}, 9, material::dark_brown);
  k.capsule({40, 30}, {420, 24}, 5, material::dark_brown);
  art::Dice dice(57);
  k.layer({.outline = false, .shadow_width = 3});
  for (int i = 0; i < 22; ++i) leaf_clump(k, dice.below(440), 10 + dice.below(30), 18 + dice.below(10), true);
  img.blit(k.render(), 0, 0);
}

void define_climb_art(engine::GameDef& def) {
  const FigureLook hero = art::hero_look();
  def.sprites.define("herohangright_sprite", art::figure_frames(hero, {{Pose::climb, Facing::right, 0}}));
  def.sprites.define("herohangleft_sprite", art::figure_frames(hero, {{Pose::climb, Facing::left, 0}}));
  def.sprites.define("heroclimbright_sprite", art::figure_painter(hero, Pose::climb, Facing::right));
  def.sprites.define("herofallright_sprite", art::figure_painter(hero, Pose::fall, Facing::right));
  def.sprites.define("herofallleft_sprite", art::figure_painter(hero, Pose::fall, Facing::left));
  def.sprites.define("climbheromask_sprite", climber_mask);

  const FigureLook keeper = keeper_look();
  // Code that picks a frame by number depends on this order: 0 left, 1 front, 2 right, 3 talking.
  def.sprites.define("zookeeperstand_sprite",
                     art::figure_frames(keeper, {{Pose::stand, Facing::left, 0},
                                    {Pose::stand, Facing::down, 0},
                                    {Pose::stand, Facing::right, 0},
                                    {Pose::talk, Facing::left, 1}}));
  def.sprites.define("zookeeperpoint_sprite", art::figure_frames(keeper, {{Pose::toss, Facing::left, 1}}));
  def.sprites.define("zookeeperwalkright_sprite", art::figure_painter(keeper, Pose::walk, Facing::right));
  def.sprites.define("zookeeperwalkleft_sprite", art::figure_painter(keeper, Pose::walk, Facing::left));
  const FigureLook coworker = coworker_look();
  def.sprites.define("zoocoworkerwalk_sprite", art::figure_painter(coworker, Pose::walk, Facing::left));
  def.sprites.define("zoocoworkerjump_sprite", art::figure_painter(coworker, Pose::jump, Facing::left));
  def.sprites.define("zoocoworkerclimb_sprite", art::figure_frames(coworker, {{Pose::climb, Facing::left, 0}}));

  def.sprites.define("flowerred_sprite", flower_picture);
  // The sprite is defined by a function without arguments, so a lambda fixes the direction.
  def.sprites.define("thornright_sprite", [] { return thorn_picture(1); });
  def.sprites.define("thornleft_sprite", [] { return thorn_picture(-1); });
  def.sprites.define("coconut_sprite", coconut_picture);
  def.sprites.define("coconutpieceright_sprite", [] { return coconut_half(1); });
  def.sprites.define("coconutpieceleft_sprite", [] { return coconut_half(-1); });

}

}  // namespace coinville::climb_art

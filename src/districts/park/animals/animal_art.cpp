// The park's animals in the town's flat shaded layers, each drawn facing right; a left-facing
// picture is its mirrored sketch, the light still from the upper left.
#include <cmath>

#include "core/art/palette.h"
#include "core/frame_art.h"
#include "districts/park/animals/animals.h"
#include "districts/park/art.h"

namespace coinville::park_art {

namespace {

using art::Point;
using art::Sketch;
using palette::Shades;
namespace material = palette::material;

constexpr Shades duck_brown{palette::orange, palette::wood, palette::wood_dark};
constexpr Shades duck_head{palette::leaf_light, palette::leaf, palette::leaf_dark};
constexpr Shades beak{palette::sun, palette::orange, palette::red};
constexpr Shades ripple{palette::cloud, palette::sky_light, palette::sky};
constexpr Shades bunny{palette::cloud, palette::cloud, palette::grey1};
constexpr Shades horse_coat{palette::orange, palette::wood, palette::wood_dark};
constexpr Shades horse_mane{palette::wood_dark, palette::ink, palette::ink};
constexpr Shades hoof{palette::grey2, palette::grey3, palette::ink};
constexpr Shades feathers{palette::grey2, palette::grey3, palette::ink};
constexpr Shades goldfish{palette::sun, palette::orange, palette::red};

// ---- the duck, its origin on the waterline under its middle; frame 1 dips its tail.
void duck(Sketch& k, int frame) {
  const double dip = frame == 1 ? 1 : 0;
  k.layer();
  k.polygon({{-11, -6 + dip}, {-16, -10 + dip}, {-8, -3}}, duck_brown);  // the tail
  k.ellipse(-1, -4, 11, 5.5, duck_brown);
  k.layer();
  k.ellipse(-2, -5, 6, 3, material::grey_cloth);  // the folded wing
  k.layer();
  k.capsule({6, -6}, {7, -12}, 2.4, duck_head);  // the neck
  k.ellipse(8, -14, 4.5, 4, duck_head);
  k.layer();
  k.polygon({{11, -15}, {17, -13.5}, {11, -12}}, beak);
  k.layer(art::plain_layer());
  k.dots(4, -9, 9, -8, palette::cloud);  // the white collar
  k.dot(9, -16, palette::ink);
}

void duck_ripple(Sketch& k, int frame) {
  k.layer(art::plain_layer());
  const double spread = frame;  // the rings widen and fade out
  for (int ring = 0; ring < 2; ++ring) {
    const double r = 8 + ring * 6 + spread * 2;
    k.dots(-r, -1, -r + 6, 0, ring == 0 ? palette::cloud : palette::sky_light);
    k.dots(r - 6, -1, r, 0, ring == 0 ? palette::cloud : palette::sky_light);
  }
}

// ---- the rabbit, its origin at its feet: frame 0 sitting, 1 leaping, 2 landing.
void rabbit(Sketch& k, int frame) {
  const double stretch = frame == 1 ? 4 : frame == 2 ? 2 : 0;
  const double lean = frame == 1 ? -2 : frame == 2 ? 2 : 0;
  k.layer(art::dimmed_layer());
  k.ellipse(-2, -14 + lean / 2, 1.8, 5.5, bunny);  // the far ear
  k.layer();
  k.ellipse(-8 - stretch / 2, -6, 3, 3, material::white_cloth);  // the tail
  k.ellipse(-1, -6, 7 + stretch / 2, 5, bunny);
  k.capsule({-5 - stretch, -2}, {-8 - stretch * 1.5, 0}, 2, bunny);  // hind foot
  k.capsule({4 + stretch / 2, -2}, {6 + stretch, 0 - lean / 2}, 1.3, bunny);  // fore paw
  k.layer();
  k.ellipse(5 + stretch / 2, -10 + lean, 4, 3.5, bunny);
  k.ellipse(2 + stretch / 2, -17 + lean, 1.8, 5.5, bunny);  // the near ear
  k.layer(art::plain_layer());
  k.dot(6 + stretch / 2, -11 + lean, palette::ink);
  k.dot(9 + stretch / 2, -10 + lean, palette::red);  // the nose
}

// ---- the horse, its origin 40 px above its hooves.
void horse_body(Sketch& k, const double legs[4], double tail) {
  k.layer(art::dimmed_layer());  // the far legs
  for (int i : {0, 2}) {
    const double lx = i == 0 ? -20 : 16;
    k.capsule({lx, 8}, {lx + legs[i], 37}, 2.6, horse_coat);
    k.rect(lx + legs[i] - 3, 36, lx + legs[i] + 3, 40, hoof);
  }
  k.layer();  // the tail
  k.polygon({{-26, -8}, {-32 - tail, 10}, {-28 - tail, 16}, {-23, -2}}, horse_mane);
  k.layer();  // body, neck and head
  k.ellipse(-2, 2, 27, 12, horse_coat);
  k.polygon({{12, -6}, {22, -32}, {32, -30}, {26, 4}}, horse_coat);
  k.polygon({{22, -34}, {40, -24}, {38, -18}, {22, -22}}, horse_coat);
  k.layer();  // the near legs
  for (int i : {1, 3}) {
    const double lx = i == 1 ? -16 : 20;
    k.capsule({lx, 8}, {lx + legs[i], 37}, 2.8, horse_coat);
    k.rect(lx + legs[i] - 3, 36, lx + legs[i] + 3, 40, hoof);
  }
  k.layer();  // the mane and the ear
  k.polygon({{14, -8}, {20, -34}, {24, -34}, {18, -6}}, horse_mane);
  k.polygon({{23, -34}, {25, -40}, {27, -33}}, horse_coat);
  k.layer(art::plain_layer());
  k.dot(29, -29, palette::ink);
  k.dot(38, -21, palette::wood_dark);
  k.dots(-6, -6, 10, -5, palette::orange);  // light along its back
}

void horse_standing(Sketch& k, int frame) {
  static constexpr double legs[4] = {0, 0, 0, 0};
  horse_body(k, legs, frame == 1 ? 3 : 0);  // a swish of the tail
}

void horse_running(Sketch& k, int frame) {
  const double t = frame * 3.14159265358979 / 3;
  const double legs[4] = {7 * std::sin(t), -7 * std::sin(t), -7 * std::sin(t + 1), 7 * std::sin(t + 1)};
  horse_body(k, legs, 4 + 2 * std::sin(t));
}

// ---- a bird far off, wings up, level, down and level again.
void bird(Sketch& k, int frame) {
  static constexpr double tips[4] = {-5, -1, 3, -1};
  const double tip = tips[frame];
  k.layer(art::plain_layer());
  k.capsule({-5, tip}, {0, 0}, 0.8, feathers);
  k.capsule({0, 0}, {5, tip}, 0.8, feathers);
  k.dots(-1, -1, 1, 1, palette::grey3);
}

// ---- the goldfish of the ponds, under the surface; frame 1 flicks its tail.
void pond_fish(Sketch& k, int frame) {
  const double flick = frame == 1 ? 2 : 0;
  k.layer();
  k.polygon({{-7, 0}, {-14, -4 - flick}, {-12, 0}, {-14, 4 - flick}}, goldfish);
  k.ellipse(0, 0, 8, 4, goldfish);
  k.layer(art::plain_layer());
  k.dot(5, -1, palette::ink);
  k.dots(-2, -3, 2, -2, palette::sun);
}

// ---- the snail, its origin at the foot's middle; frame 1 stretches it out.
constexpr Shades shell{palette::sun, palette::orange, palette::wood};
constexpr Shades snail_skin{palette::cloud, palette::grey1, palette::grey2};

void snail(Sketch& k, int frame) {
  const double stretch = frame == 1 ? 2 : 0;
  k.layer();
  k.capsule({-6, -1}, {6 + stretch, -1}, 1.5, snail_skin);
  k.capsule({5 + stretch, -2}, {7 + stretch, -7}, 0.8, snail_skin);  // a feeler
  k.layer();
  k.ellipse(-1, -6, 5, 5, shell);
  k.layer(art::plain_layer());
  k.dots(-2, -7, 0, -5, palette::wood_dark);  // the shell's whorl
}

// ---- OSCAR, a black-and-white terrier, drawn with its paws 11 px below the sketch's origin.
// The street places a dog at y 228 with its paws on the pavement line, 67 px lower, so the
// picture's origin lies 56 px above the sketch's.
constexpr int dog_sketch_origin_y = 17, dog_raise = 56;

engine::SpritePainter dog_picture(engine::SpritePainter sketched) {
  return [sketched] {
    engine::SpriteFrames out = sketched();
    out.origin_y -= dog_raise;
    return out;
  };
}
constexpr Shades dog_white{palette::cloud, palette::cloud, palette::grey1};
constexpr Shades dog_patch = material::black_hair;

void dog_side(Sketch& k, int frame) {
  const double t = frame * 3.14159265358979 / 3;
  const double swing = 5;
  const double bob = frame % 3 == 0 ? -1 : 0;
  k.layer(art::dimmed_layer());
  k.capsule({-8, 2 + bob}, {-8 - swing * std::sin(t), 11}, 1.6, dog_white);
  k.capsule({7, 2 + bob}, {7 + swing * std::sin(t + 1.5), 11}, 1.6, dog_white);
  k.layer();
  k.capsule({-11, -3 + bob}, {-15, -9 + bob}, 1.2, dog_white);  // the wagging tail
  k.ellipse(0, -1 + bob, 11, 5, dog_white);
  k.ellipse(-3, -3 + bob, 4, 3, dog_patch);
  k.capsule({-6, 2 + bob}, {-6 + swing * std::sin(t), 11}, 1.8, dog_white);
  k.capsule({9, 2 + bob}, {9 - swing * std::sin(t + 1.5), 11}, 1.8, dog_white);
  k.layer();
  k.ellipse(12, -6 + bob, 5, 4.5, dog_white);
  k.rect(14, -6 + bob, 19, -2 + bob, dog_white);  // the muzzle
  k.ellipse(10, -8 + bob, 2.5, 3.5, dog_patch);   // the ear
  k.layer(art::plain_layer());
  k.dot(14, -8 + bob, palette::ink);
  k.dot(18, -5 + bob, palette::ink);
}

void dog_sitting(Sketch& k, int frame) {
  k.layer();
  k.capsule({-7, 9}, {-13, 7.0 - frame * 3}, 1.2, dog_white);  // the tail thumps
  k.ellipse(-2, 3, 7, 8, dog_white);
  k.ellipse(-3, 1, 3, 3, dog_patch);
  k.capsule({3, 2}, {4, 11}, 1.8, dog_white);
  k.rect(-8, 9, 2, 12, dog_white);
  k.layer();
  k.ellipse(4, -8, 5, 4.5, dog_white);
  k.rect(6, -8, 11, -4, dog_white);
  k.ellipse(2, -10, 2.5, 3.5, dog_patch);
  k.layer(art::plain_layer());
  k.dot(6, -10, palette::ink);
  k.dot(10, -7, palette::ink);
  k.dots(8, -4, 9, -2, palette::red);  // a panting tongue
}

}  // namespace

void define_animal_pictures(engine::GameDef& def) {
  for (bool left : {false, true}) {
    const char* side = left ? "left" : "right";
    auto name = [&](const char* animal) { return std::string(animal) + side + "_sprite"; };
    def.sprites.define(name("duck"), facing(2, 40, 28, 20, 22, left, duck));
    def.sprites.define(name("rabbit"), facing(3, 36, 34, 18, 28, left, rabbit));
    def.sprites.define(name("horsestand"), facing(2, 88, 88, 44, 46, left, horse_standing));
    def.sprites.define(name("horserun"), facing(6, 88, 88, 44, 46, left, horse_running));
    def.sprites.define(name("fish"), facing(2, 32, 14, 16, 7, left, pond_fish));
    def.sprites.define(name("snail"), facing(2, 24, 16, 12, 12, left, snail));
    def.sprites.define(name("mazedog"), dog_picture(facing(6, 44, 30, 22, dog_sketch_origin_y, left,
                                                          [](Sketch& k, int f) { dog_side(k, f); })));
  }
  def.sprites.define("mazedogsit_sprite", dog_picture(facing(2, 32, 30, 16, dog_sketch_origin_y, false, dog_sitting)));
  def.sprites.define("duckwater_sprite", facing(3, 56, 4, 28, 2, false, duck_ripple));
  def.sprites.define("bird_sprite", facing(4, 14, 10, 7, 5, false, bird));
}

}  // namespace coinville::park_art

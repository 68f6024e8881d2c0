// The pictures of the animal count: the sleepy bench man, the animals the park has no picture
// of yet (a running dog, a small fish, a butterfly), and park02's brook and bird bath.
#include <cmath>
#include <string>

#include "core/art/background_paint.h"
#include "core/art/figure.h"
#include "core/art/palette.h"
#include "core/frame_art.h"
#include "districts/park/animal_count/animal_count.h"
#include "districts/park/art.h"

namespace coinville::animal_count_art {

namespace {

using art::Sketch;
using park_art::facing;
using palette::Shades;
namespace material = palette::material;

constexpr double pi = 3.14159265358979;

// The bench man: grey hair under a brown flat hat, a moustache, a green cardigan.
constexpr art::FigureLook bench_man{.skin = material::skin_light,
                                    .hair = art::Hair::short_cut,
                                    .hair_colour = material::grey_hair,
                                    .headwear = art::Headwear::hat,
                                    .headwear_colour = material::brown,
                                    .top = material::teal_cloth,
                                    .sleeves = art::Sleeves::long_sleeves,
                                    .bottom_colour = material::grey_cloth,
                                    .shoes = material::dark_brown,
                                    .moustache = true};

// ---- a brown dog with a white chest, running flat out; its origin 20 px above its paws.
constexpr Shades dog_coat{palette::orange, palette::wood, palette::wood_dark};
constexpr Shades dog_chest = material::white_cloth;

void running_dog(Sketch& k, int frame) {
  const double t = frame * pi / 3;
  const double reach = 6 * std::sin(t), bob = frame % 3 == 1 ? -1 : 0;
  k.layer(art::dimmed_layer());  // the far legs
  k.capsule({-9, 12 + bob}, {-9 - reach, 20}, 1.8, dog_coat);
  k.capsule({8, 12 + bob}, {8 + reach, 20}, 1.8, dog_coat);
  k.layer();
  k.capsule({-12, 6 + bob}, {-19, 1 + bob - reach / 3}, 1.4, dog_coat);  // the tail
  k.ellipse(0, 9 + bob, 13, 5.5, dog_coat);
  k.ellipse(8, 11 + bob, 4, 3, dog_chest);
  k.capsule({-7, 12 + bob}, {-7 + reach, 20}, 2, dog_coat);
  k.capsule({10, 12 + bob}, {10 - reach, 20}, 2, dog_coat);
  k.layer();
  k.ellipse(14, 3 + bob, 5.5, 5, dog_coat);
  k.rect(16, 3 + bob, 22, 7 + bob, dog_coat);                            // the muzzle
  k.polygon({{9, 0 + bob}, {12, -5 + bob}, {14, 0 + bob}}, dog_coat);   // the ear, flying
  k.layer(art::plain_layer());
  k.dot(16, 1 + bob, palette::ink);
  k.dot(21, 4 + bob, palette::ink);
  k.dots(18, 7 + bob, 19, 8 + bob, palette::red);  // its tongue
}

// ---- a small silver fish in the brook; frame 1 flicks its tail.
constexpr Shades silver{palette::cloud, palette::grey1, palette::grey2};

void small_fish(Sketch& k, int frame) {
  const double flick = frame == 1 ? 1.5 : 0;
  k.layer();
  k.polygon({{-4, 0}, {-9, -3 - flick}, {-8, 0}, {-9, 3 - flick}}, silver);
  k.ellipse(0, 0, 5, 2.5, silver);
  k.layer(art::plain_layer());
  k.dot(3, -1, palette::ink);
  k.dots(-2, 1, 1, 1, palette::sky);
}

// ---- a butterfly, its wings beating: open, half, closed, half.
constexpr Shades wing_orange{palette::sun, palette::orange, palette::red};

void butterfly(Sketch& k, int frame) {
  static constexpr double spans[4] = {1, 0.6, 0.2, 0.6};
  const double s = spans[frame];
  k.layer();
  k.ellipse(-4 * s, -3, 5 * s + 0.6, 4, wing_orange);  // the far wings, folded behind
  k.ellipse(-3 * s, 3, 3.5 * s + 0.6, 2.5, wing_orange);
  k.layer();
  k.ellipse(4 * s, -3, 5 * s + 0.6, 4, wing_orange);
  k.ellipse(3 * s, 3, 3.5 * s + 0.6, 2.5, wing_orange);
  k.layer(art::plain_layer());
  k.dots(0, -4, 0, 4, palette::ink);  // the body
  k.dot(1, -6, palette::ink);         // a feeler
  if (s > 0.5) k.dot(5 * s, -3, palette::cloud);
}

}  // namespace

void define_pictures(engine::GameDef& def) {
  def.sprites.define("manspotsit_sprite",
                     art::figure_painter(bench_man, art::Pose::sit_down, art::Facing::down));
  for (bool left : {false, true}) {
    const std::string side = left ? "left" : "right";
    def.sprites.define("dog" + side + "_sprite", facing(6, 48, 32, 24, 10, left, running_dog));
    def.sprites.define("smallfish" + side + "_sprite", facing(2, 22, 10, 11, 5, left, small_fish));
    def.sprites.define("butterfly" + side + "_sprite", facing(4, 18, 16, 9, 8, left, butterfly));
  }
}

// ---- park02's scenery

namespace {

constexpr int brook_top = 244, brook_bottom = 260;
constexpr int bath_x = 400, bath_rim = 216, bath_foot = 262;

// A shallow brook across the lawn, its banks a darker green, a few glints on it.
void brook(engine::Image& img) {
  using art::flat_box;
  flat_box(img, 0, brook_top - 2, 800, 2, palette::leaf_dark);
  flat_box(img, 0, brook_top, 800, brook_bottom - brook_top, palette::sky);
  flat_box(img, 0, brook_top, 800, 2, palette::sky_light);
  flat_box(img, 0, brook_bottom - 2, 800, 2, palette::dusk);
  flat_box(img, 0, brook_bottom, 800, 2, palette::leaf_dark);
  for (int x = 23; x < 800; x += 61)
    flat_box(img, x, brook_top + 6 + (x % 3) * 2, 8, 1, palette::sky_light);
}

// A stone bird bath between the benches, where a pigeon may land on the rim.
void bird_bath(engine::Image& img) {
  constexpr int half_width = 40, above_rim = 6;
  Sketch k(2 * half_width, 60, half_width, above_rim);
  k.layer(art::unringed_layer(1));
  k.rect(-4, 6, 4, bath_foot - bath_rim, material::stone);              // the pillar
  k.rect(-10, bath_foot - bath_rim - 4, 10, bath_foot - bath_rim, material::stone);  // its foot
  k.layer(art::unringed_layer(1));
  k.ellipse(0, 2, 22, 6, material::stone);                               // the bowl
  k.layer(art::plain_layer());
  k.dots(-16, 0, 16, 1, palette::sky_light);                             // water in it
  k.dots(-20, -1, 20, -1, palette::grey1);                               // the rim
  // The rim row (1 above the sketch's origin) on bath_rim.
  art::paint_sketch(img, k, bath_x - half_width, bath_rim + 1 - above_rim);
}

}  // namespace

void paint_park02(engine::Image& img) {
  brook(img);
  bird_bath(img);
}

}  // namespace coinville::animal_count_art

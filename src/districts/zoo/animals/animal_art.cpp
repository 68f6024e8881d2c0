// The zoo's animals, drawn facing right and mirrored for the other way.
#include <cmath>

#include "core/frame_art.h"
#include "districts/zoo/animals/animal_art.h"

namespace coinville::zoo_art {

namespace {

using art::Point;
using art::Shades;
using art::Sketch;
namespace palette = coinville::palette;
namespace material = palette::material;

// Each set runs from its light tone to its dark one. Panda white repeats the first tone and panda
// black the last, which leaves them flatter than the others.
constexpr Shades pink{palette::cloud, palette::orange, palette::red};
constexpr Shades panda_white{palette::cloud, palette::cloud, palette::grey1};
constexpr Shades panda_black{palette::grey3, palette::ink, palette::ink};
constexpr Shades fur{palette::sun, palette::orange, palette::wood};
constexpr Shades koala_grey{palette::cloud, palette::grey1, palette::grey2};
constexpr Shades water{palette::cloud, palette::sky_light, palette::sky};

// A picture of `frames` frames painted facing right; `left` mirrors it.
template <class Paint>
engine::SpriteFrames facing(int frames, int w, int h, int ox, int oy, bool left, Paint paint) {
  // Mirroring is set before anything is painted, so the painters below give right-facing
  // coordinates about the origin (ox, oy) and need no left-hand version.
  return sketched_frames(frames, w, h, ox, oy, [&](Sketch& k, int f) {
    k.set_mirrored(left);
    paint(k, f);
  });
}

// A flamingo on one leg (standing: the head dips on frame 1) or walking (four strides).
void flamingo(Sketch& k, int frame, bool walking) {
  k.layer();
  // 1.5708 is a quarter turn, so frames 0 to 3 give strides of 0, 8, 0 and -8. The second leg
  // takes the opposite sign, and the legs meet on the even frames.
  const double stride = walking ? std::sin(frame * 1.5708) * 8 : 0;
  k.capsule({0, 6}, {stride, 44}, 1, pink);
  if (walking) {
    k.capsule({0, 6}, {-stride, 44}, 1, pink);
  } else {
    // The knee is at (5, 20) and the foot comes back to (0, 22), against the standing leg.
    k.capsule({0, 6}, {5, 20}, 1, pink);  // the other leg tucked up
    k.capsule({5, 20}, {0, 22}, 1, pink);
  }
  k.layer();
  k.ellipse(0, 0, 13, 8, pink);
  k.polygon({{-13, -2}, {-19, 2}, {-12, 4}}, pink);  // the tail feathers
  // Walking has a frame 1 too, so the dip must also test for standing, or the head would drop once
  // in each walk cycle.
  const bool dips = !walking && frame == 1;
  // Neck, eye and beak are all placed from this point, so they follow the head: the neck ends at
  // (10, -26) when it is up and at (12, 4) when it dips.
  const Point head = dips ? Point{14, 2} : Point{12, -28};
  k.capsule({8, -3}, {head.x - 2, head.y + 2}, 2, pink);
  k.ellipse(head.x, head.y, 4.5, 3.5, pink);
  k.dot(head.x + 1, head.y - 1, palette::ink);
  k.polygon({{head.x + 4, head.y - 1}, {head.x + 9, head.y + 3}, {head.x + 4, head.y + 2}},
            material::dark_cloth);
}

void panda(Sketch& k, int frame) {
  k.layer();
  k.ellipse(0, 6, 16, 14, panda_white);
  k.layer();
  k.capsule({-10, 12}, {-12, 20}, 5, panda_black);
  k.capsule({10, 12}, {12, 20}, 5, panda_black);
  // Odd frames lift the paw and bamboo by one pixel and lower the mouth by one. Four frames
  // therefore hold two pictures, shown by turns.
  const double chew = frame % 2 ? 1 : 0;
  k.capsule({-8, 0}, {2, -6 - chew}, 4, panda_black);  // the arm with the bamboo
  // The stalk takes the same offset as the paw at (2, -6), which keeps it in the grip.
  k.rect(2, -26 - chew, 4, -2 - chew, material::green_cloth);
  k.layer();
  k.ellipse(0, -14, 11, 10, panda_white);
  k.ellipse(-8, -23, 3.5, 3.5, panda_black);
  k.ellipse(8, -23, 3.5, 3.5, panda_black);
  k.ellipse(-4, -15, 2.5, 3, panda_black);
  k.ellipse(4, -15, 2.5, 3, panda_black);
  k.dot(0, -10 + chew, palette::ink);
}

void kangaroo(Sketch& k, int frame) {
  // Frame 1 is the leap: the tail tip rises from 16 to 6, the knee from 18 to 14 and the foot from
  // 18 to 16.
  const bool air = frame == 1;
  k.layer();
  k.capsule({-10, 6}, {-26, air ? 6.0 : 16.0}, 3, fur);  // the tail
  k.capsule({-4, 8}, {6, air ? 14.0 : 18.0}, 4, fur);   // the leg
  // This starts at the point where the leg above ends; change both heights together or the foot
  // comes away from the leg.
  k.capsule({6, air ? 14.0 : 18.0}, {14, air ? 16.0 : 18.0}, 2, fur);
  k.layer();
  k.ellipse(0, -2, 9, 13, fur);
  k.capsule({6, -6}, {10, 2}, 1.5, fur);  // the arm
  k.ellipse(6, -18, 6, 5, fur);
  k.ellipse(12, -17, 4, 3, fur);
  k.ellipse(3, -26, 2, 5, fur);  // the ear
  k.dot(8, -19, palette::ink);
}

void koala(Sketch& k, int frame, bool climbing) {
  // On climbing frame 1 the arm goes up from -8 to -11 while the leg goes down from 12 to 15,
  // stretching the body along the trunk. Otherwise the reach is 0, so the resting koala matches
  // climbing frame 0.
  const double reach = climbing && frame == 1 ? -3 : 0;
  k.layer();
  k.ellipse(0, 2, 8, 11, koala_grey);
  k.capsule({4, -4}, {9, -8 + reach}, 2.5, koala_grey);  // arms round the trunk
  k.capsule({4, 8}, {9, 12 - reach}, 2.5, koala_grey);
  k.layer();
  k.ellipse(-1, -12, 8, 7, koala_grey);
  k.ellipse(-7, -17, 4, 4, koala_grey);
  k.ellipse(5, -17, 4, 4, koala_grey);
  k.ellipse(1, -11, 2, 2.5, material::dark_cloth);
  k.dot(-2, -14, palette::ink);
}

engine::SpriteFrames drop_picture() {
  return sketched_frames(1, 8, 8, 4, 4, [](Sketch& k, int) {
    k.layer({.outline = false, .shadow_width = 1});
    k.ellipse(0, 0, 2.5, 2.5, water);
  });
}

}  // namespace

void paint_koala_trees(engine::Image& img) {
  // The negative origin lets the trees be drawn in the backdrop's own coordinates: x 620 lands in
  // column 60 of the sketch. The blit below adds the same 560 and 80 back, so the two pairs must
  // agree.
  Sketch k(240, 220, -560, -80);
  k.layer({.outline = false, .shadow_width = 3});
  for (double x : {620.0, 740.0}) {
    k.rect(x - 7, 150, x + 7, 296, material::dark_brown);
    // Five clumps, 12 apart, run from x - 24 to x + 24, the odd ones 10 lower. Their radius of 20
    // makes them overlap into one uneven crown.
    for (int i = 0; i < 5; ++i) k.ellipse(x - 24 + i * 12, 120 + (i % 2) * 10, 20, 16, material::leaves);
  }
  img.blit(k.render(), 560, 80);
}

void define_animal_art(engine::GameDef& def) {
  // Each painter copies `left`, since it may run after this loop's variable is gone; `side` is
  // needed just for building the names.
  for (bool left : {false, true}) {
    const char* side = left ? "left" : "right";
    def.sprites.define(std::string("flamingo") + side + "_sprite",
                       [left] { return facing(2, 56, 90, 26, 46, left, [](Sketch& k, int f) { flamingo(k, f, false); }); });
    def.sprites.define(std::string("flamingowalk") + side + "_sprite",
                       [left] { return facing(4, 56, 90, 26, 46, left, [](Sketch& k, int f) { flamingo(k, f, true); }); });
    def.sprites.define(std::string("kangaroo") + side + "_sprite",
                       [left] { return facing(2, 64, 64, 32, 40, left, kangaroo); });
    def.sprites.define(std::string("koalaclimb") + side + "_sprite",
                       [left] { return facing(2, 32, 40, 16, 22, left, [](Sketch& k, int f) { koala(k, f, true); }); });
    def.sprites.define(std::string("koala") + side + "_sprite",
                       [left] { return facing(1, 32, 40, 16, 22, left, [](Sketch& k, int f) { koala(k, f, false); }); });
  }
  // The panda looks straight ahead, so it has one unmirrored picture, defined outside the loop.
  def.sprites.define("panda_sprite", [] { return facing(4, 44, 60, 22, 32, false, panda); });
  def.sprites.define("elephantwater_sprite", drop_picture);
}

}  // namespace coinville::zoo_art

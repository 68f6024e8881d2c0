// The beach streets' pictures and sounds: the man of beach01, the boat on the horizon, the
// lobsters, the coconut and the small helicopters, and beach06 with its palm.
#include "core/art/backdrops.h"
#include "core/art/figure.h"
#include "core/art/palette.h"
#include "core/art/sketch.h"
#include "core/frame_art.h"
#include "districts/beach/streets/streets.h"
#include "engine/sound.h"

namespace coinville::street_art {

namespace {

using art::Facing;
using art::FigureLook;
using art::Pose;
using art::Sketch;
using art::flat;
using engine::Image;
using engine::SpriteFrames;
using namespace palette;
namespace material = palette::material;

// The walking and the standing picture share this one look, so the man keeps his clothes when he
// stops to talk.
FigureLook beach_man() {
  FigureLook look;
  look.skin = material::skin_dark;
  look.hair = art::Hair::short_cut;
  look.hair_colour = material::black_hair;
  look.headwear = art::Headwear::cap;
  look.headwear_colour = material::yellow_cloth;
  look.top = material::orange_cloth;
  look.bottom = art::Bottom::shorts;
  look.bottom_colour = material::teal_cloth;
  look.shoes = material::white_cloth;
  return look;
}

// A small sailing boat far out, its sail filling and slackening.
SpriteFrames boat_picture() {
  return sketched_frames(2, 48, 40, 24, 28, [](Sketch& k, int f) {
    k.layer();
    k.polygon({{-16, 4}, {16, 4}, {11, 10}, {-11, 10}}, material::white_cloth);
    k.layer();
    k.rect(0, -24, 2, 4, material::brown);
    // The big sail's lower corner is at 16 in frame 0 and at 13 in the other, so the sail narrows
    // by 3 px while its mast edge stays put.
    k.polygon({{2, -22}, {f == 0 ? 16.0 : 13.0, 2}, {2, 2}}, material::white_cloth);
    k.polygon({{0, -18}, {-10, 2}, {0, 2}}, material::red_cloth);
  });
}

// A lobster walking sideways: its body, two big claws in front and legs that step.
void paint_lobster(Sketch& k, int f, bool to_left) {
  // The body is drawn heading right, with claws and eye at positive x and the tail at negative x;
  // mirroring gives the other direction.
  k.set_mirrored(to_left);
  k.layer();
  for (int i = 0; i < 3; ++i) {
    // Neighbouring legs step opposite ways and swap on the next frame: in frame 0 the feet are at
    // x -8, 1 and 2, in frame 1 at -4, -3 and 6. Only the parity of f counts, so the four frames
    // repeat two poses.
    const double lx = -6 + i * 5, step = (i + f) % 2 ? 2 : -2;
    k.capsule({lx, 3}, {lx + step, 8}, 1, material::red_cloth);
  }
  k.layer();
  k.ellipse(0, 0, 12, 5, material::red_cloth);
  k.ellipse(-14, 1, 4, 3, material::red_cloth);  // the tail
  k.layer();
  // y grows downwards, so the claw sits 1 px lower in odd frames.
  const double lift = f % 2;
  k.capsule({10, -1}, {16, -6 + lift}, 1.5, material::red_cloth);
  k.ellipse(18, -8 + lift, 4, 3, material::red_cloth);
  k.dot(9, -4, ink);
  k.set_mirrored(false);
}

SpriteFrames lobster_picture(bool to_left) {
  return sketched_frames(4, 48, 24, 24, 12, [to_left](Sketch& k, int f) { paint_lobster(k, f, to_left); });
}

SpriteFrames coconut_picture() {
  return sketched_frames(1, 16, 16, 8, 8, [](Sketch& k, int) {
    k.layer();
    k.ellipse(0, 0, 6, 6, material::dark_brown);
    k.dot(-2, -2, wood);
    k.dot(1, -2, wood);
  });
}

void paint_small_helicopter(Sketch& k, int f, bool to_left) {
  k.set_mirrored(to_left);
  k.layer();
  k.rect(-30, -3, -8, 1, material::blue);
  k.layer();
  k.ellipse(4, 0, 14, 9, material::blue);
  k.ellipse(10, -2, 5, 4, material::glass);
  k.rect(-6, 9, 14, 11, material::dark_cloth);
  k.rect(2, -12, 5, -9, material::dark_cloth);
  // The rotor is a bar centred on the mast at x 4, long in frame 0 (-20 to 28) and short in frame
  // 1 (-8 to 16), which reads as spinning.
  const double blade = f == 0 ? 24 : 12;
  k.rect(4 - blade, -13, 4 + blade, -12, material::grey_cloth);
  k.set_mirrored(false);
}

SpriteFrames small_helicopter(bool to_left) {
  return sketched_frames(2, 64, 32, 32, 16,
                         [to_left](Sketch& k, int f) { paint_small_helicopter(k, f, to_left); });
}

// beach06's palm, its crown at the height where the coconut hangs.
constexpr int palm_x = 276, pavement_top = 296;

// palm_x matches the x where the bigger crab stops and the coconut hangs, so moving the palm means
// changing those too.
void palm(Image& img) {
  // Built upwards a row at a time: i / 14 is a whole-number division, so the trunk leans right by
  // 1 px every 14 rows, 7 px at the top. Two rows in ten are dark rings.
  for (int i = 0; i < 100; ++i)
    img.fill_rect(palm_x - 5 + i / 14, pavement_top - i, 10, 1, i % 10 < 2 ? wood_dark : wood);
  const int cx = palm_x + 7, cy = pavement_top - 102;
  // Seven fronds, from -3 on the left to 3 on the right, with 0 upright in the middle. Each first
  // rises a little, then droops as the square term takes over: at i = 43 the outermost right one
  // is 64 px out and 12 px below the crown's centre. Odd negative numbers leave -1, still true, so
  // the shades alternate on both sides.
  for (int leafs = -3; leafs <= 3; ++leafs)
    for (int i = 0; i < 44; ++i)
      img.fill_rect(cx + leafs * i / 2, cy - i / 3 + i * i / 70, 4, 3, leafs % 2 ? leaf : leaf_dark);
}

}  // namespace

void define_pictures(engine::GameDef& def) {
  // The names below must match those the objects pass to set_sprite.
  const FigureLook man = beach_man();
  def.sprites.define("manbeachwalk_sprite", art::figure_painter(man, Pose::walk, Facing::left));
  def.sprites.define("manbeachstand_sprite", art::figure_painter(man, Pose::stand, Facing::left));
  def.sprites.define("boat_sprite", boat_picture);
  def.sprites.define("lobsterwalkright_sprite", [] { return lobster_picture(false); });
  def.sprites.define("lobsterwalkleft_sprite", [] { return lobster_picture(true); });
  def.sprites.define("beachcoconut_sprite", coconut_picture);
  def.sprites.define("helicopterright_sprite", [] { return small_helicopter(false); });
  def.sprites.define("helicopterleft_sprite", [] { return small_helicopter(true); });
}

// The order matters: the palm covers the sky, and the ground, painted last, covers whatever it
// overlaps.
engine::BackgroundPainter beach06_backdrop() {
  return [](Image& img) {
    paint_street_sky(img, Scenery::beach);
    palm(img);
    paint_street_ground(img, Scenery::beach);
  };
}

}  // namespace coinville::street_art

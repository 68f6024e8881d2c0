// The beach's crabs: the one that pinches the dinghy in beach05 and the two of beach06, one
// painting at two sizes.
#include "core/art/palette.h"
#include "core/art/sketch.h"
#include "core/frame_art.h"
#include "districts/beach/art_kit.h"

namespace coinville::beach_art {

namespace {

using art::flat;
using art::Sketch;
using engine::SpriteFrames;
using namespace palette;

constexpr Shades crab_shell{orange, red, wine};

// A crab seen from the side, `s` times the size of the big one: its shell, eyes on stalks,
// legs and two claws. `legs` steps them (0 or 1); `claws` lifts the claws from resting (0)
// to raised and open (1) and snapped shut (2).
void paint_crab(Sketch& k, double s, int legs, int claws) {
  k.layer();
  for (int i = 0; i < 3; ++i) {
    const double lx = (-8 + i * 7) * s, step = ((i + legs) % 2 ? 2 : -2) * s;
    k.capsule({lx, 2 * s}, {lx + step - 3 * s, 8 * s}, 1, crab_shell);
    k.capsule({lx + 2 * s, 2 * s}, {lx + 2 * s - step + 3 * s, 8 * s}, 1, crab_shell);
  }
  k.layer();
  k.ellipse(0, 0, 11 * s, 6 * s, crab_shell);
  k.layer();
  const double claw_y = (claws == 0 ? -1 : -9) * s;
  for (double side : {-1.0, 1.0}) {
    k.capsule({side * 9 * s, -s}, {side * 14 * s, claw_y}, 1.5 * s, crab_shell);
    k.ellipse(side * 15 * s, claw_y - 2 * s, 3.5 * s, (claws == 2 ? 2 : 3.5) * s, crab_shell);
  }
  k.layer({.shade = false});
  k.rect(-4 * s, -9 * s, -4 * s + 1, -5 * s, flat(red));
  k.rect(3 * s, -9 * s, 3 * s + 1, -5 * s, flat(red));
  k.dot(-4 * s, -9 * s - 1, ink);
  k.dot(3 * s, -9 * s - 1, ink);
}

// The crabs walk `feet` px below their position: the beach's crabs are placed on the ground
// line of the figures, whose feet are 40 px below theirs (the small one 50).
SpriteFrames on_the_ground(SpriteFrames crab, double s, int feet) {
  crab.origin_y -= feet - int(9 * s);
  return crab;
}

SpriteFrames walking(double s, int feet) {
  return on_the_ground(sketched_frames(2, 40, 30, 20, 16, [s](Sketch& k, int f) { paint_crab(k, s, f, 0); }),
                       s, feet);
}

SpriteFrames snapping(double s, int feet) {
  return on_the_ground(sketched_frames(3, 40, 30, 20, 16, [s](Sketch& k, int f) { paint_crab(k, s, 0, f); }),
                       s, feet);
}

}  // namespace

void define_crab_pictures(engine::GameDef& def) {
  def.sprites.define("crab_sprite", [] { return walking(1, 40); });
  def.sprites.define("crabpinch_sprite", [] { return snapping(1, 40); });
  def.sprites.define("crabhit_sprite", [] { return snapping(1, 40); });
  def.sprites.define("crabsmall_sprite", [] { return walking(0.6, 50); });
}

}  // namespace coinville::beach_art

// The giraffe and the elephant, painted facing right and mirrored for the other way.
#include "core/art/props.h"
#include "core/frame_art.h"

namespace coinville::art {

namespace {

namespace material = palette::material;

constexpr Shades giraffe_coat{palette::cloud, palette::sun, palette::orange};
constexpr Shades elephant_grey{palette::grey1, palette::grey2, palette::grey3};

void giraffe(Sketch& k, int frame) {
  const bool down = frame == 1;
  k.layer();
  for (double x : {-14.0, -8.0, 10.0, 16.0}) k.capsule({x, 0}, {x, 34}, 2, giraffe_coat);
  k.ellipse(0, -4, 20, 10, giraffe_coat);
  // The neck and everything on the head are placed from this point, so the whole head moves with
  // it between grazing and standing tall.
  const Point head = down ? Point{34, 6} : Point{16, -58};
  k.capsule({14, -8}, head, 4, giraffe_coat);
  k.ellipse(head.x + 4, head.y, 8, 5, giraffe_coat);
  k.capsule({head.x - 2, head.y - 4}, {head.x - 3, head.y - 10}, 1, material::dark_brown);
  k.dot(head.x + 4, head.y - 2, palette::ink);
  for (const Point p : {Point{-8, -6}, Point{4, -2}, Point{12, -8}, Point{-2, -10}})
    k.dots(p.x, p.y, p.x + 3, p.y + 3, palette::wood);
}

// An elephant facing right: the trunk rests down (0), lifts (1), sprays up (2), lowers (3).
void elephant(Sketch& k, int frame) {
  k.layer();
  for (double x : {-20.0, -8.0, 10.0, 22.0}) k.rect(x - 5, 10, x + 5, 34, elephant_grey);
  k.ellipse(0, 0, 32, 20, elephant_grey);
  // A second layer gives head, ear and trunk their own ring, which sets them off from the body.
  k.layer();
  k.ellipse(30, -10, 14, 14, elephant_grey);
  k.ellipse(20, -8, 9, 13, Shades{palette::grey1, palette::grey2, palette::grey3});  // the ear
  k.dot(34, -14, palette::ink);
  static constexpr double lift[4] = {0, 0.5, 1, 0.5};
  // The remainder keeps the index inside the four-entry table for larger frame numbers.
  const double t = lift[frame % 4];
  // The tip goes from (46, 20) at rest through (55, -2) to (64, -24) when fully lifted.
  const Point tip{46 + 18 * t, 20 - 44 * t};
  k.capsule({40, -4}, {44 + 8 * t, 8 - 16 * t}, 4.5, elephant_grey);
  // Both halves of the trunk use the same joint, so they stay connected at every lift.
  k.capsule({44 + 8 * t, 8 - 16 * t}, tip, 3.5, elephant_grey);
}

// A facing picture painted about its body's middle, its origin `feet` px above its feet.
template <class Paint>
engine::SpritePainter big_animal(int frames, int w, int h, int body_x, int body_y, int feet_below_body,
                                 int feet, bool left, Paint paint) {
  return [=] {
    engine::SpriteFrames out = sketched_frames(frames, w, h, body_x, body_y, [&](Sketch& k, int f) {
      // Mirroring is set before painting, so the animals' own functions only ever draw to the
      // right.
      k.set_mirrored(left);
      paint(k, f);
    });
    // The feet are on row body_y + feet_below_body, and the origin is set `feet` px above them.
    // For the giraffe that is 70 + 36 - 80 = 26, for the elephant 50 + 34 - 50 = 34.
    out.origin_y = body_y + feet_below_body - feet;
    return out;
  };
}

}  // namespace

void define_big_animals(engine::GameDef& def) {
  for (bool left : {false, true}) {
    const std::string side = left ? "left" : "right";
    def.sprites.define("giraffe" + side + "_sprite", big_animal(2, 100, 110, 40, 70, 36, 80, left, giraffe));
    def.sprites.define("elephant" + side + "_sprite", big_animal(4, 140, 90, 60, 50, 34, 50, left, elephant));
  }
}

}  // namespace coinville::art

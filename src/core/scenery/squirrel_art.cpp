// The red squirrel, standing, running and climbing, and its tree.
#include <cmath>
#include <numbers>

#include "core/art/palette.h"
#include "core/frame_art.h"
#include "core/scenery/scenery_art.h"

namespace coinville {

namespace {

using art::Point;
using art::Sketch;
namespace material = palette::material;

// Shades run from light through base to dark.
constexpr palette::Shades fur{palette::sun, palette::orange, palette::wood};  // a red squirrel
constexpr palette::Shades belly{palette::cloud, palette::sun, palette::orange};
constexpr int size_w = 30, size_h = 24, origin_x = 15, origin_y = 16;  // feet 8 below the origin

// Shared by the side and climbing views; all offsets are from the head's middle, so both follow
// it.
void eye_and_ear(Sketch& k, Point head) {
  k.polygon({{head.x - 1.5, head.y - 2}, {head.x + 0.5, head.y - 6.5}, {head.x + 2, head.y - 1.5}}, fur);
  k.dot(head.x + 1.5, head.y - 0.5, palette::ink);
}

// Seen from the side facing right; `tail_up` 0 curls the tail high, 1 flicks it back.
void side_squirrel(Sketch& k, Point body, double stretch, double tail_up, int legs) {
  // Painted from back to front: the tail, then legs and body, then the head.
  k.layer();
  k.ellipse(body.x - 8 - 2 * tail_up, body.y - 6 + 3 * tail_up, 4.5, 7 - 2 * tail_up, fur);
  k.ellipse(body.x - 6 - 3 * tail_up, body.y - 12 + 4 * tail_up, 3.5, 3, fur);
  k.layer();
  // Scales how far the feet move from their standing place. With stretch 1.5 the front foot is at
  // body.x + 7 stretched and body.x + 1 gathered, the hind foot mirroring it; with stretch 0 the
  // legs stay put and `legs` has no effect.
  const double reach = 2 * legs - 1;  // -1 gathered, +1 stretched out
  k.capsule({body.x + 3 + stretch * reach, body.y + 3}, {body.x + 4 + stretch * reach * 2, body.y + 7}, 1.2, fur);
  k.capsule({body.x - 3 - stretch * reach, body.y + 3}, {body.x - 4 - stretch * reach * 2, body.y + 7}, 1.4, fur);
  k.ellipse(body.x, body.y + 1, 6 + stretch, 4, fur);
  k.layer();
  // Moves forward with the body's longer half-width, so the head stays joined on when stretched.
  const Point head{body.x + 6 + stretch, body.y - 3};
  k.ellipse(head.x, head.y, 3.5, 3.2, fur);
  k.rect(head.x + 2, head.y, head.x + 4.5, head.y + 2, fur);
  eye_and_ear(k, head);
  k.dots(body.x + 1, body.y + 3, body.x + 4, body.y + 4, belly.base);
}

engine::SpriteFrames standing(bool left) {
  return sketched_frames(2, size_w, size_h, origin_x, origin_y, [left](Sketch& k, int f) {
    k.set_mirrored(left);
    // The frame number serves as tail_up, so the two frames differ just in the tail. At the idle
    // speed of 0.005 each lasts 200 steps.
    side_squirrel(k, {0, 2}, 0, f, 0);
  });
}

engine::SpriteFrames running(bool left) {
  return sketched_frames(4, size_w, size_h, origin_x, origin_y, [left](Sketch& k, int f) {
    k.set_mirrored(left);
    const double bob = f % 2 == 0 ? -1 : 0;  // in the air with the legs stretched out
    // Even frames are stretched and one pixel higher, odd ones gathered, so frames 2 and 3 repeat
    // 0 and 1.
    side_squirrel(k, {0, 2 + bob}, 1.5, 1, f % 2 == 0 ? 1 : 0);
  });
}

// Climbing seen from the side, head up, on the trunk to the right of its origin.
constexpr double on_trunk = 10;

// The frame is 10 pixels wider than the others to make room for the body, drawn on_trunk to the
// right of the origin.
engine::SpriteFrames climbing() {
  return sketched_frames(4, size_w + 10, 30, origin_x, 15, [](Sketch& k, int f) {
    // Front and hind paws move apart and together: their ends are at -6 and 9 in even frames, -2
    // and 5 in odd ones.
    const double x = on_trunk, reach = f % 2 == 0 ? 2 : -2;
    k.layer();
    k.ellipse(x - 5, 6, 3.5, 7, fur);  // the tail hangs down behind
    k.layer();
    k.capsule({x + 3, -2}, {x + 5, -4 - reach}, 1.2, fur);
    k.capsule({x + 3, 5}, {x + 5, 7 + reach}, 1.4, fur);
    k.ellipse(x, 1, 4, 6, fur);
    k.layer();
    const Point head{x + 1, -7};
    k.ellipse(head.x, head.y, 3.2, 3.5, fur);
    eye_and_ear(k, head);
  });
}

// ---- the tree: a tall trunk under a round crown; only the trunk is ever touched

constexpr int tree_w = 150, tree_h = 300, tree_ox = 75, tree_oy = 298;
// Used for both the painted trunk and its touch box, so a change here also moves where the
// squirrel meets the tree.
constexpr double trunk_half = 7, trunk_top = 180;

void paint_tree(Sketch& k, int) {
  k.layer();
  // Runs 30 pixels above trunk_top so that its end, at -210, is hidden by the middle clump, which
  // reaches down to -182.
  k.rect(-trunk_half, -trunk_top - 30, trunk_half, 0, material::dark_brown);
  k.polygon({{-trunk_half, -8}, {-trunk_half - 5, 0}, {trunk_half + 5, 0}, {trunk_half, -8}}, material::dark_brown);
  k.capsule({-2, -150}, {-30, -185}, 3, material::dark_brown);
  k.capsule({2, -160}, {32, -190}, 3, material::dark_brown);
  k.layer({.shadow_width = 3});
  constexpr struct {
    double x, y, rx, ry;
  } clumps[] = {{0, -222, 50, 40}, {-38, -196, 30, 24}, {38, -198, 30, 24},
                {-20, -252, 30, 26}, {22, -256, 30, 26}, {0, -270, 24, 18}};
  // The clumps span 68 pixels either side and 288 up, inside the frame's 75 and 298; larger ones
  // need a larger frame.
  for (const auto& c : clumps) k.ellipse(c.x, c.y, c.rx, c.ry, material::leaves);
  k.dots(-6, -130, -4, -127, palette::ink);  // a knot hole
}

// A solid 14 by 180 box with its origin at the bottom middle, which squirreltree_object takes as
// its mask. It lines up with the painted trunk and leaves out the crown and the flared roots.
engine::SpriteFrames trunk_box() {
  engine::SpriteFrames out;
  out.frames.emplace_back(int(2 * trunk_half), int(trunk_top), engine::white);
  out.origin_x = int(trunk_half);
  out.origin_y = int(trunk_top);
  return out;
}

}  // namespace

// The squirrel tells its state from the picture it shows, so left and right need names of their
// own, matching those in its code.
void define_squirrel_art(engine::GameDef& def) {
  def.sprites.define("squirrelstandleft_sprite", [] { return standing(true); });
  def.sprites.define("squirrelstandright_sprite", [] { return standing(false); });
  def.sprites.define("squirrelrunleft_sprite", [] { return running(true); });
  def.sprites.define("squirrelrunright_sprite", [] { return running(false); });
  def.sprites.define("squirrelrunup_sprite", climbing);
  def.sprites.define("squirreltree_sprite", [] { return sketched_frames(1, tree_w, tree_h, tree_ox, tree_oy, paint_tree); });
  def.sprites.define("squirreltrunk_sprite", trunk_box);
}

}  // namespace coinville

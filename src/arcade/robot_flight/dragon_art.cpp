// The dragon's segments, facing right and (mirrored) left, its shots and its fall.
#include "arcade/robot_flight/art.h"

namespace coinville::robot_art {

namespace {

using palette::Shades;

constexpr Shades scales = material::green_cloth;
constexpr Shades belly = material::yellow_cloth;
constexpr Shades wing = material::red_cloth;
constexpr Shades horn = material::white_cloth;
constexpr int seg_w = 56, seg_h = 48, seg_ox = 28, seg_oy = 24;

// Frames painted facing right, mirrored for a dragon flying left.
template <class Paint>
engine::SpriteFrames segment_frames(int frames, bool left, Paint paint) {
  return sketched_frames(frames, seg_w, seg_h, seg_ox, seg_oy, [&](Sketch& k, int f) {
    k.set_mirrored(left);
    paint(k, f);
  });
}

// The head: horns, a red eye, and its jaw open (frame 0) or shut (frame 1).
void paint_head(Sketch& k, bool open) {
  k.layer();
  k.polygon({{-10, -8}, {-20, -17}, {-6, -11}}, horn);
  k.polygon({{-4, -10}, {-10, -20}, {0, -11}}, horn);
  k.layer();
  k.ellipse(-4, 0, 13, 11, scales);
  k.polygon({{2, -9}, {22, -5}, {24, 1}, {4, 3}}, scales);  // the snout
  if (open)
    k.polygon({{0, 3}, {20, 6}, {18, 12}, {-2, 9}}, scales);  // the lower jaw, dropped
  else
    k.polygon({{0, 2}, {23, 2}, {20, 6}, {-2, 8}}, scales);
  k.layer({.outline = false, .shade = false});
  if (open) {
    k.polygon({{4, 3}, {22, 2}, {18, 6}}, art::flat(palette::wine));
    for (double x = 8; x < 20; x += 4) k.dot(x, 3, palette::cloud);
  }
  k.dots(-2, -6, 1, -3, palette::cloud);
  k.dots(-1, -5, 1, -3, palette::red);
  k.dot(19, -4, palette::ink);
}

// A round body with the spines of its back, its wing beating.
void paint_body(Sketch& k, int f, bool with_wing, bool with_legs) {
  k.layer();
  for (double x = -8; x <= 8; x += 8) k.polygon({{x - 4, -10}, {x + 4, -10}, {x, -18}}, material::orange_cloth);
  if (with_wing) {
    const double tip = f == 0 ? -23 : -6;
    k.polygon({{-9, -6}, {-6, tip}, {4, tip - 3}, {14, tip + 2}, {8, -6}}, wing);
  }
  if (with_legs) {
    const double swing = f == 0 ? 3 : -3;
    k.capsule({-5, 6}, {-7 + swing, 16}, 2.5, scales);
    k.capsule({5, 6}, {7 - swing, 16}, 2.5, scales);
    k.polygon({{-10 + swing, 16}, {-4 + swing, 16}, {-7 + swing, 20}}, horn);
    k.polygon({{4 - swing, 16}, {10 - swing, 16}, {7 - swing, 20}}, horn);
  }
  k.layer();
  k.ellipse(0, 0, 14, 12, scales);
  k.layer({.outline = false, .shade = false});
  k.ellipse(0, 6, 10, 4, belly);
}

// The tail, tapering to an arrow tip that swishes up and down.
void paint_tail(Sketch& k, int f) {
  constexpr double sway[4] = {-4, 0, 4, 0};
  const double tip = sway[f];
  k.layer();
  k.polygon({{13, -9}, {13, 9}, {-12, 3 + tip}, {-12, -3 + tip}}, scales);
  k.polygon({{-10, -1 + tip}, {-22, -8 + tip}, {-26, 0 + tip}, {-22, 8 + tip}}, material::orange_cloth);
  k.layer({.outline = false, .shade = false});
  k.polygon({{13, 4}, {13, 8}, {-10, 3 + tip}}, belly);
}

engine::SpriteFrames head(bool left) {
  return segment_frames(2, left, [](Sketch& k, int f) { paint_head(k, f == 0); });
}

engine::SpriteFrames body(bool left) {
  return segment_frames(2, left, [](Sketch& k, int f) { paint_body(k, f, true, false); });
}

engine::SpriteFrames claw(bool left) {
  return segment_frames(2, left, [](Sketch& k, int f) { paint_body(k, f, false, true); });
}

engine::SpriteFrames tail(bool left) {
  return segment_frames(4, left, [](Sketch& k, int f) { paint_tail(k, f); });
}

// A fireball flying right, its flames flickering behind it.
engine::SpriteFrames fireball() {
  return sketched_frames(4, 40, 28, 24, 14, [](Sketch& k, int f) {
    const double flick = f % 2 == 0 ? 2 : -2;
    k.layer({.outline = true, .outline_color = palette::red, .shade = false});
    k.polygon({{-22, flick}, {-6, -9}, {6, -8}, {6, 8}, {-6, 9}}, material::orange_cloth);
    k.layer({.outline = false, .shade = false});
    k.ellipse(1, 0, 8, 7, art::flat(palette::orange));
    k.ellipse(3, 0, 5, 4, art::flat(palette::sun));
    k.dots(3, -1, 5, 1, palette::cloud);
  });
}

// A round bomb with its lit fuse; the three bombs of a shot differ in colour.
engine::SpriteFrames bomb(const Shades& shell) {
  return sketched_frames(2, 28, 30, 14, 16, [&shell](Sketch& k, int f) {
    k.layer();
    k.rect(-2, -13, 2, -8, material::stone);
    k.ellipse(0, 2, 10, 10, shell);
    k.layer({.outline = false, .shade = false});
    k.dots(-5, -3, -3, -1, palette::cloud);
    const engine::Color spark = f == 0 ? palette::sun : palette::orange;
    k.dots(-1, -16, 1, -14, spark);
    k.dot(f == 0 ? 2 : -3, -17, palette::cloud);
  });
}

// The struck dragon curled up and tumbling.
engine::SpriteFrames falling_dragon() {
  return sketched_frames(4, 72, 72, 36, 36, [](Sketch& k, int f) {
    k.set_mirrored(f % 2 == 1);
    const double s = f < 2 ? 1 : -1;  // upside down in the last two frames
    k.layer();
    k.ellipse(4, 4 * s, 22, 15, scales);
    k.polygon({{-14, -2 * s}, {-32, 10 * s}, {-24, 14 * s}, {-10, 8 * s}}, material::orange_cloth);
    k.layer();
    k.ellipse(16, -12 * s, 11, 9, scales);
    k.polygon({{12, -18 * s}, {6, -28 * s}, {16, -20 * s}}, horn);
    k.layer({.outline = false, .shade = false});
    k.ellipse(4, 10 * s, 15, 5, belly);
    // Eyes crossed out: the dragon is beaten.
    k.dot(18, -14 * s, palette::ink);
    k.dot(20, -12 * s, palette::ink);
    k.dot(20, -14 * s, palette::ink);
    k.dot(18, -12 * s, palette::ink);
  });
}

}  // namespace

void define_dragon_pictures(engine::GameDef& def) {
  def.sprites.define("vgdragonheadright_sprite", [] { return head(false); });
  def.sprites.define("vgdragonheadleft_sprite", [] { return head(true); });
  def.sprites.define("vgdragonbodyright_sprite", [] { return body(false); });
  def.sprites.define("vgdragonbodyleft_sprite", [] { return body(true); });
  def.sprites.define("vgdragonclawright_sprite", [] { return claw(false); });
  def.sprites.define("vgdragonclawleft_sprite", [] { return claw(true); });
  def.sprites.define("vgdragontailright_sprite", [] { return tail(false); });
  def.sprites.define("vgdragontailleft_sprite", [] { return tail(true); });
  def.sprites.define("vgdragonfire_sprite", fireball);
  def.sprites.define("vgdragonbomb1_sprite", [] { return bomb(material::dark_cloth); });
  def.sprites.define("vgdragonbomb2_sprite", [] { return bomb(material::purple_cloth); });
  def.sprites.define("vgdragonbomb3_sprite", [] { return bomb(material::navy); });
  def.sprites.define("vgdragonfall_sprite", falling_dragon);
}

}  // namespace coinville::robot_art

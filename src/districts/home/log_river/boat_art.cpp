// The toy boat: drifting away in home11, lying on the still log, and held by the hero and
// the boy, posed by the town's figure painter.
#include "core/art/figure_rig.h"
#include "core/frame_art.h"
#include "districts/home/log_river/art.h"

namespace coinville::river_art {

using art::Point;
using palette::Shades;
namespace material = palette::material;

namespace {
const Shades hull = material::red_cloth;
const Shades sail = material::white_cloth;
const Shades mast = material::dark_brown;
}  // namespace

// A red hull with a white stripe, a mast and a white sail, a little orange flag on top.
void draw_toy_boat(art::Sketch& k, double x, double y, int frame) {
  k.layer();
  k.rect(x - 0.5, y - 17, x + 1.5, y - 4, mast);
  k.layer();
  k.polygon({{x - 1, y - 16}, {x - 1, y - 6}, {x - 9, y - 6}}, sail);
  k.polygon({{x + 2, y - 14}, {x + 2, y - 6}, {x + 8, y - 6}}, sail);
  k.layer();
  k.polygon({{x - 11, y - 6}, {x + 11, y - 6}, {x + 7, y}, {x - 7, y}}, hull);
  k.dots(x - 9, y - 4, x + 9, y - 3, palette::cloud);
  k.layer({.outline = false, .shade = false});
  const double wave = frame % 2 ? 1 : 0;
  k.dots(x + 1, y - 19 + wave, x + 5, y - 17 + wave, palette::orange);
}

engine::Image figure_with_boat(const art::FigureLook& look, art::Pose pose, art::Facing facing,
                               int frame, boat_hold hold) {
  const art::Body body = art::body_of(look);
  art::Skeleton s = art::pose_skeleton(body, pose, facing, frame);
  s.tray = false;  // the boat sits where a tray would
  const Point at = hold == boat_hold::raised_hand ? s.tray_at : art::lerp(s.arm[0].end, s.arm[1].end, 0.5);
  art::Sketch k(art::figure_width, art::figure_height, art::figure_origin_x, art::figure_origin_y);
  k.set_mirrored(facing == art::Facing::left);
  art::draw_skeleton(k, look, body, s);
  draw_toy_boat(k, at.x, at.y - 1);
  return k.render();
}

engine::SpriteFrames pose_with_boat(const art::FigureLook& look, art::Pose pose,
                                    art::Facing facing, boat_hold hold) {
  engine::SpriteFrames out;
  for (int f = 0; f < art::pose_frames(pose); ++f)
    out.frames.push_back(figure_with_boat(look, pose, facing, f, hold));
  out.origin_x = art::figure_origin_x;
  out.origin_y = art::figure_origin_y;
  return out;
}

namespace {

constexpr int boat_frames = 4;
constexpr int boat_w = 32, boat_h = 28, boat_origin_x = 16, boat_origin_y = 22;

// Afloat: bobbing a pixel up and down, the water lapping at the hull.
void paint_floating_boat(art::Sketch& k, int frame) {
  const double bob = frame == 1 || frame == 2 ? 1 : 0;
  draw_toy_boat(k, 0, bob, frame);
  k.layer({.outline = false, .shade = false});
  for (double wx = -13 + frame % 2 * 2; wx < 13; wx += 6) k.dots(wx, 1, wx + 3, 2, palette::sky_light);
}

// On the still log: only its flag moves.
void paint_resting_boat(art::Sketch& k, int frame) { draw_toy_boat(k, 0, 0, frame); }

}  // namespace

void define_boat_art(engine::GameDef& def) {
  def.sprites.define("toyboat_sprite", [] {
    return sketched_frames(boat_frames, boat_w, boat_h, boat_origin_x, boat_origin_y,
                           paint_floating_boat);
  });
  def.sprites.define("toyboatend_sprite", [] {
    return sketched_frames(2, boat_w, boat_h, boat_origin_x, boat_origin_y, paint_resting_boat);
  });
}

}  // namespace coinville::river_art

// The toy boat: drifting away in home11, lying on the still log, and held by the hero and
// the boy, posed by the town's figure painter.
#include "core/art/figure_rig.h"
#include "core/art/toy_boat.h"
#include "core/frame_art.h"
#include "districts/home/log_river/art.h"

namespace coinville::river_art {

using art::draw_toy_boat;
using art::Point;

namespace {
art::Sketch tall_sketch() {
  return art::Sketch(art::figure_width, tall_frame_height, art::figure_origin_x, tall_origin_y);
}
}  // namespace

engine::Image figure_frame(const art::FigureLook& look, art::Pose pose, art::Facing facing,
                           int frame, double lift) {
  art::Sketch k = tall_sketch();
  art::draw_figure(k, look, pose, facing, frame, lift);
  return k.render();
}

engine::Image figure_with_boat(const art::FigureLook& look, art::Pose pose, art::Facing facing,
                               int frame, boat_hold hold) {
  const art::Body body = art::body_of(look);
  art::Skeleton s = art::pose_skeleton(body, pose, facing, frame);
  s.tray = false;  // the boat sits where a tray would
  // On a raised hand the hull stands on it; with both hands they grip its sides.
  const Point at = hold == boat_hold::raised_hand
                       ? s.tray_at
                       : art::lerp(s.arm[0].end, s.arm[1].end, 0.5) + Point{0, art::toy_boat_hull_height / 2};
  art::Sketch k = tall_sketch();
  k.set_mirrored(facing == art::Facing::left);
  art::draw_skeleton(k, look, body, s);
  draw_toy_boat(k, at.x, at.y);
  return k.render();
}

engine::SpriteFrames tall_picture(std::vector<engine::Image> frames) {
  engine::SpriteFrames out;
  out.frames = std::move(frames);
  out.origin_x = art::figure_origin_x;
  out.origin_y = tall_origin_y;
  return out;
}

engine::SpriteFrames pose_with_boat(const art::FigureLook& look, art::Pose pose,
                                    art::Facing facing, boat_hold hold) {
  std::vector<engine::Image> frames;
  for (int f = 0; f < art::pose_frames(pose); ++f)
    frames.push_back(figure_with_boat(look, pose, facing, f, hold));
  return tall_picture(std::move(frames));
}

namespace {

constexpr int boat_frames = 4;
constexpr int boat_w = 40, boat_h = 34, boat_origin_x = 20, boat_origin_y = 29;

// Afloat: bobbing a pixel up and down, the water lapping at the hull.
void paint_floating_boat(art::Sketch& k, int frame) {
  const double bob = frame == 1 || frame == 2 ? 1 : 0;
  draw_toy_boat(k, 0, bob, frame);
  k.layer({.outline = false, .shade = false});
  for (double wx = -16 + frame % 2 * 2; wx < 16; wx += 6) k.dots(wx, 1, wx + 3, 2, palette::sky_light);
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

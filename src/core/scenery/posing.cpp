/*
 * Turns a standard pose into one of the scenery's own. A Poser takes a skeleton from the figure
 * painter, arm() and leg() overwrite its joints, and draw() paints the result. posed() does this
 * for a Stance, and posed_frames() supplies the frames to paint into.
 */
#include "core/scenery/posing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/frame_art.h"

namespace coinville::scenery_art {

namespace {

// The direction `deg` degrees from straight down, turned towards +x.
Point from_down(double deg) {
  const double a = deg * std::numbers::pi / 180;
  return {std::sin(a), std::cos(a)};
}

}  // namespace

// ground_ is measured from s_, so s_ must stay declared before it.
Poser::Poser(const art::FigureLook& look, art::Pose pose, art::Facing facing, int frame)
    : look_(look), body_(art::body_of(look)), facing_(facing),
      s_(art::pose_skeleton(body_, pose, facing, frame)), ground_(lowest_foot()) {}

double Poser::lowest_foot() const { return std::max(s_.leg[0].end.y, s_.leg[1].end.y); }

Poser& Poser::arm(int i, Aim a) {
  // Seen from the front the picture's left arm turns out towards -x.
  const double outward = s_.view == art::View::side || i == 1 ? 1 : -1;
  art::Limb& l = s_.arm[i];
  // The bend adds to the upper angle: {30, 100} puts the forearm at 130 degrees, pointing above
  // the horizontal.
  const Point upper = from_down(a.deg), lower = from_down(a.deg + a.bend);
  l.joint = l.root + Point{outward * upper.x, upper.y} * body_.upper_arm;
  l.end = l.joint + Point{outward * lower.x, lower.y} * body_.forearm;
  return *this;
}

Poser& Poser::leg(int i, Aim a) {
  const double outward = s_.view == art::View::side || i == 1 ? 1 : -1;
  art::Limb& l = s_.leg[i];
  const Point upper = from_down(a.deg), lower = from_down(a.deg - a.bend);
  l.joint = l.root + Point{outward * upper.x, upper.y} * body_.thigh;
  l.end = l.joint + Point{outward * lower.x, lower.y} * body_.shin;
  // New angles lift or lower the feet, so the whole skeleton shifts by whole pixels until the
  // lower foot is back at ground_.
  s_.move(0, std::round(ground_ - lowest_foot()));
  return *this;
}

void Poser::draw(Sketch& k, const std::function<void(Sketch&, const art::Skeleton&)>& props) const {
  k.set_mirrored(facing_ == art::Facing::left);
  art::draw_skeleton(k, look_, body_, s_);
  if (props) props(k, s_);
  // Whatever is drawn into the sketch next must not come out mirrored.
  k.set_mirrored(false);
}

Poser posed(const art::FigureLook& look, const Stance& stance, art::Facing side) {
  using art::Facing;
  const Facing away = side == Facing::right ? Facing::left : Facing::right;
  // Stances are written for a figure facing right; with side left, right and left swap, while up
  // and down stay.
  const Facing facing = stance.view == Facing::right ? side : stance.view == Facing::left ? away : stance.view;
  const bool walking = stance.walk_frame >= 0;
  Poser p(look, walking ? art::Pose::walk : art::Pose::stand, facing, walking ? stance.walk_frame : 0);
  p.arm(0, stance.far_or_left).arm(1, stance.near_or_right);
  return p;
}

engine::SpriteFrames posed_frames(int frames, const std::function<void(Sketch&, int)>& paint,
                                  int grow_up, int grow_right) {
  return sketched_frames(frames, art::figure_width + grow_right, art::figure_height + grow_up,
                         art::figure_origin_x, art::figure_origin_y + grow_up, paint);
}

}  // namespace coinville::scenery_art

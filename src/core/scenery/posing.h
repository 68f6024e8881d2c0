#pragma once
// The scenery's people in poses of their own (dancing, kicking a ball, throwing a disc,
// flying a kite): a pose of the town's figure painter to start from, then arms and legs
// turned to new angles at the shoulders and hips, drawn by the same painter in the same look.
#include <functional>

#include "core/art/figure_rig.h"

namespace coinville::scenery_art {

using art::Point;
using art::Sketch;

// A limb's angles: the upper part `deg` degrees from straight down, then the lower part
// turned on by `bend`. Seen from the side, positive is forward (the way the figure faces);
// from the front or behind, positive is away from the body.
struct Aim {
  double deg = 0, bend = 0;
};

class Poser {
 public:
  Poser(const art::FigureLook& look, art::Pose pose, art::Facing facing, int frame = 0);

  // Side: 0 the far limb, 1 the near one. Front or behind: 0 on the picture's left.
  Poser& arm(int i, Aim a);
  // A leg's bend is the knee's, backwards; the figure is moved so that its lowest foot
  // stays on the ground line of the pose it started from.
  Poser& leg(int i, Aim a);

  // Draws the figure into a sketch whose origin is the figure's origin; `props` then draws
  // what the figure holds in the figure's own coordinates (mirrored with it).
  void draw(Sketch& k, const std::function<void(Sketch&, const art::Skeleton&)>& props = {}) const;

 private:
  double lowest_foot() const;

  art::FigureLook look_;
  art::Body body_;
  art::Facing facing_;
  art::Skeleton s_;
  double ground_;
};

// A frame of a move: which way the figure is seen, its legs (a walking frame, or standing)
// and both arms.
struct Stance {
  art::Facing view;  // right: the way it faces; left: turned away; down, up: front, behind
  int walk_frame;    // -1 standing
  Aim far_or_left, near_or_right;
};

// The figure of `look` in a stance, facing `side` (right or left).
Poser posed(const art::FigureLook& look, const Stance& stance, art::Facing side);

// A figure picture of the painter's size: `frames` frames, each posed by pose(frame) and
// drawn with its props, on a sketch `grow_up` pixels taller and `grow_right` wider than the
// painter's frame (for a kite high above), the figure's origin where the painter has it.
engine::SpriteFrames posed_frames(int frames, const std::function<void(Sketch&, int)>& paint,
                                  int grow_up = 0, int grow_right = 0);

}  // namespace coinville::scenery_art

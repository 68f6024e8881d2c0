#pragma once
// The figure painter's inside: a body's measures, the skeleton a pose makes of it, and the
// drawing of a skeleton dressed in a look.
#include "core/art/figure.h"

namespace coinville::art {

// Measures of a body in pixels; a child's are smaller, with a larger head for its size.
struct Body {
  double head_rx_side, head_rx_front, head_ry;
  double torso;                      // neck to hip
  double chest_side, waist_side;     // half widths seen from the side
  double shoulder_front, waist_front;  // half widths seen from the front
  double hip_spread;                 // each leg's distance from the middle, from the front
  double thigh, shin, upper_arm, forearm;
  double thigh_r, shin_r, arm_r, hand_r, shoe_r;
};

// The measures of a look's body: its height, and bare legs a little thinner than trousers.
Body body_of(const FigureLook& look);

enum class View { side, front, back };
enum class Mouth { closed, open };

inline Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
inline Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
inline Point operator*(Point a, double k) { return {a.x * k, a.y * k}; }
inline Point lerp(Point a, Point b, double t) { return a + (b - a) * t; }

struct Limb {
  Point root, joint, end;
};

// A figure's joints in a pose, relative to the origin. Side views face right (a left view is
// the mirrored sketch). Limbs: seen from the side [0] is the far one and [1] the near one;
// from the front or back [0] is on the left of the picture and [1] on the right.
struct Skeleton {
  View view = View::side;
  Point hip, neck, head;
  Limb arm[2], leg[2];
  bool legs_in_front = false;  // seated, seen from the front: the thighs come towards us
  bool arms_behind = false;    // seen from behind with the hands reaching forward
  bool flat_feet = false;      // both soles planted on the ground
  Mouth mouth = Mouth::closed;
  bool tray = false;           // a tray on the hand of arm[1]
  Point tray_at;

  void move(double dx, double dy);
};

// A limb from `root` reaching for `target`, its middle joint bent towards the `pole` side of
// the line (for pictures that pose a figure's hands where a prop needs them).
Limb reach(Point root, Point target, double upper, double lower, Point pole);

// The shoe at the end of leg i: a thick line from a to b of the body's shoe radius.
void shoe_line(const Body& body, const Skeleton& s, int i, Point& a, Point& b);

Skeleton pose_skeleton(const Body& body, Pose pose, Facing facing, int frame);

void draw_skeleton(Sketch& sketch, const FigureLook& look, const Body& body, const Skeleton& s);

}  // namespace coinville::art

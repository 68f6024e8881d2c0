// Draws a posed skeleton dressed in a look: limbs, body, head, hair and hat as layers of a
// sketch, back to front, so each part is ringed in ink where it covers another.
#include <cmath>

#include "core/art/figure_rig.h"

namespace coinville::art {
namespace {

using palette::ink;
namespace material = palette::material;

// A zero-length vector gives straight up instead of a division by zero, so a neck on the hip or a
// hand on the elbow still has a direction.
Point unit(Point p) { return length(p) > 0 ? p * (1 / length(p)) : Point{0, -1}; }

// Paints the bare arm first, then a slightly thicker sleeve over it, and the hand last so that no
// cuff hides it. The caller opens the layer.
void draw_arm(Sketch& k, const FigureLook& look, const Body& b, const Limb& arm) {
  k.capsule(arm.root, arm.joint, b.arm_r, look.skin);
  k.capsule(arm.joint, arm.end, b.arm_r * 0.9, look.skin);
  if (look.sleeves == Sleeves::long_sleeves) {
    k.capsule(arm.root, arm.joint, b.arm_r + 0.3, look.top);
    // The cuff stops 1.5 short of the wrist. At height 80 its round end (radius 2.0) reaches 0.5
    // past the wrist, while the hand (radius 1.8) still shows beyond it.
    k.capsule(arm.joint, arm.end - unit(arm.end - arm.joint) * 1.5, b.arm_r, look.top);
  } else {
    k.capsule(arm.root, lerp(arm.root, arm.joint, 0.5), b.arm_r + 0.4, look.top);
  }
  k.ellipse(arm.end.x, arm.end.y, b.hand_r, b.hand_r, look.skin);
}

void draw_leg(Sketch& k, const FigureLook& look, const Body& b, const Skeleton& s, int i) {
  const Limb& leg = s.leg[i];
  // Trousers colour both parts of the leg, shorts only the thigh, and a skirt leaves both in skin
  // because draw_skirt paints the cloth separately.
  const Shades& thigh = look.bottom == Bottom::skirt ? look.skin : look.bottom_colour;
  const Shades& shin = look.bottom == Bottom::trousers ? look.bottom_colour : look.skin;
  if (!s.legs_in_front) k.capsule(leg.root, leg.joint, b.thigh_r, thigh);  // else the lap shows
  k.capsule(leg.joint, leg.end, b.shin_r, shin);
  Point a, c;
  // stand_on measures this same line and radius to find the ground, so a shoe drawn differently
  // here would float above the pavement or sink into it.
  shoe_line(b, s, i, a, c);
  k.capsule(a, c, b.shoe_r, look.shoes);
}

// The body from the neck to below the hip, a little wider at the shoulders.
void draw_torso(Sketch& k, const FigureLook& look, const Body& b, const Skeleton& s) {
  const bool sideways = s.view == View::side;
  const double chest = sideways ? b.chest_side : b.shoulder_front;
  const double waist = sideways ? b.waist_side : b.waist_front;
  // The torso is built along the hip-to-neck line, so it tilts with the pose's lean. For an
  // upright body up is (0, -1) and across is (1, 0).
  const Point up = unit(s.neck - s.hip), across{-up.y, up.x};
  // The bottom edge lies 2 pixels past the hip to overlap the legs or skirt. The top edge is
  // narrowed by `round`: an adult's front is 6 either side at the neck and 9 three pixels lower.
  const Point top = s.neck, shoulder = s.neck - up * 3, bottom = s.hip - up * 2;
  const double round = sideways ? 2 : 3;
  k.capsule(s.neck + up * 1.5, s.neck - up * 2, sideways ? 1.8 : 2.2, look.skin);
  k.polygon({top - across * (chest - round), top + across * (chest - round), shoulder + across * chest,
             bottom + across * waist, bottom - across * waist, shoulder - across * chest},
            look.top);
}

// The skirt hangs straight down from the hip whatever the lean or the legs do. For an adult thigh
// of 15 the hem is 14.25 below the hip, just above a straight knee, and 3 pixels wider on each
// side than the waist.
void draw_skirt(Sketch& k, const FigureLook& look, const Body& b, const Skeleton& s) {
  const bool sideways = s.view == View::side;
  const double waist = sideways ? b.waist_side : b.waist_front;
  const double hem = s.hip.y + b.thigh * 0.95;
  k.polygon({{s.hip.x - waist, s.hip.y - 2}, {s.hip.x + waist, s.hip.y - 2}, {s.hip.x + waist + 3, hem},
             {s.hip.x - waist - 3, hem}},
            look.bottom_colour);
}

void draw_apron(Sketch& k, const FigureLook& look, const Body& b, const Skeleton& s) {
  // For an adult this runs from 7.8 above the hip to 12 below it. In the side view the apron is a
  // strip at positive x, because side skeletons face right and the sketch does the mirroring.
  const double top = s.hip.y - b.torso * 0.3, hem = s.hip.y + b.thigh * 0.8;
  if (s.view == View::back) {
    // From behind only the bow of its strings shows.
    k.rect(s.hip.x - b.waist_front, top, s.hip.x + b.waist_front, top + 1.5, look.apron_colour);
    k.ellipse(s.hip.x, top + 1, 1.8, 1.6, look.apron_colour);
    k.capsule({s.hip.x - 1, top + 1}, {s.hip.x - 2.5, top + 6}, 0.8, look.apron_colour);
    k.capsule({s.hip.x + 1, top + 1}, {s.hip.x + 2.5, top + 6}, 0.8, look.apron_colour);
    return;
  }
  if (s.view == View::side)
    k.polygon({{s.hip.x + b.waist_side - 2, top}, {s.hip.x + b.waist_side + 1, top},
               {s.hip.x + b.waist_side + 4, hem}, {s.hip.x + b.waist_side - 3, hem}},
              look.apron_colour);
  else
    k.polygon({{s.hip.x - b.waist_front + 2, top}, {s.hip.x + b.waist_front - 2, top},
               {s.hip.x + b.waist_front, hem}, {s.hip.x - b.waist_front, hem}},
              look.apron_colour);
}

// ---- the head

void side_hair(Sketch& k, const FigureLook& look, double hx, double hy, double rx, double ry) {
  // Works by covering: a mass of hair goes over the skull, then the parts that hang or stick out,
  // and last a patch of skin that uncovers the face. Hair added after that patch would lie over
  // the face.
  const Shades& h = look.hair_colour;
  if (look.hair == Hair::none) return;
  if (look.hair == Hair::curly) {
    k.ellipse(hx - 1.5, hy - 2.5, rx + 1.6, ry - 0.5, h);
    // Five curls, 3 pixels apart, along the top of the head: with rx 7 their centres run from hx -
    // 6 to hx + 6.
    for (int i = 0; i < 5; ++i) k.ellipse(hx - rx + 1 + i * 3, hy - ry + 1.5, 2.2, 2.2, h);
  } else {
    k.ellipse(hx - 1.2, hy - 2.6, rx + 0.5, ry - 2, h);
  }
  if (look.hair == Hair::long_hair) k.rect(hx - rx - 1, hy - 3, hx - 1.5, hy + ry + 7, h);
  if (look.hair == Hair::ponytail) k.capsule({hx - rx + 1, hy - 4}, {hx - rx - 3, hy + 7}, 2.2, h);
  if (look.hair == Hair::bun) k.ellipse(hx - 3.5, hy - ry, 3.6, 3.2, h);
  if (look.hair == Hair::spiky)
    for (int i = 0; i < 3; ++i)
      k.polygon({{hx - 6 + i * 4.0, hy - ry + 3}, {hx - 4 + i * 4.0, hy - ry - 2.5}, {hx - 1 + i * 4.0, hy - ry + 3}}, h);
  // The face shows again in front and below the hair line.
  k.ellipse(hx + 2.4, hy + 2.2, rx - 2.5, ry - 3.2, look.skin);
  k.ellipse(hx - 1.2, hy + 1.5, 1.4, 2, look.skin);  // the ear
}

void front_hair(Sketch& k, const FigureLook& look, double hx, double hy, double rx, double ry, bool back) {
  const Shades& h = look.hair_colour;
  if (look.hair == Hair::none) return;
  // How far the hair stands out beyond the skull on each side.
  const double grow = look.hair == Hair::curly ? 1.6 : 0.5;
  if (look.hair == Hair::long_hair) {
    // Two strands beside the face. They go down before the face's skin, which then trims their
    // inner edges; from behind, the wide rectangle below fills the gap between them.
    k.rect(hx - rx - 1, hy - 3, hx - rx + 3, hy + ry + 5, h);
    k.rect(hx + rx - 3, hy - 3, hx + rx + 1, hy + ry + 5, h);
  }
  if (look.hair == Hair::bun) k.ellipse(hx, hy - ry - 0.5, 3.6, 3, h);
  if (look.hair == Hair::spiky)
    for (int i = 0; i < 4; ++i)
      k.polygon({{hx - 7 + i * 4.0, hy - ry + 3}, {hx - 5 + i * 4.0, hy - ry - 2.5}, {hx - 2 + i * 4.0, hy - ry + 3}}, h);
  if (back) {
    // Covers nearly the whole skull. With ry 9 the hair ends 8.2 below the centre and the skin at
    // 9, which leaves a sliver of neck.
    k.ellipse(hx, hy - 0.5, rx + grow, ry - 0.3, h);
    if (look.hair == Hair::ponytail) k.capsule({hx, hy}, {hx, hy + ry + 6}, 2.2, h);
    if (look.hair == Hair::long_hair) k.rect(hx - rx - 1, hy, hx + rx + 1, hy + ry + 5, h);
    return;
  }
  // Hair above, face below: with ry 9 the hair spans hy - 9.4 to hy + 3.4, and the skin painted
  // next starts at hy - 3.2, which becomes the hair line.
  k.ellipse(hx, hy - 3, rx + grow, ry - 2.6, h);
  k.ellipse(hx, hy + 2.4, rx - 1.4, ry - 3.4, look.skin);
}

// Features are fixed pixel offsets from the head's centre, on the right because side skeletons
// face that way. They do not scale with the head, so they must also fit a child's.
void side_face(Sketch& k, const FigureLook& look, const Skeleton& s, double hx, double hy) {
  k.dots(hx + 3, hy - 1, hx + 4, hy + 1, ink);
  if (s.mouth == Mouth::open)
    k.dots(hx + 4, hy + 4, hx + 6, hy + 6, ink);
  else
    k.dot(hx + 5, hy + 4, look.skin.shadow);
  if (look.glasses) {
    k.dots(hx + 2, hy - 2, hx + 6, hy - 1, ink);
    k.dots(hx + 5, hy - 1, hx + 6, hy + 1, ink);
  }
  if (look.moustache) k.dots(hx + 3, hy + 3, hx + 7, hy + 4, look.hair_colour.base);
}

// The eyes lie at -3 to -2 and 2 to 3, mirror images about hx, so a feature moved on one side has
// to move on the other.
void front_face(Sketch& k, const FigureLook& look, const Skeleton& s, double hx, double hy) {
  k.dots(hx - 3, hy - 1, hx - 2, hy + 1, ink);
  k.dots(hx + 2, hy - 1, hx + 3, hy + 1, ink);
  if (s.mouth == Mouth::open)
    k.dots(hx - 1, hy + 4, hx + 1, hy + 6, ink);
  else
    k.dots(hx - 1, hy + 4, hx + 1, hy + 5, look.skin.shadow);
  if (look.glasses) {
    for (double ex : {hx - 3.0, hx + 2.0}) {
      k.dots(ex - 1, hy - 2, ex + 2, hy - 1, ink);
      k.dots(ex - 1, hy + 1, ex + 2, hy + 2, ink);
    }
    k.dots(hx - 1, hy - 1, hx + 1, hy, ink);
  }
  if (look.moustache) k.dots(hx - 2, hy + 3, hx + 2, hy + 4, look.hair_colour.base);
}

void draw_head(Sketch& k, const FigureLook& look, const Body& b, const Skeleton& s) {
  // The centre is rounded because the face is made of single dots. A walking adult's lean of 3
  // degrees puts the head about 2.88 ahead of the hip, which becomes 3 when the hip is at 0.
  const double hx = std::round(s.head.x), hy = std::round(s.head.y);
  const bool sideways = s.view == View::side, back = s.view == View::back;
  const double rx = sideways ? b.head_rx_side : b.head_rx_front, ry = b.head_ry;
  k.layer();
  k.ellipse(hx, hy, rx, ry, look.skin);
  if (sideways) {
    k.rect(hx + rx - 1, hy, hx + rx + 1, hy + 2, look.skin);  // the nose
    side_hair(k, look, hx, hy, rx, ry);
    // The beard comes after the hair's skin patch, which would cover it, and before the face, so
    // that the mouth stays visible.
    if (look.beard) k.ellipse(hx + 1.5, hy + 5, rx - 2, 3.6, look.hair_colour);
    side_face(k, look, s, hx, hy);
  } else {
    front_hair(k, look, hx, hy, rx, ry, back);
    if (back) {
      // The ears follow the hair, or curly hair, which is wider than they reach, would hide them.
      k.ellipse(hx - rx, hy + 1.5, 1.3, 2, look.skin);
      k.ellipse(hx + rx, hy + 1.5, 1.3, 2, look.skin);
    } else {
      if (look.beard) k.ellipse(hx, hy + 5, rx - 1.5, 3.6, look.hair_colour);
      front_face(k, look, s, hx, hy);
    }
  }
  if (look.headwear == Headwear::none) return;
  // Headwear needs a layer of its own: it gets an ink edge against the hair, and the cuts below
  // trim the hat without taking the face away.
  k.layer();
  const Shades& w = look.headwear_colour;
  // Repeating the base shade in first place sets brims and bands apart from the crown, which uses
  // all of w.
  const Shades brim{w.base, w.base, w.shadow};
  switch (look.headwear) {
    case Headwear::cap:
      k.ellipse(hx - (sideways ? 0.5 : 0), hy - 3.2, rx + 0.9, 6.8, w);
      // Cuts the ellipse down to a dome. This has to precede the peak, since the front one reaches
      // hy - 1.5, below the cut at hy - 2.8, and would lose its lower part.
      k.cut_rect(hx - 20, hy - 2.8, hx + 20, hy + 20);
      if (sideways)
        k.rect(hx + 2, hy - 4.6, hx + rx + 5, hy - 2.6, brim);
      else if (!back)
        k.ellipse(hx, hy - 3.2, rx + 1.6, 1.7, {w.shadow, w.shadow, w.shadow});  // its underside
      if (!back && !sideways) k.dots(hx - 1, hy - 7, hx + 1, hy - 5, palette::cloud);
      break;
    case Headwear::hat:
      k.rect(hx - rx + 1.5, hy - ry - 4, hx + rx - 1.5, hy - 4, w);
      // The brim overlaps the crown by one pixel, so no gap opens between them, and stands 4
      // pixels out from the head on either side.
      k.rect(hx - rx - 4, hy - 5, hx + rx + 4, hy - 3, brim);
      k.dots(hx - rx + 2, hy - 7, hx + rx - 2, hy - 5, w.shadow);
      break;
    case Headwear::beanie:
      k.ellipse(hx, hy - 3, rx + 0.8, 7.2, w);
      k.cut_rect(hx - 20, hy - 2, hx + 20, hy + 20);
      // The band's lower edge is exactly the cut line, so it finishes the trimmed dome.
      k.rect(hx - rx - 0.8, hy - 4.5, hx + rx + 0.8, hy - 2, brim);
      break;
    case Headwear::none:
      break;
  }
}

void draw_tray(Sketch& k, const Skeleton& s) {
  k.layer();
  // The top edge must stay at tray_at.y, where things standing on the tray are placed. hold_tray
  // sets the hand 2.5 below that, just under this 2-pixel plate.
  k.rect(s.tray_at.x - 8.5, s.tray_at.y, s.tray_at.x + 8.5, s.tray_at.y + 2, material::metal);
}

void arms_layer(Sketch& k, const FigureLook& look, const Body& b, const Skeleton& s) {
  k.layer();
  draw_arm(k, look, b, s.arm[0]);
  draw_arm(k, look, b, s.arm[1]);
}

void legs_layer(Sketch& k, const FigureLook& look, const Body& b, const Skeleton& s) {
  k.layer();
  draw_leg(k, look, b, s, 0);
  draw_leg(k, look, b, s, 1);
  if (s.legs_in_front) {
    const Shades& lap = look.bottom == Bottom::trousers || look.bottom == Bottom::shorts ? look.bottom_colour : look.skin;
    // Seated thighs seen end on: the lap, from the seat to the knees.
    const Point l = s.leg[0].joint, r = s.leg[1].joint;
    const Shades& cloth = look.bottom == Bottom::skirt ? look.bottom_colour : lap;
    // Relies on leg 0 being the left one, so that l.x is the smaller. For an adult seated upright
    // the knees are 6.1 either side and 3 below the hip, which gives a lap 18.2 wide, from 1 to 6
    // below the hip.
    k.rect(l.x - b.thigh_r, s.hip.y + 1, r.x + b.thigh_r, std::max(l.y, r.y) + b.thigh_r, cloth);
  }
}

// The torso goes over the skirt, overlapping it by 4 pixels at the waist of an upright figure, and
// the apron over both.
void body_layers(Sketch& k, const FigureLook& look, const Body& b, const Skeleton& s) {
  if (look.bottom == Bottom::skirt) {
    k.layer();
    draw_skirt(k, look, b, s);
  }
  k.layer();
  draw_torso(k, look, b, s);
  if (look.apron) {
    k.layer();
    draw_apron(k, look, b, s);
  }
}

// From far to near: index 0 is the far limb, dimmed to set it back, and index 1 the near one. The
// near arm comes after the head so that a raised hand passes in front of the face.
void draw_side(Sketch& k, const FigureLook& look, const Body& b, const Skeleton& s) {
  k.layer(dimmed_layer());
  draw_arm(k, look, b, s.arm[0]);
  k.layer(dimmed_layer());
  draw_leg(k, look, b, s, 0);
  k.layer();
  draw_leg(k, look, b, s, 1);
  body_layers(k, look, b, s);
  draw_head(k, look, b, s);
  k.layer();
  draw_arm(k, look, b, s.arm[1]);
}

// Serves both the front and the back view. Arms go first when the body hides them, as at the
// arcade cabinet; seated legs go after the body because they point at the viewer. The head is
// last, so hands folded behind it disappear.
void draw_front(Sketch& k, const FigureLook& look, const Body& b, const Skeleton& s) {
  if (s.arms_behind) arms_layer(k, look, b, s);
  if (!s.legs_in_front) legs_layer(k, look, b, s);
  body_layers(k, look, b, s);
  if (s.legs_in_front) legs_layer(k, look, b, s);
  if (!s.arms_behind) arms_layer(k, look, b, s);
  draw_head(k, look, b, s);
}

}  // namespace

void draw_skeleton(Sketch& k, const FigureLook& look, const Body& b, const Skeleton& s) {
  if (s.view == View::side)
    draw_side(k, look, b, s);
  else
    draw_front(k, look, b, s);
  // Drawn after everything else so that the plate covers the top of the hand carrying it.
  if (s.tray) draw_tray(k, s);
}

}  // namespace coinville::art

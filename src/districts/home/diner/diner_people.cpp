/*
 * Draws the seated guests and the standing waiter as sprite frames. For each list entry a fresh
 * sketch is opened, a ready-made skeleton is taken from the figure painter, its arms are aimed
 * anew where the entry asks for it, and the figure is painted from it. Glass and cloth are then
 * added at the point where the arm really ended. Images are collected in list order, so code that
 * picks a frame by number depends on the order of the caller's list.
 */
#include "districts/home/diner/diner_people.h"

#include "core/art/figure_rig.h"

namespace coinville::diner_art {

using art::Body;
using art::Point;
using art::Skeleton;
using art::Sketch;
namespace material = palette::material;

namespace {

// Puts arm i's hand at `hand`, the elbow bent out towards `pole` (relative to the shoulder).
void place_hand(const Body& b, Skeleton& s, int i, Point hand, Point pole) {
  const Point shoulder = s.arm[i].root;
  // The pole is given as an offset, but reach gets it as a point like the hand, so the shoulder is
  // added here.
  s.arm[i] = art::reach(shoulder, hand, b.upper_arm, b.forearm, shoulder + pole);
}

// A counter stool under a seated figure whose hips are at `hip_y`, seen from behind.
void stool(Sketch& k, double hip_y) {
  k.layer();
  k.rect(-2, hip_y + 5, 2, hip_y + 40, material::metal);
  k.layer();
  k.ellipse(0, hip_y + 2, 11, 4, material::red_cloth);
}

// Lean_back keeps the arms of the painter's leaning frame; every other pose starts upright and
// replaces both arms, so a new pose must place both hands too.
Skeleton seated_skeleton(const Body& b, Seen seen, Seated pose) {
  constexpr int upright = 0, leaning = 6;  // frames of the painter's seated pose
  Skeleton s = art::pose_skeleton(b, art::Pose::sit_down, art::Facing::down,
                                  pose == Seated::lean_back ? leaning : upright);
  const bool behind = seen == Seen::from_behind;
  if (behind) {
    s.view = art::View::back;
    s.legs_in_front = false;
    // Facing the counter, the arms reach forward: only what rises above the shoulders shows.
    s.arms_behind = pose != Seated::lean_back;
  }
  const Point head = s.head;
  // The resting height hangs on the skeleton, not on fixed rows, so it follows the build of the
  // look.
  const double rest_y = behind ? s.neck.y + 8 : s.hip.y - 6;  // on the counter, on the table
  switch (pose) {
    case Seated::lean_back:
      break;
    case Seated::hands_forward:
      place_hand(b, s, 0, {-6, rest_y}, {-14, 2});
      place_hand(b, s, 1, {6, rest_y}, {14, 2});
      break;
    case Seated::chin_in_hand:
      place_hand(b, s, 0, {-6, rest_y}, {-14, 2});
      // From behind, the hand sits 8 px beside the head's middle instead of 3, since the arms are
      // painted behind the figure there and would be hidden more easily.
      place_hand(b, s, 1, {head.x + (behind ? 8 : 3), head.y + 7}, {14, 10});
      break;
    case Seated::drink:
      place_hand(b, s, 0, {-6, rest_y}, {-14, 2});
      place_hand(b, s, 1, {head.x + (behind ? 8 : 2), head.y + 5}, {14, 8});
      break;
    case Seated::wave:
      place_hand(b, s, 0, {-6, rest_y}, {-14, 2});
      place_hand(b, s, 1, {head.x + 12, head.y - 10}, {18, 0});
      s.mouth = art::Mouth::open;
      break;
    case Seated::cheer:
      place_hand(b, s, 0, {head.x - 12, head.y - 8}, {-18, 0});
      place_hand(b, s, 1, {head.x + 12, head.y - 8}, {18, 0});
      s.mouth = art::Mouth::open;
      break;
  }
  return s;
}

}  // namespace

void juice_glass(Sketch& k, double x, double bottom) {
  k.layer();
  k.rect(x - 3, bottom - 8, x + 3, bottom, material::glass);
  k.layer({.outline = false});
  k.rect(x - 2, bottom - 6, x + 2, bottom - 1, material::orange_cloth);
  k.layer({.outline = false, .shade = false});
  k.rect(x + 1, bottom - 12, x + 2, bottom - 7, material::red_cloth);  // the straw
}

engine::SpriteFrames seated_person(const art::FigureLook& look, Seen seen,
                                   const std::vector<Seated>& poses, std::optional<int> crop_below,
                                   bool on_stool) {
  const Body b = art::body_of(look);
  std::vector<engine::Image> images;
  for (Seated pose : poses) {
    Sketch k(art::figure_width, art::figure_height, art::figure_origin_x, art::figure_origin_y);
    const Skeleton s = seated_skeleton(b, seen, pose);
    // The stool comes first, so that the sitter is painted over its seat.
    if (on_stool) stool(k, s.hip.y);
    k.layer();
    art::draw_skeleton(k, look, b, s);
    // The glass's bottom is 3 px below the hand, so the fingers close around its lower part.
    if (pose == Seated::drink) juice_glass(k, s.arm[1].end.x, s.arm[1].end.y + 3);
    engine::Image img = k.render();
    // This tests whether a row was given, so 0 also crops. The named row itself stays: with 34,
    // clearing starts 35 rows below the origin.
    if (crop_below)
      for (int y = art::figure_origin_y + *crop_below + 1; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) img.at(x, y) = engine::transparent;
    images.push_back(std::move(img));
  }
  return art::figure_picture(std::move(images));
}

engine::SpriteFrames standing_waiter(const art::FigureLook& look,
                                     const std::vector<WaiterHand>& frames) {
  const Body b = art::body_of(look);
  std::vector<engine::Image> images;
  for (const WaiterHand& f : frames) {
    Sketch k(art::figure_width, art::figure_height, art::figure_origin_x, art::figure_origin_y);
    Skeleton s = art::pose_skeleton(b, art::Pose::stand, art::Facing::down, 0);
    // Without a place the arm stays as the standing pose has it.
    if (f.hand) place_hand(b, s, 0, *f.hand, {-14, 6});
    if (f.talking) {
      place_hand(b, s, 1, {12, -8}, {14, 6});
      s.mouth = art::Mouth::open;
    }
    art::draw_skeleton(k, look, b, s);
    // For a hand that reaches (-14, 8), the cloth covers x -18 to -10 and y 9 to 11.
    if (f.cloth) {
      k.layer();
      k.rect(s.arm[0].end.x - 4, s.arm[0].end.y + 1, s.arm[0].end.x + 4, s.arm[0].end.y + 3,
             material::white_cloth);
    }
    if (f.glass) juice_glass(k, s.arm[0].end.x, s.arm[0].end.y + 3);
    images.push_back(k.render());
  }
  return art::figure_picture(std::move(images));
}

}  // namespace coinville::diner_art

// The poses of the figure painter: joint angles and hand places for every frame, turned into
// skeletons and stood on their ground line.
#include <algorithm>
#include <cmath>

#include "core/art/figure_rig.h"

namespace coinville::art {

namespace {

constexpr double pi = 3.14159265358979323846;

// A limb by angles: the upper part `deg` from straight down, the lower part turned on by `bend`.
Limb swing(Point root, double deg, double bend, double upper, double lower) {
  const Point joint = root + down_dir(deg) * upper;
  return {root, joint, joint + down_dir(deg + bend) * lower};
}

// The lowest pixel row (relative to the origin) whose centre lies in a thick line, as the
// sketch fills it; -1e9 when it fills none.
double lowest_row(Point a, Point b, double r) {
  const double vx = b.x - a.x, vy = b.y - a.y, len2 = vx * vx + vy * vy;
  auto inside = [&](double x, double y) {
    const double t = len2 > 0 ? std::clamp(((x - a.x) * vx + (y - a.y) * vy) / len2, 0.0, 1.0) : 0;
    const double dx = x - (a.x + t * vx), dy = y - (a.y + t * vy);
    return dx * dx + dy * dy <= r * r + 1e-6;  // as the sketch fills
  };
  const int x0 = int(std::floor(std::min(a.x, b.x) - r)) - 1, x1 = int(std::ceil(std::max(a.x, b.x) + r)) + 1;
  for (int row = int(std::ceil(std::max(a.y, b.y) + r)); row >= int(std::floor(std::min(a.y, b.y) - r)); --row)
    for (int col = x0; col <= x1; ++col)
      if (inside(col + 0.5, row + 0.5)) return row;
  return -1e9;
}

// Moves the skeleton by whole pixels so that the ink under its lowest limb is on `row`.
void stand_on(const Body& body, Skeleton& s, int row) {
  double low = -1e9;
  for (int i = 0; i < 2; ++i) {
    Point a, b;
    shoe_line(body, s, i, a, b);
    low = std::max({low, lowest_row(a, b, body.shoe_r), lowest_row(s.leg[i].joint, s.leg[i].end, body.shin_r),
                    lowest_row(s.arm[i].end, s.arm[i].end, body.hand_r)});
  }
  s.move(0, row - 1 - low);
}

// ---- seen from the side, facing right

struct Side {
  double lean = 0;                   // torso tilted forward, degrees
  double thigh[2] = {0, 0}, knee[2] = {0, 0};  // [far, near]; knee bends the shin back
  double arm[2] = {0, 0}, elbow[2] = {0, 0};   // elbow bends the forearm forward
  Mouth mouth = Mouth::closed;
};

Point side_shoulder(const Body& b, const Skeleton& s) {
  const Point up = (s.neck - s.hip) * (1 / b.torso);
  return s.hip + up * (b.torso - 3.5);
}

Skeleton side(const Body& b, const Side& a) {
  Skeleton s;
  s.view = View::side;
  s.mouth = a.mouth;
  const Point up{std::sin(a.lean * pi / 180), -std::cos(a.lean * pi / 180)};
  s.neck = s.hip + up * b.torso;
  s.head = s.neck + up * (b.head_ry + 1) + Point{1, 0};
  for (int i = 0; i < 2; ++i) {
    s.leg[i] = swing(s.hip, a.thigh[i], -a.knee[i], b.thigh, b.shin);
    s.arm[i] = swing(side_shoulder(b, s), a.arm[i], a.elbow[i], b.upper_arm, b.forearm);
  }
  return s;
}

// Arms swinging against the legs, the elbows bending more on the forward swing.
void swing_arms(Side& a, double near) {
  a.arm[1] = near;
  a.arm[0] = -near;
  for (int i = 0; i < 2; ++i) a.elbow[i] = 12 + std::max(0.0, a.arm[i]) * 0.6;
}

// One stride: a few frames leading with the near leg, then as many with the far one. The
// entry at index 1 is the lead foot's contact (the footfall).
// {supporting thigh, knee, swinging thigh, knee, near arm}
struct Stride {
  double support, support_knee, swinging, swinging_knee, near_arm;
};

template <int N>
Side stride_frame(const Stride (&table)[N], int frame, double lean, double elbow_base) {
  const Stride& t = table[frame % N];
  Side a;
  a.lean = lean;
  // The first N frames lead with the near leg, the next N with the far one.
  const bool near_leads = frame % (2 * N) < N;
  const int lead = near_leads ? 1 : 0, other = 1 - lead;
  a.thigh[lead] = t.swinging, a.knee[lead] = t.swinging_knee;
  a.thigh[other] = t.support, a.knee[other] = t.support_knee;
  swing_arms(a, near_leads ? t.near_arm : -t.near_arm);
  for (int i = 0; i < 2; ++i) a.elbow[i] += elbow_base;
  return a;
}

// Walking, six frames: 0 the near leg passes, 1 it lands ahead (the footfall), 2 takes the
// weight.
constexpr Stride walk_table[3] = {
    {-2, 4, 14, 46, -6},
    {-22, 14, 26, 4, -24},
    {-18, 40, 12, 14, -14},
};
// Running, ten frames, each leg's footfall at 1 and 6: 0 the lead leg swings through tucked,
// 1 lands ahead, 2 takes the weight, 3 is under the body, 4 pushes off as the other comes
// through; each leg thus goes on, frame by frame, as the other one's entries.
constexpr Stride run_table[5] = {
    {-35, 40, 38, 100, -24},
    {-40, 50, 42, 22, -48},
    {-30, 100, 18, 34, -32},
    {-5, 110, 2, 28, -8},
    {20, 105, -22, 16, 14},
};

Skeleton side_walk(const Body& b, int frame) { return side(b, stride_frame(walk_table, frame, 3, 0)); }
Skeleton side_run(const Body& b, int frame) { return side(b, stride_frame(run_table, frame, 14, 70)); }

Side standing() {
  Side a;
  a.thigh[0] = -3, a.knee[0] = 2, a.thigh[1] = 3, a.knee[1] = 2;
  a.arm[0] = 5, a.elbow[0] = 8, a.arm[1] = -3, a.elbow[1] = 8;
  return a;
}

Side guard(Side a) {
  a.arm[1] = 55, a.elbow[1] = 100;
  a.arm[0] = 25, a.elbow[0] = 125;
  return a;
}

Skeleton kick(const Body& b, Pose pose, int frame) {
  // {lean, chamber thigh, chamber knee, kick thigh, back thigh, back knee}
  struct Kick {
    double lean, chamber, chamber_knee, out, back, back_knee;
  };
  static constexpr Kick middle{-10, 85, 110, 88, 68, 70};
  static constexpr Kick low{-4, 50, 90, 42, 45, 60};
  static constexpr Kick high{-24, 110, 125, 136, 108, 85};
  const Kick& k = pose == Pose::kick_low ? low : pose == Pose::kick_high ? high : middle;
  Side a = guard({});
  a.lean = frame == 1 ? k.lean * 1.4 : k.lean;
  a.thigh[0] = -6, a.knee[0] = 12;
  a.thigh[1] = frame == 0 ? k.chamber : frame == 1 ? k.out : k.back;
  a.knee[1] = frame == 0 ? k.chamber_knee : frame == 1 ? 0 : k.back_knee;
  return side(b, a);
}

// Climbing: the hands take turns on a vine 16 pixels ahead, the knees rise with them.
Skeleton climb(const Body& b, int frame) {
  Side a;
  Skeleton s = side(b, a);
  s.move(-2, 3);
  const double grip = 14;
  const double reach_high = s.neck.y - 24, reach_low = s.neck.y - 6;
  // Per frame: how far up each hand is (0 low, 1 high); the opposite knee rises.
  static constexpr double near_up[4] = {1, 0.5, 0, 0.5};
  const double t = near_up[frame % 4];
  const double near_hand = reach_low + (reach_high - reach_low) * t;
  const double far_hand = reach_low + (reach_high - reach_low) * (1 - t);
  const Point shoulder = side_shoulder(b, s);
  const Point elbows = shoulder + Point{18, 14}, knees = s.hip + Point{20, 0};
  s.arm[1] = reach(shoulder, {grip, near_hand}, b.upper_arm, b.forearm, elbows);
  s.arm[0] = reach(shoulder, {grip, far_hand}, b.upper_arm, b.forearm, elbows);
  const double foot_hang = s.hip.y + b.thigh + b.shin - 1, foot_up = s.hip.y + b.thigh * 0.9;
  s.leg[0] = reach(s.hip, {8 + 3 * (1 - t), foot_up + (foot_hang - foot_up) * t}, b.thigh, b.shin, knees);
  s.leg[1] = reach(s.hip, {8 + 3 * t, foot_up + (foot_hang - foot_up) * (1 - t)}, b.thigh, b.shin, knees);
  return s;
}

// ---- seen from the front or from behind

struct Front {
  double arm_out[2] = {7, 7};  // degrees away from the body
  double elbow[2] = {6, 6};    // forearm turned further out (and up)
  double lift[2] = {0, 0};     // a foot raised towards the viewer, pixels
  Mouth mouth = Mouth::closed;
};

Point front_shoulder(const Body& b, const Skeleton& s, int i) {
  const double side = i == 0 ? -1 : 1;
  return {s.neck.x + side * (b.shoulder_front - 1.5), s.neck.y + 3.5};
}

Limb front_arm(const Body& b, const Skeleton& s, int i, double out, double elbow) {
  const double side = i == 0 ? -1 : 1;
  const Point root = front_shoulder(b, s, i);
  const Point u = down_dir(out), d = down_dir(out + elbow);
  const Point joint = root + Point{side * u.x, u.y} * b.upper_arm;
  return {root, joint, joint + Point{side * d.x, d.y} * b.forearm};
}

Skeleton front(const Body& b, const Front& a, View view = View::front) {
  Skeleton s;
  s.view = view;
  s.mouth = a.mouth;
  s.neck = {0, -b.torso};
  s.head = {0, s.neck.y - b.head_ry - 1};
  for (int i = 0; i < 2; ++i) {
    const double side = i == 0 ? -1 : 1;
    const Point root{side * b.hip_spread, 0};
    const double drop = b.thigh + b.shin - a.lift[i];
    s.leg[i] = {root, root + Point{side * 0.3, b.thigh - a.lift[i] * 0.4}, root + Point{side * 0.2, drop}};
    s.arm[i] = front_arm(b, s, i, a.arm_out[i], a.elbow[i]);
  }
  return s;
}

// Walking towards or away from the viewer: the feet take turns to lift, the arms swing.
Skeleton front_walk(const Body& b, int frame, View view) {
  static constexpr double lift_left[6] = {4, 0, 0, 0, 1, 2};
  static constexpr double lift_right[6] = {0, 1, 2, 4, 0, 0};
  static constexpr double swing_left[6] = {-1, -1, 0, 1, 1, 0};  // 1: forward
  Front a;
  a.lift[0] = lift_left[frame % 6];
  a.lift[1] = lift_right[frame % 6];
  for (int i = 0; i < 2; ++i) {
    const double forward = i == 0 ? swing_left[frame % 6] : -swing_left[frame % 6];
    a.elbow[i] = forward > 0 ? -28 * forward : 4;
    a.arm_out[i] = forward > 0 ? 6 : 8 + 3 * -forward;
  }
  return front(b, a, view);
}

// Seated on a bench, seen from the front; `lean` 0 sits upright with the hands on the knees,
// 1 leans back with the hands behind the head.
Skeleton seated(const Body& b, double lean, double bow = 0) {
  Skeleton s = front(b, {});
  s.legs_in_front = true;
  const double shorten = b.torso * (0.12 * lean - 0.06 * bow);
  s.neck.y += shorten;
  s.head.y += shorten + 2 * bow;
  for (int i = 0; i < 2; ++i) {
    const double side = i == 0 ? -1 : 1;
    const Point root{side * b.hip_spread, 0};
    // The thighs come towards us: short, the knees apart, a lap between them.
    const Point knee = root + Point{side * (2.5 + lean), 3};
    s.leg[i] = {root, knee, knee + Point{side * (lean * 1.5 - 0.5), b.shin + 3}};
    const Point hands_on_knees = knee + Point{side * 0.5, -1};
    const Point behind_head = s.head + Point{side * 3, -1};
    // The hands go out round the sides on their way up, not across the body.
    const double t = std::clamp((lean - 0.15) / 0.85, 0.0, 1.0);
    const Point beside{side * (b.shoulder_front + 7), s.neck.y + 4};
    const Point hand = lerp(lerp(hands_on_knees, beside, t), lerp(beside, behind_head, t), t);
    const Point shoulder = front_shoulder(b, s, i);
    s.arm[i] = reach(shoulder, hand, b.upper_arm, b.forearm, shoulder + Point{side * 15, 5});
  }
  return s;
}

// From seated upright (0) to standing (1), the feet where they are.
Skeleton rising(const Body& b, double up) {
  Skeleton sit = seated(b, 0, up > 0 ? 0 : 1);
  Skeleton stand = front(b, {});
  const double feet_sit = sit.leg[0].end.y, feet_stand = stand.leg[0].end.y;
  stand.move(0, feet_sit - feet_stand);
  Skeleton s = stand;
  s.hip = lerp(sit.hip, stand.hip, up);
  s.neck = lerp(sit.neck, stand.neck, up);
  s.head = lerp(sit.head, stand.head, up);
  s.legs_in_front = up < 0.5;
  for (int i = 0; i < 2; ++i) {
    s.leg[i] = {lerp(sit.leg[i].root, stand.leg[i].root, up), lerp(sit.leg[i].joint, stand.leg[i].joint, up),
                stand.leg[i].end};
    s.arm[i] = {lerp(sit.arm[i].root, stand.arm[i].root, up), lerp(sit.arm[i].joint, stand.arm[i].joint, up),
                lerp(sit.arm[i].end, stand.arm[i].end, up)};
  }
  return s;
}

// The tray held up on one hand, beside the body at the height the waiter's orders need.
void hold_tray(const Body& b, Skeleton& s, int arm, double side) {
  s.tray = true;
  s.tray_at = {side * tray_reach, tray_top};
  const Point shoulder = s.view == View::side ? side_shoulder(b, s) : front_shoulder(b, s, arm);
  const Point hand{side * (tray_reach - 3), tray_top + 2.5};
  s.arm[arm] = reach(shoulder, hand, b.upper_arm, b.forearm, hand + Point{0, 15});
}

Skeleton carry_tray(const Body& b, Facing facing, int frame) {
  if (facing == Facing::right || facing == Facing::left) {
    Skeleton s = side_walk(b, frame);
    stand_on(b, s, feet_row);
    hold_tray(b, s, 1, 1);
    return s;
  }
  const bool back = facing == Facing::up;
  Skeleton s = front_walk(b, frame, back ? View::back : View::front);
  stand_on(b, s, feet_row);
  // The tray is always on his right hand: the picture's left from the front, right from behind.
  hold_tray(b, s, back ? 1 : 0, back ? 1 : -1);
  return s;
}

}  // namespace

Grip swing_grip(int frame) {
  static constexpr Grip grips[7] = {{{4, -44}, 180}, {{-4, -45}, 205}, {{6, -44}, 160},
                                    {{14, -34}, 120}, {{18, -20}, 80}, {{18, -9}, 52},
                                    {{16, -5}, 38}};
  return grips[std::clamp(frame, 0, 6)];
}

Limb reach(Point root, Point target, double upper, double lower, Point pole) {
  const Point d = target - root;
  const double dist = std::clamp(length(d), std::fabs(upper - lower) + 0.01, upper + lower - 0.01);
  const Point u = length(d) > 0 ? d * (1 / length(d)) : Point{0, 1};
  const double along = (upper * upper - lower * lower + dist * dist) / (2 * dist);
  const double side = std::sqrt(std::max(0.0, upper * upper - along * along));
  const Point normal{-u.y, u.x};
  const Point a = root + u * along + normal * side, b = root + u * along - normal * side;
  const Point joint = length(a - pole) <= length(b - pole) ? a : b;
  return {root, joint, root + u * dist};
}

void Skeleton::move(double dx, double dy) {
  const Point d{dx, dy};
  hip = hip + d, neck = neck + d, head = head + d, tray_at = tray_at + d;
  for (Limb* l : {&arm[0], &arm[1], &leg[0], &leg[1]}) l->root = l->root + d, l->joint = l->joint + d, l->end = l->end + d;
}

void shoe_line(const Body& body, const Skeleton& s, int i, Point& a, Point& b) {
  const Limb& leg = s.leg[i];
  if (s.view == View::side) {
    Point d = leg.end - leg.joint;
    d = s.flat_feet || length(d) == 0 ? Point{0, 1} : d * (1 / length(d));
    const Point forward{d.y, -d.x};
    a = leg.end - forward * 1.5 + d * 0.8;
    b = leg.end + forward * (body.shoe_r + 2.5) + d * 0.8;
    return;
  }
  const double side = i == 0 ? -1 : 1;
  a = leg.end + Point{side * 0.5 - 1.5, 0.8};
  b = leg.end + Point{side * 0.5 + 1.5, 0.8};
}

Body body_of(const FigureLook& look) {
  static constexpr Body child{6.5, 7.5, 8, 16, 4.5, 4, 7, 6, 2.8, 9.5, 8.5, 8, 7, 2.3, 2.0, 1.6, 1.5, 1.7};
  static constexpr Body adult{7, 8, 9, 26, 5.5, 5, 9, 7.5, 3.6, 15, 14, 11.5, 10.5, 3.0, 2.6, 2.0, 1.8, 2.0};
  const double t = std::clamp((look.height - 56) / 24.0, 0.0, 1.5);
  auto mix = [t](double c, double a) { return c + (a - c) * t; };
  Body body{mix(child.head_rx_side, adult.head_rx_side), mix(child.head_rx_front, adult.head_rx_front),
          mix(child.head_ry, adult.head_ry), mix(child.torso, adult.torso),
          mix(child.chest_side, adult.chest_side), mix(child.waist_side, adult.waist_side),
          mix(child.shoulder_front, adult.shoulder_front), mix(child.waist_front, adult.waist_front),
          mix(child.hip_spread, adult.hip_spread), mix(child.thigh, adult.thigh), mix(child.shin, adult.shin),
          mix(child.upper_arm, adult.upper_arm), mix(child.forearm, adult.forearm),
          mix(child.thigh_r, adult.thigh_r), mix(child.shin_r, adult.shin_r), mix(child.arm_r, adult.arm_r),
          mix(child.hand_r, adult.hand_r), mix(child.shoe_r, adult.shoe_r)};
  if (look.bottom == Bottom::skirt) body.thigh_r *= 0.8;
  if (look.bottom != Bottom::trousers) body.shin_r *= 0.8;
  return body;
}

Skeleton pose_skeleton(const Body& b, Pose pose, Facing facing, int frame) {
  const bool sideways = facing == Facing::right || facing == Facing::left;
  const View away = View::back;
  Skeleton s;
  int ground = feet_row;
  switch (pose) {
    case Pose::stand:
      s = sideways ? side(b, standing()) : front(b, {}, facing == Facing::up ? away : View::front);
      break;
    case Pose::walk:
      s = sideways ? side_walk(b, frame) : front_walk(b, frame, facing == Facing::up ? away : View::front);
      break;
    case Pose::carry_tray:
      return carry_tray(b, facing, frame);
    case Pose::run:
      s = side_run(b, frame);
      break;
    case Pose::talk: {
      Side a = standing();
      a.arm[1] = frame == 0 ? 22 : 30, a.elbow[1] = frame == 0 ? 75 : 95;
      a.mouth = frame == 0 ? Mouth::closed : Mouth::open;
      s = side(b, a);
      break;
    }
    case Pose::cheer: {
      Front a;
      a.mouth = Mouth::open;
      for (int i = 0; i < 2; ++i) a.arm_out[i] = frame == 0 ? 150 : 95, a.elbow[i] = frame == 0 ? 8 : 75;
      s = front(b, a);
      break;
    }
    case Pose::sit_down:
      s = seated(b, frame / 6.0);
      ground = seat_feet_row;
      break;
    case Pose::stand_up: {
      static constexpr double up[7] = {0, 0, 0, 0, 0.35, 0.7, 1};
      s = frame == 0 ? seated(b, 1) : frame == 1 ? seated(b, 0.5) : rising(b, up[frame]);
      if (frame == 3) s = seated(b, 0, 1);
      ground = seat_feet_row;
      break;
    }
    case Pose::fight_stance: {
      Side a = guard({});
      a.lean = 10, a.thigh[0] = -30, a.knee[0] = 4, a.thigh[1] = 32, a.knee[1] = 34;
      s = side(b, a);
      s.flat_feet = true;
      ground = stance_feet_row;
      break;
    }
    case Pose::kick:
    case Pose::kick_low:
    case Pose::kick_high:
      s = kick(b, pose, frame);
      ground = stance_feet_row;
      break;
    case Pose::climb:
      return climb(b, frame);
    case Pose::carry_basket: {
      s = front_walk(b, frame, View::front);
      stand_on(b, s, ground);
      for (int i = 0; i < 2; ++i) {
        const double sd = i == 0 ? -1 : 1;
        const Point shoulder = front_shoulder(b, s, i);
        s.arm[i] = reach(shoulder, {sd * basket_grip_x, basket_grip_y}, b.upper_arm, b.forearm,
                         shoulder + Point{sd * 9, 12});
      }
      return s;
    }
    case Pose::toss: {
      Side a = standing();
      a.lean = frame == 0 ? -4 : 6;
      a.arm[1] = frame == 0 ? -40 : 100, a.elbow[1] = frame == 0 ? 10 : -15;
      a.thigh[1] = 12, a.knee[1] = 4;  // the near foot steps forward into the throw
      s = side(b, a);
      break;
    }
    case Pose::slide: {
      Side a;
      a.lean = -35;
      a.thigh[1] = 70, a.knee[1] = -8;
      a.thigh[0] = 35, a.knee[0] = 115;
      a.arm[1] = 120, a.elbow[1] = 25;
      a.arm[0] = -80, a.elbow[0] = 10;
      s = side(b, a);
      break;
    }
    case Pose::jump: {
      Side a;
      a.lean = 8;
      a.arm[0] = 145, a.elbow[0] = 15, a.arm[1] = 160, a.elbow[1] = 10;
      a.thigh[0] = 35, a.knee[0] = 70, a.thigh[1] = 60, a.knee[1] = 80;
      s = side(b, a);
      break;
    }
    case Pose::fall: {
      Side a;
      a.lean = -30.0 * (frame + 1);
      a.mouth = Mouth::open;
      a.arm[0] = 150, a.elbow[0] = -20, a.arm[1] = 190, a.elbow[1] = -30;
      a.thigh[0] = 50, a.knee[0] = 30, a.thigh[1] = 80, a.knee[1] = 20;
      s = side(b, a);
      break;
    }
    case Pose::bow: {
      Side a = standing();
      a.lean = 24.0 * std::clamp(frame, 0, 2);
      a.arm[0] = a.arm[1] = 10 + a.lean * 0.8, a.elbow[0] = a.elbow[1] = 4;
      s = side(b, a);
      break;
    }
    case Pose::dizzy: {
      // {lean, far arm, near arm, elbows, knees}
      static constexpr double dizzy[4][5] = {
          {-20, 150, 170, 20, 10}, {-8, 95, 120, 30, 18}, {8, 30, 45, 40, 22}, {0, 5, -3, 8, 2}};
      const double* d = dizzy[std::clamp(frame, 0, 3)];
      Side a;
      a.lean = d[0];
      a.arm[0] = d[1], a.arm[1] = d[2], a.elbow[0] = a.elbow[1] = d[3];
      a.thigh[0] = -6, a.thigh[1] = 8, a.knee[0] = a.knee[1] = d[4];
      a.mouth = frame < 2 ? Mouth::open : Mouth::closed;
      s = side(b, a);
      break;
    }
    case Pose::skate: {
      Side a;
      a.lean = 8;
      a.thigh[1] = 16, a.knee[1] = 18, a.thigh[0] = -16, a.knee[0] = 8;
      a.arm[1] = 75, a.elbow[1] = 25, a.arm[0] = -55, a.elbow[0] = 15;
      s = side(b, a);
      break;
    }
    case Pose::throw_up: {
      // The throwing arm is the right one, on the picture's right from behind; a throw to
      // the left is the mirrored picture.
      // {arm out, elbow} per frame, straight up and diagonally
      static constexpr double arm[2][3][2] = {{{40, 115}, {75, 120}, {172, 2}},
                                              {{40, 115}, {75, 120}, {128, 4}}};
      const double* pose = arm[facing == Facing::up ? 0 : 1][std::clamp(frame, 0, 2)];
      Front a;
      a.arm_out[1] = pose[0];
      a.elbow[1] = pose[1];
      a.arm_out[0] = 14, a.elbow[0] = 10;
      s = front(b, a, away);
      break;
    }
    case Pose::swing: {
      Side a = standing();
      a.lean = frame >= 4 ? 8 : frame == 1 ? -6 : 0;
      a.thigh[1] = 10, a.knee[1] = 6;  // the near foot forward, braced for the blow
      s = side(b, a);
      stand_on(b, s, ground);
      const Point hands = swing_grip(frame).hands;
      const Point shoulder = side_shoulder(b, s);
      for (int i = 0; i < 2; ++i)
        s.arm[i] = reach(shoulder, hands + Point{i == 0 ? -1.0 : 1.0, 0}, b.upper_arm, b.forearm,
                         shoulder + Point{-6, 10});
      return s;
    }
    case Pose::scratch_head: {
      Side a = standing();
      s = side(b, a);
      stand_on(b, s, ground);
      const Point shoulder = side_shoulder(b, s);
      const Point hand = s.head + Point{frame == 0 ? -4.0 : -2.0, frame == 0 ? -5.0 : -7.0};
      s.arm[1] = reach(shoulder, hand, b.upper_arm, b.forearm, shoulder + Point{12, 4});
      return s;
    }
    case Pose::arcade: {
      s = front(b, {}, away);
      s.arms_behind = true;
      stand_on(b, s, ground);
      for (int i = 0; i < 2; ++i) {
        const double sd = i == 0 ? -1 : 1;
        const Point shoulder = front_shoulder(b, s, i);
        s.arm[i] = reach(shoulder, {sd * 3, s.hip.y - 17}, b.upper_arm, b.forearm, shoulder + Point{sd * 15, 12});
      }
      return s;
    }
  }
  stand_on(b, s, ground);
  return s;
}

}  // namespace coinville::art

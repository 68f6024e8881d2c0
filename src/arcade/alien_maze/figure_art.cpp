// The figures of the maze: the alien in his twelve looks and his fall and jump, the
// bandit guards, the boss robot and its clones, the lasers, the explosion and the icons.
#include <cmath>
#include <string>

#include "arcade/alien_maze/art.h"

namespace coinville::alien_art {

namespace {

using alien_maze::heading;
using alien_maze::headings;

// Coordinates run from -22 to 22 with y growing downward: the alien's feet are at y 13 and his
// antenna ball is at -19. Taller or wider figures pass their own canvas size and origin instead of
// these.
constexpr int fig = 44, fig_o = 22;  // figures are drawn on 44 by 44 around their position

// Factors for shifting a part along the heading: an offset such as ax(h) * 5 moves it sideways for
// right and left and drops out for up and down.
double ax(heading h) { return alien_maze::step_x(h); }
double ay(heading h) { return alien_maze::step_y(h); }

// ---------------------------------------------------------------- the alien

enum class alien_pose { stand, walk, push, fall, jump };

// A round green body, two stubby feet, an antenna and one big eye looking his way.
void paint_alien(Sketch& k, heading h, alien_pose pose, int frame, double tilt = 0) {
  // Only the walk pose strides, and only on odd frames, so the other poses ignore the frame
  // number.
  const bool stride = pose == alien_pose::walk && frame % 2 == 1;
  const double lean = pose == alien_pose::push ? 3 : 0;
  // The jump raises by and not the feet, which keep their fixed y of 13, so the body lifts 2 px
  // off them.
  const double bx = ax(h) * lean, by = ay(h) * lean + (pose == alien_pose::jump ? -2 : 0);
  k.layer();
  // Used both as a factor and as a condition: sideways the stride spreads the feet from 6 to 8 px
  // off the middle, otherwise it lifts them by 1 px.
  const double side = h == heading::right || h == heading::left ? 1 : 0;
  k.ellipse(bx - 6 - side * (stride ? 2 : 0), 13 + (stride && !side ? -1 : 0), 4, 3, material::leaves);
  k.ellipse(bx + 6 + side * (stride ? 2 : 0), 13 + (stride && !side && frame == 3 ? -1 : 0), 4, 3,
            material::leaves);
  k.layer();
  // Tilt moves the antenna and its ball alone; the body stays upright.
  k.capsule({bx + tilt, by - 11}, {bx + 4 + tilt, by - 18}, 1, material::stone);
  k.ellipse(bx + 4 + tilt, by - 19, 2.5, 2.5, material::red_cloth);
  k.layer();
  k.ellipse(bx, by + 1, 13, 12, material::green_cloth);
  if (pose == alien_pose::push) {  // both hands out against the orb
    k.layer();
    // The ay terms set the hands apart across the way he pushes. Facing down, the lean makes by 3,
    // so the hands land at (-6, 15) and (6, 15).
    k.ellipse(bx + ax(h) * 13 - ay(h) * 6, by + 3 + ay(h) * 9, 3.5, 3.5, material::leaves);
    k.ellipse(bx + ax(h) * 13 + ay(h) * 6, by + 3 + ay(h) * 9 - ax(h) * 6 + ax(h) * 6, 3.5, 3.5,
              material::leaves);
  }
  // Parts that show from every side have to be drawn above this return, and parts of the face
  // below it.
  if (h == heading::up) return;  // seen from behind
  k.layer();
  // The eye slides toward the heading and the pupil slides 2 px further. Standing and facing
  // right, the eye is centred on (5, -2) and the pupil spans x 6 to 8.
  const double ex = bx + ax(h) * 5, ey = by - 2 + ay(h) * 2;
  k.ellipse(ex, ey, 6, 6, material::white_cloth);
  if (pose == alien_pose::fall) {
    // Four loose dots around the middle of the eye stand in for the pupil, so the falling look has
    // no gaze direction.
    k.dot(ex - 2, ey - 2, palette::ink), k.dot(ex + 1, ey + 1, palette::ink);
    k.dot(ex + 1, ey - 2, palette::ink), k.dot(ex - 2, ey + 1, palette::ink);
  } else {
    k.dots(ex - 1 + ax(h) * 2, ey - 1 + ay(h) * 2, ex + 1 + ax(h) * 2, ey + 1 + ay(h) * 2, palette::ink);
  }
  k.dots(bx - 3 + ax(h) * 4, by + 6, bx + 3 + ax(h) * 4, by + 6, palette::leaf_dark);
}

engine::SpriteFrames alien(heading h, alien_pose pose, int frames) {
  return sketched_frames(frames, fig, fig, fig_o, fig_o,
                         [=](Sketch& k, int f) { paint_alien(k, h, pose, f); });
}

// Spinning dizzily while he sinks: facing each way in turn.
engine::SpriteFrames alien_fall() {
  // The frame count has to match the length of turn, which f indexes directly. The antenna swings
  // 3 px to alternate sides, and the third frame shows no face because it is turned up.
  return sketched_frames(4, fig, fig, fig_o, fig_o, [](Sketch& k, int f) {
    const heading turn[] = {heading::down, heading::left, heading::up, heading::right};
    paint_alien(k, turn[f], alien_pose::fall, 0, f % 2 ? -3 : 3);
  });
}

engine::SpriteFrames icon(const Shades& body, int frames, bool blink) {
  // The body shades are captured by reference, so the painter may run only while the caller's
  // argument lives. Blinking needs at least two frames, since only frame 1 turns yellow.
  return sketched_frames(frames, 28, 28, 14, 14, [&, blink](Sketch& k, int f) {
    k.layer();
    k.ellipse(0, 0, 9, 8, blink && f == 1 ? material::yellow_cloth : body);
    k.layer();
    k.ellipse(1, -1, 4, 4, material::white_cloth);
    k.dot(2, -1, palette::ink);
  });
}

// ---------------------------------------------------------------- the bandits

// A stocky bandit in a red suit and a bubble helmet, his visor toward his way.
void paint_bandit(Sketch& k, heading h, int frame, double lean = 0) {
  const bool stride = frame % 2 == 1;
  k.layer();
  // The legs swap lengths with the stride: on even frames the left one reaches y 16 and the right
  // one 14, on odd frames the other way round. The heading plays no part in it.
  k.rect(-8, 8, -3, 16 - (stride ? 2 : 0), material::dark_cloth);
  k.rect(3, 8, 8, 16 - (stride ? 0 : 2), material::dark_cloth);
  k.layer();
  // Lean moves the suit, belt and helmet but not the legs, which makes the bandit look off
  // balance.
  k.ellipse(lean, 3, 11, 9, material::red_cloth);
  k.rect(-10 + lean, 4, 10 + lean, 7, material::dark_cloth);
  k.layer();
  k.ellipse(lean, -9, 9, 8, material::glass);
  if (h != heading::up) {
    k.layer({.outline = false});
    k.ellipse(lean + ax(h) * 3, -8 + ay(h) * 2, 6, 3.5, material::navy);
    k.dot(lean + ax(h) * 3 - 2, -9, palette::red), k.dot(lean + ax(h) * 3 + 2, -9, palette::red);
  }
}

engine::SpriteFrames bandit(heading h, int frames) {
  return sketched_frames(frames, fig, fig, fig_o, fig_o,
                         [=](Sketch& k, int f) { paint_bandit(k, h, f); });
}

engine::SpriteFrames bandit_tumble(double lean) {
  return sketched_frames(4, fig, fig, fig_o, fig_o, [=](Sketch& k, int f) {
    // Facing down he leans half as far as facing up: a lean of 3 gives 1.5, 3, 1.5, 3 over the
    // four frames, and a negative lean mirrors that to the left.
    paint_bandit(k, f % 2 ? heading::up : heading::down, f, lean * (f % 2 ? 1 : 0.5));
  });
}

// ---------------------------------------------------------------- the boss

// A hulking purple robot on treads: a dome head with one red eye, pincers at its sides.
// The clones are the same in ghostly glass.
void paint_robot(Sketch& k, heading h, int frame, bool clone, double lift = 0, bool arms_up = false) {
  // Clone changes the materials only; the shape and the tread, belt-dark base and eye colours are
  // shared with the boss.
  const Shades body = clone ? material::glass : material::purple_cloth;
  const Shades limbs = clone ? material::light_blue : material::metal;
  k.layer();
  // Lift is added to y, so a negative value raises the robot and a positive one lowers it. Each
  // part has to add it, or that part would stay behind.
  k.rect(-14, 10 + lift, 14, 19 + lift, material::dark_cloth);
  // Odd frames shift the tread marks by 3 px: x is -12, -5, 2, 9 and then -9, -2, 5, 12, all
  // inside the tread's 14 px half width.
  for (int t = 0; t < 4; ++t) k.dot(-12 + t * 7 + frame % 2 * 3, 14 + lift, palette::grey1);
  k.layer();
  const double arm_y = arms_up ? -14 : 2;
  k.capsule({-13, -2 + lift}, {-19, arm_y + lift}, 3, limbs);
  k.capsule({13, -2 + lift}, {19, arm_y + lift}, 3, limbs);
  k.layer();
  k.rect(-13, -6 + lift, 13, 12 + lift, body);
  k.layer();
  k.ellipse(0, -10 + lift, 11, 8, limbs);
  if (h != heading::up) {
    k.layer({.outline = false});
    // The eye alternates between red and orange with the frame, so a robot with one frame keeps it
    // red.
    const bool lit = frame % 2 == 0;
    k.ellipse(ax(h) * 5, -10 + lift + ay(h) * 2, 3.5, 3, lit ? material::red_cloth : material::orange_cloth);
  }
}

engine::SpriteFrames robot(heading h, int frames, bool clone) {
  // The treads reach y 19, and 22 with the tumble's lift of 3, so robots get 24 px on each side of
  // their position.
  return sketched_frames(frames, 48, 48, 24, 24,
                         [=](Sketch& k, int f) { paint_robot(k, h, f, clone); });
}

// Flying: a jet of fire under it, tilted the way it goes.
engine::SpriteFrames robot_flying(heading h) {
  // The origin stays 28 px from the top of a 64 px canvas, leaving 36 px below it for the flames.
  return sketched_frames(4, 56, 64, 28, 28, [=](Sketch& k, int f) {
    k.layer({.outline = false, .shade = false});
    const double flame = 8 + f % 2 * 4;
    // Centre and radius both use half the flame length, so the top stays at y 22 while the tip
    // flickers between 30 and 34.
    k.ellipse(-6, 22 + flame / 2, 3, flame / 2, art::flat(palette::sun));
    k.ellipse(6, 22 + flame / 2, 3, flame / 2, art::flat(palette::orange));
    paint_robot(k, h == heading::none ? heading::down : h, f, false, -2, true);
  });
}

engine::SpriteFrames robot_tumble(bool clone) {
  return sketched_frames(4, 48, 48, 24, 24, [=](Sketch& k, int f) {
    // Facing and lift change every frame, while the arms go up for the last two, so all four
    // frames differ.
    paint_robot(k, f % 2 ? heading::up : heading::down, f, clone, f % 2 ? -3 : 3, f >= 2);
  });
}

engine::SpriteFrames laser(double dx, double dy) {
  // (dx, dy) has to be of length one: the beam reaches 12 px to both sides of its position, plus
  // its round ends. The thin bright core is drawn second, on top of the wide beam.
  return sketched_frames(2, 36, 36, 18, 18, [=](Sketch& k, int f) {
    k.layer({.outline = false, .shade = false});
    k.capsule({-dx * 12, -dy * 12}, {dx * 12, dy * 12}, 3, art::flat(f ? palette::orange : palette::red));
    k.layer({.outline = false, .shade = false});
    k.capsule({-dx * 10, -dy * 10}, {dx * 10, dy * 10}, 1, art::flat(palette::sun));
  });
}

engine::SpriteFrames explosion() {
  return sketched_frames(6, 64, 64, 32, 32, [](Sketch& k, int f) {
    k.layer({.outline = false, .shade = false});
    // The radius grows from 6 to 26, inside the 32 px half canvas. The inner disc starts at frame
    // 2 with radius 8, as r - 6 would be 0 on the first frame.
    const double r = 6 + f * 4;
    k.ellipse(0, 0, r, r, art::flat(f < 3 ? palette::sun : palette::orange));
    if (f > 1) {
      k.layer({.outline = false, .shade = false});
      k.ellipse(0, 0, r - 6, r - 6, art::flat(f < 4 ? palette::cloud : palette::red));
    }
  });
}

}  // namespace

void define_figure_pictures(engine::GameDef& def) {
  auto& s = def.sprites;
  for (heading h : headings) {
    const bool side = h == heading::right || h == heading::left;
    s.define(alien_maze::look("vgalienstand", h), [h] { return alien(h, alien_pose::stand, 1); });
    // Sideways, the walk depends only on whether the frame is odd, so two frames make the full
    // cycle. Up and down, frame 3 differs from frame 1 and four are needed.
    s.define(alien_maze::look("vgalienwalk", h), [h, side] { return alien(h, alien_pose::walk, side ? 2 : 4); });
    s.define(alien_maze::look("vgalienpush", h), [h] { return alien(h, alien_pose::push, 1); });
    // The guard step rule selects this look by the same stem and reads the heading back from the
    // sprite name, so renaming it here alone would break the guards' steering.
    s.define(alien_maze::look("vgguardwalk", h), [h] { return bandit(h, 4); });
    s.define(alien_maze::look("vgroboguardwalk", h), [h] { return robot(h, 4, false); });
    s.define(alien_maze::look("vgroboclonewalk", h), [h] { return robot(h, 4, true); });
    s.define(alien_maze::look("vgroboguardfly", h), [h] { return robot_flying(h); });
  }
  s.define("vgalienfall_sprite", alien_fall);
  s.define("vgalienjump_sprite", [] { return alien(heading::down, alien_pose::jump, 1); });
  s.define("vgalienlife_sprite", [] { return icon(material::green_cloth, 1, false); });
  s.define("vgalienlifeextra_sprite", [] { return icon(material::green_cloth, 2, true); });
  s.define("vgguardstand_sprite", [] { return bandit(heading::down, 1); });
  s.define("vgguardfallright_sprite", [] { return bandit_tumble(3); });
  s.define("vgguardfallleft_sprite", [] { return bandit_tumble(-3); });
  s.define("vgguardstart_sprite", [] {
    // The start marker picks between these two frames itself: red at first, then yellow. The dark
    // disc leaves a ring 4 px wide around the exclamation mark.
    return sketched_frames(2, fig, fig, fig_o, fig_o, [](Sketch& k, int f) {
      k.layer({.outline = false, .shade = false});
      const Shades ring = art::flat(f == 0 ? palette::red : palette::sun);
      k.ellipse(0, 0, 16, 16, ring);
      k.ellipse(0, 0, 12, 12, art::flat(palette::ink));
      k.layer({.outline = false, .shade = false});
      k.rect(-2, -8, 2, 3, ring);
      k.rect(-2, 5, 2, 9, ring);
    });
  });
  s.define("vgroboguardstanddown_sprite", [] { return robot(heading::down, 4, false); });
  s.define("vgroboguardshoot_sprite", [] {
    return sketched_frames(4, 48, 48, 24, 24, [](Sketch& k, int f) {
      paint_robot(k, heading::down, f, false, 0, true);
      k.layer({.outline = false, .shade = false});
      // The glow sits on the middle of the dome and widens from radius 4 to 7 over the four
      // frames.
      k.ellipse(0, -10, 4 + f, 4 + f, art::flat(f % 2 ? palette::sun : palette::cloud));
    });
  });
  s.define("vgroboguarddouble_sprite", [] {
    return sketched_frames(4, 48, 48, 24, 24, [](Sketch& k, int f) {
      // Odd frames are painted as a clone, so the boss flickers between solid and ghostly.
      paint_robot(k, heading::down, f, f % 2 == 1);
    });
  });
  s.define("vgroboguardfly_sprite", [] { return robot_flying(heading::none); });
  s.define("vgroboguardfallright_sprite", [] { return robot_tumble(false); });
  // The robot's tumble has no sideways lean, so one set of frames serves both directions.
  s.define("vgroboguardfallleft_sprite", [] { return robot_tumble(false); });
  s.define("vgroboclonedouble_sprite", [] {
    return sketched_frames(4, 48, 48, 24, 24, [](Sketch& k, int f) {
      // The clone stays glassy throughout and bobs up by 2 px on odd frames.
      paint_robot(k, heading::down, f, true, f % 2 ? -2 : 0);
    });
  });
  s.define("vgroboclonestanddown_sprite", [] { return robot(heading::down, 1, true); });
  s.define("vgroboclonefallright_sprite", [] { return robot_tumble(true); });
  s.define("vgroboclonefallleft_sprite", [] { return robot_tumble(true); });
  s.define("vgroboguardlife_sprite", [] { return icon(material::purple_cloth, 1, false); });
  s.define("vglaserhorizontal_sprite", [] { return laser(1, 0); });
  s.define("vglaservertical_sprite", [] { return laser(0, 1); });
  // With y downward, the negative dy runs this beam from lower left to upper right. 0.7071 on both
  // axes gives it the length of the straight ones.
  s.define("vglaserdiagonal1_sprite", [] { return laser(0.7071, -0.7071); });
  s.define("vglaserdiagonal2_sprite", [] { return laser(0.7071, 0.7071); });
  s.define("vgexplosion_sprite", explosion);
}

}  // namespace coinville::alien_art

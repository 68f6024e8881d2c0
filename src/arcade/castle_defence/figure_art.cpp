// The figures of the lanes: the knight and his sword, the walkers, the wizard, the archer and
// the swordsman, in their poses, and their tumbling falls.
#include <cmath>
#include <functional>
#include <numbers>
#include <string>

#include "arcade/castle_defence/art.h"
#include "arcade/castle_defence/castle_defence.h"

namespace coinville::castle_art {

namespace {

// Registers a maker for each figure picture under its sprite name. For most pictures the maker
// fills a figure_look for frame f, and paint_figure turns it into layers on a Sketch, from the far
// leg up to the front arm. Props such as the shield, staff, bow and great sword are painted after
// the figure in plain picture coordinates, so a left-facing figure's mirroring has to be switched
// off before them. The knight's sword is a separate set of pictures sharing his origin, and the
// wizard's appearing and fading are cut from one finished picture. Coordinates run around the
// figure's middle, with y growing downward.
enum class headgear { bare, helm, horns, hat, hood };

// A figure drawn facing right (mirrored for left), tilted by `tilt` degrees for a tumble.
struct figure_look {
  // The looks below name only the fields that differ from these defaults. Designated initialisers
  // must follow declaration order, so moving a field here breaks the looks that use it.
  palette::Shades body = material::metal;
  palette::Shades legs = material::grey_cloth;
  palette::Shades head = material::skin_medium;
  palette::Shades trim = material::blue;
  headgear hat = headgear::helm;
  bool left = false;
  // Used directly as an index into leg_swing once it is not negative, so a value above 3 would
  // read past the table.
  int step = -1;        // walk phase 0..3, -1 standing
  // Degrees around the figure's middle. A positive tilt tips the head toward the side the figure
  // faces, a negative one tips it backwards.
  double tilt = 0;
  double arm = 0;       // the front arm's angle: 0 down, 90 forward, 160 up
  double crouch = 0;    // px the body sinks (a hop or a kneel)
  bool robe = false;    // the wizard's long robe over the legs
  bool dazed = false;   // stars over the head
};

// Turns points around the origin by `a` radians before they reach the sketch, so one set of
// upright coordinates serves both standing and tumbling figures.
struct painter {
  Sketch& k;
  double a;
  // With y pointing down, a positive angle turns clockwise: at a quarter turn the head centre (0,
  // -16) lands at (16, 0), in front of the figure.
  Point at(double x, double y) const {
    return {x * std::cos(a) - y * std::sin(a), x * std::sin(a) + y * std::cos(a)};
  }
  // The corners go around the edge in order; swapping two of them would make the outline cross
  // itself. A polygon is needed because a turned box no longer lies along the axes.
  std::vector<Point> box(double x0, double y0, double x1, double y1) const {
    return {at(x0, y0), at(x1, y0), at(x1, y1), at(x0, y1)};
  }
  void rect(double x0, double y0, double x1, double y1, const palette::Shades& m) {
    k.polygon(box(x0, y0, x1, y1), m);
  }
};

// Sideways shift of the near leg per walk phase; the far leg gets the opposite. In phase 2 the
// near leg spans x 4 to 9 and the far one -9 to -4, a full stride, while phases 1 and 3 bring the
// legs together under the body.
constexpr double leg_swing[4] = {-4, 0, 4, 0};

// Paints from back to front, so the order of the layers decides what covers what. The sketch keeps
// the mirroring set here after the call, and callers that add something in plain coordinates must
// reset it.
void paint_figure(Sketch& k, const figure_look& f) {
  k.set_mirrored(f.left);
  painter p{k, f.tilt * std::numbers::pi / 180};
  const double c = f.crouch;
  const double swing = f.step < 0 ? 0 : leg_swing[f.step];
  // Far leg, then near leg.
  k.layer(art::dimmed_layer());
  // The top of the leg sinks by half the crouch while the foot stays at 25, so a crouch shortens
  // the legs instead of moving the whole figure down. A robe hides the far leg, which is then left
  // out.
  if (!f.robe) p.rect(-5 - swing, 8 + c / 2, 0 - swing, 25, f.legs);
  k.layer();
  if (f.robe) {
    k.polygon({p.at(-9, -6 + c), p.at(9, -6 + c), p.at(12, 25), p.at(-12, 25)}, f.body);
  } else {
    p.rect(0 + swing, 8 + c / 2, 5 + swing, 25, f.legs);
    p.rect(-2 + swing, 22, 7 + swing, 26, material::dark_cloth);
  }
  // Body and belt.
  k.layer();
  // The shoulders sink by the full crouch and the hips by half, so the body is squeezed: with a
  // crouch of 4 it spans y -4 to 12 instead of -8 to 10.
  p.rect(-8, -8 + c, 8, 10 + c / 2, f.body);
  p.rect(-8, 5 + c / 2, 8, 8 + c / 2, f.trim);
  // Head and headgear.
  k.layer();
  const double hy = -16 + c;
  // Only the centre is turned by the tilt; the ellipse itself stays upright, which hardly shows at
  // radii of 6 and 7.
  k.ellipse(p.at(0, hy).x, p.at(0, hy).y, 6, 7, f.head);
  k.layer();
  switch (f.hat) {
    case headgear::bare: break;
    case headgear::helm:
      p.rect(-7, hy - 8, 7, hy - 1, material::metal);
      p.rect(1, hy - 2, 7, hy + 1, material::navy);
      p.rect(-2, hy - 12, 2, hy - 8, f.trim);
      break;
    case headgear::horns:
      k.polygon({p.at(-6, hy - 5), p.at(-9, hy - 13), p.at(-2, hy - 6)}, material::yellow_cloth);
      k.polygon({p.at(6, hy - 5), p.at(9, hy - 13), p.at(2, hy - 6)}, material::yellow_cloth);
      break;
    case headgear::hat:
      k.polygon({p.at(-9, hy - 5), p.at(9, hy - 5), p.at(-2, hy - 24)}, f.trim);
      break;
    case headgear::hood:
      // The outline runs over the back and top of the head, then cuts in behind the face, leaving
      // the front open for the eye.
      k.polygon({p.at(-8, hy + 4), p.at(-8, hy - 5), p.at(0, hy - 10), p.at(7, hy - 5),
                 p.at(2, hy - 3), p.at(-3, hy + 4)},
                f.trim);
      break;
  }
  // The eye, facing forward.
  const Point eye = p.at(3, hy - 1);
  k.dot(eye.x, eye.y, f.hat == headgear::horns ? palette::sun : palette::ink);
  // Front arm.
  k.layer();
  // The hand swings on a 12 px circle around the shoulder. Without a crouch, 0 puts it at (2, 7),
  // 90 at (14, -5), and 160 at about (6, -16), beside the head.
  const double r = f.arm * std::numbers::pi / 180;
  const Point shoulder = p.at(2, -5 + c);
  const Point hand = p.at(2 + 12 * std::sin(r), -5 + c + 12 * std::cos(r));
  k.capsule(shoulder, hand, 2.5, f.body);
  // The stars skip the tilt and stay level above where the upright head would be, the middle one 2
  // px higher than the outer two.
  if (f.dazed)
    for (double sx : {-6.0, 0.0, 6.0}) k.dot(sx, hy - 12 + std::abs(sx) / 3, palette::sun);
}

// Calls `look` with each frame number and paints the result around the picture's middle. It suits
// figures that need nothing but paint_figure; those with props call sketched_frames themselves.
engine::SpriteFrames figure_frames(int frames, std::function<figure_look(int)> look) {
  return sketched_frames(frames, figure_size, figure_size, figure_size / 2, figure_size / 2,
                         [look](Sketch& k, int f) { paint_figure(k, look(f)); });
}

// ---------------------------------------------------------------- the knight

figure_look knight_look() {
  return {.body = material::metal, .legs = material::grey_cloth, .trim = material::red_cloth};
}

// The shield in front of the knight, reaching 20 px ahead of him.
void paint_shield(Sketch& k) {
  k.layer();
  k.polygon({{12, -18}, {20, -18}, {20, 6}, {16, 14}, {12, 6}}, material::blue);
  k.layer();
  k.rect(15, -12, 17, 4, material::yellow_cloth);
  k.rect(13, -6, 19, -4, material::yellow_cloth);
}

// A sword in the knight's hand, its blade from the hilt at (hx, hy) at `angle` degrees
// (0 forward, 90 up), `length` px long.
void paint_sword(Sketch& k, double hx, double hy, double angle, double length) {
  const double r = angle * std::numbers::pi / 180;
  // The sine is subtracted because y grows downward, so a positive angle raises the tip.
  const Point hilt{hx, hy}, tip{hx + length * std::cos(r), hy - length * std::sin(r)};
  k.layer();
  k.capsule(hilt, tip, 1.5, material::metal);
  k.layer();
  // The guard crosses the blade at a right angle, 4 px to each side of the hilt, and so turns
  // along with it.
  const Point guard_a{hx - 4 * std::sin(r), hy - 4 * std::cos(r)};
  const Point guard_b{hx + 4 * std::sin(r), hy + 4 * std::cos(r)};
  k.capsule(guard_a, guard_b, 1.2, material::yellow_cloth);
}

// The sword's own pictures are drawn at the knight's origin: at rest it stands upright by his
// side (out to 18 px); raised for a hop and swung in a slash it reaches 52 px ahead.
engine::SpriteFrames sword_frames(int frames, double (*angle)(int), double length, double hx,
                                  double hy) {
  // The picture is 128 px wide but keeps its origin at half of figure_size, the same as the
  // knight's body. The extra width therefore lies ahead of him, where the blade goes, and both
  // pictures line up when drawn at one position.
  return sketched_frames(frames, 128, figure_size, figure_size / 2, figure_size / 2,
                         [=](Sketch& k, int f) { paint_sword(k, hx, hy, angle(f), length); });
}

// ---------------------------------------------------------------- the swordsman

figure_look swordsman_look() {
  return {.body = material::dark_cloth, .legs = material::navy, .head = material::skin_dark,
          .trim = material::red_cloth, .hat = headgear::horns, .left = true};
}

// His great sword held out ahead of him (to the left): `reach` px from his middle.
void paint_great_sword(Sketch& k, double reach, double y) {
  k.layer();
  // The negative x values place the blade on his left directly, so this must be painted with
  // mirroring off.
  k.capsule({-6, y}, {-reach, y}, 2, material::metal);
  k.layer();
  k.rect(-9, y - 5, -6, y + 5, material::yellow_cloth);
}

// `look` gives the pose of a frame and `extra`, when not null, paints over it. Both are plain
// function pointers, so the lambdas passed in cannot capture anything.
engine::SpriteFrames swordsman_frames(int frames, figure_look (*look)(int),
                                      void (*extra)(Sketch&, int) = nullptr) {
  return sketched_frames(frames, 128, 72, 64, 36, [=](Sketch& k, int f) {
    paint_figure(k, look(f));
    // Drops the mirroring left by the figure, so that `extra` works in the same coordinates
    // whichever way he faces.
    k.set_mirrored(false);
    if (extra) extra(k, f);
  });
}

}  // namespace

// Paints the same whole picture for each frame, then clears rows from the top down according to
// `shown`, the visible share from 0 to 1. A rising share uncovers the figure from the feet up; a
// falling one wipes it away from the head down.
engine::SpriteFrames revealed_frames(int frames, int width, int height, void (*paint)(Sketch&),
                                     double (*shown)(int)) {
  engine::SpriteFrames out;
  for (int f = 0; f < frames; ++f) {
    Sketch k(width, height, width / 2, height / 2);
    paint(k);
    engine::Image img = k.render();
    // A share of 1 hides no rows and 0 hides all of them; with a share of 2/3 the top third is
    // cleared. A share above 1 gives a negative count, and the loop below then does nothing.
    const int hidden_rows = int(std::round(height * (1 - shown(f))));
    for (int y = 0; y < hidden_rows && y < height; ++y)
      for (int x = 0; x < width; ++x) img.put(x, y, engine::transparent);
    out.frames.push_back(std::move(img));
  }
  out.origin_x = width / 2;
  out.origin_y = height / 2;
  return out;
}

namespace {

// The one picture of the wizard behind his appearing, fading and magic, so a change here shows in
// all three. His fall is built separately, without the staff.
void paint_wizard(Sketch& k) {
  paint_figure(k, {.body = material::purple_cloth, .head = material::skin_light,
                   .trim = material::navy, .hat = headgear::hat, .left = true, .arm = 30,
                   .robe = true});
  // The staff is given at negative x, already on his left, and would land behind him if the
  // mirroring stayed on. Callers may also rely on it being off afterwards.
  k.set_mirrored(false);
  k.layer();
  k.rect(-12, -20, -10, 24, material::brown);
  k.ellipse(-11, -22, 3, 3, material::glass);
}

}  // namespace

// The names given here are the keys under which the sprites are known, so they must match the
// names used by the objects. Makers capture local helpers by value and so do not depend on this
// function's variables.
void define_figure_pictures(engine::GameDef& def) {
  auto& s = def.sprites;
  // The knight.
  s.define("vgknightstand_sprite", [] { return figure_frames(1, [](int) { return knight_look(); }); });
  s.define("vgknightjump_sprite", [] {
    return figure_frames(1, [](int) {
      figure_look l = knight_look();
      l.crouch = 4;
      l.step = 0;
      l.arm = 120;
      return l;
    });
  });
  s.define("vgknightslash_sprite", [] {
    return figure_frames(4, [](int f) {
      figure_look l = knight_look();
      // Arm angles 160, 130, 100 and 70. The separate sword picture drops by the same 30 degrees
      // per frame, so both need the same frame count and step to move as one.
      l.arm = 160 - 30.0 * f;
      return l;
    });
  });
  s.define("vgknightdefend_sprite", [] {
    return sketched_frames(4, figure_size, figure_size, 32, 32, [](Sketch& k, int f) {
      figure_look l = knight_look();
      // The arm switches between 80 and 84 degrees, a small tremor behind a shield that stays
      // still.
      l.arm = 80 + 4 * (f % 2);
      paint_figure(k, l);
      paint_shield(k);
    });
  });
  s.define("vgknightstandsword_sprite",
           [] { return sword_frames(1, [](int) { return 80.0; }, 22, 14, 2); });
  s.define("vgknightjumpsword_sprite",
           [] { return sword_frames(1, [](int) { return 30.0; }, 40, 14, -4); });
  // Blade angles 60, 30, 0 and -30, each 100 less than the arm's. The reach is greatest in frame
  // 2, where the level blade ends at 14 + 38 = 52.
  s.define("vgknightslashsword_sprite",
           [] { return sword_frames(4, [](int f) { return 60.0 - 30 * f; }, 38, 14, -2); });
  s.define("vgknightfall_sprite", [] {
    return figure_frames(3, [](int f) {
      figure_look l = knight_look();
      // Tilts of -40, -90 and -140: the knight goes over backwards, while the walkers' positive
      // tilts take them over forwards.
      l.tilt = -40.0 - 50 * f;
      l.dazed = true;
      return l;
    });
  });
  s.define("vgknightstart_sprite", [] { return figure_frames(1, [](int) { return knight_look(); }); });

  // The walkers.
  s.define("vgzombiewalkleft_sprite", [] {
    return figure_frames(4, [](int f) {
      return figure_look{.body = material::teal_cloth, .legs = material::dark_brown,
                         .head = material::leaves, .trim = material::purple_cloth,
                         .hat = headgear::bare, .left = true, .step = f, .arm = 90};
    });
  });
  s.define("vgzombiewalkright_sprite", [] {
    return figure_frames(4, [](int f) {
      return figure_look{.body = material::teal_cloth, .legs = material::dark_brown,
                         .head = material::leaves, .trim = material::purple_cloth,
                         .hat = headgear::bare, .step = f, .arm = 90};
    });
  });
  s.define("vgzombiefall_sprite", [] {
    return figure_frames(3, [](int f) {
      return figure_look{.body = material::teal_cloth, .legs = material::dark_brown,
                         .head = material::leaves, .trim = material::purple_cloth,
                         .hat = headgear::bare, .left = true, .tilt = 40.0 + 50 * f,
                         .arm = 150, .dazed = true};
    });
  });
  // The demons: red and blue share their shapes.
  struct demon_kind {
    // Becomes the middle part of the sprite names, so "red" leads to names such as
    // vgdemonredrunleft_sprite.
    const char* name;
    palette::Shades skin, legs, trim;
  };
  for (demon_kind d : {demon_kind{"red", material::red_cloth, material::red_cloth, material::dark_cloth},
                       demon_kind{"blue", material::light_blue, material::blue, material::navy}}) {
    // Copies `d`, which lives for one pass of the loop, and is itself copied into the makers, so
    // each keeps its own demon's colours.
    const auto look = [d](bool left, int step, double arm) {
      return figure_look{.body = d.skin, .legs = d.legs, .head = d.skin, .trim = d.trim,
                         .hat = headgear::horns, .left = left, .step = step, .arm = arm};
    };
    const std::string name = std::string("vgdemon") + d.name;
    s.define(name + "runleft_sprite", [look] {
      return figure_frames(4, [look](int f) { return look(true, f, 60); });
    });
    s.define(name + "runright_sprite", [look] {
      return figure_frames(4, [look](int f) { return look(false, f, 60); });
    });
    s.define(name + "jump_sprite", [look] {
      return figure_frames(1, [look](int) {
        figure_look l = look(true, 2, 150);
        l.crouch = 4;
        return l;
      });
    });
    s.define(name + "fall_sprite", [look] {
      return figure_frames(3, [look](int f) {
        figure_look l = look(true, -1, 150);
        l.tilt = 40.0 + 50 * f;
        l.dazed = true;
        return l;
      });
    });
    // Frame 0 halted, 1 to 3 the wind-up, 4 the throw.
    if (d.name == std::string_view("blue"))
      s.define("vgdemonblueknife_sprite", [look] {
        return figure_frames(5, [look](int f) {
          // One angle per frame, so the table must be as long as the frame count above. The arm
          // goes from hanging, to raised behind the head, to nearly level as the knife leaves.
          constexpr double arm[5] = {20, 120, 160, 170, 80};
          return look(true, -1, arm[f]);
        });
      });
  }

  // The wizard: 32 frames of appearing (whole from frame 29), 33 of fading (gone from 30).
  s.define("vgwizardappear_sprite", [] {
    // The share is f / 29, capped at 1, so frame 0 is empty and frames 29 to 31 are all the whole
    // wizard.
    return revealed_frames(32, figure_size, figure_size, paint_wizard,
                           [](int f) { return std::min(1.0, f / 29.0); });
  });
  s.define("vgwizarddisappear_sprite", [] {
    // The share falls by 1/30 per frame and stops at 0: frame 0 is whole, frame 15 half gone, and
    // frames 30 to 32 are empty.
    return revealed_frames(33, figure_size, figure_size, paint_wizard,
                           [](int f) { return std::max(0.0, 1 - f / 30.0); });
  });
  s.define("vgwizardmagic_sprite", [] {
    return sketched_frames(4, figure_size, figure_size, 32, 32, [](Sketch& k, int f) {
      paint_wizard(k);
      k.layer({.outline = false, .shade = false});
      // Centred on the head of the staff painted by paint_wizard, growing from radius 4 to 7 and
      // switching colour each frame. If the staff moves, this must move with it.
      k.ellipse(-11, -22, 4 + f, 4 + f, art::flat(f % 2 ? palette::sun : palette::orange));
    });
  });
  s.define("vgwizardfall_sprite", [] {
    return figure_frames(3, [](int f) {
      return figure_look{.body = material::purple_cloth, .head = material::skin_light,
                         .trim = material::navy, .hat = headgear::hat, .left = true,
                         .tilt = 40.0 + 50 * f, .arm = 150, .robe = true, .dazed = true};
    });
  });

  // The archer.
  const auto archer = [](bool left, int step, double arm) {
    return figure_look{.body = material::green_cloth, .legs = material::dark_brown,
                       .trim = material::teal_cloth, .hat = headgear::hood, .left = left,
                       .step = step, .arm = arm};
  };
  // Two straight strokes meeting at (-20, -4) make the bow's curve. It also switches mirroring off
  // for what follows, which the arrow in the aiming picture depends on.
  const auto paint_bow = [](Sketch& k) {
    k.set_mirrored(false);
    k.layer();
    k.capsule({-16, -20}, {-20, -4}, 1.2, material::brown);
    k.capsule({-20, -4}, {-16, 12}, 1.2, material::brown);
  };
  s.define("vgarcherwalkleft_sprite", [archer] {
    return figure_frames(4, [archer](int f) { return archer(true, f, 30); });
  });
  s.define("vgarcherwalkright_sprite", [archer] {
    return figure_frames(4, [archer](int f) { return archer(false, f, 30); });
  });
  s.define("vgarcheraim_sprite", [archer, paint_bow] {
    return sketched_frames(1, figure_size, figure_size, 32, 32, [&](Sketch& k, int) {
      paint_figure(k, archer(true, -1, 90));
      paint_bow(k);
      k.layer();
      k.capsule({-22, -4}, {-4, -4}, 0.8, material::metal);
    });
  });
  s.define("vgarchershoot_sprite", [archer, paint_bow] {
    return sketched_frames(4, figure_size, figure_size, 32, 32, [&](Sketch& k, int f) {
      // The arm sinks through 90, 75, 60 and 45 degrees while the bow stays put; the arrow is no
      // longer drawn.
      paint_figure(k, archer(true, -1, 90.0 - 15 * f));
      paint_bow(k);
    });
  });
  s.define("vgarcherfall_sprite", [archer] {
    return figure_frames(3, [archer](int f) {
      figure_look l = archer(true, -1, 150);
      l.tilt = 40.0 + 50 * f;
      l.dazed = true;
      return l;
    });
  });

  // The swordsman: his body within 16 px of his middle in every pose but the slash, whose
  // blade reaches 48 px ahead.
  s.define("vgswordsmanwalkleft_sprite", [] {
    return swordsman_frames(4, [](int f) {
      figure_look l = swordsman_look();
      l.step = f;
      return l;
    });
  });
  s.define("vgswordsmanwalkright_sprite", [] {
    return swordsman_frames(4, [](int f) {
      figure_look l = swordsman_look();
      l.step = f;
      l.left = false;
      return l;
    });
  });
  s.define("vgswordsmanstand_sprite", [] { return swordsman_frames(1, [](int) { return swordsman_look(); }); });
  s.define("vgswordsmanintro_sprite", [] {
    return swordsman_frames(1, [](int) {
      figure_look l = swordsman_look();
      l.arm = 150;
      return l;
    });
  });
  s.define("vgswordsmanbeam_sprite", [] {
    return swordsman_frames(4, [](int f) {
      figure_look l = swordsman_look();
      l.arm = 90 + 20.0 * (f % 2);
      return l;
    }, [](Sketch& k, int f) {
      // Frame 0 has no glow; frames 1 to 3 show it with radii 3, 4 and 5.
      if (f == 0) return;
      k.layer({.outline = false, .shade = false});
      k.ellipse(-14, -6, 2 + f, 2 + f, art::flat(f % 2 ? palette::sky_light : palette::cloud));
    });
  });
  s.define("vgswordsmanjump_sprite", [] {
    return swordsman_frames(1, [](int) {
      figure_look l = swordsman_look();
      l.crouch = 4;
      l.step = 2;
      return l;
    });
  });
  s.define("vgswordsmanslash_sprite", [] {
    return swordsman_frames(5, [](int f) {
      figure_look l = swordsman_look();
      // The arm comes down from 160 to 90 degrees over the five frames, while the sword's reach
      // grows by 8 px a frame, from 16 to 48, and its height drops from y -6 to 2.
      l.arm = 160 - 17.5 * f;
      return l;
    }, [](Sketch& k, int f) { paint_great_sword(k, 16 + 8 * f, -6 + 2 * f); });
  });
  s.define("vgswordsmanstun_sprite", [] {
    return swordsman_frames(1, [](int) {
      figure_look l = swordsman_look();
      // Negative, so he leans back, away from the side he faces; the hit and bounce poses below
      // lean further the same way.
      l.tilt = -12;
      l.dazed = true;
      return l;
    });
  });
  s.define("vgswordsmanhit_sprite", [] {
    return swordsman_frames(1, [](int) {
      figure_look l = swordsman_look();
      l.tilt = -25;
      l.arm = 140;
      return l;
    });
  });
  s.define("vgswordsmanrestart_sprite", [] {
    return swordsman_frames(1, [](int) {
      figure_look l = swordsman_look();
      // The deepest crouch here: the head centre drops from y -16 to -10 and the body spans -2 to
      // 13.
      l.crouch = 6;
      return l;
    });
  });
  s.define("vgswordsmanbounce_sprite", [] {
    return swordsman_frames(1, [](int) {
      figure_look l = swordsman_look();
      l.tilt = -18;
      l.arm = 120;
      return l;
    });
  });
  s.define("vgswordsmanfall_sprite", [] {
    return swordsman_frames(3, [](int f) {
      figure_look l = swordsman_look();
      l.tilt = 40.0 + 50 * f;
      l.dazed = true;
      return l;
    });
  });
}

}  // namespace coinville::castle_art

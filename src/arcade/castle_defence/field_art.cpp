// The things of the field: the gate and its pieces, the splash, the missiles and their
// debris, the restart flash, the two bars, the castle flag and the game room's backdrop.
#include <cmath>
#include <numbers>

#include "arcade/castle_defence/art.h"
#include "arcade/castle_defence/castle_defence.h"
#include "core/art/dice.h"

namespace coinville::castle_art {

namespace {

using engine::SpriteFrames;

// The gate spans x 8 to 84 and y 84 to 316 in room coordinates: a portcullis of oak beams in
// a stone arch. A hit rattles it through frames 1 to 3.
SpriteFrames gate() {
  return sketched_frames(4, 96, 330, 0, 0, [](Sketch& k, int f) {
    const double shake = f == 0 ? 0 : (f % 2 ? 2 : -2);
    k.layer();
    k.rect(8, 84, 84, 316, material::stone);
    k.layer();
    k.rect(18 + shake, 100, 76 + shake, 316, material::dark_brown);
    k.layer();
    for (double bx = 24; bx < 76; bx += 12) k.rect(bx + shake, 100, bx + 5 + shake, 316, material::brown);
    for (double by = 120; by < 316; by += 40) k.rect(18 + shake, by, 76 + shake, by + 5, material::metal);
    if (f != 0) {
      k.layer({.outline = false, .shade = false});
      for (int i = 0; i < 6; ++i) k.dot(20 + 10 * i, 110 + 35 * ((i + f) % 6), palette::sun);
    }
  });
}

SpriteFrames gate_piece() {
  return sketched_frames(8, 20, 20, 10, 10, [](Sketch& k, int f) {
    const double a = f * std::numbers::pi / 4;
    auto at = [a](double x, double y) {
      return Point{x * std::cos(a) - y * std::sin(a), x * std::sin(a) + y * std::cos(a)};
    };
    k.layer();
    k.polygon({at(-7, -3), at(7, -3), at(7, 3), at(-7, 3)}, material::brown);
  });
}

SpriteFrames drop(double lean) {
  return sketched_frames(2, 16, 20, 8, 10, [lean](Sketch& k, int f) {
    k.layer();
    if (f == 0) {
      k.polygon({{lean, -7}, {3, 2}, {0, 5}, {-3, 2}}, material::glass);
    } else {
      k.ellipse(0, 0, 3, 3, material::glass);
    }
  });
}

SpriteFrames knife() {
  return sketched_frames(1, 24, 10, 12, 5, [](Sketch& k, int) {
    k.layer();
    k.polygon({{-10, 0}, {2, -2}, {2, 2}}, material::metal);
    k.layer();
    k.rect(2, -2, 9, 2, material::dark_brown);
  });
}

// Something small turning over and over: a knife, an arrow, a sword.
SpriteFrames spinning(double length, const palette::Shades& m) {
  return sketched_frames(4, int(length) + 8, int(length) + 8, int(length / 2) + 4,
                         int(length / 2) + 4, [=](Sketch& k, int f) {
    const double a = f * std::numbers::pi / 4;
    const Point tip{length / 2 * std::cos(a), length / 2 * std::sin(a)};
    k.layer();
    k.capsule({-tip.x, -tip.y}, tip, 1.5, m);
  });
}

SpriteFrames fire(bool right) {
  return sketched_frames(4, 40, 24, 20, 12, [right](Sketch& k, int f) {
    k.set_mirrored(right);
    const double flicker = f % 2 ? 2 : 0;
    k.layer({.outline = true, .outline_color = palette::red});
    k.polygon({{-10, 0}, {-2, -8 - flicker}, {14, -2}, {16, 2}, {-2, 8 + flicker}},
              material::orange_cloth);
    k.layer({.outline = false, .shade = false});
    k.ellipse(-4, 0, 4, 3, art::flat(palette::sun));
  });
}

SpriteFrames arrow() {
  return sketched_frames(1, 40, 10, 20, 5, [](Sketch& k, int) {
    k.layer();
    k.rect(-12, -1, 14, 1, material::brown);
    k.layer();
    k.polygon({{-18, 0}, {-12, -3}, {-12, 3}}, material::metal);
    k.polygon({{12, -3}, {17, -3}, {15, 0}, {17, 3}, {12, 3}}, material::white_cloth);
  });
}

SpriteFrames beam() {
  return sketched_frames(2, 40, 16, 20, 8, [](Sketch& k, int f) {
    k.layer({.outline = true, .outline_color = palette::wine});
    k.ellipse(-4, 0, 12, 5 - f, material::purple_cloth);
    k.layer({.outline = false, .shade = false});
    k.ellipse(-8, 0, 5, 2, art::flat(palette::cloud));
  });
}

SpriteFrames beam_piece(engine::Color c) {
  return sketched_frames(1, 6, 6, 3, 3, [c](Sketch& k, int) {
    k.layer({.outline = false, .shade = false});
    k.rect(-2, -2, 2, 2, art::flat(c));
  });
}

// A skull that lights up over its three frames; falling, it turns over.
SpriteFrames skull(bool falling) {
  return sketched_frames(3, 28, 28, 14, 14, [falling](Sketch& k, int f) {
    const double tilt = falling ? f * std::numbers::pi / 3 : 0;
    auto at = [tilt](double x, double y) {
      return Point{x * std::cos(tilt) - y * std::sin(tilt), x * std::sin(tilt) + y * std::cos(tilt)};
    };
    k.layer();
    k.ellipse(0, -1, 9, 8, material::white_cloth);
    k.polygon({at(-5, 5), at(5, 5), at(5, 10), at(-5, 10)}, material::white_cloth);
    const engine::Color eye = !falling && f > 0 ? (f == 2 ? palette::red : palette::orange) : palette::ink;
    const Point l = at(-4, -1), r = at(4, -1);
    k.dots(l.x - 1, l.y - 1, l.x + 2, l.y + 2, eye);
    k.dots(r.x - 1, r.y - 1, r.x + 2, r.y + 2, eye);
  });
}

// The restart flash: a burst of light over the whole field left of x 444, from the gate to
// the swordsman's post on all three lanes, fading through 12 frames.
SpriteFrames restart_flash() {
  constexpr int w = 380, h = 290;
  return sketched_frames(12, w, h, 0, 0, [](Sketch& k, int f) {
    const double grow = 0.3 + 0.7 * std::min(1.0, f / 4.0);
    k.layer({.outline = false, .shade = false});
    if (f < 6) k.ellipse(w / 2.0, h / 2.0, w / 2.0 * grow, h / 2.0 * grow,
                         art::flat(f < 3 ? palette::cloud : palette::sky_light));
    k.layer({.outline = false, .shade = false});
    art::Dice dice(7 + f);
    for (int i = 0; i < 160 - 12 * f; ++i)
      k.dot(dice.below(w), dice.below(h), i % 3 ? palette::sun : palette::cloud);
    // The corners keep the flash reaching over the whole field in every frame.
    k.dot(0, 0, palette::sun);
    k.dot(w - 1, h - 1, palette::sun);
  });
}

// Seven frames: frame f shows `6 - f` of six blocks lit.
SpriteFrames bar(const palette::Shades& lit, const palette::Shades& icon) {
  return sketched_frames(7, 200, 24, 100, 12, [&](Sketch& k, int f) {
    k.layer();
    k.rect(-96, -8, -80, 8, icon);
    for (int i = 0; i < 6; ++i) {
      const double x = -72 + 28 * i;
      k.layer(i < 6 - f ? art::LayerStyle{} : art::dimmed_layer());
      k.rect(x, -7, x + 24, 7, i < 6 - f ? lit : material::dark_cloth);
    }
  });
}

SpriteFrames castle_flag() {
  return sketched_frames(4, 40, 44, 0, 0, [](Sketch& k, int f) {
    k.layer();
    k.rect(2, 0, 4, 44, material::dark_brown);
    k.layer();
    const double wave = f % 2 ? 2 : -2;
    k.polygon({{4, 2}, {20, 2 + wave}, {34, 4}, {34, 18}, {20, 16 + wave}, {4, 18}},
              material::red_cloth);
    k.dots(14, 8 + wave / 2, 18, 12 + wave / 2, palette::sun);
  });
}

}  // namespace

void define_field_pictures(engine::GameDef& def) {
  auto& s = def.sprites;
  s.define("vggate_sprite", gate);
  s.define("vggatepiece_sprite", gate_piece);
  s.define("vgdropright_sprite", [] { return drop(3); });
  s.define("vgdropleft_sprite", [] { return drop(-3); });
  s.define("vgdropmiddle_sprite", [] { return drop(0); });
  s.define("vgdemonknife_sprite", knife);
  s.define("vgdemonknifespin_sprite", [] { return spinning(14, material::metal); });
  s.define("vgwizardfireleft_sprite", [] { return fire(false); });
  s.define("vgwizardfireright_sprite", [] { return fire(true); });
  s.define("vgarrow_sprite", arrow);
  s.define("vgarrowspin_sprite", [] { return spinning(24, material::brown); });
  s.define("vgbeam_sprite", beam);
  s.define("vgbeampiece1_sprite", [] { return beam_piece(palette::cloud); });
  s.define("vgbeampiece2_sprite", [] { return beam_piece(palette::sky_light); });
  s.define("vgbeampiece3_sprite", [] { return beam_piece(palette::red); });
  s.define("vgskull_sprite", [] { return skull(false); });
  s.define("vgskullfall_sprite", [] { return skull(true); });
  s.define("vgknightfallsword_sprite", [] { return spinning(30, material::metal); });
  s.define("vgswordsmanfallsword_sprite", [] { return spinning(44, material::metal); });
  s.define("vgknightflash_sprite", restart_flash);
  s.define("vgknightbar_sprite", [] { return bar(material::green_cloth, material::brown); });
  s.define("vgswordsmanbar_sprite", [] { return bar(material::red_cloth, material::dark_cloth); });
  s.define("vgcastleflag_sprite", castle_flag);
}

}  // namespace coinville::castle_art

namespace coinville {

namespace {

// The full moon: a round disc lit from the upper left, its lower right edge a shade darker,
// with a few grey seas on its face.
void paint_moon(engine::Image& img, int cx, int cy, int r) {
  auto disc = [&](int x0, int y0, int radius, engine::Color c) {
    for (int y = -radius; y <= radius; ++y)
      for (int x = -radius; x <= radius; ++x)
        if (x * x + y * y <= radius * radius + radius) img.put(x0 + x, y0 + y, c);
  };
  disc(cx, cy, r, palette::grey1);
  disc(cx - 1, cy - 1, r - 1, palette::cloud);
  disc(cx + r / 3, cy - r / 4, r / 4, palette::grey1);
  disc(cx - r / 3, cy + r / 3, r / 5, palette::grey1);
  disc(cx + r / 4, cy + r / 2, r / 6, palette::grey1);
}

// Four bands of night sky down to `horizon`, stars in the upper ones, and the moon.
void paint_sky(engine::Image& img, int stars, int horizon) {
  const engine::Color bands[] = {palette::ink, palette::night, palette::night, palette::dusk};
  const int band = horizon / 4;
  for (int i = 0; i < 4; ++i) img.fill_rect(0, i * band, img.width(), band + 1, bands[i]);
  art::Dice dice(11);
  for (int i = 0; i < stars; ++i)
    img.put(dice.below(img.width()), dice.below(horizon - band), i % 6 == 0 ? palette::sun : palette::cloud);
  paint_moon(img, 631, 35, 11);
}

}  // namespace

// The field before the castle: the night sky, the castle's wall and tower at the left edge,
// and three trodden paths on dark grass, one per lane.
void paint_castle_field(engine::Image& img) {
  paint_sky(img, 60, 160);
  img.fill_rect(0, 160, img.width(), 240, palette::leaf_dark);
  for (int lane = 0; lane < 3; ++lane) {
    const int feet = 154 + 76 * lane;
    img.fill_rect(0, feet - 8, img.width(), 14, palette::wood_dark);
    img.fill_rect(0, feet + 6, img.width(), 2, palette::ink);
  }
  img.fill_rect(0, 60, 96, 340, palette::grey3);  // wall behind the gate
  img.fill_rect(0, 40, 70, 30, palette::grey2);   // the tower's battlements
  for (int x = 0; x < 70; x += 16) img.fill_rect(x, 30, 10, 10, palette::grey2);
  img.fill_rect(0, 340, img.width(), 60, palette::ink);  // the calm strip for the bar
}

// The scenes' backdrop: the night sky over the hills, the castle's outline on the horizon.
void paint_castle_night(engine::Image& img) {
  paint_sky(img, 120, 320);
  for (int x = 0; x < img.width(); ++x) {
    const int top = 300 - int(14 * std::sin(x * 0.011) + 8 * std::sin(x * 0.037 + 2));
    img.fill_rect(x, top, 1, img.height() - top, palette::ink);
  }
  img.fill_rect(640, 230, 100, 70, palette::ink);
  for (int x = 640; x < 740; x += 20) img.fill_rect(x, 220, 12, 10, palette::ink);
  img.fill_rect(700, 190, 24, 40, palette::ink);
}

}  // namespace coinville

// The city streets' fixed scenes and signs: the bus stop's bench, the supermarket with its
// doors, the building site, the barber's pole, the bowling sign and the far tower's lights;
// and the site's drill.
#include "core/frame_art.h"
#include "districts/city/streets/street_art.h"

namespace coinville::street_art {

using engine::SoundSpec;
using engine::SpriteFrames;
using engine::Wave;
namespace material = palette::material;
using art::Sketch;

namespace {

constexpr double pavement_top = 296;

// ---------------------------------------------------------------- supermarket doors

// Glass doors sliding apart: `open` from 0 (shut) to 1 (wide).
void draw_sliding_glass(Sketch& k, double open) {
  const double gap = open * 26;
  k.layer({.shadow_width = 2});
  k.rect(-30 - gap, -50, -gap, 34, material::glass);
  k.rect(gap, -50, 30 + gap, 34, material::glass);
  k.layer({.outline = false, .shade = false});
  k.rect(-3 - gap, -40, -1 - gap, 24, art::flat(palette::grey2));
  k.rect(1 + gap, -40, 3 + gap, 24, art::flat(palette::grey2));
}

// Opening (frame 0 shut .. 7 nearly open) and closing (frame 0 open .. 7 nearly shut).
SpriteFrames supermarket_doors(bool opening) {
  return sketched_frames(8, 130, 100, 65, 60, [opening](Sketch& k, int frame) {
    draw_sliding_glass(k, opening ? frame / 8.0 : 1 - frame / 8.0);
  });
}

// ---------------------------------------------------------------- signs

// A barber's pole, its stripes turning over four frames.
SpriteFrames barber_pole() {
  return sketched_frames(4, 20, 60, 10, 30, [](Sketch& k, int frame) {
    k.layer();
    k.rect(-5, -22, 5, 22, material::white_cloth);
    k.layer({.outline = false, .shade = false});
    for (double y = -26 + frame * 3; y < 22; y += 12) {
      k.polygon({{-5, y}, {5, y + 6}, {5, y + 10}, {-5, y + 4}}, art::flat(palette::red));
      k.polygon({{-5, y + 6}, {5, y + 12}, {5, y + 13}, {-5, y + 7}}, art::flat(palette::dusk));
    }
    k.layer();
    k.ellipse(0, -25, 6, 4, material::metal);
    k.ellipse(0, 25, 6, 4, material::metal);
  });
}

// BOWLING in lights with a pin: lit (0) and dark (1).
SpriteFrames bowling_sign() {
  return sketched_frames(2, 130, 50, 65, 25, [](Sketch& k, int frame) {
    k.layer({.shadow_width = 2});
    k.rect(-60, -20, 60, 20, material::navy);
    k.layer({.outline = false, .shade = false});
    const engine::Color bulb = frame == 0 ? palette::sun : palette::grey3;
    for (double x = -54; x <= 54; x += 9) {
      k.dots(x, -16, x + 2, -14, bulb);
      k.dots(x, 14, x + 2, 16, bulb);
    }
    k.layer();
    k.ellipse(-40, 2, 6, 10, frame == 0 ? material::white_cloth : material::grey_cloth);
    k.ellipse(-40, -9, 4, 4, frame == 0 ? material::white_cloth : material::grey_cloth);
    k.layer({.outline = false, .shade = false});
    k.rect(-44, -5, -36, -3, art::flat(palette::red));
    for (double x = -22; x < 52; x += 13) k.rect(x, -6, x + 9, 8, art::flat(frame == 0 ? palette::orange : palette::grey2));
  });
}

// A far tower whose windows light up one row after another over eight frames.
SpriteFrames far_tower() {
  return sketched_frames(8, 90, 200, 45, 100, [](Sketch& k, int frame) {
    k.layer({.outline = false, .shadow_width = 2, .dim = true});
    k.rect(-40, -96, 40, 100, material::grey_cloth);
    k.layer({.outline = false, .shade = false});
    for (int row = 0; row < 8; ++row)
      for (int col = 0; col < 4; ++col) {
        const bool lit = (row + col + frame) % 5 == 0 || (row * 3 + col) % 7 == frame % 7;
        const double x = -32 + col * 18, y = -86 + row * 22;
        k.rect(x, y, x + 10, y + 12, art::flat(lit ? palette::sun : palette::night));
      }
  });
}

// The drill's rattle: short bursts, two at a time at most however often it sounds.
SoundSpec drill_sound() {
  return {.tones = {{.wave = Wave::noise, .freq = 900, .attack = 0.002, .sustain = 0.02,
                     .decay = 0.01, .volume = 0.5},
                    {.wave = Wave::square, .freq = 70, .attack = 0.002, .sustain = 0.02,
                     .decay = 0.01, .volume = 0.3, .duty = 0.3}},
          .volume = 0.2,
          .max_copies = 2};
}

}  // namespace

void define_scene_pictures(engine::GameDef& def) {
  auto& s = def.sprites;
  s.define("supermarketdoorsopen_sprite", [] { return supermarket_doors(true); });
  s.define("supermarketdoorsclose_sprite", [] { return supermarket_doors(false); });
  s.define("barbersign_sprite", barber_pole);
  s.define("bowlingsign_sprite", bowling_sign);
  s.define("buildings2_sprite", far_tower);
  // The pigeon of the home street, flying off to the right.
  s.define("pigeonflyright_sprite", [&sprites = def.sprites] {
    const engine::Sprite& left = sprites.get(sprites.resolve("pigeonflyleft_sprite"));
    SpriteFrames out;
    for (const engine::Image& f : left.frames) out.frames.push_back(f.mirrored());
    out.origin_x = left.width - 1 - left.origin_x;
    out.origin_y = left.origin_y;
    return out;
  });
  def.sounds.define("drill_sound", drill_sound);
}

// The bench of the bus stop, behind the couple.
void paint_bench(engine::Image& img, double left, double right) {
  Sketch k(800, 400, 0, 0);
  k.layer({.shadow_width = 2});
  k.rect(left, 262, right, 270, material::brown);
  k.rect(left, 236, right, 244, material::brown);
  k.rect(left + 6, 270, left + 12, pavement_top, material::dark_cloth);
  k.rect(right - 12, 270, right - 6, pavement_top, material::dark_cloth);
  img.blit(k.render(), 0, 0);
}

// A supermarket front around its doorway at (400,222).
void paint_supermarket(engine::Image& img) {
  Sketch k(800, 400, 0, 0);
  k.layer({.shadow_width = 3});
  k.rect(230, 110, 570, pavement_top, material::white_cloth);
  k.layer({.outline = false, .shade = false});
  k.rect(230, 110, 570, 142, art::flat(palette::leaf));
  for (double x = 250; x < 560; x += 28) k.rect(x, 142, x + 14, 152, art::flat(palette::leaf_light));
  k.rect(250, 170, 340, 260, material::glass);
  k.rect(460, 170, 550, 260, material::glass);
  for (double x : {262.0, 300.0, 472.0, 510.0}) k.rect(x, 230, x + 24, 260, art::flat(palette::orange));
  k.rect(340, 160, 460, pavement_top, art::flat(palette::ink));  // the doorway
  k.layer();
  k.rect(252, 118, 548, 136, material::yellow_cloth);
  img.blit(k.render(), 0, 0);
}

// The building site: a fence of striped barriers, a crane arm, heaps of sand, and the hole.
void paint_road_site(engine::Image& img) {
  Sketch k(800, 400, 0, 0);
  k.layer({.shadow_width = 2});
  k.rect(660, 60, 672, pavement_top, material::yellow_cloth);   // the crane's mast
  k.rect(520, 60, 790, 70, material::yellow_cloth);
  k.rect(760, 70, 764, 150, material::dark_cloth);
  k.ellipse(470, 290, 40, 18, material::orange_cloth);          // sand
  k.ellipse(740, 292, 34, 14, material::orange_cloth);
  k.layer({.outline = false, .shade = false});
  k.ellipse(606, 356, 44, 10, art::flat(palette::ink));         // the hole in the road
  k.layer({.shadow_width = 2});
  for (double x = 350; x < 800; x += 90) {
    k.rect(x, 300, x + 70, 312, material::white_cloth);
    k.rect(x + 4, 312, x + 8, 326, material::dark_cloth);
    k.rect(x + 62, 312, x + 66, 326, material::dark_cloth);
  }
  k.layer({.outline = false, .shade = false});
  for (double x = 350; x < 800; x += 90)
    for (double s = 0; s < 70; s += 16) k.polygon({{x + s, 300}, {x + s + 8, 300}, {x + s + 4, 312}, {x + s - 4, 312}}, art::flat(palette::red));
  img.blit(k.render(), 0, 0);
}

}  // namespace coinville::street_art

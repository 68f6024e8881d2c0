// The sand sculptures' pictures and sounds: the sculptor by the town's figure painter, the
// hero looking along the row, the six sculptures in their two versions each, the surf, and
// the two rooms: beach07 with the sculptor's work beside the steps down to the shore, and
// the shore itself.
#include <functional>

#include "core/art/backdrops.h"
#include "core/art/hero.h"
#include "core/art/palette.h"
#include "core/art/sketch.h"
#include "core/frame_art.h"
#include "districts/beach/art_kit.h"
#include "districts/beach/sand_sculptures/sand_sculptures.h"
#include "engine/sound.h"

namespace coinville::sand_art {

namespace {

using art::Facing;
using art::FigureLook;
using art::Pose;
using art::Sketch;
using art::flat;
using beach_art::figure_shots;
using engine::Image;
using engine::SpriteFrames;
using namespace palette;
namespace material = palette::material;

// ---------------------------------------------------------------- people

FigureLook sculptor_look() {
  FigureLook look;
  look.skin = material::skin_medium;
  look.hair = art::Hair::curly;
  look.hair_colour = material::black_hair;
  look.headwear = art::Headwear::beanie;
  look.headwear_colour = material::orange_cloth;
  look.top = material::white_cloth;
  look.bottom = art::Bottom::shorts;
  look.bottom_colour = material::brown;
  look.shoes = material::dark_brown;
  look.beard = true;
  look.apron = true;
  look.apron_colour = material::light_blue;
  return look;
}

void define_people(engine::GameDef& def) {
  const FigureLook man = sculptor_look();
  def.sprites.define("mansandbuild_sprite",
                     figure_shots(man, {{Pose::stand, Facing::left, 0},
                                        {Pose::toss, Facing::left, 0},
                                        {Pose::toss, Facing::left, 1}}));
  def.sprites.define("mansandstand_sprite",
                     figure_shots(man, {{Pose::stand, Facing::down, 0}, {Pose::talk, Facing::right, 1}}));
  def.sprites.define("mansandwalkdown_sprite", art::figure_painter(man, Pose::walk, Facing::down));
  def.sprites.define("mansandwalkup_sprite", art::figure_painter(man, Pose::walk, Facing::up));
  def.sprites.define("mansandwin_sprite", art::figure_painter(man, Pose::cheer, Facing::down));
  def.sprites.define("mansandscratch_sprite",
                     figure_shots(man, {{Pose::stand, Facing::down, 0}, {Pose::talk, Facing::left, 0}}));
  def.sprites.define("herolook_sprite",
                     figure_shots(art::hero_look(), {{Pose::stand, Facing::left, 0},
                                                     {Pose::stand, Facing::up, 0},
                                                     {Pose::stand, Facing::right, 0}}));
}

// ---------------------------------------------------------------- the sculptures

// Packed sand: lit on top, darker on the shaded side, ringed in damp sand.
constexpr Shades sand{cloud, sun, wood};
constexpr engine::Color groove = wood;
constexpr int sculpture_w = 88, sculpture_h = 72, sculpture_ox = 44, sculpture_oy = 48;

Sketch sculpture_sketch() {
  Sketch k(sculpture_w, sculpture_h, sculpture_ox, sculpture_oy);
  k.layer({.outline_color = wood_dark});
  return k;
}

// Each sculpture stands on a low mound, its base 22 px below its position.
void mound(Sketch& k) { k.ellipse(0, 18, 34, 5, sand); }

// Wings folded (0) or spread up (1).
void bird(Sketch& k, int v) {
  mound(k);
  k.layer({.outline_color = wood_dark});
  k.ellipse(-2, 4, 18, 11, sand);
  k.ellipse(16, -10, 8, 7, sand);
  k.polygon({{23, -11}, {32, -8}, {23, -6}}, sand);
  k.polygon({{-18, 2}, {-30, -4}, {-20, 8}}, sand);  // the tail
  k.layer({.outline_color = wood_dark});
  if (v == 0)
    k.ellipse(-4, 4, 12, 6, sand);
  else
    k.polygon({{-10, 0}, {-22, -28}, {6, -4}}, sand);
  k.dot(18, -12, ink);
}

// With its sail (0) or with only a flag on the bare mast (1).
void boat(Sketch& k, int v) {
  mound(k);
  k.layer({.outline_color = wood_dark});
  k.polygon({{-32, 2}, {32, 2}, {24, 16}, {-24, 16}}, sand);
  k.rect(-1, -34, 2, 2, sand);
  k.layer({.outline_color = wood_dark});
  if (v == 0)
    k.polygon({{3, -32}, {24, -2}, {3, -2}}, sand);
  else
    k.polygon({{2, -34}, {14, -30}, {2, -26}}, sand);
  k.dots(-26, 8, 26, 9, groove);
}

// Two windows (0), or one window and a spoiler at the back (1).
void car(Sketch& k, int v) {
  mound(k);
  k.layer({.outline_color = wood_dark});
  k.rect(-32, -2, 32, 10, sand);
  k.polygon({{-18, -2}, {-12, -16}, {12, -16}, {20, -2}}, sand);
  k.layer({.outline_color = wood_dark});
  k.ellipse(-20, 11, 6, 6, sand);
  k.ellipse(20, 11, 6, 6, sand);
  if (v == 1) k.rect(-36, -10, -26, -6, sand);
  k.layer({.outline = false, .shade = false});
  if (v == 0) {
    k.rect(-13, -13, -2, -4, flat(groove));
    k.rect(2, -13, 14, -4, flat(groove));
  } else {
    k.rect(-11, -13, 13, -4, flat(groove));
  }
}

// A forked tail (0), or a round tail with stripes along the body (1).
void fish(Sketch& k, int v) {
  mound(k);
  k.layer({.outline_color = wood_dark});
  k.ellipse(4, 0, 24, 13, sand);
  if (v == 0)
    k.polygon({{-18, 0}, {-34, -14}, {-28, 0}, {-34, 14}}, sand);
  else
    k.ellipse(-24, 0, 8, 10, sand);
  k.polygon({{-2, -12}, {10, -22}, {14, -11}}, sand);
  k.dot(18, -3, ink);
  if (v == 1)
    for (int s = -8; s <= 8; s += 8) k.dots(s, -8, s + 1, 8, groove);
}

// One round speaker and an aerial (0), or two speakers and no aerial (1).
void radio(Sketch& k, int v) {
  mound(k);
  k.layer({.outline_color = wood_dark});
  k.rect(-28, -16, 28, 14, sand);
  k.rect(-16, -22, 16, -16, sand);  // the handle
  if (v == 0) k.capsule({18, -16}, {30, -38}, 1, sand);
  k.layer({.outline_color = wood_dark});
  if (v == 0) {
    k.ellipse(-10, 0, 10, 10, sand);
    k.rect(8, -8, 22, -2, sand);
  } else {
    k.ellipse(-14, 0, 9, 9, sand);
    k.ellipse(14, 0, 9, 9, sand);
  }
}

// Eyes on stalks (0), or its head drawn in under a shell with a second whorl (1).
void snail(Sketch& k, int v) {
  mound(k);
  k.layer({.outline_color = wood_dark});
  k.polygon({{-30, 14}, {30, 14}, {30, 6}, {-26, 6}}, sand);  // the foot
  k.ellipse(-4, -6, 18, 18, sand);
  if (v == 0) {
    k.ellipse(24, 2, 7, 7, sand);
    k.capsule({24, 0}, {22, -18}, 1, sand);
    k.capsule({27, 0}, {32, -16}, 1, sand);
  }
  k.layer({.outline = false, .shade = false});
  k.ellipse(-4, -6, 10, 10, flat(groove));
  k.ellipse(-4, -6, 8, 8, flat(sun));
  k.ellipse(-4, -6, 3, 3, flat(groove));
  if (v == 1) k.ellipse(-4, -6, 5, 5, flat(groove));
}

engine::SpritePainter sculpture(std::function<void(Sketch&, int)> paint) {
  return [paint] {
    SpriteFrames out;
    out.origin_x = sculpture_ox;
    out.origin_y = sculpture_oy;
    for (int v = 0; v < 2; ++v) {
      Sketch k = sculpture_sketch();
      paint(k, v);
      out.frames.push_back(k.render());
    }
    return out;
  };
}

void define_sculptures(engine::GameDef& def) {
  def.sprites.define("sandbird_sprite", sculpture(bird));
  def.sprites.define("sandboat_sprite", sculpture(boat));
  def.sprites.define("sandcar_sprite", sculpture(car));
  def.sprites.define("sandfish_sprite", sculpture(fish));
  def.sprites.define("sandradio_sprite", sculpture(radio));
  def.sprites.define("sandsnail_sprite", sculpture(snail));
}

// ---------------------------------------------------------------- the surf

// Each picture spans the room: its origin is at the middle of its top edge, at x 400.
SpriteFrames band(int frames, int height, std::function<void(Image&, int)> paint) {
  SpriteFrames out;
  out.origin_x = 400;
  out.origin_y = 0;
  for (int f = 0; f < frames; ++f) {
    Image img(800, height);
    paint(img, f);
    out.frames.push_back(std::move(img));
  }
  return out;
}

// The water: a wavy front edge and the sea behind it.
void water(Image& img, int) {
  for (int x = 0; x < 800; ++x) {
    const int edge = int(3 + 2 * ((x / 40) % 2 ? (x % 40) / 20.0 : 2 - (x % 40) / 20.0));
    img.fill_rect(x, edge, 1, 4, sky_light);
    img.fill_rect(x, edge + 4, 1, img.height() - edge - 4, sky);
  }
  for (int y = 16; y < img.height(); y += 10)
    for (int x = (y * 17) % 50; x < 800; x += 50) img.fill_rect(x, y, 16, 1, dusk);
}

void foam(Image& img, int) {
  for (int x = 0; x < 800; ++x) {
    const int lift = (x / 16) % 3 == 0 ? 0 : 1;
    img.fill_rect(x, lift, 1, 3 - lift, cloud);
  }
}

// The wet mark on the sand, drying from dark to light.
void wet_mark(Image& img, int f) {
  static constexpr engine::Color shades[] = {wood, wood, orange, sun};
  for (int y = 0; y < img.height(); y += 2)
    for (int x = (y * 5) % 3; x < 800; x += 3 + f) img.fill_rect(x, y, 2, 1, shades[f]);
}

void define_surf(engine::GameDef& def) {
  def.sprites.define("wavewater_sprite", [] { return band(1, 140, water); });
  def.sprites.define("wavefoam_sprite", [] { return band(1, 3, foam); });
  def.sprites.define("wavesand_sprite", [] { return band(4, 14, wet_mark); });
  def.sounds.define("wave_sound", [] {
    return engine::SoundSpec{
        .tones = {{.wave = engine::Wave::noise, .freq = 900, .freq_end = 400, .attack = 0.6,
                   .sustain = 0.4, .decay = 1.0}},
        .volume = 0.2,
        .max_copies = 2};
  });
}

// ---------------------------------------------------------------- the rooms

constexpr int pavement_top = 296, pavement_bottom = 320;
constexpr int steps_left = 512, steps_right = 552;  // down to the shore, where the hero returns

// A sand castle the sculptor has finished, on the sand left of where he works.
void castle(Image& img, int x) {
  const int base = pavement_top - 2;
  img.fill_rect(x - 36, base - 30, 72, 30, sun);
  img.fill_rect(x - 36, base - 2, 72, 2, wood);
  for (int t = -36; t < 36; t += 12) img.fill_rect(x + t, base - 36, 7, 6, sun);
  img.fill_rect(x - 12, base - 58, 24, 28, sun);
  for (int t = -12; t < 12; t += 8) img.fill_rect(x + t, base - 63, 5, 5, sun);
  img.fill_rect(x - 4, base - 16, 8, 14, wood);  // the gate
  img.fill_rect(x + 34, base - 30, 2, 30, wood);
  img.fill_rect(x + 10, base - 58, 2, 28, wood);
}

void steps_down(Image& img) {
  for (int y = pavement_bottom; y < 400; y += 10) {
    img.fill_rect(steps_left, y, steps_right - steps_left, 10, grey1);
    img.fill_rect(steps_left, y + 8, steps_right - steps_left, 2, grey2);
  }
}

// Room `sand`: the shore seen from the promenade's foot, the steps at the top, damp sand
// towards the sea below the bottom edge.
void shore(Image& img) {
  img.fill_rect(0, 0, 800, 400, sun);
  img.fill_rect(0, 0, 800, 26, grey1);  // the promenade's wall along the top
  img.fill_rect(0, 26, 800, 4, grey2);
  for (int x = 0; x < 800; x += 48) img.fill_rect(x, 0, 1, 26, grey2);
  for (int y = 0; y < 30; y += 6) img.fill_rect(382, y, 40, 5, grey1);  // the steps down
  for (int y = 40; y < 400; y += 7)
    for (int x = (y * 13) % 29; x < 800; x += 29) img.put(x, y, y > 320 ? wood : orange);
  img.fill_rect(0, 330, 800, 70, wood);  // the damp sand the waves run over
  for (int y = 334; y < 400; y += 5)
    for (int x = (y * 7) % 23; x < 800; x += 23) img.fill_rect(x, y, 3, 1, sun);
}

}  // namespace

void define_pictures(engine::GameDef& def) {
  define_people(def);
  define_sculptures(def);
  define_surf(def);
}

engine::BackgroundPainter beach07_backdrop() {
  return [](Image& img) {
    paint_street_sky(img, Scenery::beach);
    castle(img, 400);
    paint_street_ground(img, Scenery::beach);
    steps_down(img);
  };
}

void paint_shore(Image& img) { shore(img); }

}  // namespace coinville::sand_art

// The flight's sky and landscape: the trees and far mountains, the near mountains with their
// precise shapes, the birds and their beaks, the volcanoes and their rocks, the goal flag; and
// the birds' cry and the volcano's rumble.
#include <cmath>

#include "core/art/sketch.h"
#include "core/frame_art.h"
#include "districts/park/balloon/flight.h"
#include "engine/sound.h"

namespace coinville::flight_art {

namespace {

using art::Point;
using art::Shades;
using art::Sketch;
using engine::SoundSpec;
using engine::Tone;
using engine::Wave;
namespace material = palette::material;

constexpr Shades hawk_feathers{palette::orange, palette::wood, palette::wood_dark};
constexpr Shades vulture_feathers{palette::grey2, palette::grey3, palette::ink};
constexpr Shades bare_head{palette::skin1, palette::skin2, palette::red};
constexpr Shades beak_horn{palette::cloud, palette::sun, palette::orange};
constexpr Shades rock{palette::grey2, palette::grey3, palette::ink};
constexpr Shades ember{palette::sun, palette::orange, palette::red};
constexpr Shades lava{palette::cloud, palette::sun, palette::orange};
constexpr Shades smoke{palette::cloud, palette::grey1, palette::grey2};
constexpr Shades snow{palette::cloud, palette::cloud, palette::grey1};
constexpr Shades shaded_stone = art::flat(palette::grey3);
constexpr Shades flag_cloth{palette::orange, palette::red, palette::wine};

// A picture of one sketched frame.
template <class Paint>
engine::SpriteFrames one_sketch(int width, int height, int origin_x, int origin_y, Paint paint,
                                bool precise = false) {
  engine::SpriteFrames out =
      sketched_frames(1, width, height, origin_x, origin_y, [&](Sketch& k, int) { paint(k); });
  out.precise = precise;
  return out;
}

// ---- the landscape

// A round tree of the row along the bottom; its trunk stands on the field.
engine::SpriteFrames tree() {
  return one_sketch(30, 46, 15, 32, [](Sketch& k) {
    k.layer();
    k.rect(-2, -4, 2, 13, material::dark_brown);
    k.layer();
    k.ellipse(0, -15, 13, 15, material::leaves);
    k.ellipse(-5, -9, 7, 8, material::leaves);
  });
}

// A far mountain range, muted and without outline; the four differ in their peaks.
engine::SpriteFrames far_range(std::vector<Point> ridge, bool snowy) {
  return one_sketch(400, 170, 200, 120, [ridge = std::move(ridge), snowy](Sketch& k) {
    std::vector<Point> shape = ridge;
    shape.push_back({199, 48});
    shape.insert(shape.begin(), Point{-199, 48});
    art::LayerStyle far = art::plain_layer();
    k.layer(far);
    k.polygon(shape, {palette::grey1, palette::grey1, palette::grey1});
    if (!snowy) return;
    k.layer(far);
    for (const Point& peak : ridge)
      if (peak.y < -80) k.polygon({{peak.x - 14, peak.y + 16}, peak, {peak.x + 14, peak.y + 16}}, snow);
  });
}

// A near mountain of grey rock with a snowcap, its right face in shade: its slopes, not its
// box, touch the basket.
engine::SpriteFrames mountain() {
  return one_sketch(224, 156, 112, 52, [](Sketch& k) {
    k.layer();
    k.polygon({{-110, 103}, {-70, 22}, {-44, -6}, {-22, -30}, {0, -40}, {18, -32}, {40, -12},
               {72, 30}, {110, 103}},
              material::stone);
    k.layer(art::plain_layer());
    k.polygon({{0, -38}, {17, -31}, {39, -11}, {71, 31}, {108, 102}, {36, 102}, {10, 10}}, shaded_stone);
    k.polygon({{-16, -28}, {0, -39}, {13, -33}, {6, -27}, {-4, -31}, {-10, -24}}, snow);
  }, true);
}

// ---- the birds, flying left; the vultures that fly right are their mirror images

// A bird of `span` with its wings at one of four beats, its beak at the front on the left.
void bird(Sketch& k, double span, int beat, const Shades& feathers, const Shades& head, double head_r) {
  constexpr double wing_lift[] = {-9, -3, 4, -3};
  const double lift = wing_lift[beat];
  k.layer(art::dimmed_layer());
  k.polygon({{-2, -2}, {span * 0.35, -2 + lift}, {span * 0.5, lift * 1.1}, {4, 2}}, feathers);  // far wing
  k.layer();
  k.ellipse(2, 0, span * 0.22, 5, feathers);                                          // body
  k.polygon({{span * 0.2, -3}, {span * 0.36, -6}, {span * 0.38, 3}, {span * 0.2, 3}}, feathers);  // tail
  k.ellipse(-span * 0.22, -2, head_r, head_r - 1, head);                              // head
  k.layer();
  k.polygon({{-span * 0.22 - head_r + 1, -3}, {-span * 0.22 - head_r - 5, 0}, {-span * 0.22 - head_r + 1, 1}},
            beak_horn);
  k.layer();
  k.polygon({{-4, -1}, {span * 0.3, -1 + lift * 1.2}, {span * 0.45, lift * 1.4 + 2}, {6, 4}}, feathers);  // near wing
  k.dot(-span * 0.22 - 1, -3, palette::ink);
}

constexpr double hawk_span = 44, vulture_span = 56;
constexpr double hawk_head = 4, vulture_head = 5;

engine::SpriteFrames bird_frames(double span, const Shades& feathers, const Shades& head, double head_r,
                                 bool mirrored) {
  return sketched_frames(4, 72, 44, 36, 22, [&](Sketch& k, int beat) {
    k.set_mirrored(mirrored);
    bird(k, span, beat, feathers, head, head_r);
  });
}

// The beak of a bird of `span`: what hurts the envelope.
engine::SpriteFrames beak(double span, double head_r, bool mirrored) {
  return one_sketch(72, 44, 36, 22, [=](Sketch& k) {
    k.set_mirrored(mirrored);
    k.layer(art::plain_layer());
    const double tip = -span * 0.22 - head_r;
    k.rect(tip - 6, -4, tip + 2, 2, beak_horn);
  });
}

// ---- volcanoes

// The cone, shaking from side to side while it rumbles (frames 1 and 2).
engine::SpriteFrames volcano() {
  constexpr double shake[] = {0, -1, 1};
  return sketched_frames(3, 260, 130, 130, 44, [&](Sketch& k, int f) {
    const double s = shake[f];
    k.layer();
    k.polygon({{-126 + s, 76}, {-24 + s, -38}, {24 + s, -38}, {126 + s, 76}},
              {palette::wood, palette::wood_dark, palette::ink});
    k.layer(art::plain_layer());
    k.polygon({{-20 + s, -34}, {-10 + s, -12}, {-4 + s, -30}, {4 + s, -8}, {10 + s, -32}}, ember);  // lava runs
  });
}

// The crater's top: dull while calm, glowing with smoke rising while it rumbles.
engine::SpriteFrames volcano_top() {
  return sketched_frames(3, 80, 60, 40, 44, [](Sketch& k, int frame) {
    const double f = frame;
    k.layer();
    k.ellipse(0, -38, 24, 4, f == 0 ? rock : lava);
    if (f == 0) return;
    k.layer(art::unringed_layer(2));
    k.ellipse(-6 + f * 4, -48 - f * 3, 8, 6, smoke);
    k.ellipse(6 - f * 3, -54 - f * 2, 6, 5, smoke);
  });
}

// A rock thrown up, glowing, with sparks trailing below it; the left one is its mirror.
engine::SpriteFrames thrown_rock(bool mirrored) {
  return sketched_frames(2, 20, 28, 10, 8, [=](Sketch& k, int frame) {
    const double f = frame;
    k.set_mirrored(mirrored);
    k.layer(art::unringed_layer(1));
    k.ellipse(-1, 6 + f * 2, 2, 4, lava);
    k.layer();
    k.ellipse(0, 0, 5, 5, ember);
  });
}

// A rock falling from the sky with its flames trailing up behind it, slanting right (or left,
// mirrored).
engine::SpriteFrames falling_rock(bool mirrored) {
  return sketched_frames(2, 40, 44, 20, 26, [=](Sketch& k, int frame) {
    const double f = frame;
    k.set_mirrored(mirrored);
    k.layer(art::unringed_layer(1));
    k.polygon({{-8, -4}, {-14 - f * 2, -20}, {-4, -14 + f * 2}, {2, -22 - f}, {6, -6}}, ember);
    k.layer();
    k.ellipse(0, 0, 9, 8, rock);
    k.dots(-3, -3, -1, -1, palette::orange);
  });
}

// ---- the flag: a pole standing on the mountain's slope and a red flag waving at its top

engine::SpriteFrames flag() {
  constexpr double wave[] = {0, 2, 0, -2};
  return sketched_frames(4, 30, 66, 6, 16, [&](Sketch& k, int f) {
    k.layer();
    k.rect(-1, -13, 1, 48, material::metal);
    k.layer();
    const double w = wave[f];
    k.polygon({{1, -13}, {10, -13 + w}, {18, -10}, {10, -4 - w}, {1, -1}}, flag_cloth);
  });
}

// ---- sounds

// A bird's cry as it comes in: a harsh call sliding down, twice.
SoundSpec bird_cry() {
  auto call = [](double start) {
    return Tone{.wave = Wave::saw, .start = start, .freq = 1900, .freq_end = 1100, .attack = 0.005,
                .sustain = 0.08, .decay = 0.05, .volume = 0.7, .vibrato_rate = 30,
                .vibrato_depth = 0.03};
  };
  return {.tones = {call(0), call(0.16)}, .volume = 0.22, .max_copies = 2};
}

// A low rumble from under the ground as a volcano stirs.
SoundSpec volcano_rumble() {
  return {.tones = {{.wave = Wave::noise, .freq = 180, .freq_end = 90, .attack = 0.15, .sustain = 0.9,
                     .decay = 0.5, .volume = 0.8},
                    {.wave = Wave::triangle, .freq = 55, .freq_end = 45, .attack = 0.1, .sustain = 0.9,
                     .decay = 0.5, .volume = 0.6, .vibrato_rate = 6, .vibrato_depth = 0.05}},
          .volume = 0.3, .max_copies = 1};
}

}  // namespace

void define_landscape_pictures(engine::GameDef& def) {
  def.sprites.define("treeballoon_sprite", tree);
  def.sprites.define("mountainsfar1_sprite", [] {
    return far_range({{-150, -40}, {-80, -96}, {-20, -50}, {60, -110}, {140, -44}}, true);
  });
  def.sprites.define("mountainsfar2_sprite", [] {
    return far_range({{-170, -30}, {-100, -70}, {0, -60}, {90, -84}, {170, -30}}, false);
  });
  def.sprites.define("mountainsfar3_sprite", [] {
    return far_range({{-160, -50}, {-60, -116}, {40, -60}, {110, -88}, {180, -36}}, true);
  });
  def.sprites.define("mountainsfar4_sprite", [] {
    return far_range({{-180, -36}, {-120, -84}, {-40, -64}, {30, -100}, {150, -50}}, true);
  });
  def.sprites.define("mountain_sprite", mountain);
  def.sprites.define("hawk_sprite", [] { return bird_frames(hawk_span, hawk_feathers, hawk_feathers, hawk_head, false); });
  def.sprites.define("hawkbeak_sprite", [] { return beak(hawk_span, hawk_head, false); });
  def.sprites.define("vultureleft_sprite", [] {
    return bird_frames(vulture_span, vulture_feathers, bare_head, vulture_head, false);
  });
  def.sprites.define("vultureright_sprite", [] {
    return bird_frames(vulture_span, vulture_feathers, bare_head, vulture_head, true);
  });
  def.sprites.define("vulturebeakleft_sprite", [] { return beak(vulture_span, vulture_head, false); });
  def.sprites.define("vulturebeakright_sprite", [] { return beak(vulture_span, vulture_head, true); });
  def.sprites.define("volcano_sprite", volcano);
  def.sprites.define("volcanotop_sprite", volcano_top);
  def.sprites.define("volcanorocksmallright_sprite", [] { return thrown_rock(false); });
  def.sprites.define("volcanorocksmallleft_sprite", [] { return thrown_rock(true); });
  def.sprites.define("volcanorockright_sprite", [] { return falling_rock(false); });
  def.sprites.define("volcanorockleft_sprite", [] { return falling_rock(true); });
  def.sprites.define("mountainflag_sprite", flag);
}

void define_sounds(engine::GameDef& def) {
  def.sounds.define("balloonbird_sound", bird_cry);
  def.sounds.define("volcano_sound", volcano_rumble);
}

// High up: the sky in bands, the horizon far below with a line of hills, and the field along
// the bottom, calm under the distance shown there.
void paint_sky(engine::Image& img) {
  using namespace palette;
  img.fill_rect(0, 0, 800, 110, sky);
  for (int y = 110; y < 170; ++y)
    for (int x = 0; x < 800; ++x) img.put(x, y, (x + y) % 2 ? sky : sky_light);
  img.fill_rect(0, 170, 800, 180, sky_light);
  for (int x = 0; x < 800; ++x) {
    const int top = 330 - int(6 * std::sin(x / 70.0) + 4 * std::sin(x / 23.0 + 1));
    img.fill_rect(x, top, 1, 350 - top, leaf_dark);
  }
  img.fill_rect(0, 350, 800, 50, leaf_dark);
  img.fill_rect(0, 350, 800, 2, leaf);
}

}  // namespace coinville::flight_art

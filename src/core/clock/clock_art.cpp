// The cuckoo clock: a carved wooden house with a white dial and two hands; the cuckoo behind
// its little doors; its two calls.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/art/palette.h"
#include "core/art/sketch.h"
#include "core/clock/clock.h"
#include "core/clock/clock_shape.h"
#include "core/frame_art.h"

namespace coinville {

namespace {

using art::LayerStyle;
using art::Point;
using art::Sketch;
namespace material = palette::material;
namespace shape = clock_shape;

constexpr palette::Shades brass{palette::cloud, palette::sun, palette::orange};
constexpr palette::Shades roof_wood{palette::wood, palette::wood_dark, palette::ink};
constexpr LayerStyle flat{.outline = false, .shade = false};

constexpr int case_w = 80, case_h = 96, case_ox = 40, case_oy = 46;

// The two closed doors of the cuckoo's house, as the case and the cuckoo both show them.
void closed_doors(Sketch& k) {
  k.layer();
  k.rect(-shape::door_half, -shape::door_half, 0, shape::door_half + 1, material::brown);
  k.rect(1, -shape::door_half, shape::door_half + 1, shape::door_half + 1, material::brown);
  k.dot(-2, 0, palette::sun);
  k.dot(2, 0, palette::sun);
}

engine::SpriteFrames paint_case() {
  Sketch k(case_w, case_h, case_ox, case_oy);
  // The house: body, carved foot, gable and roof.
  k.layer();
  k.rect(-22, -14, 23, 40, material::brown);
  k.polygon({{-22, 39}, {23, 39}, {14, 44}, {0.5, shape::case_bottom}, {-13, 44}}, material::brown);
  k.polygon({{0.5, -31}, {-23, -12}, {24, -12}}, material::brown);
  k.layer();
  k.polygon({{0.5, -40}, {-36, -10}, {-29, -6}, {0.5, -31}}, roof_wood);
  k.polygon({{0.5, -40}, {37, -10}, {30, -6}, {0.5, -31}}, roof_wood);
  // Carved leaves on the roof's ridge, pine cones hanging from the corners of the foot.
  k.layer();
  k.ellipse(-4, -41, 4, 2.5, material::leaves);
  k.ellipse(5, -41, 4, 2.5, material::leaves);
  k.ellipse(0.5, -44, 2.5, 2.5, material::red_cloth);
  for (double cx : {-19.0, 20.0}) k.ellipse(cx, 44, 3, 4.5, material::dark_brown);
  // The door's frame and the doors, the dial with its eight hour marks.
  k.layer();
  k.rect(-shape::door_half - 2, -shape::door_half - 2, shape::door_half + 3, shape::door_half + 3, roof_wood);
  closed_doors(k);
  k.layer();
  k.ellipse(0.5, shape::dial_dy + 0.5, shape::dial_radius, shape::dial_radius, material::white_cloth);
  for (int h = 0; h < 8; ++h) {
    const double a = h * std::numbers::pi / 4;
    const double r = shape::dial_radius - 3;
    k.dot(std::round(std::sin(a) * r), shape::dial_dy + std::round(-std::cos(a) * r), palette::ink);
  }
  return one_frame(k.render(), case_ox, case_oy);
}

// A hand of `positions` frames turning clockwise from straight up, with the hub on top.
engine::SpriteFrames paint_hand(int positions, double length, double width) {
  constexpr int size = 41, centre = 20;
  engine::SpriteFrames out;
  out.origin_x = out.origin_y = centre;
  for (int f = 0; f < positions; ++f) {
    const double a = f * 2 * std::numbers::pi / positions;
    const Point tip{std::sin(a) * length + 0.5, -std::cos(a) * length + 0.5};
    Sketch k(size, size, centre, centre);
    k.layer(flat);
    k.capsule({0.5, 0.5}, tip, width, {palette::ink, palette::ink, palette::ink});
    k.layer({.outline = false});
    k.ellipse(0.5, 0.5, 2, 2, brass);
    out.frames.push_back(k.render());
  }
  return out;
}

// The cuckoo, facing left, its body centred at (cx, cy).
void draw_bird(Sketch& k, double cx, double cy, bool calling, bool bowing) {
  const double head_dy = bowing ? 2 : 0;
  k.layer();
  k.polygon({{cx + 5, cy - 1}, {cx + 13, cy - 5}, {cx + 12, cy + 1}, {cx + 5, cy + 3}}, material::dark_brown);
  k.ellipse(cx, cy + 1, 7, 5, material::orange_cloth);
  k.ellipse(cx - 5, cy - 4 + head_dy, 4, 4, material::orange_cloth);
  k.layer();
  if (calling) {
    k.polygon({{cx + 1, cy - 1}, {cx + 7, cy - 7}, {cx + 8, cy}}, material::dark_brown);  // wing up
    k.polygon({{cx - 8, cy - 6 + head_dy}, {cx - 13, cy - 8 + head_dy}, {cx - 8, cy - 4 + head_dy}}, brass);
    k.polygon({{cx - 8, cy - 3 + head_dy}, {cx - 13, cy - 1 + head_dy}, {cx - 8, cy - 2 + head_dy}}, brass);
  } else {
    k.ellipse(cx + 2, cy + 1, 4, 2.5, material::dark_brown);
    k.polygon({{cx - 8, cy - 5 + head_dy}, {cx - 12, cy - 3.5 + head_dy}, {cx - 8, cy - 2 + head_dy}}, brass);
  }
  k.dot(cx - 6, cy - 5 + head_dy, palette::ink);
  k.dots(cx - 4, cy + 1, cx - 1, cy + 3, palette::cloud);  // the light breast
}

// Where the bird is in a frame of the cuckoo's run.
enum class Bird { inside, peeking, perched, calling, bowing };

// What the cuckoo's house shows in each frame of its run.
struct CuckooFrame {
  double open;  // how far the doors stand open, 0 closed .. 1 wide
  Bird bird;
};

constexpr CuckooFrame cuckoo_run[shape::cuckoo_frames] = {
    {0, Bird::inside},   {0, Bird::inside},   {0.35, Bird::inside}, {0.7, Bird::inside},
    {1, Bird::inside},   {1, Bird::peeking},  {1, Bird::peeking},   {1, Bird::perched},
    {1, Bird::perched},  {1, Bird::perched},  {1, Bird::perched},   {1, Bird::perched},
    {1, Bird::bowing},   {1, Bird::bowing},   {1, Bird::calling},   {1, Bird::calling},
    {1, Bird::perched},  {1, Bird::perched},  {1, Bird::calling},   {1, Bird::calling},
    {1, Bird::perched},  {1, Bird::peeking},  {0.5, Bird::inside},  {0, Bird::inside},
};
static_assert(cuckoo_run[shape::first_call_frame].bird == Bird::calling &&
              cuckoo_run[shape::second_call_frame].bird == Bird::calling);

engine::SpriteFrames paint_cuckoo() {
  constexpr int w = 56, h = 44, ox = 28, oy = 18;
  constexpr int d = shape::door_half;
  engine::SpriteFrames out;
  out.origin_x = ox;
  out.origin_y = oy;
  for (const CuckooFrame& f : cuckoo_run) {
    Sketch k(w, h, ox, oy);
    if (f.open == 0) {
      closed_doors(k);
    } else {
      // The dark inside, and each door swung out on its hinge, narrower as it opens.
      k.layer(flat);
      k.rect(-d, -d, d + 1, d + 1, {palette::night, palette::night, palette::night});
      const double leaf = std::max(1.0, std::round(d * (1 - f.open)));
      k.layer();
      k.rect(-d - 2 - leaf, -d, -d - 2, d + 1, material::brown);
      k.rect(d + 3, -d, d + 3 + leaf, d + 1, material::brown);
    }
    if (f.bird == Bird::peeking) {
      // Only the head shows in the opening, the beak just out of it.
      k.layer();
      k.ellipse(0.5, -1, 4, 4, material::orange_cloth);
      k.polygon({{-3, -2}, {-7, -0.5}, {-3, 1}}, brass);
      k.dot(-1, -2, palette::ink);
    } else if (f.bird != Bird::inside) {
      // Out on its perch, in front of the door.
      k.layer();
      k.rect(-2, 10, 10, 12, material::dark_brown);
      draw_bird(k, 2, 4, f.bird == Bird::calling, f.bird == Bird::bowing);
    }
    out.frames.push_back(k.render());
  }
  return out;
}

// One woody call: a triangle gliding a little down, with a soft octave above it.
engine::SoundSpec call(double freq, double sustain, double decay) {
  engine::SoundSpec s;
  s.volume = 0.4;
  s.max_copies = 1;
  s.tones.push_back({.wave = engine::Wave::triangle, .freq = freq, .freq_end = freq * 0.97,
                     .attack = 0.01, .sustain = sustain, .decay = decay, .volume = 0.85});
  s.tones.push_back({.wave = engine::Wave::sine, .freq = freq * 2, .attack = 0.01,
                     .sustain = sustain / 2, .decay = decay / 2, .volume = 0.15});
  return s;
}

}  // namespace

void define_clock_art(engine::GameDef& def) {
  def.sprites.define("clock_sprite", paint_case);
  def.sprites.define("clockhours_sprite", [] { return paint_hand(8, 6, 1.3); });
  def.sprites.define("clockminutes_sprite", [] { return paint_hand(4, 10, 0.9); });
  def.sprites.define("cuckoo_sprite", paint_cuckoo);
  // "Cu-", short and high so that the second call follows cleanly; "-ckoo" a third lower,
  // longer, fading out.
  def.sounds.define("cuckoo1_sound", [] { return call(784, 0.07, 0.06); });
  def.sounds.define("cuckoo2_sound", [] { return call(622, 0.12, 0.22); });
}

}  // namespace coinville

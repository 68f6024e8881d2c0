// The dancing couple and the man flying a kite, drawn by the town's figure painter.
#include <cmath>
#include <numbers>

#include "core/art/palette.h"
#include "core/scenery/posing.h"
#include "core/scenery/scenery_art.h"

namespace coinville {

namespace {

using art::Facing;
using art::FigureLook;
using art::Pose;
using scenery_art::Aim;
using scenery_art::Poser;
using scenery_art::Stance;
namespace material = palette::material;

const FigureLook dancing_woman{.skin = material::skin_medium,
                               .hair = art::Hair::long_hair,
                               .hair_colour = material::black_hair,
                               .top = material::red_cloth,
                               .bottom = art::Bottom::skirt,
                               .bottom_colour = material::red_cloth,
                               .shoes = material::dark_cloth};

const FigureLook dancing_man{.hair_colour = material::dark_brown,
                             .top = material::white_cloth,
                             .sleeves = art::Sleeves::long_sleeves,
                             .bottom_colour = material::navy,
                             .shoes = material::dark_cloth};

// Eight frames at a tenth of a frame per step: two steps with the arms taking turns to wave
// up, a turn to the front with the arms thrown up, and back. The woman turns right round.
constexpr Stance man_steps[8] = {
    {Facing::right, -1, {55, 45}, {60, 40}},
    {Facing::right, 1, {35, 30}, {155, 10}},
    {Facing::right, 2, {60, 40}, {70, 40}},
    {Facing::right, 4, {155, 10}, {35, 30}},
    {Facing::down, -1, {150, 15}, {150, 15}},
    {Facing::down, 0, {100, 50}, {100, 50}},
    {Facing::right, 1, {40, 30}, {160, 5}},
    {Facing::right, 5, {55, 45}, {60, 40}},
};
constexpr Stance woman_steps[8] = {
    {Facing::right, -1, {50, 50}, {65, 40}},
    {Facing::right, 4, {155, 10}, {40, 30}},
    {Facing::right, 5, {65, 40}, {60, 45}},
    {Facing::right, 1, {35, 30}, {155, 10}},
    {Facing::down, -1, {25, 20}, {170, 0}},
    {Facing::up, -1, {170, 0}, {25, 20}},
    {Facing::right, 4, {160, 5}, {40, 30}},
    {Facing::right, 2, {50, 50}, {65, 40}},
};

engine::SpriteFrames dancer(const FigureLook& look, const Stance (&steps)[8], Facing side) {
  return scenery_art::posed_frames(8, [&](art::Sketch& k, int f) { posed(look, steps[f], side).draw(k); });
}

// ---- the kite

constexpr double pi = std::numbers::pi;
constexpr int kite_frames = 8;
constexpr int sky_above = 220, sky_right = 150;  // room for the kite over the figure
constexpr palette::Shades string_white{palette::cloud, palette::cloud, palette::grey1};
constexpr art::LayerStyle flat{.outline = false, .shade = false};

const FigureLook kite_man{.skin = material::skin_dark,
                          .hair_colour = material::black_hair,
                          .headwear = art::Headwear::beanie,
                          .headwear_colour = material::yellow_cloth,
                          .top = material::green_cloth,
                          .sleeves = art::Sleeves::long_sleeves,
                          .bottom_colour = material::brown};

// The kite sways in a small loop; the tail waves behind it.
art::Point kite_at(int f) {
  const double a = f * 2 * pi / kite_frames;
  return {118 + 9 * std::sin(a), -196 + 5 * std::sin(2 * a)};
}

void draw_kite(art::Sketch& k, art::Point hand, int f) {
  const art::Point c = kite_at(f);
  const double tilt = 0.18 * std::sin(f * 2 * pi / kite_frames);
  auto at = [&](double dx, double dy) {
    return art::Point{c.x + dx * std::cos(tilt) - dy * std::sin(tilt), c.y + dx * std::sin(tilt) + dy * std::cos(tilt)};
  };
  const art::Point top = at(0, -14), right = at(10, -3), bottom = at(0, 16), left = at(-10, -3), mid = at(0, -3);
  // The string sags a little on its way up.
  k.layer(flat);
  const art::Point sag{(hand.x + bottom.x) / 2 - 6, (hand.y + bottom.y) / 2 + 14};
  art::Point last = hand;
  for (int i = 1; i <= 24; ++i) {
    const double t = i / 24.0;
    const art::Point p = (hand * ((1 - t) * (1 - t))) + (sag * (2 * t * (1 - t))) + (bottom * (t * t));
    k.capsule(last, p, 0.6, string_white);
    last = p;
  }
  // The tail: a wavy line with three bows, hanging off to the left in the wind.
  auto bow = [&](int i) {
    if (i == 0) return bottom;
    return art::Point{bottom.x - 9.0 * i, bottom.y + 8.0 * i + 3 * std::sin(f * 2 * pi / kite_frames + i * 1.7)};
  };
  for (int i = 1; i <= 3; ++i) k.capsule(bow(i - 1), bow(i), 0.6, string_white);
  k.layer();
  k.polygon({top, right, mid}, material::red_cloth);
  k.polygon({top, mid, left}, material::yellow_cloth);
  k.polygon({left, mid, bottom}, material::red_cloth);
  k.polygon({mid, right, bottom}, material::yellow_cloth);
  k.layer();
  for (int i = 1; i <= 3; ++i) {
    const art::Point b = bow(i);
    k.polygon({{b.x - 3, b.y - 2}, {b.x + 3, b.y + 2}, {b.x + 3, b.y - 2}, {b.x - 3, b.y + 2}},
              i % 2 ? material::blue : material::red_cloth);
  }
}

engine::SpriteFrames kite_flyer() {
  return scenery_art::posed_frames(
      kite_frames,
      [](art::Sketch& k, int f) {
        // Both hands up on the string, following the kite's sway.
        const double sway = 4 * std::sin(f * 2 * pi / kite_frames);
        Poser p(kite_man, Pose::stand, Facing::right);
        p.arm(0, {118 + sway, 12}).arm(1, {128 + sway, 8});
        p.draw(k, [f](art::Sketch& s, const art::Skeleton& body) { draw_kite(s, body.arm[1].end, f); });
      },
      sky_above, sky_right);
}

}  // namespace

void define_dancers_and_kite_art(engine::GameDef& def) {
  def.sprites.define("womandance_sprite", [] { return dancer(dancing_woman, woman_steps, Facing::left); });
  def.sprites.define("mandance_sprite", [] { return dancer(dancing_man, man_steps, Facing::right); });
  def.sprites.define("mankite_sprite", kite_flyer);
}

}  // namespace coinville

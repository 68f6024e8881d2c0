// The football players and their ball, the frisbee players and their frisbee.
#include <cmath>
#include <numbers>

#include "core/art/boxes.h"
#include "core/art/palette.h"
#include "core/frame_art.h"
#include "core/scenery/posing.h"
#include "core/scenery/scenery_art.h"

namespace coinville {

namespace {

using art::Facing;
using art::FigureLook;
using art::Pose;
using scenery_art::Aim;
using scenery_art::Poser;
namespace material = palette::material;

constexpr double pi = std::numbers::pi;

FigureLook footballer(const palette::Shades& shirt, const palette::Shades& shorts,
                      const palette::Shades& hair) {
  return {.hair = art::Hair::spiky,
          .hair_colour = hair,
          .top = shirt,
          .bottom = art::Bottom::shorts,
          .bottom_colour = shorts,
          .shoes = material::dark_cloth};
}

// A kick of six frames at a quarter frame per step, the near leg kicking: standing, the
// swing back, the foot on the ball, the follow-through, the leg coming down, settling.
struct KickFrame {
  Aim leg, far_arm, near_arm;
};
constexpr KickFrame kick[6] = {
    {{3, 2}, {5, 8}, {-3, 8}},
    {{-35, 70}, {35, 30}, {-30, 20}},
    {{45, 15}, {-25, 20}, {40, 30}},
    {{75, 5}, {-40, 20}, {55, 30}},
    {{25, 35}, {-15, 20}, {25, 30}},
    {{5, 20}, {5, 10}, {0, 10}},
};

engine::SpriteFrames kicking(const FigureLook& look, Facing facing) {
  return scenery_art::posed_frames(6, [&](art::Sketch& k, int f) {
    Poser p(look, Pose::stand, facing);
    p.leg(1, kick[f].leg).arm(0, kick[f].far_arm).arm(1, kick[f].near_arm);
    p.draw(k);
  });
}

// The ball rolling: five patches turning a fifth of a turn over the four frames, so the
// loop has no seam; `turn` +1 rolls right (clockwise), -1 left.
engine::SpriteFrames ball(int turn) {
  constexpr int size = 13;
  return sketched_frames(4, size, size, size / 2, size / 2, [turn](art::Sketch& k, int f) {
    k.layer();
    k.ellipse(0.5, 0.5, 5.2, 5.2, material::white_cloth);
    for (int i = 0; i < 5; ++i) {
      const double a = turn * f * (2 * pi / 5) / 4 + i * 2 * pi / 5;
      const double px = std::round(3 * std::cos(a)), py = std::round(3 * std::sin(a));
      k.dots(px, py, px + 2, py + 2, palette::grey3);
    }
  });
}

// ---- frisbee

const FigureLook frisbee_man{.hair = art::Hair::curly,
                             .hair_colour = material::brown,
                             .top = material::yellow_cloth,
                             .bottom = art::Bottom::shorts,
                             .bottom_colour = material::teal_cloth,
                             .shoes = material::white_cloth};

const FigureLook frisbee_woman{.skin = material::skin_medium,
                               .hair = art::Hair::ponytail,
                               .hair_colour = material::blond,
                               .top = material::purple_cloth,
                               .bottom = art::Bottom::shorts,
                               .bottom_colour = material::blue,
                               .shoes = material::white_cloth};

constexpr palette::Shades disc_colour = material::orange_cloth;

void draw_disc(art::Sketch& k, art::Point at) {
  k.layer();
  k.ellipse(at.x + 1, at.y - 1, 6, 2, disc_colour);
}

// One frame of the frisbee picture: the player's stance, and whether the disc is in hand.
struct ThrowFrame {
  scenery_art::Stance stance;
  bool disc;
};

// 0 ready; 1-9 the backhand throw; 10 the arm out, the disc gone; 11 the disc caught and
// held; 8-9 again while catching; 12-20 a turn right round before the next throw.
constexpr ThrowFrame throw_frames[21] = {
    {{Facing::right, -1, {10, 30}, {30, 100}}, true},
    {{Facing::right, -1, {15, 30}, {10, 120}}, true},
    {{Facing::right, -1, {20, 30}, {-10, 130}}, true},
    {{Facing::right, -1, {25, 30}, {-30, 120}}, true},
    {{Facing::right, 2, {35, 30}, {-45, 100}}, true},
    {{Facing::right, 2, {30, 30}, {-20, 90}}, true},
    {{Facing::right, 1, {20, 20}, {10, 70}}, true},
    {{Facing::right, 1, {5, 20}, {30, 45}}, true},
    {{Facing::right, 1, {-10, 20}, {45, 30}}, true},
    {{Facing::right, 1, {-15, 20}, {55, 22}}, true},
    {{Facing::right, 1, {-15, 20}, {55, 22}}, false},
    {{Facing::right, -1, {10, 30}, {30, 70}}, true},
    {{Facing::down, -1, {15, 20}, {20, 50}}, true},
    {{Facing::down, -1, {15, 20}, {25, 50}}, true},
    {{Facing::left, -1, {10, 30}, {25, 70}}, true},
    {{Facing::left, -1, {10, 30}, {25, 70}}, true},
    {{Facing::up, -1, {20, 50}, {15, 20}}, true},
    {{Facing::up, -1, {20, 50}, {15, 20}}, true},
    {{Facing::right, -1, {10, 30}, {25, 70}}, true},
    {{Facing::right, -1, {10, 30}, {30, 80}}, true},
    {{Facing::right, -1, {10, 30}, {30, 90}}, true},
};

engine::SpriteFrames thrower(const FigureLook& look, Facing side) {
  return scenery_art::posed_frames(21, [&](art::Sketch& k, int f) {
    const ThrowFrame& t = throw_frames[f];
    scenery_art::posed(look, t.stance, side).draw(k, [&](art::Sketch& s, const art::Skeleton& body) {
      if (t.disc) draw_disc(s, body.arm[1].end);
    });
  });
}

// The frisbee in flight, spinning: its light rim goes round.
engine::SpriteFrames frisbee() {
  return sketched_frames(2, 16, 8, 8, 4, [](art::Sketch& k, int f) {
    k.layer();
    k.ellipse(0, 0, 6, 2, disc_colour);
    k.dot(f == 0 ? -3 : 2, -1, palette::cloud);
  });
}

}  // namespace

void define_players_art(engine::GameDef& def) {
  def.sprites.define("manfootball1_sprite", [] {
    return kicking(footballer(material::orange_cloth, material::blue, material::dark_brown), Facing::right);
  });
  def.sprites.define("manfootball2_sprite", [] {
    return kicking(footballer(material::teal_cloth, material::dark_cloth, material::blond), Facing::left);
  });
  def.sprites.define("footballright_sprite", [] { return ball(+1); });
  def.sprites.define("footballleft_sprite", [] { return ball(-1); });
  def.sprites.define("frisbeeman_sprite", [] { return thrower(frisbee_man, Facing::right); });
  def.sprites.define("frisbeewoman_sprite", [] { return thrower(frisbee_woman, Facing::left); });
  def.sprites.define("frisbee_sprite", frisbee);
  def.sprites.define("frisbeeplayermask_sprite", [] { return centred_box(12, 80); });
}

}  // namespace coinville

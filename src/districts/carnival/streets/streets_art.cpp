// The carnival streets' pictures: the walkers by the figure painter, the bumper cars, the
// Ferris wheel, the tents, the swing ride and the claw crane.
#include <cmath>
#include <numbers>

#include "core/art/backdrops.h"
#include "core/art/figure.h"
#include "core/art/palette.h"
#include "core/frame_art.h"
#include "districts/carnival/streets/streets.h"

namespace coinville {

namespace {

using namespace palette;
namespace material = palette::material;
using art::Facing;
using art::FigureLook;
using art::Pose;
using art::Shades;
using art::Sketch;
constexpr double pi = std::numbers::pi;

// ---------------------------------------------------------------- people

constexpr FigureLook family_father{.skin = material::skin_medium, .hair = art::Hair::short_cut,
                                   .hair_colour = material::dark_brown, .top = material::light_blue,
                                   .bottom_colour = material::grey_cloth, .glasses = true};
constexpr FigureLook family_mother{.skin = material::skin_medium, .hair = art::Hair::long_hair,
                                   .hair_colour = material::dark_brown, .top = material::purple_cloth,
                                   .bottom = art::Bottom::skirt, .bottom_colour = material::navy,
                                   .shoes = material::red_cloth};
constexpr FigureLook family_girl{.skin = material::skin_medium, .hair = art::Hair::ponytail,
                                 .hair_colour = material::dark_brown, .top = material::yellow_cloth,
                                 .bottom = art::Bottom::skirt, .bottom_colour = material::red_cloth,
                                 .height = 56};
constexpr FigureLook family_boy{.skin = material::skin_medium, .hair = art::Hair::spiky,
                                .hair_colour = material::dark_brown, .top = material::green_cloth,
                                .bottom = art::Bottom::shorts, .bottom_colour = material::blue,
                                .height = 56};
constexpr FigureLook grandpa{.skin = material::skin_light, .hair = art::Hair::short_cut,
                             .hair_colour = material::grey_hair, .headwear = art::Headwear::hat,
                             .headwear_colour = material::grey_cloth, .top = material::brown,
                             .sleeves = art::Sleeves::long_sleeves,
                             .bottom_colour = material::dark_cloth, .moustache = true};
constexpr FigureLook granny{.skin = material::skin_light, .hair = art::Hair::bun,
                            .hair_colour = material::grey_hair, .top = material::teal_cloth,
                            .sleeves = art::Sleeves::long_sleeves, .bottom = art::Bottom::skirt,
                            .bottom_colour = material::purple_cloth, .glasses = true};
// The dinghy family, as the beach shows them, for a game whose beach has not drawn them.
constexpr FigureLook old_man{.skin = material::skin_dark, .hair = art::Hair::short_cut,
                             .hair_colour = material::grey_hair, .headwear = art::Headwear::hat,
                             .headwear_colour = material::yellow_cloth, .top = material::white_cloth,
                             .bottom = art::Bottom::shorts, .bottom_colour = material::orange_cloth,
                             .beard = true};
constexpr FigureLook grandson{.skin = material::skin_dark, .hair = art::Hair::curly,
                              .hair_colour = material::black_hair, .top = material::orange_cloth,
                              .bottom = art::Bottom::shorts, .bottom_colour = material::teal_cloth,
                              .height = 56};
constexpr FigureLook granddaughter{.skin = material::skin_dark, .hair = art::Hair::ponytail,
                                   .hair_colour = material::black_hair, .top = material::light_blue,
                                   .bottom = art::Bottom::skirt, .bottom_colour = material::yellow_cloth,
                                   .height = 56};

// The old couple's two pictures of a shuffle: feet together, then a short step.
engine::SpritePainter shuffle_picture(FigureLook look) {
  return [look] {
    engine::SpriteFrames walk = art::paint_figure(look, Pose::walk, Facing::right);
    engine::SpriteFrames stand = art::paint_figure(look, Pose::stand, Facing::right);
    engine::SpriteFrames out = stand;
    out.frames.push_back(walk.frames[1]);
    return out;
  };
}

// ---------------------------------------------------------------- bumper cars

// A round dodgem seen from the side with its pole to the ceiling net and a driver; `lean`
// tips it back as it bumps, `facing_left` mirrors it.
void paint_car(Sketch& k, const Shades& body, double lean, bool facing_left) {
  k.set_mirrored(facing_left);
  k.layer();
  k.rect(-1, -40, 1, -10, material::metal);
  k.layer();
  k.ellipse(2, -12 + lean, 6, 6, material::skin_light);
  k.layer();
  k.polygon({{-18, -6}, {16, -6 - lean}, {20, 6}, {-20, 6}}, body);
  k.layer();
  k.rect(-22, 6, 22, 10, material::dark_cloth);
  k.layer({.outline = false, .shade = false});
  k.dots(-14, -3, 12, -2, cloud);
}

// The blue car faces right and the red one left: frames of driving, then eight of the bump.
engine::SpritePainter headon_picture(const Shades body, bool facing_left, int leading_frames) {
  return [=] {
    return sketched_frames(leading_frames + 9, 56, 56, 28, 36, [=](Sketch& k, int f) {
      const int bump = f - leading_frames;
      paint_car(k, body, bump > 0 ? 4 * std::sin(bump * pi / 8) : 0, facing_left);
    });
  };
}

// A lane car's four headings: right, down (turned towards us), left, up (turned away).
engine::SpritePainter lane_picture(const Shades body) {
  return [=] {
    return sketched_frames(4, 56, 56, 28, 36, [=](Sketch& k, int f) {
      if (f % 2 == 0) return paint_car(k, body, 0, f == 2);
      k.layer();
      k.rect(-1, -40, 1, -10, material::metal);
      k.layer();
      k.ellipse(0, -12, 6, 6, f == 1 ? material::skin_light : material::brown);
      k.layer();
      k.rect(-14, -6, 14, 6, body);
      k.layer();
      k.rect(-16, 6, 16, 10, material::dark_cloth);
    });
  };
}

// ---------------------------------------------------------------- rides and stalls

constexpr int wheel_frames = 10;

// The Ferris wheel: spokes and gondolas turning a tenth of a gondola's spacing per frame.
engine::SpriteFrames wheel_picture() {
  constexpr double r = 110;
  return sketched_frames(wheel_frames, 260, 300, 130, 130, [](Sketch& k, int f) {
    k.layer();
    k.polygon({{-4, 0}, {4, 0}, {60, 160}, {52, 160}}, material::metal);
    k.polygon({{-4, 0}, {4, 0}, {-52, 160}, {-60, 160}}, material::metal);
    const double turn = f * (2 * pi / 8) / wheel_frames;
    k.layer({.outline = false});
    for (int s = 0; s < 8; ++s) {
      const double a = turn + s * pi / 4;
      k.capsule({0, 0}, {r * std::cos(a), r * std::sin(a)}, 1, material::metal);
    }
    k.layer();
    for (int d = 0; d < 72; ++d) {
      const double a = d * pi / 36;
      k.rect(r * std::cos(a) - 1.5, r * std::sin(a) - 1.5, r * std::cos(a) + 1.5,
             r * std::sin(a) + 1.5, material::white_cloth);
    }
    k.ellipse(0, 0, 8, 8, material::red_cloth);
    const Shades gondolas[] = {material::red_cloth, material::yellow_cloth, material::light_blue,
                               material::green_cloth};
    for (int s = 0; s < 8; ++s) {
      const double a = turn + s * pi / 4;
      const double gx = r * std::cos(a), gy = r * std::sin(a);
      k.layer();
      k.rect(gx - 8, gy + 2, gx + 8, gy + 14, gondolas[s % 4]);
    }
  });
}

// A row of striped stalls with bunting whose flags flap; `warm` picks the red and yellow row.
engine::SpritePainter tents_picture(bool warm) {
  return [warm] {
    return sketched_frames(2, 300, 140, 150, 100, [warm](Sketch& k, int f) {
      const Shades a = warm ? material::red_cloth : material::light_blue;
      const Shades b = warm ? material::yellow_cloth : material::white_cloth;
      for (int t = 0; t < 3; ++t) {
        const double cx = -100 + t * 100;
        k.layer();
        k.rect(cx - 44, -30, cx + 44, 36, b);
        k.polygon({{cx - 48, -30}, {cx, -70}, {cx + 48, -30}}, a);
        k.layer({.outline = false});
        for (double sx = cx - 40; sx < cx + 40; sx += 16) k.rect(sx, -28, sx + 8, 36, a);
        k.layer();
        k.rect(cx - 30, 0, cx + 30, 10, material::brown);  // the counter
      }
      k.layer({.outline = false, .shade = false});
      for (int i = 0; i < 18; ++i) {
        const double x = -140 + i * 16, drop = (i + f) % 2 ? 6 : 4;
        k.polygon({{x, -78}, {x + 8, -78}, {x + 4, -78 + drop}}, i % 2 ? a : b);
      }
    });
  };
}

constexpr int swing_frames = 15;

// One chair of the swing ride, flying out on its chains round the tower: seen from the side,
// it swings from the right of the crown to the left and back over its 15 frames.
engine::SpriteFrames swing_picture() {
  return sketched_frames(swing_frames, 240, 200, 120, 60, [](Sketch& k, int f) {
    const double a = 2 * pi * f / swing_frames;
    const double sx = 90 * std::cos(a), sy = 40 + 6 * std::sin(a);
    k.layer({.outline = false, .shade = false});
    k.capsule({sx * 0.4, -6}, {sx, sy - 8}, 0.5, art::flat(grey2));
    k.layer();
    k.rect(sx - 5, sy - 8, sx + 5, sy, material::orange_cloth);
    k.ellipse(sx, sy - 12, 3, 3, material::skin_light);
  });
}

// The tower and crown of the swing ride, its bulbs chasing round.
engine::SpriteFrames swing_lights_picture() {
  return sketched_frames(4, 240, 300, 120, 60, [](Sketch& k, int f) {
    k.layer();
    k.rect(-6, -10, 6, 236, material::grey_cloth);
    k.polygon({{-40, -6}, {0, -34}, {40, -6}}, material::purple_cloth);
    k.rect(-42, -8, 42, -2, material::yellow_cloth);
    k.layer({.outline = false, .shade = false});
    for (int i = 0; i < 9; ++i) k.dots(-38 + i * 9.5, -6, -36 + i * 9.5, -4, (i + f) % 4 ? sun : cloud);
  });
}

// The claw crane's glass cabinet, its marquee blinking; the claw hangs inside at x 26 to 34.
engine::SpriteFrames crane_picture() {
  return sketched_frames(2, 90, 140, 45, 100, [](Sketch& k, int f) {
    k.layer();
    k.rect(-30, -90, 30, 40, material::red_cloth);
    k.layer();
    k.rect(-24, -70, 24, 0, material::glass);
    k.layer({.outline = false, .shade = false});
    for (int p = 0; p < 5; ++p) k.dots(-20 + p * 8, -8, -16 + p * 8, -2, p % 2 ? sun : orange);
    k.rect(-26, -88, 26, -78, art::flat(f ? sun : cloud));
  });
}

// The claw on its cable: closed at rest (frame 13), opening, dropping, closing and rising
// in a grab from frame 0.
engine::SpriteFrames claw_picture() {
  return sketched_frames(14, 30, 80, 15, 10, [](Sketch& k, int f) {
    const double drop = f < 7 ? f * 5 : (13 - f) * 5, open = f > 1 && f < 9 ? 4 : 1;
    k.layer({.outline = false, .shade = false});
    k.rect(0, 0, 1, 8 + drop, art::flat(grey3));
    k.layer();
    k.rect(-3, 8 + drop, 4, 12 + drop, material::metal);
    k.capsule({-2, 12 + drop}, {-2 - open, 18 + drop}, 1, material::metal);
    k.capsule({3, 12 + drop}, {3 + open, 18 + drop}, 1, material::metal);
  });
}

// The woman at the crane, from behind, hands on its buttons; she rises on her toes while it
// grabs.
engine::SpriteFrames crane_player_picture() {
  constexpr FigureLook player{.skin = material::skin_light, .hair = art::Hair::ponytail,
                              .hair_colour = material::blond, .top = material::green_cloth,
                              .bottom_colour = material::blue};
  return sketched_frames(2, art::figure_width, art::figure_height, art::figure_origin_x,
                         art::figure_origin_y, [&player](Sketch& k, int f) {
                           art::draw_figure(k, player, Pose::arcade, Facing::up, 0, 2.0 * f);
                         });
}

// The bumper-car rink: a grey floor under a striped canopy on posts, its rubber edge in
// front, behind the pavement.
void paint_carnival07(engine::Image& img) {
  paint_street_sky(img, Scenery::carnival);
  img.fill_rect(140, 120, 520, 12, red);
  for (int x = 140; x < 660; x += 40) img.fill_rect(x, 120, 20, 12, sun);
  img.fill_rect(140, 132, 520, 2, wood_dark);
  for (int x : {146, 650}) img.fill_rect(x, 134, 6, 86, grey2);
  for (int x = 160; x < 640; x += 16) img.fill_rect(x, 134, 1, 40, grey1);  // the ceiling net
  img.fill_rect(140, 150, 520, 70, grey2);
  for (int y = 156; y < 220; y += 12) img.fill_rect(140, y, 520, 1, grey3);
  img.fill_rect(136, 220, 528, 10, dusk);
  img.fill_rect(136, 220, 528, 2, sky);
  for (int x = 0; x < 800; x += 40) img.fill_rect(x, 262, 20, 34, x % 80 ? sun : red);
  img.fill_rect(0, 258, 800, 4, wood_dark);
  paint_street_ground(img, Scenery::carnival);
}

// The gate between the carnival and the pier: two posts with a board for each way, and the
// boardwalk's fence along the water.
void paint_carnival02(engine::Image& img) {
  paint_street_sky(img, Scenery::carnival);
  for (int x = 0; x < 800; x += 40) img.fill_rect(x, 262, 20, 34, x % 80 ? sun : red);
  img.fill_rect(0, 258, 800, 4, wood_dark);
  for (int x : {236, 548}) {
    img.fill_rect(x, 110, 16, 186, wood_dark);
    img.fill_rect(x, 110, 4, 186, wood);
    img.fill_rect(x - 4, 102, 24, 10, red);
  }
  img.fill_rect(252, 118, 296, 6, wood);
  img.fill_rect(254, 132, 120, 24, red);
  img.fill_rect(256, 134, 116, 2, orange);
  img.fill_rect(416, 132, 120, 24, dusk);
  img.fill_rect(418, 134, 116, 2, sky);
  for (int x = 262; x < 540; x += 12) img.fill_rect(x, 126, 3, 3, (x / 12) % 2 ? sun : cloud);
  paint_street_ground(img, Scenery::carnival);
}

}  // namespace

engine::BackgroundPainter carnival02_backdrop() { return paint_carnival02; }
engine::BackgroundPainter carnival07_backdrop() { return paint_carnival07; }

void define_streets_art(engine::GameDef& def) {
  struct walker_pictures {
    const char *walk, *stand;
    FigureLook look;
    bool only_if_missing;
  };
  const walker_pictures walkers[] = {
      {"carnivalmanwalk_sprite", "carnivalman_sprite", family_father, false},
      {"carnivalwomanwalk_sprite", "carnivalwoman_sprite", family_mother, false},
      {"carnivalgirlwalk_sprite", "carnivalgirl_sprite", family_girl, false},
      {"carnivalboywalk_sprite", "carnivalboy_sprite", family_boy, false},
      {"oldmanwalkright_sprite", "oldmanstand_sprite", old_man, true},
      {"boybeachwalkright_sprite", "boybeach_sprite", grandson, true},
      {"girlbeachwalkright_sprite", "girlbeach_sprite", granddaughter, true},
  };
  for (const walker_pictures& w : walkers) {
    if (w.only_if_missing && def.sprites.known(w.walk)) continue;
    def.sprites.define(w.walk, art::figure_painter(w.look, Pose::walk, Facing::right));
    def.sprites.define(w.stand, art::figure_painter(w.look, Pose::stand, Facing::right));
  }
  def.sprites.define("piergrandpa_sprite", shuffle_picture(grandpa));
  def.sprites.define("piergranny_sprite", shuffle_picture(granny));
  def.sprites.define("bumpercarblue_sprite", headon_picture(material::light_blue, false, 1));
  def.sprites.define("bumpercarred_sprite", headon_picture(material::red_cloth, true, 3));
  def.sprites.define("bumpercargreen_sprite", lane_picture(material::green_cloth));
  def.sprites.define("bumpercarpurple_sprite", lane_picture(material::purple_cloth));
  def.sprites.define("ferriswheel_sprite", wheel_picture);
  def.sprites.define("tents1_sprite", tents_picture(true));
  def.sprites.define("tents2_sprite", tents_picture(false));
  def.sprites.define("swingride_sprite", swing_picture);
  def.sprites.define("swingridelights_sprite", swing_lights_picture);
  def.sprites.define("clawcrane_sprite", crane_picture);
  def.sprites.define("claw_sprite", claw_picture);
  def.sprites.define("womanclaw_sprite", crane_player_picture);
}

}  // namespace coinville

// The pier's pictures: the seagulls, the man on the pier, the fisherman in all his poses, and
// the boards of the pier and its end over the sea.
#include <cmath>

#include "core/art/dice.h"
#include "core/art/figure.h"
#include "core/art/palette.h"
#include "core/frame_art.h"
#include "districts/carnival/pier/pier.h"

namespace coinville {

namespace {

using namespace palette;
namespace material = palette::material;
using art::Facing;
using art::FigureLook;
using art::Pose;
using art::Sketch;

// ---------------------------------------------------------------- seagulls

constexpr int gull_frames = 4;

// A white gull with grey wings beating down and up over four frames, flying left (or
// right, mirrored); `with_coin` puts a gold coin in its beak.
engine::SpritePainter gull_picture(bool mirrored, bool with_coin) {
  return [=] {
    return sketched_frames(gull_frames, 40, 28, 20, 14, [=](Sketch& k, int f) {
      k.set_mirrored(mirrored);
      const double lift[gull_frames] = {-10, -4, 4, -4};
      k.layer();
      k.polygon({{-2, -1}, {-4 + 2, lift[f] - 2}, {10, lift[f]}, {6, 1}}, material::grey_cloth);
      k.layer();
      k.ellipse(0, 2, 9, 4, material::white_cloth);
      k.ellipse(-9, 0, 4, 3.5, material::white_cloth);
      k.polygon({{8, 1}, {15, -1}, {14, 4}}, material::white_cloth);
      k.layer();
      k.polygon({{-2, 0}, {-1, lift[f] - 3}, {-10, lift[f]}, {-6, 2}}, material::metal);
      k.layer({.outline = false, .shade = false});
      k.dots(-15, 0, -12, 1, orange);
      k.dot(-10, -1, ink);
      if (!with_coin) return;
      k.layer();
      k.ellipse(-16, 2, 3, 3, material::yellow_cloth);
    });
  };
}

// A gull perched, its wings folded, looking left.
engine::SpriteFrames perched_gull() {
  return sketched_frames(1, 28, 28, 14, 14, [](Sketch& k, int) {
    k.layer();
    k.ellipse(1, 3, 8, 5, material::white_cloth);
    k.ellipse(-5, -4, 4, 4, material::white_cloth);
    k.polygon({{-1, 1}, {10, 3}, {2, 7}}, material::grey_cloth);
    k.layer({.outline = false, .shade = false});
    k.dots(-11, -4, -8, -3, orange);
    k.dot(-6, -5, ink);
    k.dots(-1, 8, 0, 11, orange);
    k.dots(3, 8, 4, 11, orange);
  });
}

// ---------------------------------------------------------------- people

// The man on the pier: a young man in a striped sailor's top and a cap.
constexpr FigureLook pier_man{.skin = material::skin_medium,
                              .hair = art::Hair::short_cut,
                              .hair_colour = material::dark_brown,
                              .headwear = art::Headwear::cap,
                              .headwear_colour = material::navy,
                              .top = material::white_cloth,
                              .bottom_colour = material::navy,
                              .shoes = material::dark_brown};

// The fisherman: an old man with a grey beard under a wide hat, an orange vest over green.
constexpr FigureLook fisher{.skin = material::skin_light,
                            .hair = art::Hair::short_cut,
                            .hair_colour = material::grey_hair,
                            .headwear = art::Headwear::hat,
                            .headwear_colour = material::yellow_cloth,
                            .top = material::orange_cloth,
                            .sleeves = art::Sleeves::long_sleeves,
                            .bottom_colour = material::teal_cloth,
                            .shoes = material::dark_brown,
                            .beard = true};

// The fisherman's pictures share one frame, wide enough for his rod reaching to the water:
// the line hangs 132 px right of him, into the sea at the foot of the pier.
constexpr int fisher_w = 200, fisher_h = 200, fisher_ox = 40, fisher_oy = 100;
constexpr double line_dx = 132;

// The rod from his hands, its tip raised by `lift` (0 fishing, up to 1 pulling), and the
// line from the tip down to the water, shortened while he pulls.
void rod(Sketch& k, double lift, double water_dy) {
  const double tip_x = line_dx, tip_y = -34 - 40 * lift;
  k.layer();
  k.capsule({8, 2}, {tip_x, tip_y}, 1.2, material::brown);
  k.layer({.outline = false, .shade = false});
  const double line_end = water_dy - 60 * lift;
  if (line_end > tip_y) k.rect(tip_x, tip_y, tip_x + 1, line_end, art::flat(cloud));
}

// Seated on a crate, frame 0 of the figure's seat.
void seated(Sketch& k) {
  k.layer();
  k.rect(-14, 20, 14, 40, material::brown);
  art::draw_figure(k, fisher, Pose::sit_down, Facing::down, 0);
}

// Pulling an item up (frames rising, then the rod back down) or casting (the rod swung back
// and forward again): `t` runs 0..1 over the picture.
engine::SpritePainter fishing_picture(bool pulling) {
  return [pulling] {
    return sketched_frames(16, fisher_w, fisher_h, fisher_ox, fisher_oy, [pulling](Sketch& k, int f) {
      seated(k);
      const double t = f / 15.0;
      const double lift = pulling ? t : std::sin(t * 3.14159265) * 0.8;
      rod(k, lift, pulling ? 120 - 60 * t : 120);
    });
  };
}

engine::SpriteFrames sitting_still() {
  return sketched_frames(1, fisher_w, fisher_h, fisher_ox, fisher_oy, [](Sketch& k, int) {
    seated(k);
    rod(k, 0, 120);
  });
}

// Standing up, three frames; he holds the rod upright once he stands.
engine::SpriteFrames standing_up() {
  return sketched_frames(3, fisher_w, fisher_h, fisher_ox, fisher_oy, [](Sketch& k, int f) {
    k.layer();
    k.rect(-14, 12, 14, 32, material::brown);
    art::draw_figure(k, fisher, Pose::stand_up, Facing::down, 2 + 2 * f);
    k.layer();
    k.capsule({10, 0}, {16 + 20.0 * (2 - f), -60 + 10.0 * (2 - f)}, 1.2, material::brown);
  });
}

// Sitting back down, four frames, the rod lowered again to the water.
engine::SpriteFrames sitting_down() {
  return sketched_frames(4, fisher_w, fisher_h, fisher_ox, fisher_oy, [](Sketch& k, int f) {
    k.layer();
    k.rect(-14, 20, 14, 40, material::brown);
    art::draw_figure(k, fisher, Pose::stand_up, Facing::down, 6 - 2 * f);
    rod(k, 0.6 - 0.2 * f, 120);
  });
}

// ---------------------------------------------------------------- the pier's boards

constexpr int deck_top = 296, deck_bottom = 330;

// The sea from the horizon down, with light dashes of waves.
void paint_sea(engine::Image& img, int from_y) {
  for (int y = from_y; y < 400; ++y) img.fill_rect(0, y, 800, 1, y < from_y + 4 ? sky_light : y < 300 ? sky : dusk);
  art::Dice dice{uint32_t(from_y)};
  for (int n = 0; n < 160; ++n) {
    const int x = dice.below(800), y = from_y + 6 + dice.below(400 - from_y - 6);
    img.fill_rect(x, y, 6 + dice.below(10), 1, y < 300 ? sky_light : sky);
  }
}

// The boards from x 0 to `end_x`, with posts into the water and a rail along the back.
void paint_deck(engine::Image& img, int end_x) {
  img.fill_rect(0, deck_top, end_x, deck_bottom - deck_top, wood);
  for (int y = deck_top + 6; y < deck_bottom; y += 8) img.fill_rect(0, y, end_x, 1, wood_dark);
  img.fill_rect(0, deck_bottom, end_x, 3, wood_dark);
  for (int x = 20; x < end_x - 4; x += 90) {
    img.fill_rect(x, deck_bottom + 3, 12, 400 - deck_bottom - 3, wood_dark);
    img.fill_rect(x, deck_bottom + 3, 3, 400 - deck_bottom - 3, wood);
  }
  for (int x = 10; x < end_x; x += 60) img.fill_rect(x, deck_top - 40, 5, 40, wood_dark);
  img.fill_rect(0, deck_top - 42, end_x, 5, wood);
  img.fill_rect(0, deck_top - 37, end_x, 1, wood_dark);
  img.fill_rect(0, deck_top - 20, end_x, 3, wood);
}

void paint_pier_sky(engine::Image& img) {
  const engine::Color bands[] = {sky, sky, sky_light, sky_light};
  for (int b = 0; b < 4; ++b) img.fill_rect(0, b * 60, 800, 60, bands[b]);
}

// A lamp post with a sign board, where the gull sits.
void paint_sign(engine::Image& img, int x) {
  img.fill_rect(x - 2, deck_top - 110, 5, 110, grey3);
  img.fill_rect(x - 30, deck_top - 128, 60, 22, cloud);
  img.fill_rect(x - 28, deck_top - 126, 56, 18, red);
  img.fill_rect(x - 20, deck_top - 119, 40, 4, sun);
}

void paint_carnival03(engine::Image& img) {
  paint_pier_sky(img);
  paint_sea(img, 240);
  paint_deck(img, 800);
  paint_sign(img, 640);
}

// The end of the pier: the boards stop at x 440, with a last post and a buoy in the water.
void paint_carnival04(engine::Image& img) {
  paint_pier_sky(img);
  paint_sea(img, 240);
  paint_deck(img, 440);
  img.fill_rect(432, deck_top - 48, 10, deck_bottom - deck_top + 48, wood_dark);
  for (int dy = -6; dy <= 6; ++dy)
    img.fill_rect(700 - (6 - std::abs(dy)), 300 + dy, 2 * (6 - std::abs(dy)), 1, dy < 0 ? red : cloud);
}

}  // namespace

void define_pier_art(engine::GameDef& def) {
  def.sprites.define("seagullflyleft_sprite", gull_picture(false, false));
  def.sprites.define("seagullflyright_sprite", gull_picture(true, false));
  def.sprites.define("seagullcoin_sprite", gull_picture(false, true));
  def.sprites.define("seagullsit_sprite", perched_gull);
  def.sprites.define("manpierwalk_sprite", art::figure_painter(pier_man, Pose::walk, Facing::left));
  def.sprites.define("manpierstand_sprite", art::figure_painter(pier_man, Pose::stand, Facing::left));
  def.sprites.define("fishermansit_sprite", sitting_still);
  def.sprites.define("fishermancatch_sprite", fishing_picture(true));
  def.sprites.define("fishermanrestart_sprite", fishing_picture(false));
  def.sprites.define("fishermanstand_sprite", standing_up);
  def.sprites.define("fishermansitdown_sprite", sitting_down);
  def.sprites.define("fishermanwin_sprite", art::figure_painter(fisher, Pose::stand, Facing::left));
  def.sprites.define("fishermanwalk_sprite", art::figure_painter(fisher, Pose::walk, Facing::left));
}

engine::BackgroundPainter carnival03_backdrop() { return paint_carnival03; }
engine::BackgroundPainter carnival04_backdrop() { return paint_carnival04; }
engine::BackgroundPainter pier_sky() { return paint_pier_sky; }

}  // namespace coinville

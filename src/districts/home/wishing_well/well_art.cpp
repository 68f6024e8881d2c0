// The pictures and sound of the wishing well, and the well itself.
#include "districts/home/wishing_well/well_art.h"

#include "core/art/figure.h"
#include "core/art/hero.h"
#include "core/frame_art.h"

namespace coinville {

using engine::SoundSpec;
using engine::Wave;

namespace {

namespace material = palette::material;
using art::Facing;
using art::FigureLook;
using art::Pose;
using art::Sketch;

// An old man in a hat and a green cardigan, with glasses and a moustache.
constexpr FigureLook well_man{.skin = material::skin_medium,
                              .hair = art::Hair::short_cut,
                              .hair_colour = material::grey_hair,
                              .headwear = art::Headwear::hat,
                              .headwear_colour = material::dark_brown,
                              .top = material::green_cloth,
                              .sleeves = art::Sleeves::long_sleeves,
                              .bottom_colour = material::grey_cloth,
                              .shoes = material::dark_brown,
                              .glasses = true,
                              .moustache = true};

// The aiming arrow: pointing down at where the coin will go, its tip 12 px below its point.
engine::SpriteFrames aim_picture() {
  Sketch k(20, 28, 10, 14);
  k.layer();
  k.rect(-3, -12, 3, 2, material::yellow_cloth);
  k.polygon({{-8.5, 1}, {8.5, 1}, {0, 12}}, material::yellow_cloth);
  return one_frame(k.render(), 10, 14);
}

// A hot-air balloon far away: small, in the sky's muted shades, with a thin outline.
engine::SpriteFrames distant_balloon_picture() {
  Sketch k(20, 28, 10, 10);
  k.layer({.outline_color = palette::dusk, .dim = true});
  k.ellipse(0, 0, 7, 8, material::orange_cloth);
  k.polygon({{-5, 5}, {5, 5}, {2, 10}, {-2, 10}}, material::orange_cloth);
  k.layer({.outline_color = palette::dusk, .shade = false, .dim = true});
  k.rect(-1, -8, 1, 10, material::yellow_cloth);  // a stripe down the envelope
  k.layer({.outline_color = palette::dusk, .dim = true});
  k.rect(-2, 13, 2, 16, material::brown);  // the basket under its ropes
  k.dots(-2, 10, -1, 13, palette::wood_dark);
  k.dots(1, 10, 2, 13, palette::wood_dark);
  return one_frame(k.render(), 10, 10);
}

// A coin thrown: a quick puff of air.
SoundSpec pump_sound() {
  return {.tones = {{.wave = Wave::noise, .freq = 2400, .freq_end = 700, .attack = 0.01,
                     .sustain = 0.05, .decay = 0.09, .volume = 0.7},
                    {.wave = Wave::triangle, .freq = 520, .freq_end = 780, .attack = 0.005,
                     .sustain = 0.04, .decay = 0.05, .volume = 0.4}},
          .volume = 0.3};
}

// ---------------------------------------------------------------- the well

// The street ends in a garden: a hedge behind, a lawn where the pavement stops.
constexpr double garden_x = 340, hedge_top = 218, pavement_top = 296;

// The well stands on the lawn, its opening centred here.
constexpr double well_x = 410, rim_y = 281;
constexpr double rim_rx = 48, rim_ry = 12, opening_rx = 39, opening_ry = 9;
constexpr double wall_bottom = 324;
constexpr double post_x = 578, board_top = 231, board_bottom = 250;

}  // namespace

void paint_well(engine::Image& background) {
  // Painted in a picture the size of the garden, in room positions, and laid over the street.
  constexpr int left = 300, top = 200;
  Sketch k(background.width() - left, background.height() - top, -left, -top);
  k.layer({.outline = false, .shadow_width = 3});
  k.rect(garden_x, hedge_top + 10, 800, pavement_top, material::leaves);
  for (double x = garden_x + 8; x < 800; x += 22) k.ellipse(x, hedge_top + 10, 13, 11, material::leaves);
  for (double y = hedge_top + 8; y < pavement_top - 6; y += 7)
    for (double x = garden_x + 6 + int(y) % 11; x < 796; x += 15) {
      k.dots(x, y, x + 2, y + 1, palette::leaf_dark);
      k.dot(x - 3, y - 3, palette::leaf_light);
    }
  k.layer({.outline = false, .shade = false});
  k.polygon({{garden_x + 6, pavement_top}, {800, pavement_top}, {800, 400}, {garden_x - 30, 400}},
            {palette::leaf, palette::leaf, palette::leaf});
  for (double y = pavement_top + 6; y < 400; y += 9)
    for (double x = garden_x + 20 + int(y) % 13; x < 800; x += 26) k.dots(x, y, x + 1, y + 2, palette::leaf_light);
  // The sign's post and board; the controller letters it.
  k.layer({.outline = false, .shadow_width = 2});
  k.rect(post_x - 3, board_bottom, post_x + 3, 300, material::dark_brown);
  k.rect(post_x - 30, board_top, post_x + 30, board_bottom, material::dark_brown);
  // The wall, stone courses with staggered joints.
  k.layer({.outline = false, .shadow_width = 3});
  k.rect(well_x - rim_rx + 2, rim_y, well_x + rim_rx - 2, wall_bottom, material::stone);
  for (double y = rim_y + 8; y < wall_bottom - 2; y += 8) {
    k.dots(well_x - rim_rx + 3, y, well_x + rim_rx - 5, y + 1, palette::grey3);
    const double offset = int(y / 8) % 2 ? 0 : 8;
    for (double x = well_x - rim_rx + 10 + offset; x < well_x + rim_rx - 6; x += 16)
      k.dots(x, y - 7, x + 1, y, palette::grey3);
  }
  k.rect(well_x - rim_rx - 2, wall_bottom - 2, well_x + rim_rx + 2, wall_bottom + 1, material::leaves);
  // The rim and the dark opening inside it.
  k.layer({.outline = false, .shadow_width = 2});
  k.ellipse(well_x, rim_y, rim_rx, rim_ry, material::stone);
  k.layer({.outline = false, .shade = false});
  k.ellipse(well_x, rim_y, opening_rx, opening_ry, {palette::ink, palette::ink, palette::ink});
  k.ellipse(well_x, rim_y + 3, opening_rx - 8, opening_ry - 5, {palette::night, palette::night, palette::night});
  background.blit(k.render(), left, top);
}

void define_well_art(engine::GameDef& def) {
  def.sprites.define("manwellstandleft_sprite", art::figure_painter(well_man, Pose::stand, Facing::left));
  def.sprites.define("manwellwalkleft_sprite", art::figure_painter(well_man, Pose::walk, Facing::left));
  def.sprites.define("herothrowcoin_sprite", art::figure_painter(art::hero_look(), Pose::toss, Facing::right));
  def.sprites.define("wellarrows_sprite", aim_picture);
  def.sprites.define("balloonwell_sprite", distant_balloon_picture);
  def.sounds.define("pump_sound", pump_sound);
}

}  // namespace coinville

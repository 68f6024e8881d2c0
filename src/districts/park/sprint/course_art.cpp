// The course's look: a running track on stilts over the water, the lawn and the sky behind,
// the scrolling hedges and trees, the gaps, red blocks, beach balls and the finish line; the
// runner in the water and drying himself; the collision shapes of his three states.
#include <algorithm>

#include "core/art/backdrops.h"
#include "core/art/background_paint.h"
#include "core/art/dice.h"
#include "core/art/figure.h"
#include "core/art/hero.h"
#include "core/frame_art.h"
#include "districts/park/sprint/sprint_art.h"
#include "engine/sound.h"

namespace coinville::sprint_art {

namespace {

using art::Dice;
using art::Facing;
using art::Pose;
using art::Sketch;
using engine::Image;
using art::flat_box;
using namespace palette;
namespace material = palette::material;

constexpr int track_top = 296, track_bottom = 330, water_top = 336;
constexpr int lawn_top = 238;

// ---- the room

void water(Image& img, int x, int y, int w, int h, Dice& dice, int glints) {
  flat_box(img, x, y, w, h, dusk);
  flat_box(img, x, y, w, 2, sky);
  for (int i = 0; i < glints; ++i) flat_box(img, x + dice.below(std::max(1, w - 14)), y + 6 + dice.below(std::max(1, h - 8)), 6 + dice.below(8), 1, sky);
}

void paint_course(Image& img) {
  Dice dice(17);
  paint_street_sky(img, Scenery::park);
  flat_box(img, 0, lawn_top, 800, track_top - lawn_top, leaf);
  flat_box(img, 0, lawn_top, 800, 2, leaf_light);
  // The track: grey rubber with a white lane line, its front face in shade, on posts.
  flat_box(img, 0, track_top, 800, track_bottom - track_top, grey2);
  flat_box(img, 0, track_top, 800, 2, grey1);
  flat_box(img, 0, track_top + 14, 800, 2, cloud);
  flat_box(img, 0, track_bottom - 4, 800, 4, grey3);
  water(img, 0, water_top - 6, 800, 400 - water_top + 6, dice, 18);
  for (int x = 20; x < 800; x += 100) flat_box(img, x, track_bottom, 6, water_top - track_bottom, material::dark_brown.base);
}

// ---- obstacles

// A gap in the track: the water shows through, with the track's cut faces on either side;
// the wider one has hazard stripes on its edges.
engine::SpriteFrames gap_picture(int width, bool striped) {
  Image img(width, 56);
  Dice dice{uint32_t(width)};
  water(img, 0, track_top - 280, width, 56 - (track_top - 280), dice, width / 24);
  for (int side : {0, width - 4}) flat_box(img, side, track_top - 280, 4, track_bottom - track_top, grey3);
  if (striped)
    for (int side : {0, width - 8})
      for (int y = 0; y < track_bottom - track_top; y += 6)
        flat_box(img, side, track_top - 280 + y, 8, 3, y % 12 ? ink : sun);
  return one_frame(std::move(img), 0, 0);
}

// Where a gap drops the runner in: inside its edges, from just above the track down.
engine::SpriteFrames gap_mask(int width) {
  Image img(width, 56);
  img.fill_rect(10, 12, width - 20, 44, engine::white);
  return one_frame(std::move(img), 0, 0);
}

// A red block, drawn 4 px lower than its 52-px place so that one on the track stands on it.
void red_block(Sketch& k, int) {
  k.layer();
  k.rect(-20, 4, 20, 56, material::red_cloth);
  k.layer({.outline = false});
  k.rect(-13, 11, 13, 49, {orange, red, wine});
}

// A beach ball of segments, its lowest point `ground` px below where the ball object stands
// (on the track when it rests); on the ground it squashes a little, its bottom where it was.
engine::SpriteFrames ball_picture(int radius, int ground) {
  engine::SpriteFrames out;
  const int width = 2 * radius + radius / 4 + 6, top = radius + 4, height = top + ground + 4;
  for (int f = 0; f < 2; ++f) {
    Sketch k(width, height, width / 2, top);
    const double rx = f == 0 ? radius : radius * 1.1, ry = f == 0 ? radius : radius * 0.9;
    const double cy = ground - ry;
    k.layer();
    k.ellipse(0, cy, rx, ry, material::white_cloth);
    k.layer({.outline = false});
    k.ellipse(0, cy, rx * 0.62, ry, material::red_cloth);
    k.layer({.outline = false});
    k.ellipse(0, cy, rx * 0.24, ry, material::yellow_cloth);
    k.layer({.outline = false, .shade = false});
    k.ellipse(-rx * 0.35, cy - ry * 0.45, rx * 0.14, ry * 0.1, material::white_cloth);
    out.frames.push_back(k.render());
  }
  out.origin_x = width / 2;
  out.origin_y = top;
  out.precise = true;
  return out;
}

// The finish: a chequered line across the track and a flag on its pole beside it. The line
// object stands at y 290, 110 rows below the picture's top; the picture ends at the track's
// front edge.
engine::SpriteFrames finish_line() {
  constexpr int origin_y = 110, line_top = origin_y + track_top - 290;
  Image img(40, line_top + track_bottom - track_top);
  for (int y = 0; y < track_bottom - track_top; y += 4)
    for (int x = 0; x < 16; x += 4) flat_box(img, 4 + x, line_top + y, 4, 4, ((x + y) / 4) % 2 ? ink : cloud);
  art::shaded_box(img, 20, 4, 4, line_top + 8, material::metal);
  for (int y = 0; y < 24; y += 4)
    for (int x = 0; x < 16; x += 4) flat_box(img, 24 + x, 6 + y, 4, 4, ((x + y) / 4) % 2 ? ink : cloud);
  return one_frame(std::move(img), 12, origin_y);
}

// ---- scenery strips, each as wide as the distance to its successor, so they join

// The bushes repeat every 34 px and are painted flat, lit on their upper left by hand, so
// that the bush cut at the strip's end is finished by the first of the next strip without a
// seam.
engine::SpriteFrames hedge_strip() {
  constexpr int width = 1564, height = 64, bush_step = 34, bushes = width / bush_step;
  Sketch k(width, height, 0, 34);
  const auto bush_height = [](int i) { return 22 + (i % bushes * 7) % 5; };
  k.layer(art::plain_layer());
  k.rect(0, 4, width, 30, art::flat(leaf_dark));
  for (int i = 0; i <= bushes; ++i) k.ellipse(i * bush_step, 0, 22, bush_height(i), art::flat(leaf_dark));
  k.layer(art::plain_layer());
  k.rect(0, 4, width, 26, art::flat(leaf));
  for (int i = 0; i <= bushes; ++i) k.ellipse(i * bush_step - 2, -2, 19, bush_height(i) - 3, art::flat(leaf));
  k.layer(art::plain_layer());
  for (int i = 0; i <= bushes; ++i) k.ellipse(i * bush_step - 8, -12, 7, 5, art::flat(leaf_light));
  return one_frame(k.render(), 0, 34);
}

engine::SpriteFrames tree_strip() {
  constexpr int width = 1620, height = 140;
  Sketch k(width, height, 0, 110);
  Dice dice(8);
  for (int x = 40; x < width - 30; x += 80 + dice.below(50)) {
    k.layer(art::unringed_layer(2));
    k.rect(x - 4, -30, x + 4, 30, {material::dark_brown.light, material::dark_brown.base, material::dark_brown.shadow});
    k.layer(art::unringed_layer(4));
    const int r = 22 + dice.below(10);
    k.ellipse(x, -40 - dice.below(10), r, r + 4, {leaf, leaf_dark, night});
  }
  return one_frame(k.render(), 0, 110);
}

// ---- the runner's pictures

// The runner in a gap, waving his arms, sunk to his waist in the water with a ring around him.
engine::SpriteFrames hero_in_water() {
  engine::SpriteFrames out;
  constexpr int sunk = 26;  // the figure drawn this much lower than where he stands
  const int waterline = art::figure_origin_y + 298 - 264;
  for (int f = 0; f < 2; ++f) {
    Image img(art::figure_width, art::figure_height);
    img.blit(art::figure_image(art::hero_look(), {Pose::cheer, Facing::down, f}), 0, sunk);
    img.fill_rect(0, waterline, art::figure_width, art::figure_height - waterline, engine::transparent);
    const int reach = 18 + 3 * f;
    flat_box(img, art::figure_origin_x - reach, waterline - 1, 2 * reach, 3, sky_light);
    flat_box(img, art::figure_origin_x - reach + 2, waterline + 2, 2 * reach - 4, 2, sky);
    out.frames.push_back(std::move(img));
  }
  out.origin_x = art::figure_origin_x;
  out.origin_y = art::figure_origin_y;
  return out;
}

// Shaking himself dry: the standing figure jerked from side to side.
engine::SpriteFrames hero_drying() {
  engine::SpriteFrames out;
  const Image still = art::figure_image(art::hero_look(), {Pose::stand, Facing::down, 0});
  for (int shift : {-2, 0, 2, 0}) {
    Image img(art::figure_width, art::figure_height);
    img.blit(still, shift, 0);
    out.frames.push_back(std::move(img));
  }
  out.origin_x = art::figure_origin_x;
  out.origin_y = art::figure_origin_y;
  return out;
}

void small_drop(Sketch& k, int frame) {
  k.layer({.outline = true, .outline_color = dusk});
  if (frame == 0) k.ellipse(0, 0, 1.5, 1.5, material::glass);
  else k.ellipse(0, 0, 1.2, 2.2, material::glass);
}

// What touches of the runner, in the figure's frame: standing from his cap to his shoes;
// sliding low on the track; in the jump from his raised hands to his drawn-up knees.
engine::SpriteFrames body_box(int half_width, int top, int bottom) {
  Image img(art::figure_width, art::figure_height);
  img.fill_rect(art::figure_origin_x - half_width, art::figure_origin_y + top, 2 * half_width, bottom - top + 1, engine::white);
  return one_frame(std::move(img), art::figure_origin_x, art::figure_origin_y);
}

// A sliding swish on the track.
engine::SoundSpec slide_sound() {
  return {.tones = {{.wave = engine::Wave::noise, .freq = 3000, .freq_end = 1200, .attack = 0.01,
                     .sustain = 0.2, .decay = 0.15, .volume = 0.6}},
          .volume = 0.25};
}

}  // namespace

engine::BackgroundPainter course_backdrop() { return paint_course; }

void define_course_art(engine::GameDef& def) {
  auto& s = def.sprites;
  s.define("gap1_sprite", [] { return gap_picture(128, false); });
  s.define("gap2_sprite", [] { return gap_picture(208, true); });
  s.define("gap1mask_sprite", [] { return gap_mask(128); });
  s.define("gap2mask_sprite", [] { return gap_mask(208); });
  s.define("redblock_sprite", [] { return sketched_frames(1, 42, 58, 21, 0, red_block); });
  s.define("ball1_sprite", [] { return ball_picture(32, 32); });
  s.define("ball2_sprite", [] { return ball_picture(44, 62); });
  s.define("chaseline_sprite", finish_line);
  s.define("hedge_sprite", hedge_strip);
  s.define("smalltrees_sprite", tree_strip);
  s.define("herowater_sprite", hero_in_water);
  s.define("herodry_sprite", hero_drying);
  s.define("dropsmallleft_sprite", [] { return sketched_frames(2, 8, 8, 4, 4, small_drop); });
  s.define("dropsmallright_sprite", [] { return sketched_frames(2, 8, 8, 4, 4, small_drop); });
  s.define("chaserunmask_sprite", [] { return body_box(10, -38, 39); });
  s.define("chaseslidemask_sprite", [] { return body_box(20, 14, 39); });
  s.define("chasejumpmask_sprite", [] { return body_box(12, -40, 24); });
  def.sounds.define("slide_sound", slide_sound);
}

}  // namespace coinville::sprint_art

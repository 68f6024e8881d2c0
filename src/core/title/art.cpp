// The title picture and the props of the title scenes.
#include <cmath>

#include "core/art/fonts.h"
#include "core/art/palette.h"
#include "core/art/sketch.h"
#include "core/frame_art.h"
#include "core/title/title.h"
#include "core/title/title_art.h"

namespace coinville {
namespace {

using art::LayerStyle;
using art::Point;
using art::Sketch;
using art::flat;
using art::plain_layer;
using palette::Shades;
namespace material = palette::material;

constexpr Shades gold{palette::cloud, palette::sun, palette::orange};
constexpr Shades bright_gold{palette::cloud, palette::cloud, palette::sun};

// ---- the title picture: the game's name in lights on a theatre marquee

constexpr int marquee_w = 380, marquee_h = 112;
// The length, 9, is written out again in marquee_frame's centring and loop, and the coin is placed
// for an O at index 1, so a new word means changing those as well.
constexpr const char* title_word = "COINVILLE";
constexpr double letter_scale = 4, letter_advance = 33;

// Two overlapping rectangles make a cross and four circles of radius r fill its corners. r must
// not exceed half the shorter side, or the rectangles turn inside out.
void rounded_rect(Sketch& k, double x0, double y0, double x1, double y1, double r, const Shades& m) {
  k.rect(x0 + r, y0, x1 - r, y1, m);
  k.rect(x0, y0 + r, x1, y1 - r, m);
  for (Point c : {Point{x0 + r, y0 + r}, Point{x1 - r, y0 + r}, Point{x0 + r, y1 - r}, Point{x1 - r, y1 - r}})
    k.ellipse(c.x, c.y, r, r, m);
}

// The bulbs round the marquee; every other one is lit, the others in the next frame.
void bulbs(Sketch& k, int frame) {
  // Bulb centres lie 7 px in from the edge, the middle of the 14 px border that marquee_frame
  // leaves round its dark panel.
  const double x0 = -marquee_w / 2.0 + 7, x1 = marquee_w / 2.0 - 7, y0 = -marquee_h / 2.0 + 7,
               y1 = marquee_h / 2.0 - 7;
  std::vector<Point> spots;
  // Spots are pushed in pairs facing each other across the marquee, and this order matters: the
  // lit test divides the index by 2 to find the pair.
  for (double x = x0 + 8; x <= x1 - 8; x += 14) spots.push_back({x, y0}), spots.push_back({x, y1});
  for (double y = y0 + 12; y <= y1 - 12; y += 14) spots.push_back({x0, y}), spots.push_back({x1, y});
  k.layer(plain_layer());
  for (size_t i = 0; i < spots.size(); ++i) {
    // Both bulbs of a pair share a state. Spots 2 and 3 form pair 1: (1 + 0) % 2 is 1, dark in
    // frame 0; (1 + 1) % 2 is 0, lit in frame 1.
    const bool lit = (i / 2 + size_t(frame)) % 2 == 0;
    k.ellipse(spots[i].x, spots[i].y, 2.6, 2.6, flat(lit ? palette::sun : palette::wood_dark));
    if (lit) k.dot(spots[i].x - 1, spots[i].y - 1, palette::cloud);
  }
}

// One letter of the name, from the game's own font made four times as large.
template <class Block>
void each_block(const engine::Image& glyph, double left, double top, Block block) {
  // A glyph pixel becomes a square of letter_scale px, and block receives its top left corner.
  // Only pure white pixels count, so a pixel of another colour is left out.
  for (int gy = 0; gy < 10; ++gy)
    for (int gx = 0; gx < glyph.width(); ++gx)
      if (glyph.inside(gx, gy) && glyph.at(gx, gy) == engine::white)
        block(left + gx * letter_scale, top + gy * letter_scale);
}

void coin(Sketch& k, double cx, double cy, const Shades& face) {
  LayerStyle edge;
  edge.shadow_width = 3;
  k.layer(edge);
  k.ellipse(cx, cy, 19, 19, face);
  k.layer(plain_layer());
  for (double a = 0; a < 360; a += 15) {
    const double r = a * 3.14159265 / 180;
    k.dot(cx + std::cos(r) * 14, cy + std::sin(r) * 14, palette::wood);
  }
  k.polygon(art::star_corners({cx, cy + 1}, 11, 4.5), flat(face.shadow));
  k.ellipse(cx - 8, cy - 9, 2.5, 2, flat(palette::cloud));
}

engine::Image marquee_frame(const engine::Font& font, int frame) {
  Sketch k(marquee_w + 8, marquee_h + 8, (marquee_w + 8) / 2, (marquee_h + 8) / 2);
  LayerStyle plate;
  plate.shadow_width = 3;
  k.layer(plate);
  rounded_rect(k, -marquee_w / 2.0, -marquee_h / 2.0, marquee_w / 2.0, marquee_h / 2.0, 14,
               {palette::orange, palette::red, palette::wine});
  k.layer();
  rounded_rect(k, -marquee_w / 2.0 + 14, -marquee_h / 2.0 + 14, marquee_w / 2.0 - 14, marquee_h / 2.0 - 14, 8,
               flat(palette::night));
  bulbs(k, frame);

  // (33 * 9 - 5) / 2 = 146 puts the first letter at x = -146; the 5 drops the gap after the last
  // letter. Ten rows of 4 px make 40, so a top of -20 centres them on the origin.
  const double left = -(letter_advance * 9 - 5) / 2, top = -20;
  const Shades& face = frame == 0 ? gold : bright_gold;
  auto glyph_of = [&](int i) -> const engine::Image& { return font.glyphs[size_t(title_word[i])]; };
  // Runs one painter over the blocks of each letter but the O, so depth, border and faces are
  // three passes over the same positions. The coin fills the gap, its centre at -146 + 33 + 14 =
  // -99.
  auto letters = [&](auto paint) {
    for (int i = 0; i < 9; ++i)
      if (title_word[i] != 'O') each_block(glyph_of(i), left + i * letter_advance, top, paint);
  };
  k.layer(plain_layer());  // the letters' depth, down and to the right
  letters([&](double x, double y) { k.rect(x + 3, y + 3, x + 3 + letter_scale, y + 3 + letter_scale, flat(palette::wine)); });
  k.layer(plain_layer());  // a dark border round every letter
  letters([&](double x, double y) { k.rect(x - 2, y - 2, x + letter_scale + 2, y + letter_scale + 2, flat(palette::ink)); });
  LayerStyle lit;
  // The ink pass beneath already borders the letters, so this layer needs no outline of its own.
  lit.outline = false;
  lit.shadow_width = 2;
  k.layer(lit);
  letters([&](double x, double y) { k.rect(x, y, x + letter_scale, y + letter_scale, face); });
  // The O is a coin.
  coin(k, left + 1 * letter_advance + 14, top + 20, face);
  return k.render();
}

// ---- the small cabinet of scene 2 and its screen

constexpr int cabinet_w = 56, cabinet_h = 100;
constexpr int screen_w = 28, screen_h = 22;
constexpr int bench_w = 76, bench_h = 60;
constexpr int vine_w = 16, vine_h = 420;

}  // namespace

engine::SpriteFrames paint_small_cabinet() {
  Sketch k(cabinet_w, cabinet_h, cabinet_w / 2, cabinet_h / 2);
  k.layer();
  k.polygon({{14, -44}, {24, -40}, {24, 49}, {14, 49}}, material::navy);  // the side
  k.layer();
  k.rect(-22, -46, 15, 49, material::blue);
  k.rect(-22, -50, 15, -38, material::yellow_cloth);  // the lit marquee
  k.dots(-16, -46, 10, -45, palette::orange);
  k.dots(-16, -43, 10, -42, palette::orange);
  // The bezel is 34 by 30 px, so the 28 by 22 flashing screen, a separate sprite, leaves 3 px at
  // the sides and 4 above and below when centred on it.
  k.rect(-21, -23, 13, 7, flat(palette::ink));  // the screen's bezel
  k.layer();
  k.polygon({{-25, 8}, {16, 8}, {19, 17}, {-27, 17}}, material::grey_cloth);  // the controls
  k.layer();
  k.capsule({-13, 11}, {-13, 5}, 0.8, material::dark_cloth);
  k.ellipse(-13, 4, 2.4, 2.4, material::red_cloth);
  k.ellipse(-2, 12, 1.8, 1.4, material::yellow_cloth);
  k.ellipse(5, 12, 1.8, 1.4, material::light_blue);
  k.layer();
  k.rect(-10, 26, 2, 40, material::grey_cloth);  // the coin door
  k.dots(-6, 30, -5, 34, palette::sun);
  k.dots(-1, 30, 0, 34, palette::sun);
  return one_frame(k.render(), cabinet_w / 2, cabinet_h / 2);
}

namespace {

// A tiny game on the screen: invaders, a ship and its shot; one frame flashes.
engine::Image flash_frame(int frame) {
  Sketch k(screen_w, screen_h, 0, 0);
  k.layer(plain_layer());
  k.rect(0, 0, screen_w, screen_h, flat(frame == 2 ? palette::dusk : palette::night));
  for (Point star : {Point{3, 14}, Point{22, 9}, Point{12, 17}, Point{25, 3}}) k.dot(star.x, star.y, palette::grey2);
  const double shift = frame % 2 ? 2 : 0;
  for (int i = 0; i < 3; ++i) {
    const double x = 4 + i * 8 + shift;
    // The shot's hit: in frame 2 the middle invader, at x = 4 + 8 = 12, gives way to a burst
    // centred on 14, above the ship.
    if (frame == 2 && i == 1) {
      k.ellipse(x + 2, 5, 3, 3, flat(palette::orange));
      k.ellipse(x + 2, 5, 1.5, 1.5, flat(palette::cloud));
      continue;
    }
    k.rect(x, 3, x + 5, 6, flat(palette::sun));
    k.dots(x + 1, 4, x + 2, 5, palette::night);
    k.dots(x + 3, 4, x + 4, 5, palette::night);
    k.dots(x + (frame % 2), 6, x + (frame % 2) + 1, 7, palette::sun);
    k.dots(x + 4 - (frame % 2), 6, x + 5 - (frame % 2), 7, palette::sun);
  }
  const double ship = frame == 3 ? 16 : 10;
  k.rect(ship, 18, ship + 6, 20, flat(palette::leaf_light));
  k.rect(ship + 2, 16, ship + 4, 18, flat(palette::leaf_light));
  // The shot climbs from row 12 to row 8 over frames 0 and 1, then is gone as the burst appears.
  if (frame < 2) k.dots(ship + 2, frame == 0 ? 12 : 8, ship + 4 - 1, frame == 0 ? 14 : 10, palette::cloud);
  return k.render();
}

}  // namespace

// ---- the bench of scene 8 (its origin is its top left corner)

engine::SpriteFrames paint_title_bench() {
  Sketch k(bench_w, bench_h, 0, 0);
  k.layer();
  for (double x : {7.0, 65.0}) k.rect(x, 2, x + 4, 58, material::dark_cloth);  // the iron frame
  k.layer();
  for (double y : {4.0, 13.0, 22.0}) k.rect(2, y, 74, y + 6, material::brown);  // the back
  k.layer();
  k.rect(0, 39, 76, 45, material::brown);  // the seat
  k.dots(1, 42, 75, 43, palette::wood_dark);
  k.layer();
  for (double x : {1.0, 71.0}) {
    k.rect(x, 31, x + 4, 39, material::dark_cloth);  // the arms
    k.rect(x - 1, 29, x + 6, 32, material::dark_cloth);
  }
  return one_frame(k.render(), 0, 0);
}

// ---- the vine: hangs from above its origin, which is at its foot

engine::SpriteFrames paint_vine() {
  Sketch k(vine_w, vine_h, vine_w / 2, vine_h);
  k.layer();
  for (double y = -vine_h; y < 0; y += 20) {
    // The sign flips from piece to piece so that their ends meet: at y = -420, 420 / 20 = 21 is
    // odd and the piece runs from -1.5 to 1.5; the next starts at 1.5.
    const double sway = (int(-y) / 20) % 2 ? 1.5 : -1.5;
    k.capsule({-sway, y}, {sway, y + 20}, 2, {palette::leaf, palette::leaf_dark, palette::night});
  }
  k.layer();
  int i = 0;
  for (double y = -vine_h + 8; y < -2; y += 16, ++i) {
    const double side = i % 2 ? 1 : -1;
    k.ellipse(side * 4.5, y, 3.6, 2.3, material::leaves);
  }
  return one_frame(k.render(), vine_w / 2, vine_h);
}

engine::SpriteFrames paint_title_marquee() {
  const engine::Font font = art::paint_game_font();
  engine::SpriteFrames out;
  for (int f = 0; f < 2; ++f) out.frames.push_back(marquee_frame(font, f));
  // Half the padded canvas, the same point marquee_frame draws round, so the sprite's position is
  // the marquee's centre.
  out.origin_x = (marquee_w + 8) / 2;
  out.origin_y = (marquee_h + 8) / 2;
  return out;
}

engine::SpriteFrames paint_cabinet_flash() {
  engine::SpriteFrames out;
  for (int f = 0; f < 4; ++f) out.frames.push_back(flash_frame(f));
  // flash_frame draws from its top left corner, but the sprite's origin is its centre, (14, 11).
  out.origin_x = screen_w / 2;
  out.origin_y = screen_h / 2;
  return out;
}

// The names must match those that the scene objects pass to set_sprite, such as titlebench_sprite
// and vine_sprite.
void define_title_art(engine::GameDef& def) {
  def.sprites.define("titletext_sprite", paint_title_marquee);
  def.sprites.define("titlestagefront_sprite", paint_title_stage_front);
  def.sprites.define("titlearcadesmall_sprite", paint_small_cabinet);
  def.sprites.define("titleflash_sprite", paint_cabinet_flash);
  def.sprites.define("titlebench_sprite", paint_title_bench);
  def.sprites.define("vine_sprite", paint_vine);
}

}  // namespace coinville

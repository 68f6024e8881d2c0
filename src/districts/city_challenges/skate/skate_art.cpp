// The pictures and sounds of room `skate`: the hero's poses on the board, the letters, the
// cones, the mailbox and its flag, the street's scenery, the bands of city and the road.
#include <array>
#include <cmath>

#include "core/art/dice.h"
#include "core/art/hero.h"
#include "core/art/skateboard.h"
#include "core/frame_art.h"
#include "districts/city_challenges/skate/skate.h"
#include "engine/sound.h"

namespace coinville {

namespace {

using namespace palette;
using art::BoardTilt;
using art::Facing;
using art::Pose;
using art::Sketch;
using engine::Image;
namespace material = palette::material;

// The road's rows: the back street of the fast cars, the pavement with the houses, the kerb
// and the road the hero rides on.
constexpr int back_street_top = 150, pavement_top = 170, kerb = 250;

// ---------------------------------------------------------------- the hero on the board

void define_rider_poses(engine::GameDef& def) {
  const art::FigureLook hero = art::hero_look();
  struct PoseSprite {
    const char* name;
    Pose pose;
    Facing facing;
    BoardTilt tilt;
  };
  static constexpr PoseSprite poses[] = {
      {"heroskateright_sprite", Pose::skate, Facing::right, BoardTilt::level},
      {"heroskateup_sprite", Pose::skate, Facing::right, BoardTilt::nose_up},
      {"heroskatedown_sprite", Pose::skate, Facing::right, BoardTilt::nose_down},
      {"heroskatethrow_sprite", Pose::toss, Facing::right, BoardTilt::level},
      {"heroskateupthrow_sprite", Pose::toss, Facing::right, BoardTilt::nose_up},
      {"heroskatedownthrow_sprite", Pose::toss, Facing::right, BoardTilt::nose_down},
      {"heroskatewin_sprite", Pose::cheer, Facing::down, BoardTilt::level},
      {"heroskatelose_sprite", Pose::stand, Facing::down, BoardTilt::level},
  };
  for (const PoseSprite& p : poses)
    def.sprites.define(p.name, art::board_rider_painter(hero, p.pose, p.facing, p.tilt));
}

// ---------------------------------------------------------------- the road's things

engine::SpriteFrames letter_picture() {
  // An envelope turning over as it flies: face, edge-on, back, edge-on.
  return sketched_frames(4, 16, 16, 8, 8, [](Sketch& k, int frame) {
    const double half_width = frame % 2 == 0 ? 6 : 2;
    k.layer();
    k.rect(-half_width, -4, half_width, 4, material::white_cloth);
    if (frame == 0) {
      k.layer(art::plain_layer());
      k.polygon({{-half_width + 1, -3}, {0, 1}, {half_width - 1, -3}}, art::flat(grey1));
    }
    if (frame == 2) {
      k.layer(art::plain_layer());
      k.rect(-1.5, -1.5, 1.5, 1.5, art::flat(red));
    }
  });
}

void paint_cone(Sketch& k) {
  k.layer();
  k.rect(-9, 8, 9, 11, material::orange_cloth);
  k.polygon({{-7, 8.5}, {-1.5, -11}, {1.5, -11}, {7, 8.5}}, material::orange_cloth);
  k.layer(art::plain_layer());
  k.polygon({{-4.8, 1}, {-3.2, -4}, {3.2, -4}, {4.8, 1}}, art::flat(cloud));
}

engine::SpriteFrames cone_picture() {
  Sketch k(24, 28, 12, 14);
  paint_cone(k);
  return one_frame(k.render(), 12, 14);
}

// The bumped cone tumbling: the upright picture turned a quarter at a time.
engine::SpriteFrames spinning_cone_picture() {
  Sketch k(28, 28, 14, 14);
  paint_cone(k);
  const Image upright = k.render();
  engine::SpriteFrames out;
  for (int quarter = 0; quarter < 4; ++quarter) {
    Image turned(28, 28);
    for (int y = 0; y < 28; ++y)
      for (int x = 0; x < 28; ++x) {
        const int dx = x - 14, dy = y - 14;
        int sx = dx, sy = dy;
        for (int q = 0; q < quarter; ++q) {
          const int t = sx;
          sx = sy;
          sy = -t;
        }
        if (upright.inside(sx + 14, sy + 14)) turned.put(x, y, upright.at(sx + 14, sy + 14));
      }
    out.frames.push_back(turned);
  }
  out.origin_x = out.origin_y = 14;
  return out;
}

// A mailbox on its post; fed, a letter shows in its slot.
engine::SpriteFrames mailbox_picture() {
  return sketched_frames(2, 30, 72, 15, 12, [](Sketch& k, int frame) {
    k.layer();
    k.rect(-2, 8, 2, 58, material::dark_brown);
    k.layer();
    k.rect(-12, -9, 12, 9, material::blue);
    k.ellipse(0, -9, 12, 4, material::blue);
    k.layer(art::plain_layer());
    k.rect(-7, -2, 7, 0, art::flat(ink));
    if (frame == 1) k.rect(-5, -6, 5, -1, art::flat(cloud));
  });
}

// The flag on the mailbox's side, hinged on its right edge: down (0), up (1).
engine::SpriteFrames flag_picture() {
  return sketched_frames(2, 24, 30, 16, 20, [](Sketch& k, int frame) {
    k.layer();
    if (frame == 0) {
      k.rect(-13, 11, 1, 14, material::dark_cloth);
      k.rect(-2, 10, 4, 16, material::red_cloth);
    } else {
      k.rect(-13, -4, -10, 14, material::dark_cloth);
      k.rect(-13, -4, -2, 2, material::red_cloth);
    }
  });
}

engine::SpriteFrames hydrant_picture() {
  Sketch k(24, 30, 12, 10);
  k.layer();
  k.rect(-7, 16, 7, 20, material::red_cloth);
  k.rect(-5, -6, 5, 17, material::red_cloth);
  k.ellipse(0, -6, 5, 4, material::red_cloth);
  k.rect(-9, 1, 9, 5, material::red_cloth);
  k.layer();
  k.rect(-2, -12, 2, -8, material::metal);
  return one_frame(k.render(), 12, 10);
}

// A round tree; the small one is narrower. Both stand on the pavement's back edge.
engine::SpriteFrames tree_picture(double size) {
  const int height = int(100 * size), width = int(80 * size);
  const int origin_y = height - int(77 * size);
  Sketch k(width, height, width / 2, origin_y);
  const double base = height - origin_y - 2;
  k.layer();
  k.rect(-3 * size, base - 40 * size, 3 * size, base, material::dark_brown);
  k.layer();
  k.ellipse(0, base - 62 * size, 30 * size, 28 * size, material::leaves);
  k.ellipse(-14 * size, base - 50 * size, 16 * size, 14 * size, material::leaves);
  k.ellipse(14 * size, base - 52 * size, 16 * size, 14 * size, material::leaves);
  return one_frame(k.render(), width / 2, origin_y);
}

// A small house whose front door opens on the pavement; its mailbox stands before it.
engine::SpriteFrames house_picture() {
  constexpr int width = 260, height = 130, origin_x = 130, origin_y = 66;
  Sketch k(width, height, origin_x, origin_y);
  constexpr double base = height - origin_y - 2;  // on the pavement's back edge
  k.layer();
  k.rect(-100, base - 80, 100, base, material::yellow_cloth);
  k.layer();
  k.polygon({{-112, base - 78}, {0, base - 126}, {112, base - 78}}, material::red_cloth);
  k.layer();
  k.rect(-18, base - 48, 18, base, material::dark_brown);
  for (double x : {-72.0, 44.0}) k.rect(x, base - 62, x + 28, base - 34, material::glass);
  k.layer(art::plain_layer());
  for (double x : {-72.0, 44.0}) {
    k.rect(x + 13, base - 62, x + 15, base - 34, art::flat(cloud));
    k.rect(x, base - 49, x + 28, base - 47, art::flat(cloud));
  }
  k.rect(10, base - 26, 13, base - 23, art::flat(sun));
  return one_frame(k.render(), origin_x, origin_y);
}

// A small car seen from the side, facing left, in six colours (one a frame).
engine::SpriteFrames car_picture() {
  static constexpr std::array<art::Shades, 6> paints = {
      material::red_cloth, material::blue, material::yellow_cloth,
      material::green_cloth, material::white_cloth, material::purple_cloth};
  engine::SpriteFrames out = sketched_frames(6, 60, 34, 30, 12, [](Sketch& k, int frame) {
    const art::Shades& paint = paints[size_t(frame)];
    k.layer();
    k.rect(-26, -2, 26, 12, paint);
    k.polygon({{-14, -2}, {-8, -13}, {12, -13}, {18, -2}}, paint);
    k.layer(art::plain_layer());
    k.polygon({{-11, -3}, {-6.5, -11}, {1, -11}, {1, -3}}, art::flat(sky_light));
    k.polygon({{4, -3}, {4, -11}, {10.5, -11}, {15, -3}}, art::flat(sky_light));
    k.rect(-26, 4, -23, 7, art::flat(sun));
    k.layer();
    for (double x : {-15.0, 15.0}) k.ellipse(x, 13, 5, 5, material::dark_cloth);
  });
  out.origin_y = 0;  // a car at y 136 rolls on the back street at 166
  return out;
}

// ---------------------------------------------------------------- the bands of city

// One band: towers of a height range and colour, with rows of windows, over the whole
// 1664 px width so that one piece meets the next.
engine::SpriteFrames city_band_picture(int seed, int base_row, int low, int high, Color wall,
                                       Color window, int window_gap) {
  const int width = int(city_band::piece_width);
  Image img(width, base_row);
  art::Dice dice{uint32_t(seed)};
  for (int left = 0; left < width;) {
    const int w = 40 + dice.below(50), h = low + dice.below(high - low);
    const int top = base_row - h;
    const int right = std::min(left + w, width);
    img.fill_rect(left, top, right - left, h, wall);
    img.fill_rect(left, top, 1, h, ink);
    for (int y = top + 8; y < base_row - 8; y += window_gap)
      for (int x = left + 6; x + 4 < right - 4; x += 9) img.fill_rect(x, y, 4, 5, window);
    left = right + dice.below(6);
  }
  engine::SpriteFrames out;
  out.frames.push_back(std::move(img));
  return out;
}

// ---------------------------------------------------------------- the room

engine::BackgroundPainter skate_backdrop() {
  return [](Image& img) {
    img.fill_rect(0, 0, 800, 80, sky);
    for (int y = 80; y < 120; ++y)
      for (int x = 0; x < 800; ++x) img.put(x, y, (x + y) % 2 ? sky : sky_light);
    img.fill_rect(0, 120, 800, back_street_top - 120, sky_light);
    // The back street, where the fast cars pass.
    img.fill_rect(0, back_street_top, 800, pavement_top - back_street_top, grey3);
    for (int x = 0; x < 800; x += 40) img.fill_rect(x, 159, 20, 2, grey1);
    // The pavement, in tiles.
    img.fill_rect(0, pavement_top, 800, kerb - pavement_top, grey1);
    for (int y = pavement_top + 16; y < kerb; y += 16) img.fill_rect(0, y, 800, 1, grey2);
    for (int y = pavement_top; y < kerb; y += 16)
      for (int x = (y / 16) % 2 * 16; x < 800; x += 32) img.fill_rect(x, y, 1, 16, grey2);
    // The kerb and the road the hero rides on, with its middle line.
    img.fill_rect(0, kerb, 800, 6, cloud);
    img.fill_rect(0, kerb + 6, 800, 2, grey2);
    img.fill_rect(0, kerb + 8, 800, 400 - kerb - 8, grey3);
    for (int x = 10; x < 800; x += 60) img.fill_rect(x, 322, 30, 3, sun);
  };
}

// ---------------------------------------------------------------- sounds

// A hollow plastic bonk, then the cone clattering away.
engine::SoundSpec cone_sound() {
  engine::Tone bonk{.wave = engine::Wave::triangle, .freq = 330, .freq_end = 150, .sustain = 0.06,
                    .decay = 0.08};
  engine::Tone clatter{.wave = engine::Wave::noise, .start = 0.05, .freq = 1200, .freq_end = 600,
                       .sustain = 0.05, .decay = 0.08, .volume = 0.4};
  return {.tones = {bonk, clatter}, .volume = 0.45};
}

}  // namespace

void define_skate_art(engine::GameDef& def) {
  define_rider_poses(def);
  def.sprites.define("letter_sprite", letter_picture);
  def.sprites.define("cone_sprite", cone_picture);
  def.sprites.define("conespin_sprite", spinning_cone_picture);
  def.sprites.define("mailbox_sprite", mailbox_picture);
  def.sprites.define("mailboxflag_sprite", flag_picture);
  def.sprites.define("firehydrant_sprite", hydrant_picture);
  def.sprites.define("treeskate_sprite", [] { return tree_picture(1); });
  def.sprites.define("treeskatesmall_sprite", [] { return tree_picture(0.7); });
  def.sprites.define("houseskate_sprite", house_picture);
  def.sprites.define("minicar_sprite", car_picture);
  def.sprites.define("cityscroll3_sprite", [] { return city_band_picture(3, 140, 50, 110, dusk, sky_light, 14); });
  def.sprites.define("cityscroll2_sprite", [] { return city_band_picture(2, 145, 30, 80, grey2, sun, 12); });
  def.sprites.define("cityscroll1_sprite", [] { return city_band_picture(1, 150, 20, 55, grey1, sky, 10); });
  def.sounds.define("cone_sound", cone_sound);
}

engine::RoomDef skate_room() {
  engine::RoomDef room{.name = "skate", .background = skate_backdrop()};
  room.place<skateintro_object>(0, 0);
  room.place<cityscroll1_object>(0, 0);
  room.place<cityscroll2_object>(0, 0);
  room.place<cityscroll3_object>(0, 0);
  return room;
}

}  // namespace coinville

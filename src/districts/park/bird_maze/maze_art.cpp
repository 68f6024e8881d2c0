// The bird maze's pictures and sounds: the hedges seen from above, the door, the hero in the
// maze, CHIRPY in all his poses and the dogs running up and down. (The dogs running left and
// right are the park's own terrier pictures.) Small pictures have their origin in the middle.
#include <algorithm>
#include <cmath>
#include <string>

#include "core/art/background_paint.h"
#include "core/art/dice.h"
#include "core/art/hero.h"
#include "core/frame_art.h"
#include "districts/park/art.h"
#include "districts/park/bird_maze/maze.h"

namespace coinville::maze_art {

namespace {

using art::Facing;
using art::Point;
using art::Sketch;
using engine::Image;
using art::flat_box;
using namespace palette;

// ---------------------------------------------------------------- the hedges

constexpr int cell = int(maze_plan::cell);

bool hedge(std::string_view room, int column, int row) {
  return maze_plan::hedge_at(room, column, row);
}
bool path_in_room(std::string_view room, int column, int row) {
  return column >= 0 && column < maze_plan::columns && row >= 0 && row < maze_plan::rows &&
         !hedge(room, column, row);
}

// Gravel, speckled, in the hedges' shadow along their lower and right sides.
void gravel(Image& img, int x0, int y0, art::Dice& dice) {
  flat_box(img, x0, y0, cell, cell, sun);
  for (int i = 0; i < 40; ++i) img.put(x0 + dice.below(cell), y0 + dice.below(cell), orange);
  for (int i = 0; i < 14; ++i) img.put(x0 + dice.below(cell), y0 + dice.below(cell), cloud);
}

// A block of clipped hedge: leafy, lit along the top, its front face dark where a path lies
// below, and its shadow cast onto the paths to the right and below.
void hedge_block(Image& img, std::string_view room, int column, int row, art::Dice& dice) {
  const int x0 = column * cell, y0 = row * cell;
  flat_box(img, x0, y0, cell, cell, leaf);
  for (int i = 0; i < 120; ++i) {
    const int x = x0 + dice.below(cell - 2), y = y0 + dice.below(cell - 2);
    img.put(x, y, leaf_light);
    img.put(x + 1, y + 1, leaf_dark);
  }
  constexpr int face = 10, rim = 3, shadow = 6;
  if (path_in_room(room, column, row - 1)) flat_box(img, x0, y0, cell, rim, leaf_light);
  if (path_in_room(room, column - 1, row)) flat_box(img, x0, y0, rim, cell, leaf_light);
  if (path_in_room(room, column, row + 1)) {
    flat_box(img, x0, y0 + cell - face, cell, face, leaf_dark);
    for (int x = x0; x < x0 + cell; x += 7) flat_box(img, x + 2, y0 + cell - face, 2, 3, leaf);
    flat_box(img, x0, y0 + cell, cell, shadow, orange);
  }
  if (path_in_room(room, column + 1, row)) {
    flat_box(img, x0 + cell - rim, y0, rim, cell, leaf_dark);
    flat_box(img, x0 + cell, y0 + shadow, shadow, cell - shadow, orange);
  }
}

void paint_hedges(Image& img, std::string_view room) {
  art::Dice dice(uint32_t(std::stoi(std::string(room.substr(4)))) * 7919u);
  for (int row = 0; row < maze_plan::rows; ++row)
    for (int column = 0; column < maze_plan::columns; ++column)
      if (!hedge(room, column, row)) gravel(img, column * cell, row * cell, dice);
  for (int row = 0; row < maze_plan::rows; ++row)
    for (int column = 0; column < maze_plan::columns; ++column)
      if (hedge(room, column, row)) hedge_block(img, room, column, row, dice);
}

// ---------------------------------------------------------------- the door

// A wooden gate of pickets between two posts, 80 by 40, its origin at the top left.
void gate(Sketch& k, int) {
  k.layer();
  for (int x = 12; x < 68; x += 9) k.polygon({{double(x), 6}, {x + 3.5, 2}, {x + 7.0, 6}, {x + 7.0, 36}, {double(x), 36}}, material::brown);
  k.layer();
  k.rect(8, 10, 72, 15, material::dark_brown);
  k.rect(8, 27, 72, 32, material::dark_brown);
  k.layer();
  k.rect(1, 0, 10, 40, material::dark_brown);
  k.rect(70, 0, 79, 40, material::dark_brown);
}

// ---------------------------------------------------------------- CHIRPY

constexpr Shades feathers = material::yellow_cloth;
constexpr Shades wing = {sun, orange, red};
constexpr Shades beak = material::orange_cloth;

// Side view facing right, on a perch or hopping: frame 1 lifts the wing.
void bird_side(Sketch& k, int frame) {
  k.layer();
  k.polygon({{-6, 0}, {-12, 3}, {-11, -1}}, wing);  // the tail
  k.ellipse(0, 1, 7, 5, feathers);
  k.ellipse(5, -4, 4.5, 4.5, feathers);
  k.layer();
  k.polygon({{9, -5}, {13, -3.5}, {9, -2}}, beak);
  if (frame == 0) k.ellipse(-1, 1, 4, 3, wing);
  else k.polygon({{-4, 0}, {0, -9}, {3, -1}}, wing);
  k.layer(art::plain_layer());
  k.dot(6, -5, ink);
  k.dots(-1, 6, 0, 8, orange);
  k.dots(2, 6, 3, 8, orange);
}

// From the front (down) or from behind (up): frame 1 spreads the wings a little.
void bird_upright(Sketch& k, int frame, bool front) {
  const double spread = frame == 1 ? 3 : 0;
  k.layer();
  k.ellipse(-6 - spread, 1, 3, 5, wing);
  k.ellipse(6 + spread, 1, 3, 5, wing);
  k.layer();
  if (!front) k.polygon({{-3, 5}, {3, 5}, {0, 11}}, wing);  // the tail, seen from behind
  k.ellipse(0, 1, 6, 6, feathers);
  k.ellipse(0, -6, 5, 4.5, feathers);
  k.layer(art::plain_layer());
  if (front) {
    k.dot(-2, -7, ink);
    k.dot(2, -7, ink);
    k.dots(-1, -5, 1, -3, orange);  // the beak
  }
}

// Flying: the wings beat through four frames, up, level, down, level.
void bird_flying(Sketch& k, int frame) {
  constexpr double beat[] = {-10, -3, 6, -3};
  const double tip = beat[frame % 4];
  k.layer(art::dimmed_layer());
  k.polygon({{-2, -1}, {-6, tip}, {2, -1}}, wing);
  k.layer();
  k.polygon({{-6, 0}, {-12, 2}, {-11, -2}}, wing);
  k.ellipse(0, 0, 7, 4, feathers);
  k.ellipse(6, -3, 4, 4, feathers);
  k.polygon({{9, -4}, {13, -3}, {9, -1}}, beak);
  k.layer();
  k.polygon({{-3, -1}, {1, tip}, {4, -1}}, wing);
  k.layer(art::plain_layer());
  k.dot(7, -4, ink);
}

// Seen from behind, flying off up the path: the wings beat wide, the bird smaller when
// further off.
void bird_leaving(Sketch& k, int frame, double size) {
  const double tip = frame == 0 ? -6 * size : 3 * size;
  k.layer();
  k.polygon({{-2 * size, 0}, {-10 * size, tip}, {-6 * size, 2 * size}}, wing);
  k.polygon({{2 * size, 0}, {10 * size, tip}, {6 * size, 2 * size}}, wing);
  k.layer();
  k.ellipse(0, 0, 4 * size, 5 * size, feathers);
  k.polygon({{-2 * size, 4 * size}, {2 * size, 4 * size}, {0, 8 * size}}, wing);
}

// ---------------------------------------------------------------- the dogs up and down

constexpr Shades dog_white{cloud, cloud, grey1};
constexpr Shades dog_patch = material::black_hair;

// Running toward us (down) or away (up), the legs paddling through six frames.
void dog_upright(Sketch& k, int frame, bool front) {
  const double t = frame * 3.14159265358979 / 3;
  const double paw = 3 * std::sin(t);
  k.layer(art::dimmed_layer());
  k.capsule({-5, 4}, {-6, 12 + paw}, 2, dog_white);
  k.capsule({5, 4}, {6, 12 - paw}, 2, dog_white);
  k.layer();
  k.ellipse(0, 2, 8, 9, dog_white);
  k.ellipse(2, 0, 4, 4, dog_patch);
  if (front) {
    k.layer();
    k.ellipse(0, -8, 6.5, 6, dog_white);
    k.ellipse(-6, -10, 2.5, 4, dog_patch);
    k.ellipse(6, -10, 2.5, 4, dog_patch);
    k.ellipse(0, -4, 3, 2.5, dog_white);
    k.layer(art::plain_layer());
    k.dot(-3, -9, ink);
    k.dot(2, -9, ink);
    k.dots(-1, -5, 0, -4, ink);  // the nose
    k.dots(-1, -2, 0, 0, red);   // the tongue
  } else {
    k.layer();
    k.capsule({0, 9}, {3 * std::sin(t * 2), 15}, 1.5, dog_white);  // the wagging tail
    k.ellipse(0, -7, 5.5, 5, dog_white);
    k.ellipse(-5, -8, 2.5, 4, dog_patch);
    k.ellipse(5, -8, 2.5, 4, dog_patch);
  }
}

// ---------------------------------------------------------------- the sounds

engine::SoundSpec flutter_off() {
  using engine::Wave;
  return {.tones = {{.wave = Wave::noise, .freq = 900, .attack = 0.005, .sustain = 0.18,
                     .decay = 0.08, .volume = 0.35, .vibrato_rate = 24, .vibrato_depth = 0.5},
                    {.wave = Wave::triangle, .start = 0.02, .freq = 3200, .freq_end = 1700,
                     .attack = 0.005, .sustain = 0.1, .decay = 0.06, .volume = 0.7}},
          .volume = 0.35};
}

// Pictures whose origin is the middle of what they paint.
engine::SpriteFrames centred(engine::SpriteFrames f) {
  int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
  for (const Image& img : f.frames)
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x)
        if (img.at(x, y).a != 0) {
          left = std::min(left, x);
          right = std::max(right, x);
          top = std::min(top, y);
          bottom = std::max(bottom, y);
        }
  if (right >= 0) {
    f.origin_x = (left + right + 1) / 2;
    f.origin_y = (top + bottom + 1) / 2;
  }
  return f;
}

}  // namespace

engine::BackgroundPainter hedge_backdrop(std::string_view room) {
  const std::string name(room);
  return [name](Image& img) { paint_hedges(img, name); };
}

void draw_centred(engine::Canvas& c, const engine::Instance& thing, double cx, double cy) {
  if (thing.sprite == engine::no_sprite) return;
  const engine::Sprite& s = thing.world().def().sprites.get(thing.sprite);
  const double mid_x = (s.box.left + s.box.right + 1) / 2.0, mid_y = (s.box.top + s.box.bottom + 1) / 2.0;
  c.sprite(s, thing.frame, cx - mid_x + s.origin_x, cy - mid_y + s.origin_y, thing.xscale,
           thing.yscale, thing.angle, thing.blend, thing.alpha);
}

void define_pictures(engine::GameDef& def) {
  auto& sprites = def.sprites;
  sprites.define("mazewall_sprite", [] { return park_art::touch_box(cell, cell, 0, 0); });
  sprites.define("mazedogmask_sprite", [] { return park_art::touch_box(cell, cell, 0, 0); });
  sprites.define("mazeheromask_sprite", [] {
    constexpr int size = int(2 * mazehero_object::half_size);
    return park_art::touch_box(size, size, size / 2, size / 2);
  });
  sprites.define("mazedoor_sprite", [] { return sketched_frames(1, 80, 40, 0, 0, gate); });

  // The hero in the maze, a little smaller than in the street, so that he fits a cell.
  art::FigureLook hero = art::hero_look();
  hero.height = 64;
  for (auto [name, facing] : {std::pair{"right", Facing::right}, {"left", Facing::left},
                              {"up", Facing::up}, {"down", Facing::down}}) {
    sprites.define(std::string("mazeherowalk") + name + "_sprite",
                   [hero, facing] { return centred(art::paint_figure(hero, art::Pose::walk, facing)); });
    sprites.define(std::string("mazeherostand") + name + "_sprite",
                   [hero, facing] { return centred(art::paint_figure(hero, art::Pose::stand, facing)); });
  }

  auto small = [&](const char* name, int frames, int w, int h, bool mirrored, auto paint) {
    sprites.define(name, [=] {
      return sketched_frames(frames, w, h, w / 2, h / 2, [&](Sketch& k, int f) {
        k.set_mirrored(mirrored);
        paint(k, f);
      });
    });
  };
  small("mazebirdright_sprite", 2, 30, 24, false, bird_side);
  small("mazebirdleft_sprite", 2, 30, 24, true, bird_side);
  small("mazebirddown_sprite", 2, 28, 24, false, [](Sketch& k, int f) { bird_upright(k, f, true); });
  small("mazebirdup_sprite", 2, 28, 26, false, [](Sketch& k, int f) { bird_upright(k, f, false); });
  small("mazebirdstart_sprite", 4, 30, 26, true, bird_flying);
  small("mazebirdflyleft_sprite", 4, 30, 26, true, bird_flying);
  small("mazebirdflyright_sprite", 4, 30, 26, false, bird_flying);
  small("mazebirdback1_sprite", 2, 26, 20, false, [](Sketch& k, int f) { bird_leaving(k, f, 1); });
  small("mazebirdback2_sprite", 2, 26, 20, false, [](Sketch& k, int f) { bird_leaving(k, f, 0.7); });
  small("mazedogdown_sprite", 6, 30, 36, false, [](Sketch& k, int f) { dog_upright(k, f, true); });
  small("mazedogup_sprite", 6, 30, 36, false, [](Sketch& k, int f) { dog_upright(k, f, false); });

  def.sounds.define("bird2_sound", flutter_off);
}

}  // namespace coinville::maze_art

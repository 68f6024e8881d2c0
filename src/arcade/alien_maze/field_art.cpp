// The maze's pieces in the four tints of the worlds, the floor, the dots, the orbs and
// their lightning, the masks the pieces collide by, and the space behind it all.
#include <cmath>

#include "arcade/alien_maze/alien_maze.h"
#include "arcade/alien_maze/art.h"
#include "core/art/dice.h"

namespace coinville {

namespace alien_art {

namespace {

// The worlds' tints, by the frame a piece shows: unused, world 2, world 1, world 3.
struct tint {
  engine::Color light, base, dark, floor;
};
constexpr tint tints[] = {
    {palette::cloud, palette::grey1, palette::grey2, palette::grey3},
    {palette::sun, palette::orange, palette::red, palette::wine},            // world 2: ember
    {palette::sky_light, palette::sky, palette::dusk, palette::night},      // world 1: ice
    {palette::leaf_light, palette::leaf, palette::leaf_dark, palette::ink},  // world 3: jungle
};

engine::SpriteFrames solid_box(int w, int h, int ox, int oy) {
  return one_frame(engine::Image(w, h, engine::white), ox, oy);
}

// A glowing slab: lit rim on the top and left, shadow on the right and bottom, a core line.
engine::Image slab(int w, int h, const tint& t) {
  engine::Image img(w, h, t.base);
  for (int x = 0; x < w; ++x) img.put(x, 0, t.light), img.put(x, h - 1, t.dark), img.put(x, h - 2, t.dark);
  for (int y = 0; y < h; ++y) img.put(0, y, t.light), img.put(w - 1, y, t.dark), img.put(w - 2, y, t.dark);
  img.fill_rect(4, 4, w - 8, h - 8, t.dark);
  img.fill_rect(5, 5, w - 10, h - 10, t.base);
  return img;
}

template <class Paint>
engine::SpriteFrames tinted(int ox, int oy, Paint paint) {
  engine::SpriteFrames out;
  for (const tint& t : tints) out.frames.push_back(paint(t));
  out.origin_x = ox;
  out.origin_y = oy;
  return out;
}

engine::SpriteFrames colours() {
  return tinted(400, 200, [](const tint& t) {
    engine::Image img(800, 400, engine::transparent);
    img.fill_rect(20, 50, 760, 280, t.floor);
    // A faint grid of the cells.
    for (int x = 20; x < 780; x += 40)
      for (int y = 50; y < 330; ++y) img.put(x, y, t.dark);
    for (int y = 50; y < 330; y += 40)
      for (int x = 20; x < 780; ++x) img.put(x, y, t.dark);
    return img;
  });
}

// A dot of energy, pulsing between two sizes.
engine::SpriteFrames energy() {
  return sketched_frames(2, 12, 12, 6, 6, [](Sketch& k, int f) {
    k.layer({.outline = false});
    k.ellipse(0, 0, f == 0 ? 3 : 2.5, f == 0 ? 3 : 2.5, material::yellow_cloth);
  });
}

// The orb: a glass ball on a stand whose light fills up over frames 0 to 8.
engine::SpriteFrames orb() {
  return sketched_frames(9, 40, 40, 0, 0, [](Sketch& k, int f) {
    k.layer();
    k.rect(10, 30, 30, 37, material::stone);
    k.layer();
    k.ellipse(20, 18, 14, 14, material::glass);
    k.layer({.outline = false});
    const double r = 3 + f;
    k.ellipse(20, 18, r * 1.1, r * 1.1, f == 8 ? material::yellow_cloth : material::light_blue);
    k.dot(14, 11, palette::cloud);
    k.dot(15, 11, palette::cloud);
  });
}

engine::SpriteFrames orb_flash() {
  return sketched_frames(5, 60, 60, 10, 10, [](Sketch& k, int f) {
    k.layer({.outline = false, .shade = false});
    const double r = 8 + 5 * f;
    k.ellipse(20, 18, r, r, art::flat(f % 2 ? palette::cloud : palette::sun));
    k.cut_rect(-10, -10, 50, 50);
    k.layer({.outline = false, .shade = false});
    for (int ray = 0; ray < 8; ++ray) {
      const double a = ray * 0.785 + f * 0.2;
      k.capsule({20 + std::cos(a) * r * 0.6, 18 + std::sin(a) * r * 0.6},
                {20 + std::cos(a) * r, 18 + std::sin(a) * r}, 1, art::flat(palette::cloud));
    }
  });
}

// A zigzag bolt across a cell along one axis, redrawn each frame.
engine::SpriteFrames bolt(bool horizontal, int length, int ox, int oy) {
  const int w = horizontal ? length : 24, h = horizontal ? 24 : length;
  return sketched_frames(4, w, h, ox, oy, [=](Sketch& k, int f) {
    art::Dice dice(11 + f);
    k.layer({.outline = false, .shade = false});
    Point last = horizontal ? Point{-double(ox), 0} : Point{0, -double(oy)};
    const int pieces = 5;
    for (int i = 1; i <= pieces; ++i) {
      const double along = -double(horizontal ? ox : oy) + double(length) * i / pieces;
      const double off = i == pieces ? 0 : double(dice.below(13)) - 6;
      const Point next = horizontal ? Point{along, off} : Point{off, along};
      k.capsule(last, next, 2.5, art::flat(palette::sky_light));
      last = next;
    }
    k.layer({.outline = false, .shade = false});
    last = horizontal ? Point{-double(ox), 0} : Point{0, -double(oy)};
    art::Dice again(11 + f);
    for (int i = 1; i <= pieces; ++i) {
      const double along = -double(horizontal ? ox : oy) + double(length) * i / pieces;
      const double off = i == pieces ? 0 : double(again.below(13)) - 6;
      const Point next = horizontal ? Point{along, off} : Point{off, along};
      k.capsule(last, next, 0.8, art::flat(palette::cloud));
      last = next;
    }
  });
}

// A cap: a short spark ball where the beam meets the orb or ends.
engine::SpriteFrames spark() {
  return sketched_frames(4, 16, 16, 8, 8, [](Sketch& k, int f) {
    k.layer({.outline = false, .shade = false});
    k.ellipse(0, 0, 4 + f % 2, 4 + f % 2, art::flat(palette::sky_light));
    k.layer({.outline = false, .shade = false});
    k.ellipse(0, 0, 2, 2, art::flat(palette::cloud));
  });
}

}  // namespace

void define_field_pictures(engine::GameDef& def) {
  auto& s = def.sprites;
  s.define(alien_maze::cell_mask, [] { return solid_box(40, 40, 0, 0); });
  s.define(alien_maze::walker_mask, [] { return solid_box(32, 32, 16, 16); });
  s.define(alien_maze::dot_mask, [] { return solid_box(8, 8, 4, 4); });
  s.define(alien_maze::beam_mask, [] { return solid_box(32, 28, 16, 12); });
  s.define(alien_maze::side_wall_mask, [] { return solid_box(20, 40, 0, 0); });
  s.define(alien_maze::end_wall_mask, [] { return solid_box(40, 20, 0, 0); });
  s.define("vgblock_sprite", [] { return tinted(0, 0, [](const tint& t) { return slab(40, 40, t); }); });
  for (const char* side : {"vgwallblockright_sprite", "vgwallblockleft_sprite"})
    s.define(side, [] { return tinted(0, 0, [](const tint& t) { return slab(20, 40, t); }); });
  for (const char* end : {"vgwallblockdown_sprite", "vgwallblockup_sprite"})
    s.define(end, [] { return tinted(0, 0, [](const tint& t) { return slab(40, 20, t); }); });
  s.define("vgcolours_sprite", colours);
  s.define("vgenergy_sprite", energy);
  s.define("vgorb_sprite", orb);
  s.define("vgorbflash_sprite", orb_flash);
  s.define("vglightningright_sprite", [] { return bolt(true, 40, 20, 12); });
  s.define("vglightningleft_sprite", [] { return bolt(true, 40, 20, 12); });
  s.define("vglightningdown_sprite", [] { return bolt(false, 40, 12, 20); });
  s.define("vglightningup_sprite", [] { return bolt(false, 40, 12, 20); });
  for (const char* cap : {"vglightningrightshort_sprite", "vglightningleftshort_sprite",
                          "vglightningrightshortend_sprite", "vglightningleftshortend_sprite",
                          "vglightningdownshortend_sprite"})
    s.define(cap, spark);
}

}  // namespace alien_art

namespace {

// Deep space: a dark sky with stars, brighter ones here and there.
void paint_stars(engine::Image& img, engine::Color sky, int stars, uint32_t seed) {
  img.fill(sky);
  art::Dice dice(seed);
  for (int i = 0; i < stars; ++i) {
    const int x = dice.below(img.width()), y = dice.below(img.height());
    img.put(x, y, i % 7 == 0 ? palette::sun : i % 3 == 0 ? palette::grey1 : palette::cloud);
    if (i % 11 == 0) img.put(x + 1, y, palette::cloud), img.put(x, y + 1, palette::cloud);
  }
}

}  // namespace

void paint_maze_backdrop(engine::Image& img) { paint_stars(img, palette::ink, 160, 5); }
void paint_space_backdrop(engine::Image& img) { paint_stars(img, palette::ink, 220, 9); }

void paint_intermission_backdrop(engine::Image& img) {
  paint_stars(img, palette::ink, 120, 13);
  img.fill_rect(0, 330, 800, 70, palette::wine);
  img.fill_rect(0, 330, 800, 2, palette::red);
}

void paint_alien_title_backdrop(engine::Image& img) {
  paint_stars(img, palette::ink, 200, 17);
  // A ringed planet low on the left, a small moon on the right.
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) {
      const double dx = x - 110, dy = y - 330, d = std::sqrt(dx * dx + dy * dy);
      if (d < 90) img.put(x, y, d < 80 ? (dy < -dx * 0.3 ? palette::leaf : palette::leaf_dark) : palette::leaf_light);
      const double rx = dx / 150, ry = (dy + dx * 0.2) / 22;
      const double ring = rx * rx + ry * ry;
      if (ring > 0.8 && ring < 1 && (dy > -5 || d > 90)) img.put(x, y, palette::sun);
      const double mx = x - 690, my = y - 80;
      if (mx * mx + my * my < 26 * 26) img.put(x, y, mx + my < -10 ? palette::cloud : palette::grey1);
    }
}

// The bandits' base on the alien's planet: a purple sky, a rocky ground, a hangar at right.
void paint_planet_backdrop(engine::Image& img) {
  paint_stars(img, palette::night, 90, 21);
  for (int x = 0; x < 800; ++x) {
    const int top = 250 - int(18 * std::sin(x * 0.011) + 9 * std::sin(x * 0.037 + 2));
    for (int y = top; y < 336; ++y) img.put(x, y, palette::wine);
  }
  img.fill_rect(0, 336, 800, 64, palette::grey3);
  img.fill_rect(0, 336, 800, 2, palette::grey2);
  // The hangar: a block with a dark doorway behind the sliding door.
  img.fill_rect(690, 150, 110, 186, palette::grey2);
  img.fill_rect(690, 150, 110, 4, palette::grey1);
  img.fill_rect(716, 234, 80, 102, palette::ink);
}

}  // namespace coinville

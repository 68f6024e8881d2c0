// The ground beside the road in its four themes — meadow, desert, autumn, snow — and the
// roadside trees, cacti and snowmen.
#include <string>

#include "arcade/road_race/art.h"

namespace coinville::race_art {

namespace {

using engine::Color;

constexpr int grass_size = 800;

// The base fills the whole piece; tuft and speck are the colours of the small marks strewn over
// it.
struct ground_look {
  Color base, tuft, speck;
};
// In theme order, starting with theme 1.
const ground_look grounds[4] = {
    {palette::leaf, palette::leaf_light, palette::leaf_dark},
    {palette::sun, palette::orange, palette::cloud},
    {palette::wood, palette::orange, palette::sun},
    {palette::cloud, palette::grey1, palette::sky_light},
};

// A small fixed scatter, the same on every piece so that the pieces tile.
unsigned scatter(unsigned x, unsigned y) {
  // Unsigned products wrap by definition, so these large factors give the same result on every
  // run.
  unsigned h = x * 374761393u + y * 668265263u;
  // The positions passed in are multiples of 4, so the sum above has its two lowest bits at 0.
  // Folding the high bits down mixes them before the remainders are taken.
  h = (h ^ (h >> 13)) * 1274126177u;
  return h ^ (h >> 16);
}

// ---------------------------------------------------------------- roadside items

constexpr int item_w = 44, item_h = 60, item_ox = 22, item_oy = 30;

// The origin is the middle of the 44 by 60 picture, which is why the shapes use negative
// coordinates. The same origin goes to frames_of.
Sketch item_sketch() { return Sketch(item_w, item_h, item_ox, item_oy); }

// Opens its own layer and must be drawn before the crown, which then covers the top of the trunk.
// Callers open a new layer for what follows.
void trunk(Sketch& k, const palette::Shades& bark = material::dark_brown) {
  k.layer();
  k.rect(-3, 10, 3, 26, bark);
}

engine::SpriteFrames round_tree(const palette::Shades& crown) {
  Sketch k = item_sketch();
  trunk(k);
  k.layer({.shadow_width = 2});
  k.ellipse(0, -4, 17, 17, crown);
  k.ellipse(-6, -12, 7, 6, crown);
  return frames_of({k.render()}, item_ox, item_oy);
}

// A fir in three tiers, with snow on its tiers when `snowy`.
engine::SpriteFrames fir(bool snowy) {
  Sketch k = item_sketch();
  trunk(k);
  k.layer({.shadow_width = 2});
  for (int tier = 0; tier < 3; ++tier) {
    // The tiers start at -26, -14 and -2 and are 16 tall, so each reaches 4 below the top of the
    // next. Their half widths grow from 10 to 14 to 18.
    const double top = -26 + tier * 12, half = 10 + tier * 4;
    k.polygon({{0, top}, {half, top + 16}, {-half, top + 16}}, material::teal_cloth);
  }
  if (snowy) {
    k.layer({.outline = false});
    for (int tier = 0; tier < 3; ++tier) {
      // Each cap shares its tier's tip but is half as tall. At its lower edge the first cap is 6
      // wide to either side where the tier is 5, so the snow overhangs slightly.
      const double top = -26 + tier * 12, half = 6 + tier * 3;
      k.polygon({{0, top}, {half, top + 8}, {-half, top + 8}}, material::white_cloth);
    }
  }
  return frames_of({k.render()}, item_ox, item_oy);
}

engine::SpriteFrames palm() {
  Sketch k = item_sketch();
  k.layer();
  k.polygon({{-2, 26}, {3, 26}, {5, -6}, {1, -6}}, material::brown);
  k.layer({.shadow_width = 2});
  // The four fronds share the point (3, -8), just above the top of the leaning trunk.
  k.polygon({{3, -8}, {-18, -2}, {-14, -12}}, material::green_cloth);
  k.polygon({{3, -8}, {20, -1}, {17, -13}}, material::green_cloth);
  k.polygon({{3, -8}, {-8, -22}, {2, -24}}, material::green_cloth);
  k.polygon({{3, -8}, {14, -22}, {18, -14}}, material::green_cloth);
  return frames_of({k.render()}, item_ox, item_oy);
}

engine::SpriteFrames cactus() {
  Sketch k = item_sketch();
  k.layer({.shadow_width = 2});
  k.capsule({0, -22}, {0, 24}, 5, material::green_cloth);
  k.capsule({-12, -8}, {-12, 4}, 3.5, material::green_cloth);
  // Joins the separate left arm to the stem; the second rectangle does the same for the right arm.
  k.rect(-12, 2, 0, 7, material::green_cloth);
  k.capsule({11, -14}, {11, -2}, 3.5, material::green_cloth);
  k.rect(0, -4, 11, 1, material::green_cloth);
  return frames_of({k.render()}, item_ox, item_oy);
}

engine::SpriteFrames snowman() {
  Sketch k = item_sketch();
  k.layer();
  k.ellipse(0, 14, 13, 12, material::white_cloth);
  k.layer();
  k.ellipse(0, -6, 9, 9, material::white_cloth);
  k.layer();
  k.rect(-8, -16, 8, -13, material::dark_cloth);
  k.rect(-5, -26, 5, -15, material::dark_cloth);
  k.dot(-3, -8, palette::ink);
  k.dot(3, -8, palette::ink);
  k.dots(0, -5, 3, -4, palette::orange);
  k.dot(0, 8, palette::ink);
  k.dot(0, 14, palette::ink);
  return frames_of({k.render()}, item_ox, item_oy);
}

}  // namespace

engine::Image grass_image(int theme) {
  // Themes count from 1 and repeat after four, so 5 looks like 1. A theme below 1 would give a
  // negative index.
  const ground_look& g = grounds[(theme - 1) % 4];
  engine::Image img(grass_size, grass_size, g.base);
  for (int y = 0; y < grass_size; y += 4)
    for (int x = 0; x < grass_size; x += 4) {
      const unsigned h = scatter(unsigned(x), unsigned(y));
      // Tested first, so a value divisible by both 23 and 41 becomes a tuft. Roughly one grid
      // point in 23 gets one.
      if (h % 23 == 0) {
        img.fill_rect(x, y, 2, 2, g.tuft);
        img.put(x + 1, y - 1, g.tuft);
      } else if (h % 41 == 0) {
        img.fill_rect(x, y, 1, 1, g.speck);
      }
    }
  return img;
}

void define_scenery_pictures(engine::GameDef& def) {
  auto& s = def.sprites;
  // The builder copies t, so it keeps its own theme number after the loop has moved on.
  for (int t = 1; t <= 4; ++t)
    s.define("vggrassroad" + std::to_string(t) + "_sprite",
             [t] { return frames_of({grass_image(t)}, 0, 0); });
  s.define("vgtree1_sprite", [] { return round_tree(material::green_cloth); });
  s.define("vgtree2_sprite", palm);
  s.define("vgcactus_sprite", cactus);
  s.define("vgtree3_sprite", [] { return round_tree(material::orange_cloth); });
  s.define("vgtree4_sprite", [] { return fir(false); });
  s.define("vgsnowman_sprite", snowman);
  // The same fir as vgtree4_sprite, with the snow caps added.
  s.define("vgtree5_sprite", [] { return fir(true); });
}

}  // namespace coinville::race_art

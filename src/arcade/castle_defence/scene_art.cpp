// The scenes' pictures: the title's sword with its jewel and flash, the two title words, and
// the knight riding away.
#include <cmath>

#include "arcade/castle_defence/art.h"
#include "arcade/castle_defence/castle_defence.h"
#include "arcade/shared/block_letters.h"

namespace coinville::castle_art {

namespace {

using engine::SpriteFrames;

// A long sword lying across the screen, point left, its pommel 202 px right of its middle,
// where the jewel sits.
SpriteFrames title_sword() {
  return sketched_frames(1, 440, 40, 220, 20, [](Sketch& k, int) {
    k.layer();
    k.polygon({{-210, 0}, {-196, -6}, {150, -6}, {150, 6}, {-196, 6}}, material::metal);
    k.layer({.outline = false, .shade = false});
    k.rect(-190, -1, 146, 1, art::flat(palette::cloud));
    k.layer();
    k.rect(150, -16, 160, 16, material::yellow_cloth);
    k.layer();
    k.rect(160, -4, 196, 4, material::dark_brown);
    k.ellipse(202, 0, 7, 7, material::yellow_cloth);
  });
}

SpriteFrames jewel() {
  return sketched_frames(4, 24, 24, 12, 12, [](Sketch& k, int f) {
    k.layer();
    k.ellipse(0, 0, 4, 4, material::red_cloth);
    k.layer({.outline = false, .shade = false});
    const double ray = 2 + 2 * f;
    if (f > 0) {
      k.rect(-ray - 2, -0.5, ray + 2, 0.5, art::flat(palette::cloud));
      k.rect(-0.5, -ray - 2, 0.5, ray + 2, art::flat(palette::cloud));
    }
    k.dot(-1, -2, palette::cloud);
  });
}

// A white flash over the whole screen, thinning out over eight frames.
SpriteFrames title_flash() {
  engine::SpriteFrames out;
  for (int f = 0; f < 8; ++f) {
    engine::Image img(800, 400);
    for (int y = 0; y < 400; ++y)
      for (int x = 0; x < 800; ++x)
        if ((x + y * 3) % 8 >= f) img.put(x, y, palette::cloud);
    out.frames.push_back(std::move(img));
  }
  return out;
}

// Placed at x 320, a word stands centred on the screen over the sword.
SpriteFrames title_word(const char* word, const palette::Shades& m) {
  return sketched_frames(1, 640, 100, 240, 50, [=](Sketch& k, int) {
    paint_block_word(k, word, 12, -42, m, 80);
  });
}

// The knight on his horse, galloping right.
SpriteFrames horse() {
  return sketched_frames(4, 96, 72, 48, 40, [](Sketch& k, int f) {
    const double lift = f % 2 ? -2 : 0;
    const double legs[4][2] = {{-8, 8}, {-2, 2}, {8, -8}, {2, -2}};
    k.layer(art::dimmed_layer());
    for (double hx : {-16.0, 18.0}) k.capsule({hx, 10 + lift}, {hx + legs[f][1], 30}, 2.5, material::brown);
    k.layer();
    k.ellipse(0, 4 + lift, 24, 11, material::white_cloth);
    k.polygon({{18, -2 + lift}, {28, -16 + lift}, {36, -12 + lift}, {26, 6 + lift}},
              material::white_cloth);
    k.layer();
    for (double hx : {-12.0, 22.0}) k.capsule({hx, 10 + lift}, {hx + legs[f][0], 30}, 2.5, material::brown);
    k.layer();
    k.capsule({-24, 0 + lift}, {-32, 12 + lift}, 2, material::dark_brown);
    // The rider.
    k.layer();
    k.rect(-6, -20 + lift, 6, -4 + lift, material::metal);
    k.layer();
    k.ellipse(0, -26 + lift, 5, 6, material::metal);
    k.rect(-2, -36 + lift, 2, -31 + lift, material::red_cloth);
  });
}

}  // namespace

void define_scene_pictures(engine::GameDef& def) {
  auto& s = def.sprites;
  s.define("vgtitlesword_sprite", title_sword);
  s.define("vgtitleswordjewel_sprite", jewel);
  s.define("vgflash_sprite", title_flash);
  s.define("vgtitlemighty_sprite", [] { return title_word("ZUVARO", material::yellow_cloth); });
  s.define("vgtitleknight_sprite", [] { return title_word("REDIZU", material::red_cloth); });
  s.define("vgknighthorse_sprite", horse);
}

}  // namespace coinville::castle_art

namespace coinville {

void define_castle_defence_art(engine::GameDef& def) {
  castle_art::define_figure_pictures(def);
  castle_art::define_field_pictures(def);
  castle_art::define_scene_pictures(def);
}

}  // namespace coinville

// The carnival's challenges: fishing the river clean, the strength tester and the targets.
#include "core/art/hero.h"
#include "core/ending/scenes.h"

namespace coinville::scene {

namespace {

constexpr Shades can{palette::cloud, palette::grey1, palette::grey2};
constexpr Shades bottle{palette::leaf_light, palette::leaf, palette::leaf_dark};
constexpr Shades bell{palette::cloud, palette::sun, palette::orange};
constexpr Shades target_red{palette::orange, palette::red, palette::wine};

// The carnival's striped tent cloth in red and sun-yellow, from x0 to x1.
void stripes(Scene& s, int x0, int x1, int y0, int y1, int width) {
  for (int x = x0; x < x1; x += 2 * width) {
    s.fill(x, y0, std::min(x + width, x1), y1, palette::red);
    s.fill(x + width, y0, std::min(x + 2 * width, x1), y1, palette::sun);
  }
}

}  // namespace

void fishing_rod(Scene& s) {
  s.sky(90);
  s.water(90, 220, palette::dusk, palette::sky);
  // The pier's planks on their posts.
  for (int x = 10; x < 150; x += 40) s.fill(x, 176, x + 8, 220, palette::wood_dark);
  s.fill(0, 164, 150, 176, palette::wood);
  for (int x = 0; x < 150; x += 15) s.fill(x, 164, x + 1, 176, palette::wood_dark);
  s.fill(0, 164, 150, 166, palette::orange);
  // The hero has just fished out a can; a bucket of what he caught stands beside him.
  s.figure(art::hero_look(), Pose::stand, Facing::right, 0, 90, standing_on(166));
  s.piece(94, 30, 94, 110, [](Sketch& k) { k.capsule({100, 131}, {182, 36}, 1.2, material::dark_brown); });
  s.piece(170, 36, 80, 130, [](Sketch& k) {
    k.layer(flat);
    for (double y = 36; y < 120; ++y) k.dot(182 + (y - 36) * 0.12, y, palette::cloud);
    k.layer();
    k.rect(186, 120, 200, 140, can);
    k.layer(flat);
    k.rect(186, 126, 200, 132, plain(palette::red));
  });
  s.piece(20, 130, 50, 40, [](Sketch& k) {
    k.layer();
    k.rect(41, 138, 45, 152, bottle);
    k.rect(48, 142, 54, 152, can);
    k.layer();
    k.polygon({{32, 148}, {62, 148}, {58, 165}, {36, 165}}, material::grey_cloth);
  });
  s.sparkle(220, 110);
  s.sparkle(250, 60);
}

void strength_tester(Scene& s) {
  stripes(s, 0, 340, 0, 170, 20);
  s.band(0, 12, palette::wine);
  s.grass(170, 220);
  // The tall scale with the bell rung at its top, the puck against it.
  s.piece(150, 10, 80, 190, [](Sketch& k) {
    k.layer();
    k.rect(178, 36, 198, 186, material::white_cloth);
    k.rect(168, 180, 208, 192, material::dark_brown);
    k.layer(flat);
    for (int m = 0; m < 6; ++m) k.rect(180, 50 + m * 22, 196, 56 + m * 22, plain(palette::red));
    k.layer();
    k.ellipse(188, 18, 8, 8, bell);
    k.polygon({{180, 18}, {196, 18}, {200, 30}, {176, 30}}, bell);
    k.rect(174, 30, 202, 34, bell);
    k.layer();
    k.rect(181, 38, 195, 46, material::red_cloth);
  });
  // The hero cheers, the big hammer at his feet.
  s.figure(art::hero_look(), Pose::cheer, Facing::down, 0, 100, standing_on(200));
  s.piece(110, 180, 60, 30, [](Sketch& k) {
    k.capsule({118, 196}, {150, 196}, 1.8, material::brown);
    k.layer();
    k.rect(150, 188, 162, 204, material::grey_cloth);
  });
  s.sparkle(164, 18);
  s.sparkle(214, 30);
  s.sparkle(188, 4);
}

void targets(Scene& s) {
  // The stand: its striped awning, a dark back wall, the shelf with its targets.
  s.band(0, 220, palette::wine);
  stripes(s, 0, 340, 0, 36, 17);
  for (int x = 0; x < 340; x += 34) s.fill(x, 36, x + 17, 44, palette::red);
  s.fill(0, 122, 340, 130, palette::wood);
  s.fill(0, 130, 340, 220, palette::wood_dark);
  s.fill(0, 200, 340, 220, palette::grey2);
  s.piece(0, 50, 340, 90, [](Sketch& k) {
    for (double cx : {60.0, 170.0, 280.0}) {
      k.layer();
      k.ellipse(cx, 92, 24, 24, material::white_cloth);
      k.layer({.outline = false, .shade = false});
      k.ellipse(cx, 92, 17, 17, target_red);
      k.ellipse(cx, 92, 10, 10, material::white_cloth);
      k.ellipse(cx, 92, 4, 4, target_red);
    }
  });
  // Two knocked over, lying on the shelf, and balls on the counter.
  s.piece(90, 104, 170, 26, [](Sketch& k) {
    k.layer();
    for (double cx : {120.0, 230.0}) k.ellipse(cx, 118, 22, 5, material::white_cloth);
  });
  s.piece(20, 150, 300, 60, [](Sketch& k) {
    k.layer();
    for (double x : {40.0, 56.0, 290.0}) k.ellipse(x, 194, 6, 6, material::yellow_cloth);
  });
  // The hero, seen from behind, facing the stand.
  s.figure(art::hero_look(), Pose::stand, Facing::up, 0, 170, standing_on(218));
  s.sparkle(60, 60);
  s.sparkle(280, 62);
}

}  // namespace coinville::scene

// The home street's challenges: the apple tree, the diner, the log river and the well.
#include "core/art/hero.h"
#include "core/ending/scenes.h"

namespace coinville::scene {

namespace {

constexpr Shades apple{palette::orange, palette::red, palette::wine};
}  // namespace

void apple_tree(Scene& s) {
  s.sky(150);
  s.cloud(250, 30, 16);
  s.grass(150, 220);
  s.piece(10, 10, 170, 190, [](Sketch& k) {
    k.layer();
    k.polygon({{78, 110}, {100, 110}, {104, 188}, {74, 188}}, material::dark_brown);
    k.layer();
    k.ellipse(90, 72, 75, 52, material::leaves);
    k.ellipse(40, 95, 28, 22, material::leaves);
    k.ellipse(140, 95, 28, 22, material::leaves);
    k.layer();
    const Point apples[] = {{45, 70}, {70, 50}, {105, 45}, {130, 68}, {88, 92}, {55, 100},
                            {120, 100}, {150, 88}, {30, 92}, {95, 68}};
    for (Point a : apples) k.ellipse(a.x, a.y, 4, 4, apple);
  });
  // The hero catches the last apple in his basket.
  s.piece(196, 78, 14, 14, [](Sketch& k) { k.ellipse(203, 85, 4.5, 4.5, apple); });
  s.figure(art::hero_look(), Pose::stand, Facing::left, 0, 232, standing_on(200), [](Sketch& k) {
    k.polygon({{-24, 2}, {4, 2}, {1, 14}, {-21, 14}}, material::brown);
    k.layer();
    for (double x : {-17.0, -10.0, -3.0}) k.ellipse(x, 1, 3.5, 3.5, apple);
  });
  s.sparkle(300, 100);
}

void diner_tray(Scene& s) {
  // Warm walls with a window onto the street, a chequered floor.
  s.band(0, 150, palette::sun);
  s.band(140, 150, palette::orange);
  s.fill(200, 25, 320, 95, palette::sky_light);
  s.fill(200, 85, 320, 95, palette::leaf);
  s.fill(256, 25, 260, 95, palette::wood);
  s.fill(200, 58, 320, 61, palette::wood);
  s.band(150, 220, palette::red);
  for (int y = 152; y < 220; y += 14)
    for (int x = (y - 152) / 14 % 2 * 14; x < 340; x += 28) s.fill(x, y, x + 14, y + 14, palette::cloud);
  s.band(150, 152, palette::wood_dark);
  // A table with its happy customer.
  art::FigureLook customer;
  customer.hair = art::Hair::bun;
  customer.hair_colour = material::dark_brown;
  customer.top = material::green_cloth;
  customer.skin = material::skin_medium;
  s.figure(customer, Pose::stand, Facing::left, 0, 280, standing_on(196));
  s.piece(200, 140, 110, 70, [](Sketch& k) {
    k.rect(215, 150, 300, 156, material::white_cloth);
    k.rect(250, 156, 258, 200, material::grey_cloth);
    k.layer();
    k.ellipse(236, 149, 10, 3, material::white_cloth);
  });
  // The waiter hero with a full tray.
  s.figure(art::hero_look(), Pose::carry_tray, Facing::right, 2, 140, standing_on(200), [](Sketch& k) {
    const double x = art::tray_reach, y = art::tray_top;
    k.ellipse(x - 4, y - 5, 7, 4, {palette::sun, palette::orange, palette::wood});   // a bun
    k.rect(x - 11, y - 4, x + 3, y - 2, material::green_cloth);
    k.rect(x + 5, y - 13, x + 11, y - 1, material::glass);                           // a drink
    k.rect(x + 6, y - 9, x + 10, y - 2, apple);
  });
  s.sparkle(226, 40);
  s.sparkle(300, 70);
}

void log_river_boat(Scene& s) {
  s.sky(80);
  s.grass(80, 105);
  s.water(105, 220, palette::sky, palette::sky_light);
  s.band(200, 220, palette::dusk);
  // Logs drifting by; the hero stands on one with the toy boat he saved.
  s.piece(0, 110, 340, 100, [](Sketch& k) {
    const double logs[][3] = {{20, 130, 90}, {230, 125, 95}, {120, 178, 120}};
    for (const auto& l : logs) {
      k.layer();
      k.capsule({l[0], l[1]}, {l[0] + l[2], l[1]}, 8, material::brown);
      k.layer();
      k.ellipse(l[0] + l[2] + 2, l[1], 4, 7, {palette::sun, palette::wood, palette::wood_dark});
    }
  });
  s.figure(art::hero_look(), Pose::stand, Facing::right, 0, 170, standing_on(176), [](Sketch& k) {
    // The toy boat held up in his hands: a red hull and a white sail.
    k.polygon({{6, -4}, {30, -4}, {26, 2}, {10, 2}}, material::red_cloth);
    k.rect(17, -22, 19, -4, material::dark_brown);
    k.layer();
    k.polygon({{19, -24}, {29, -7}, {19, -7}}, material::white_cloth);
  });
  s.sparkle(220, 90);
  s.sparkle(140, 70);
}

void wishing_well(Scene& s) {
  s.sky(140);
  s.cloud(60, 35, 14);
  s.cloud(280, 55, 11);
  s.grass(140, 220);
  s.piece(60, 40, 150, 170, [](Sketch& k) {
    // Posts and roof.
    k.layer();
    k.rect(78, 70, 86, 160, material::brown);
    k.rect(184, 70, 192, 160, material::brown);
    k.rect(86, 88, 184, 91, material::dark_brown);
    k.layer();
    k.polygon({{135, 45}, {68, 78}, {202, 78}}, material::red_cloth);
    // The round stone wall.
    k.layer();
    k.rect(80, 130, 190, 195, material::stone);
    k.ellipse(135, 195, 55, 8, material::stone);
    k.layer();
    k.ellipse(135, 130, 55, 9, material::stone);
    k.layer(flat);
    k.ellipse(135, 131, 48, 6, plain(palette::night));
    for (int row = 0; row < 4; ++row)
      for (int x = 84 + row % 2 * 9; x < 186; x += 18) k.dots(x, 142 + row * 13, x + 1, 150 + row * 13, palette::grey3);
    // The bucket on its rope.
    k.layer();
    k.rect(134, 91, 136, 108, material::white_cloth);
    k.polygon({{127, 108}, {143, 108}, {141, 120}, {129, 120}}, material::grey_cloth);
  });
  s.figure(art::hero_look(), Pose::stand, Facing::left, 0, 258, standing_on(196));
  // A coin's glint over the water.
  s.sparkle(135, 160);
  s.sparkle(112, 150);
  s.sparkle(158, 148);
}

}  // namespace coinville::scene

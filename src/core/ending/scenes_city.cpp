// The city's challenges: the mail on a skateboard, the dojo, the magic show and the
// security building's elevator.
#include "core/art/hero.h"
#include "core/ending/scenes.h"

namespace coinville::scene {

namespace {

constexpr Shades letter{palette::cloud, palette::cloud, palette::grey1};
constexpr Shades balloon_water{palette::sky_light, palette::sky, palette::dusk};
constexpr Shades curtain{palette::orange, palette::red, palette::wine};
constexpr Shades lift_light{palette::cloud, palette::sun, palette::orange};
constexpr Shades solid_ink = plain(palette::ink);

// A row of city buildings with lit windows, the pavement and the road.
void city_street(Scene& s, int pavement) {
  s.sky(pavement);
  const int tops[] = {40, 20, 55, 30, 46};
  const Color walls[] = {palette::grey1, palette::grey2, palette::grey1, palette::grey3, palette::grey2};
  // Five buildings at a step of 68 fill the 340 pixel width, each 66 wide so that a strip of the
  // sky painted first shows between them.
  for (int b = 0; b < 5; ++b) {
    const int x0 = b * 68, x1 = x0 + 66;
    s.fill(x0, tops[b], x1, pavement, walls[b]);
    // Windows start less than the last 20 rows above the pavement: with a top of 40 and the
    // pavement at 160 the rows begin at 50, 70, 90, 110 and 130, and three columns fit each wall.
    for (int y = tops[b] + 10; y < pavement - 20; y += 20)
      for (int x = x0 + 8; x < x1 - 10; x += 16) s.fill(x, y, x + 9, y + 11, palette::sky_light);
  }
  s.band(pavement, pavement + 24, palette::grey1);
  s.band(pavement, pavement + 2, palette::cloud);
  s.band(pavement + 24, s.height(), palette::grey3);
}

}  // namespace

void skateboard_mail(Scene& s) {
  city_street(s, 160);
  // The mailbox he has just passed, letters flying after him.
  s.piece(20, 110, 50, 80, [](Sketch& k) {
    k.layer();
    k.rect(41, 140, 47, 182, material::dark_cloth);
    k.layer();
    k.rect(28, 116, 60, 144, material::blue);
    k.layer(flat);
    k.rect(34, 124, 54, 127, solid_ink);
  });
  s.piece(60, 40, 140, 90, [](Sketch& k) {
    const Point letters[] = {{80, 60}, {112, 86}, {140, 52}, {170, 100}};
    // The red mark needs a flat layer to stay free of an outline, so each letter has to open an
    // outlined layer of its own again.
    for (Point p : letters) {
      k.layer();
      k.rect(p.x, p.y, p.x + 14, p.y + 10, letter);
      k.layer(flat);
      k.dots(p.x + 10, p.y + 2, p.x + 12, p.y + 4, palette::red);
    }
  });
  // Feet 7 pixels above the pavement: the board and its wheels fill the gap.
  constexpr double ride = 7, ground = 178;
  s.figure(art::hero_look(), Pose::skate, Facing::right, 0, 240, standing_on(ground - ride), [](Sketch& k) {
    // Relative to the figure's origin, which standing_on(171) puts at 170 - feet_row. The deck
    // thus comes out at scene y 172, and the wheels, centred 4 lower with radius 2, touch 178, the
    // value of `ground`. figure() has already opened a layer, so the drawing can start at once.
    const double deck = art::feet_row + 2;
    k.rect(-18, deck, 18, deck + 2, material::dark_brown);
    k.rect(-20, deck - 1, -17, deck + 1, material::dark_brown);
    k.rect(17, deck - 1, 20, deck + 1, material::dark_brown);
    k.layer();
    for (double x : {-11.0, 11.0}) k.ellipse(x, deck + 4, 2, 2, material::grey_cloth);
  });
  s.sparkle(300, 110);
  s.sparkle(200, 30);
}

void dojo(Scene& s) {
  // Paper walls in wooden frames, a polished floor.
  s.band(0, 150, palette::cloud);
  for (int x = 0; x < 340; x += 56) s.fill(x, 0, x + 4, 150, palette::wood);
  for (int y = 0; y < 150; y += 36) s.band(y, y + 3, palette::wood);
  s.band(150, 220, palette::wood);
  for (int y = 158; y < 220; y += 14) s.band(y, y + 1, palette::wood_dark);
  s.band(150, 153, palette::wood_dark);
  // The hero kicks away the water balloons; one bursts at his foot.
  s.figure(art::hero_look(), Pose::kick, Facing::right, 1, 140, standing_on(200));
  s.piece(160, 60, 170, 110, [](Sketch& k) {
    // The knot begins one row inside the balloon's lower edge (p.y + 9 against a radius of 10), so
    // the two join into one shape.
    for (Point p : {Point{250, 90}, Point{300, 120}, Point{290, 74}}) {
      k.layer();
      k.ellipse(p.x, p.y, 9, 10, balloon_water);
      k.rect(p.x - 1, p.y + 9, p.x + 2, p.y + 12, balloon_water);
    }
    k.layer({.outline = false});
    for (Point d : {Point{180, 118}, Point{188, 108}, Point{194, 124}, Point{178, 130}, Point{200, 114}})
      k.ellipse(d.x, d.y, 2.5, 2.5, balloon_water);
  });
  s.sparkle(60, 50);
  s.sparkle(230, 40);
}

void magic_hat(Scene& s) {
  s.band(0, 220, palette::night);
  for (int i = 0; i < 24; ++i) {
    // A fixed scatter instead of random numbers, so the stars are the same at each painting: i = 3
    // gives x 40 + 31 = 71 and y 20 + 39 = 59. The remainders keep them within x 40 to 299 and y
    // 20 to 139, above the stage floor.
    const int x = 40 + (i * 97) % 260, y = 20 + (i * 53) % 120;
    s.fill(x, y, x + 1, y + 1, palette::sun);
  }
  s.band(180, 220, palette::wood);
  s.band(180, 182, palette::orange);
  // Curtains at both sides and a scalloped valance.
  s.piece(0, 0, 340, 200, [](Sketch& k) {
    k.layer();
    k.polygon({{0, 0}, {60, 0}, {40, 90}, {30, 190}, {0, 190}}, curtain);
    // Mirrors the left curtain about x 170, each x becoming 340 - x, so a change to one side has
    // to be repeated on the other.
    k.polygon({{340, 0}, {280, 0}, {300, 90}, {310, 190}, {340, 190}}, curtain);
    k.layer();
    k.rect(0, 0, 340, 16, curtain);
    for (double x = 20; x < 340; x += 40) k.ellipse(x, 16, 20, 8, curtain);
  });
  // The table with the hat, a white rabbit out of it, the wand and two doves.
  s.piece(110, 60, 140, 130, [](Sketch& k) {
    k.layer();
    k.rect(150, 150, 156, 184, material::dark_brown);
    k.rect(124, 144, 182, 150, material::red_cloth);
    k.layer();
    k.ellipse(148, 108, 3.5, 10, material::white_cloth);
    k.ellipse(158, 108, 3.5, 10, material::white_cloth);
    k.ellipse(153, 122, 10, 8, material::white_cloth);
    k.layer(flat);
    k.dot(150, 120, palette::ink);
    k.dot(156, 120, palette::ink);
    k.dot(153, 123, palette::red);
    // The hat has to follow the rabbit: the body reaches down to y 130 while the brim starts at
    // 124, and covering those last rows is what makes the rabbit seem to sit inside.
    k.layer();
    k.rect(136, 126, 170, 144, material::dark_cloth);
    k.rect(130, 124, 176, 128, material::dark_cloth);
    k.layer();
    k.capsule({190, 140}, {214, 116}, 1.5, solid_ink);
    k.layer();
    k.ellipse(214, 116, 2.5, 2.5, material::white_cloth);
  });
  for (Point dove : {Point{110, 60}, Point{228, 44}}) {
    // The region leaves a margin for the outline: the dove reaches 11 left and 8 right of its
    // point, 8 above and 6.5 below it.
    s.piece(int(dove.x) - 14, int(dove.y) - 10, 30, 22, [&](Sketch& k) {
      k.layer();
      k.ellipse(dove.x, dove.y + 2, 8, 4.5, material::white_cloth);
      k.polygon({{dove.x - 2, dove.y}, {dove.x + 6, dove.y - 8}, {dove.x + 4, dove.y + 1}}, material::white_cloth);
      k.ellipse(dove.x - 8, dove.y - 1, 3, 3, material::white_cloth);
    });
  }
  s.sparkle(214, 104);
  s.sparkle(130, 96);
  s.sparkle(176, 84);
}

void elevator(Scene& s) {
  s.band(0, 220, palette::grey1);
  for (int y = 20; y < 190; y += 34) s.band(y, y + 1, palette::cloud);
  s.band(190, 220, palette::grey2);
  s.band(190, 192, palette::grey3);
  // The lift stands open; its lamp above says it reached the top floor.
  s.fill(110, 40, 230, 192, palette::grey3);
  s.fill(116, 46, 224, 192, palette::sun);
  s.fill(116, 46, 224, 52, palette::cloud);
  // The open door leaves come after the light and overlap it by 2 pixels on each side, which
  // leaves it visible from x 118 to 222. They also hide the sides of the frame, so painting them
  // earlier would change the doorway's width.
  s.fill(100, 40, 118, 192, palette::grey2);
  s.fill(222, 40, 240, 192, palette::grey2);
  s.piece(140, 10, 60, 30, [](Sketch& k) {
    k.layer();
    k.rect(146, 14, 194, 32, material::dark_cloth);
    k.layer(flat);
    k.polygon({{170, 17}, {177, 24}, {163, 24}}, lift_light);
    k.rect(168, 24, 172, 29, lift_light);
  });
  s.piece(246, 100, 24, 40, [](Sketch& k) {
    k.layer();
    k.rect(250, 104, 264, 134, material::metal);
    k.layer({.outline = false});
    for (double y : {110.0, 120.0}) k.ellipse(257, y, 3, 3, lift_light);
  });
  // x 170 is the middle of the doorway (110 to 230), and 190 is where the floor begins, so he
  // stands on the threshold with the light behind him.
  s.figure(art::hero_look(), Pose::stand, Facing::down, 0, 170, standing_on(190));
  // A potted plant beside the doors.
  s.piece(30, 120, 60, 80, [](Sketch& k) {
    k.layer();
    k.ellipse(60, 140, 16, 20, material::leaves);
    k.layer();
    k.polygon({{48, 166}, {72, 166}, {68, 190}, {52, 190}}, material::orange_cloth);
  });
  s.sparkle(128, 60);
  s.sparkle(212, 70);
}

}  // namespace coinville::scene

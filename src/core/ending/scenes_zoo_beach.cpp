// The zoo's and the beach's challenges: the vines, the seal, the sand sculptures, the
// dinghy and the volcano's find.
#include <cmath>
#include <numbers>

#include "core/art/hero.h"
#include "core/ending/scenes.h"

namespace coinville::scene {

namespace {

constexpr Shades flower{palette::cloud, palette::orange, palette::red};
// The same three colours as gold below, under a separate name: a change to one does not reach the
// other.
constexpr Shades sand{palette::cloud, palette::sun, palette::orange};
constexpr Shades seal_skin{palette::grey1, palette::grey2, palette::grey3};
constexpr Shades dinghy_rubber{palette::sun, palette::orange, palette::red};
constexpr Shades lava{palette::sun, palette::orange, palette::red};
constexpr Shades smoke{palette::cloud, palette::grey1, palette::grey2};
constexpr Shades gold{palette::cloud, palette::sun, palette::orange};

// Sky, a sea to the horizon and a sandy beach below.
void seaside(Scene& s, int horizon, int shore) {
  s.sky(horizon);
  // The sea fills the rows from horizon to shore, so horizon has to be the smaller number; the
  // beach then takes whatever height is left. A shore of 204 leaves a narrow strip of sand.
  s.water(horizon, shore, palette::dusk, palette::sky);
  s.band(shore, s.height(), palette::sun);
  // The line of foam lies on the first two rows of the beach, so it has to follow the sand.
  s.band(shore, shore + 2, palette::cloud);
}

}  // namespace

void vines(Scene& s) {
  s.band(0, 220, palette::leaf_dark);
  s.piece(0, 0, 340, 220, [](Sketch& k) {
    k.layer(soft);
    // The canopy cannot show holes along its length: the clumps are 40 px apart but reach 34 px to
    // each side. The remainder of i by 3 staggers their heights as 10, 22, 34 and then 10 again.
    for (int i = 0; i < 9; ++i) k.ellipse(20 + i * 40, 10 + (i % 3) * 12, 34, 22, material::leaves);
    k.layer(soft);
    k.ellipse(30, 215, 60, 30, material::leaves);
    k.ellipse(320, 210, 50, 35, material::leaves);
  });
  // Three hanging vines with their dangerous flowers; the hero climbs the middle one.
  s.piece(40, 0, 260, 220, [](Sketch& k) {
    for (double vx : {70.0, 170.0, 270.0}) {
      k.layer();
      k.rect(vx - 2, 0, vx + 2, 220, material::green_cloth);
      // Leaves alternate sides by the parity of the whole number y / 26: 20 gives 0 and goes left,
      // 46 gives 1 and goes right, 72 gives 2 and goes left again. Changing the step without the
      // divisor would break the pattern.
      for (double y = 20; y < 210; y += 26) k.ellipse(vx + ((int(y) / 26) % 2 ? 6 : -6), y, 5, 3, material::leaves);
    }
    // Each flower sits 6 px to one side of a vine, as 64 does beside 70 and 176 beside 170, so
    // these points must follow the vines if those move.
    for (Point p : {Point{64, 40}, Point{176, 30}, Point{276, 80}, Point{64, 150}, Point{276, 170}}) {
      k.layer();
      for (int petal = 0; petal < 5; ++petal) {
        // Petals are 72 degrees apart. With sine for x and minus cosine for y, petal 0 points
        // straight up, at (p.x, p.y - 4), and the rest follow clockwise.
        const double a = petal * 2 * std::numbers::pi / 5;
        k.ellipse(p.x + std::sin(a) * 4, p.y - std::cos(a) * 4, 3, 3, flower);
      }
      k.layer({.outline = false});
      k.ellipse(p.x + 0.5, p.y + 0.5, 2, 2, material::yellow_cloth);
    }
  });
  // He hangs just right of the middle vine at 170 and faces left towards it.
  s.figure(art::hero_look(), Pose::climb, Facing::left, 1, 186, 120);
  s.sparkle(120, 60);
  s.sparkle(240, 120);
}

void seal_with_ball(Scene& s) {
  s.sky(100);
  // The zoo's wooden fence behind the pool.
  s.band(100, 130, palette::leaf);
  // Pickets are 8 px wide every 22 px. They rise to 86, above the grass line at 100, so their tops
  // stand against the sky.
  for (int x = 6; x < 340; x += 22) s.fill(x, 86, x + 8, 130, palette::wood);
  // The rail comes after the pickets so that it crosses in front of them.
  s.fill(0, 94, 340, 98, palette::wood_dark);
  s.water(130, 220, palette::sky, palette::sky_light);
  // The seal on its rock, the ball balanced on its nose.
  s.piece(60, 60, 170, 160, [](Sketch& k) {
    k.layer();
    k.ellipse(140, 195, 70, 22, material::stone);
    k.layer();
    k.polygon({{104, 188}, {122, 170}, {126, 188}}, seal_skin);  // the tail flippers
    k.capsule({134, 178}, {146, 132}, 17, seal_skin);
    k.ellipse(150, 116, 12, 10, seal_skin);
    k.ellipse(161, 110, 6, 4.5, seal_skin);                      // the snout, pointing up
    k.polygon({{148, 150}, {170, 168}, {150, 164}}, seal_skin);  // a front flipper
    k.layer(flat);
    k.dot(151, 112, palette::ink);
    k.dots(165, 107, 167, 109, palette::ink);
    k.layer();
    // The ball must just rest on the snout: its lowest point is 94 + 11 = 105, and the snout's top
    // is 110 - 4.5 = 105.5. Move the head and the ball together.
    k.ellipse(167, 94, 11, 11, material::white_cloth);
    k.layer(flat);
    // The two crossed stripes reach 10 px from the centre, one less than the ball, so a white rim
    // stays. The yellow one is painted last and wins where they cross.
    k.ellipse(167, 94, 10, 3, plain(palette::red));
    k.ellipse(167, 94, 3, 10, plain(palette::sun));
  });
  s.figure(art::hero_look(), Pose::cheer, Facing::down, 0, 280, standing_on(176));
  s.sparkle(200, 60);
}

void sand_sculpture(Scene& s) {
  seaside(s, 70, 110);
  // A sand castle with towers and a flag, and a sand turtle beside it.
  s.piece(20, 30, 240, 170, [](Sketch& k) {
    k.layer();
    // The low wall goes first, so the towers painted after it stand in front; the tall middle one
    // runs from 60 down to the common base at 170.
    k.rect(50, 110, 170, 170, sand);
    k.rect(40, 80, 70, 170, sand);
    k.rect(150, 80, 180, 170, sand);
    k.rect(90, 60, 130, 170, sand);
    for (double x : {40.0, 150.0})
      for (int m = 0; m < 3; ++m) k.rect(x + m * 11, 72, x + m * 11 + 8, 80, sand);
    for (int m = 0; m < 3; ++m) k.rect(90 + m * 14, 52, 90 + m * 14 + 10, 60, sand);
    k.layer(flat);
    k.rect(104, 140, 116, 170, plain(palette::wood));
    // The circle's radius is half the door's width and its centre lies on the door's top edge,
    // which rounds the door into an arch.
    k.ellipse(110, 140, 6, 6, plain(palette::wood));
    k.dots(54, 100, 58, 106, palette::wood);
    k.dots(164, 100, 168, 106, palette::wood);
    k.layer();
    // The pole ends at 52, the top of the middle battlement, which spans 104 to 114.
    k.rect(109, 28, 111, 52, material::dark_brown);
    k.polygon({{111, 28}, {128, 34}, {111, 40}}, material::red_cloth);
    k.layer();
    // Legs and head come on a layer before the shell, so the shell covers the legs' inner ends.
    for (Point leg : {Point{194, 168}, Point{226, 168}, Point{196, 152}, Point{224, 152}})
      k.ellipse(leg.x, leg.y, 6, 4, sand);
    k.ellipse(239, 158, 7, 6, sand);
    k.layer();
    k.ellipse(210, 160, 22, 11, sand);
    k.layer(flat);
    for (Point p : {Point{200, 156}, Point{212, 152}, Point{222, 158}}) k.dots(p.x, p.y, p.x + 3, p.y + 2, palette::orange);
  });
  s.figure(art::hero_look(), Pose::stand, Facing::left, 0, 290, standing_on(200));
  s.sparkle(150, 60);
  s.sparkle(70, 90);
}

void dinghy(Scene& s) {
  seaside(s, 60, 204);
  s.cloud(70, 25, 13);
  // The hero afloat in the dinghy he pumped up, a duck swimming alongside.
  s.figure(art::hero_look(), Pose::sit_down, Facing::down, 0, 170, 128);
  s.piece(90, 120, 170, 60, [](Sketch& k) {
    k.layer();
    k.capsule({120, 160}, {220, 160}, 15, dinghy_rubber);
    k.layer(flat);
    // Short highlights every 12 px at 153, above the tube's middle line at 160, from 124 to 208.
    for (double x = 124; x < 220; x += 12) k.dots(x, 153, x + 4, 154, palette::cloud);
  });
  s.piece(250, 130, 60, 40, [](Sketch& k) {
    k.layer();
    k.ellipse(280, 156, 12, 7, material::yellow_cloth);
    k.ellipse(289, 145, 6, 6, material::yellow_cloth);
    k.polygon({{294, 144}, {301, 146}, {294, 148}}, material::orange_cloth);
    k.layer(flat);
    k.dot(290, 143, palette::ink);
  });
  s.sparkle(260, 90);
  s.sparkle(100, 100);
}

void volcano_find(Scene& s) {
  s.sky(180);
  s.piece(0, 0, 340, 180, [](Sketch& k) {
    k.layer(soft);
    k.ellipse(150, 22, 26, 14, smoke);
    k.ellipse(176, 10, 20, 11, smoke);
    k.layer({.outline = false});
    k.polygon({{10, 180}, {120, 52}, {180, 52}, {300, 180}}, {palette::wood, palette::wood_dark, palette::ink});
    k.layer(flat);
    // Lava fills the crater between 124 and 176, just inside the rim from 120 to 180, and its
    // lower points are drips down the slope.
    k.polygon({{124, 52}, {176, 52}, {166, 64}, {156, 58}, {148, 70}, {138, 60}, {130, 66}}, lava);
    // The long stream starts at 66, above the tip of the longest drip at 70, so the two run
    // together.
    k.polygon({{148, 66}, {152, 66}, {160, 110}, {142, 100}}, lava);
  });
  // The helicopter that flew him there.
  s.piece(240, 20, 80, 40, [](Sketch& k) {
    k.layer();
    // The rotor from 270 to 310 is centred on the mast and body at 290, so these move as one.
    k.rect(270, 26, 310, 28, material::dark_cloth);
    k.rect(289, 28, 291, 34, material::dark_cloth);
    k.ellipse(290, 41, 14, 8, material::red_cloth);
    k.rect(250, 38, 278, 42, material::red_cloth);
    k.layer(flat);
    k.ellipse(296, 39, 5, 4, plain(palette::sky_light));
  });
  s.band(180, 220, palette::sun);
  s.band(180, 182, palette::orange);
  // The hero holds up his find: a golden vase.
  s.figure(art::hero_look(), Pose::cheer, Facing::down, 0, 200, standing_on(212), [](Sketch& k) {
    // These points are in the figure's own coordinates, not the scene's: negative values lie left
    // of and above its origin. The vase therefore moves with him when his position changes.
    k.polygon({{-26, -36}, {-16, -36}, {-14, -28}, {-17, -18}, {-25, -18}, {-28, -28}}, gold);
  });
  s.sparkle(174, 150);
  s.sparkle(232, 160);
  s.sparkle(160, 120);
}

}  // namespace coinville::scene

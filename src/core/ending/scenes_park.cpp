// The park's challenges: counting the animals, the bird in the maze, the balloon flight and
// the sprint; and the picture of a challenge not won.
#include "core/art/hero.h"
#include "core/ending/scenes.h"

namespace coinville::scene {

namespace {

// Shades lists its colours from light to dark, and the animals below share these sets, so changing
// one here recolours every shape that uses it.
constexpr Shades fur{palette::cloud, palette::grey1, palette::grey2};
constexpr Shades squirrel_fur{palette::sun, palette::orange, palette::wood};
constexpr Shades duck_white{palette::cloud, palette::cloud, palette::grey1};
constexpr Shades beak{palette::sun, palette::orange, palette::red};
constexpr Shades hedge{palette::leaf, palette::leaf_dark, palette::night};
constexpr Shades bird_blue{palette::sky_light, palette::sky, palette::dusk};
constexpr Shades track{palette::orange, palette::red, palette::wine};
constexpr Shades mist = plain(palette::grey1);

// Caller and horizon must agree, because the ground has to start at the same row the sky ends. The
// dark strip of trees is painted after the sky and covers its lowest 18 rows: horizon 110 gives
// trees from 92 to 110.
void park_sky(Scene& s, int horizon) {
  s.sky(horizon);
  s.band(horizon - 18, horizon, palette::leaf_dark);
}

// The point (x, y) is the middle of the body, not the feet: the body reaches 6 px below it. The
// ears go first so that the head, painted later, covers their lower ends.
void rabbit(Sketch& k, double x, double y) {
  k.layer();
  k.ellipse(x - 2, y - 13, 2, 6, fur);
  k.ellipse(x + 3, y - 13, 2, 6, fur);
  k.ellipse(x, y, 8, 6, fur);
  k.ellipse(x + 1, y - 6, 5, 4.5, fur);
  k.layer(flat);
  k.dot(x + 3, y - 7, palette::ink);
}

// Placed by the middle of its body like the rabbit and facing right, with the beak tip 16 px right
// of x. A duck at 300 therefore reaches 316, which must stay inside the caller's piece.
void duck(Sketch& k, double x, double y) {
  k.layer();
  k.ellipse(x, y, 9, 6, duck_white);
  k.ellipse(x + 7, y - 7, 4.5, 4.5, duck_white);
  k.polygon({{x + 11, y - 8}, {x + 16, y - 6}, {x + 11, y - 4}}, beak);
  k.layer(flat);
  k.dot(x + 8, y - 8, palette::ink);
}

void squirrel(Sketch& k, double x, double y) {
  k.layer();
  k.ellipse(x - 8, y - 8, 5, 9, squirrel_fur);  // the bushy tail
  k.ellipse(x, y, 6, 5, squirrel_fur);
  k.ellipse(x + 4, y - 6, 4, 3.5, squirrel_fur);
  k.layer(flat);
  k.dot(x + 6, y - 7, palette::ink);
}

}  // namespace

void animals_to_count(Scene& s) {
  park_sky(s, 110);
  s.cloud(250, 30, 14);
  s.grass(110, 220);
  // The hero on the bench, the animals he counted around him.
  s.piece(100, 126, 140, 70, [](Sketch& k) {
    // Shapes in a piece use scene coordinates, not offsets from its corner. The bench spans 108 to
    // 232 inside a box from 100 to 240, so a shape moved further needs a larger box.
    k.layer();
    k.rect(112, 136, 228, 142, material::brown);
    k.rect(112, 146, 228, 152, material::brown);
    k.layer();
    k.rect(118, 160, 124, 190, material::dark_brown);
    k.rect(216, 160, 222, 190, material::dark_brown);
    // The seat comes after the legs and hides their tops, which start at 160 while the seat runs
    // from 158 to 164.
    k.rect(108, 158, 232, 164, material::brown);
  });
  // The height is worked back from the ground: the row of the feet in the seated picture is taken
  // off 189, so the feet end level with the bench legs, which stop at 190.
  s.figure(art::hero_look(), Pose::sit_down, Facing::down, 0, 170, 190 - art::seat_feet_row - 1);
  s.piece(0, 120, 340, 100, [](Sketch& k) {
    rabbit(k, 40, 190);
    rabbit(k, 70, 205);
    duck(k, 270, 190);
    duck(k, 300, 205);
    squirrel(k, 250, 160);
    squirrel(k, 90, 150);
  });
  s.sparkle(40, 50);
  s.sparkle(300, 80);
}

void bird_in_maze(Scene& s) {
  park_sky(s, 60);
  s.band(60, 220, palette::sun);
  // Rows of hedge walls with gaps, far rows first; the hero stands in a lane between them.
  const int rows[] = {70, 104, 150};
  for (size_t r = 0; r < 3; ++r) {
    // Nearer rows are taller, which gives depth: the heights are 22, 30 and 38, so the rows span
    // 70 to 92, 104 to 134 and 150 to 188.
    const int y = rows[r], height = 22 + int(r) * 8;
    s.piece(0, y - 4, 340, height + 8, [&](Sketch& k) {
      k.layer();
      // Walls are 80 px wide every 110 px, leaving gaps of 30. Each row starts 37 px further right
      // than the one behind, at -20, 17 and 54, so the gaps do not line up. The outer walls may
      // run past the picture's edge.
      for (int x = -20 + int(r) * 37; x < 340; x += 110) k.rect(x, y, x + 80, y + height, hedge);
    });
    // He is added after the middle row and before the front one, so he stands before the first and
    // the front hedge, 150 to 188, hides his feet at 172.
    if (r == 1) s.figure(art::hero_look(), Pose::cheer, Facing::down, 0, 196, standing_on(172));
  }
  // The lost bird flies down to him.
  s.piece(210, 20, 60, 40, [](Sketch& k) {
    k.layer();
    k.ellipse(236, 40, 9, 6, bird_blue);
    k.ellipse(244, 34, 5, 5, bird_blue);
    k.polygon({{228, 38}, {236, 22}, {242, 38}}, bird_blue);
    k.polygon({{248, 33}, {254, 35}, {248, 37}}, beak);
    k.layer(flat);
    k.dot(245, 33, palette::ink);
  });
  s.sparkle(270, 26);
  s.sparkle(214, 50);
}

void balloon(Scene& s) {
  s.sky(220);
  s.cloud(60, 60, 16);
  s.cloud(290, 150, 14);
  // The town far below.
  s.piece(0, 180, 340, 40, [](Sketch& k) {
    k.layer({.outline = false});
    // Both hills have their centres below the picture's last row, so just their crowns show: 230
    // less 40 puts the first one's top at 190.
    k.ellipse(80, 230, 120, 40, material::leaves);
    k.ellipse(270, 236, 110, 40, material::leaves);
  });
  // The striped envelope, its ropes and the basket with the hero in it.
  s.piece(110, 0, 120, 110, [](Sketch& k) {
    k.layer();
    k.ellipse(170, 44, 44, 40, material::red_cloth);
    k.polygon({{136, 70}, {204, 70}, {186, 96}, {154, 96}}, material::red_cloth);
    k.layer({.outline = false});
    // The stripes are narrower ellipses laid over the same centre, with half widths 44, 25 and 9.
    // From the left that gives red from 126, yellow from 145 and red again from 161. This layer
    // has no outline, so no dark lines appear between the stripes.
    k.ellipse(170, 44, 25, 39, material::yellow_cloth);
    k.polygon({{150, 72}, {190, 72}, {180, 95}, {160, 95}}, material::yellow_cloth);
    k.ellipse(170, 44, 9, 38, material::red_cloth);
  });
  s.piece(140, 90, 60, 60, [](Sketch& k) {
    k.layer(flat);
    // The ropes must meet both ends: they start at 96, where the envelope stops, and reach 146,
    // the basket's rim.
    for (double x : {157.0, 182.0})
      k.rect(x, 96, x + 1, 146, plain(palette::wood_dark));
  });
  // Painted before the basket, so that its front covers his legs and he seems to stand inside.
  s.figure(art::hero_look(), Pose::cheer, Facing::down, 1, 170, 136);
  s.piece(140, 140, 60, 44, [](Sketch& k) {
    k.layer();
    k.rect(148, 146, 192, 178, material::brown);
    k.layer(flat);
    for (double x = 152; x < 192; x += 6)
      k.rect(x, 148, x + 1, 176, plain(palette::wood_dark));
  });
  s.sparkle(240, 40);
  s.sparkle(100, 110);
}

void sprint(Scene& s) {
  park_sky(s, 90);
  s.grass(90, 130);
  s.band(130, 220, palette::red);
  for (int y = 130; y < 220; y += 30) s.band(y, y + 2, palette::cloud);
  // A hurdle cleared, and the finish tape breaking at his chest.
  s.piece(20, 120, 60, 70, [](Sketch& k) {
    k.layer();
    k.rect(30, 150, 33, 180, material::white_cloth);
    k.rect(66, 150, 69, 180, material::white_cloth);
    k.rect(28, 146, 71, 153, track);
  });
  s.piece(230, 80, 60, 110, [](Sketch& k) {
    k.layer();
    k.rect(276, 90, 280, 180, material::white_cloth);
    k.layer({.outline = false});
    k.rect(232, 124, 276, 126, material::white_cloth);
  });
  // The hero, the hurdle and the finish post share the ground row 180, so moving one means moving
  // the others.
  s.figure(art::hero_look(), Pose::run, Facing::right, 2, 210, standing_on(180));
  s.piece(250, 90, 30, 40, [](Sketch& k) {
    k.layer({.outline = false});
    k.polygon({{276, 124}, {262, 118}, {264, 115}, {276, 122}}, material::white_cloth);
  });
  s.sparkle(150, 60);
  s.sparkle(300, 70);
}

void not_won(Scene& s) {
  // A canvas not painted yet: hills barely sketched in, and a question mark.
  s.band(0, 220, palette::cloud);
  s.piece(0, 100, 340, 120, [](Sketch& k) {
    k.layer(flat);
    k.ellipse(70, 200, 120, 40, mist);
    k.ellipse(280, 206, 110, 44, mist);
  });
  s.piece(130, 40, 80, 140, [](Sketch& k) {
    k.layer({.outline = true, .outline_color = palette::grey2});
    const Shades mark{palette::grey1, palette::grey1, palette::grey2};
    // Each stroke begins where the last one ended, so the six join into one hook from (150, 80) to
    // (170, 122). Moving a joint means changing it in two calls.
    k.capsule({150, 80}, {152, 62}, 8, mark);
    k.capsule({152, 62}, {170, 54}, 8, mark);
    k.capsule({170, 54}, {188, 62}, 8, mark);
    k.capsule({188, 62}, {188, 84}, 8, mark);
    k.capsule({188, 84}, {170, 104}, 8, mark);
    k.capsule({170, 104}, {170, 122}, 8, mark);
    k.ellipse(170, 146, 9, 9, mark);
  });
}

}  // namespace coinville::scene

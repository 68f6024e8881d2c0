// The title screen's theatre: the stage behind the scenes (the room's picture) and the stage
// front drawn over them (side walls with boxes, the gilt frame, the pelmet, the curtains and
// the audience), so that the actors come on and go off behind the curtains, the balloon
// rises from the stalls and the climber comes down out of the flies.
#include <cmath>

#include "core/art/palette.h"
#include "core/art/sketch.h"
#include "core/frame_art.h"
#include "core/title/title.h"
#include "core/title/title_art.h"

namespace coinville {
namespace {

using art::Point;
using art::Sketch;
using art::flat;
using art::plain_layer;
using art::unringed_layer;
using palette::Shades;
namespace material = palette::material;

// The stage opening between the curtains, and the planes of the stage.
constexpr double opening_left = 280, opening_right = 520;
constexpr double frame_left = 200, frame_right = 600, frame_inner_left = 236, frame_inner_right = 564;
constexpr double beam_bottom = 34, pelmet_bottom = 104;
constexpr double floor_top = 226, apron_top = 262, apron_bottom = 274, stalls_top = 282;

constexpr Shades gold{palette::cloud, palette::sun, palette::orange};
constexpr Shades velvet{palette::orange, palette::red, palette::wine};
constexpr Shades flat_ink{palette::ink, palette::ink, palette::ink};

// Mirrors a left-hand x to the right-hand side of the screen.
double right_of(double x) { return 800 - x; }

// ---- behind the scenes

void backdrop_sky(Sketch& k) {
  k.layer(plain_layer());
  k.rect(0, 0, 800, floor_top, flat(palette::sky));
  k.rect(0, 120, 800, floor_top, flat(palette::sky_light));
  k.ellipse(318, 138, 13, 13, flat(palette::sun));
  for (Point c : {Point{352, 128}, Point{466, 116}, Point{505, 146}}) {
    k.ellipse(c.x, c.y + 2, 20, 6, flat(palette::grey1));
    k.ellipse(c.x - 6, c.y - 1, 10, 6, flat(palette::cloud));
    k.ellipse(c.x + 7, c.y, 12, 5, flat(palette::cloud));
    k.rect(c.x - 18, c.y, c.x + 18, c.y + 4, flat(palette::cloud));
  }
}

void backdrop_town(Sketch& k) {
  k.layer(plain_layer());
  for (double x : {250.0, 400.0, 560.0}) k.ellipse(x, 214, 110, 46, flat(palette::leaf_dark));
  // Little painted houses on the hills, far away.
  struct House {
    double x, w, h;
    engine::Color wall, roof;
  };
  static constexpr House houses[] = {{296, 22, 16, palette::cloud, palette::red},
                                     {334, 16, 12, palette::sun, palette::orange},
                                     {372, 26, 20, palette::orange, palette::wine},
                                     {430, 18, 14, palette::cloud, palette::red},
                                     {468, 24, 18, palette::sun, palette::wine},
                                     {505, 16, 12, palette::cloud, palette::orange}};
  for (const House& h : houses) {
    const double base = 206;
    k.rect(h.x - h.w / 2, base - h.h, h.x + h.w / 2, base, flat(h.wall));
    k.polygon({{h.x - h.w / 2 - 2, base - h.h}, {h.x, base - h.h - h.w * 0.45}, {h.x + h.w / 2 + 2, base - h.h}},
              flat(h.roof));
    k.dots(h.x - 3, base - h.h + 4, h.x - 1, base - h.h + 6, palette::dusk);
    k.dots(h.x + 2, base - h.h + 4, h.x + 4, base - h.h + 6, palette::dusk);
  }
  for (double x : {220.0, 470.0, 640.0}) k.ellipse(x, 236, 130, 36, flat(palette::leaf));
  for (double x : {300.0, 540.0}) k.ellipse(x, 232, 60, 14, flat(palette::leaf_light));
}

void stage_floor(Sketch& k) {
  k.layer(plain_layer());
  k.rect(0, floor_top - 4, 800, floor_top, flat(palette::wood_dark));  // the backdrop's batten
  k.rect(0, floor_top, 800, apron_top, flat(palette::wood_dark));
  // The pool of the spotlight on the boards.
  k.ellipse(400, 246, 104, 16, flat(palette::wood));
  // Boards: a joint every 6 rows, and staggered butt joints.
  for (int row = 0; row < 6; ++row) {
    const double y = floor_top + 5 + row * 6;
    k.dots(0, y, 800, y + 1, palette::ink);
    for (double x = (row % 2) * 40; x < 800; x += 80) k.dots(x, y - 5, x + 1, y, palette::wood_dark);
  }
  // The apron's face with its gilt edge and the footlights.
  k.rect(0, apron_top, 800, apron_bottom, flat(palette::wine));
  k.rect(0, apron_top, 800, apron_top + 2, flat(palette::sun));
  k.rect(0, apron_bottom, 800, 400, flat(palette::night));
  for (double x = 292; x < 520; x += 24) {
    k.ellipse(x, apron_top - 1, 5, 2.5, flat(palette::sun));
    k.ellipse(x, apron_top - 1, 2.5, 1.5, flat(palette::cloud));
  }
}

// ---- in front of the scenes

void wall(Sketch& k) {
  k.layer(plain_layer());
  k.rect(0, 0, 800, 400, flat(palette::night));
  k.cut_rect(frame_inner_left, beam_bottom, frame_inner_right, stalls_top);
  // A quiet pattern of small diamonds on the walls.
  for (double y = 10; y < 280; y += 16)
    for (double x = 8 + (int(y) / 16 % 2) * 8; x < frame_left - 4; x += 16)
      for (double wx : {x, right_of(x) - 1}) {
        k.dot(wx, y, palette::dusk);
        k.dot(wx - 1, y + 1, palette::dusk);
        k.dot(wx + 1, y + 1, palette::dusk);
        k.dot(wx, y + 2, palette::dusk);
      }
}

// A theatre box on a side wall, with two spectators looking towards the stage.
void box(Sketch& k, double cx, double facing) {
  k.layer(plain_layer());
  k.ellipse(cx, 150, 58, 44, flat(palette::ink));
  k.rect(cx - 58, 150, cx + 58, 222, flat(palette::ink));
  k.layer(plain_layer());
  for (double side : {-1.0, 1.0}) {
    // The heads and shoulders of the spectators, lit from the stage side.
    const double px = cx + side * 24;
    k.rect(px - 13, 204, px + 13, 222, flat(palette::grey3));
    k.ellipse(px, 204, 13, 6, flat(palette::grey3));
    k.ellipse(px, 190, 8, 9, flat(palette::grey3));
    k.ellipse(px + facing * 2, 190, 6, 8, flat(palette::grey2));
    k.dots(px + facing * 6, 186, px + facing * 6 + 1, 194, palette::grey1);
  }
  // One of them wears a hat with a feather.
  const double hx = cx - facing * 24;
  k.rect(hx - 11, 180, hx + 11, 183, flat(palette::wine));
  k.ellipse(hx, 178, 7, 5, flat(palette::wine));
  k.capsule({hx + 4, 176}, {hx + 10, 168}, 1.2, flat(palette::orange));
  k.layer(unringed_layer(2));
  k.rect(cx - 64, 210, cx + 64, 238, velvet);  // the box front
  k.rect(cx - 66, 206, cx + 66, 212, gold);
  k.rect(cx - 66, 238, cx + 66, 242, gold);
  for (double x = cx - 56; x <= cx + 56; x += 16) k.ellipse(x, 226, 3, 3, gold);
  k.layer(unringed_layer(2));
  // The arch over the box.
  for (double a = 0; a <= 180; a += 6) {
    const double r = 62, rad = a * 3.14159265 / 180;
    k.ellipse(cx + std::cos(rad) * r, 150 - std::sin(rad) * (r - 12), 4, 4, gold);
  }
  k.rect(cx - 66, 150, cx - 58, 206, gold);
  k.rect(cx + 58, 150, cx + 66, 206, gold);
  // A lamp beside the box.
  k.layer(plain_layer());
  const double lx = cx + facing * 80;
  k.ellipse(lx, 120, 9, 9, flat(palette::wine));
  k.ellipse(lx, 120, 5, 5, flat(palette::sun));
  k.ellipse(lx, 119, 2, 2, flat(palette::cloud));
  k.rect(lx - 1, 129, lx + 1, 150, flat(palette::orange));
}

void gilt_frame(Sketch& k) {
  k.layer(unringed_layer(2));
  k.rect(frame_left - 8, 0, frame_right + 8, beam_bottom, gold);
  k.rect(frame_left, 0, frame_inner_left, stalls_top, gold);
  k.rect(frame_inner_right, 0, frame_right, stalls_top, gold);
  // Flutes down the columns, and their capitals and bases.
  for (double x = frame_left + 7; x < frame_inner_left - 4; x += 8)
    for (double cx : {x, right_of(x) - 1}) k.dots(cx, 46, cx + 2, 250, palette::orange);
  for (double cx : {frame_left, frame_inner_right}) {
    k.rect(cx - 6, 34, cx + 42, 44, gold);
    k.rect(cx - 6, 252, cx + 42, stalls_top, gold);
  }
  k.dots(frame_left - 8, beam_bottom - 3, frame_right + 8, beam_bottom - 2, palette::orange);
  // The coin over the stage: the town's emblem.
  k.layer(unringed_layer(2));
  k.ellipse(400, 17, 15, 15, gold);
  k.layer(plain_layer());
  k.ellipse(400, 17, 10, 10, flat(palette::sun));
  k.polygon(art::star_corners({400, 18}, 8, 3.5), flat(palette::orange));
}

// Velvet hanging in folds: alternate lit and shaded bands.
void folds(Sketch& k, double x0, double x1, double y0, double y1, double fold) {
  k.rect(x0, y0, x1, y1, velvet);
  int i = 0;
  for (double x = x0 + fold / 2; x < x1; x += fold, ++i) {
    k.dots(x - 1, y0, x + 1, y1, i % 2 ? palette::wine : palette::orange);
    k.dots(x + 1, y0, x + 2, y1, palette::wine);
  }
}

void pelmet(Sketch& k) {
  k.layer(unringed_layer(3));
  folds(k, frame_inner_left, frame_inner_right, beam_bottom, pelmet_bottom - 14, 10);
  // Three swags hang below it, each edged with gold fringe.
  for (int i = 0; i < 3; ++i) {
    const double cx = frame_inner_left + (i + 0.5) * (frame_inner_right - frame_inner_left) / 3;
    k.ellipse(cx, pelmet_bottom - 18, 56, 18, velvet);
  }
  k.layer(plain_layer());
  for (int i = 0; i < 3; ++i) {
    const double cx = frame_inner_left + (i + 0.5) * (frame_inner_right - frame_inner_left) / 3;
    for (double dx = -54; dx <= 54; dx += 3) {
      const double y = pelmet_bottom - 18 + 18 * std::sqrt(std::max(0.0, 1 - dx * dx / (56.0 * 56.0)));
      k.rect(cx + dx - 1, y - 2, cx + dx + 1, y + 2, flat(palette::sun));
      k.dot(cx + dx, y + 2, palette::orange);
    }
  }
}

void curtains(Sketch& k) {
  k.layer(unringed_layer(3));
  folds(k, frame_inner_left, opening_left, beam_bottom, apron_top, 9);
  folds(k, opening_right, frame_inner_right, beam_bottom, apron_top, 9);
  k.layer(unringed_layer(1));
  for (double x : {frame_inner_left, frame_inner_right - 22}) {
    k.rect(x - 2, 186, x + 24, 194, gold);  // the tie-backs
    k.ellipse(x + 11, 198, 4, 7, gold);
  }
}

// Heads and shoulders of the stalls, row behind row, rising to cover the stage's foot. The
// people differ in size and place, and some wear hats or buns.
void audience(Sketch& k) {
  struct Row {
    double y, r, spacing, offset;
    engine::Color colour, rim;
  };
  static constexpr Row rows[] = {{300, 10, 26, 0, palette::grey3, palette::grey2},
                                 {333, 13, 34, 13, palette::ink, palette::grey3},
                                 {374, 17, 44, 4, palette::ink, palette::grey3}};
  unsigned seed = 7;
  auto next = [&seed](int range) {
    seed = seed * 1103515245u + 12345u;
    return int((seed >> 16) % unsigned(range));
  };
  for (const Row& row : rows) {
    k.layer(plain_layer());
    k.rect(0, row.y + row.r * 0.8, 800, 400, flat(row.colour));
    for (double x = row.offset - row.spacing; x < 800 + row.spacing; x += row.spacing) {
      const double r = row.r + next(3) - 1, hx = x + next(5) - 2, hy = row.y + next(3) - 1;
      k.ellipse(hx, row.y + row.r * 1.3, row.r * 1.5, row.r * 0.8, flat(row.colour));
      k.ellipse(hx, hy, r * 0.8, r, flat(row.colour));
      const int extra = next(8);
      if (extra == 0) k.ellipse(hx, hy - r, r * 0.45, r * 0.4, flat(row.colour));  // a bun
      if (extra == 1) {
        k.rect(hx - r, hy - r * 0.6, hx + r, hy - r * 0.4, flat(row.colour));  // a hat
        k.rect(hx - r * 0.6, hy - r * 1.3, hx + r * 0.6, hy - r * 0.5, flat(row.colour));
      }
      if (extra < 2) continue;
      k.dots(hx - r * 0.3, hy - r, hx + r * 0.4, hy - r + 1, row.rim);  // stage light on the hair
    }
  }
}

}  // namespace

void title_stage_backdrop(engine::Image& image) {
  Sketch k(800, 400, 0, 0);
  backdrop_sky(k);
  backdrop_town(k);
  stage_floor(k);
  image = k.render();
}

engine::SpriteFrames paint_title_stage_front() {
  Sketch k(800, 400, 0, 0);
  wall(k);
  box(k, 96, 1);
  box(k, right_of(96), -1);
  gilt_frame(k);
  pelmet(k);
  curtains(k);
  audience(k);
  return one_frame(k.render(), 0, 0);
}

}  // namespace coinville

/*
 * Paints one food or drink as a single 16 by 16 picture. Each item has its own drawing function,
 * chosen by a switch, and all share one sketch size and origin so that they stand on the same
 * line. Within an item, later layers cover earlier ones, and each new layer starts a ring of its
 * own.
 */
#include "core/art/props.h"
#include "core/art/sketch.h"

namespace coinville::art {
namespace {

namespace material = palette::material;
using palette::Shades;

constexpr int size = 16, origin_x = 8, origin_y = 9;  // the lowest pixel on row origin + 6

constexpr Shades sponge{palette::sun, palette::sun, palette::orange};
constexpr Shades cream{palette::cloud, palette::cloud, palette::grey1};
constexpr Shades coffee{palette::wood, palette::wood_dark, palette::ink};
constexpr Shades juice{palette::sun, palette::orange, palette::red};

void cake(Sketch& k) {
  k.layer();
  k.polygon({{-6, 6}, {6, 6}, {6, -2}, {-6, 1}}, sponge);
  k.rect(-6, 1, 6, 2.5, material::red_cloth);  // the jam
  // The cream's lower edge dips 0.2 below the sponge's top on the left, so no gap shows along the
  // slope.
  k.polygon({{-6, 1.2}, {6, -2}, {6, -4}, {-6, -0.2}}, cream);
  k.layer();
  k.ellipse(3, -5.5, 1.8, 1.8, material::red_cloth);  // a cherry on top
}

void coffee_cup(Sketch& k) {
  k.layer();
  // The handle comes first so that the cup covers its inner side and only the outer loop shows.
  k.ellipse(5, 0.5, 2.8, 2.6, cream);  // the handle
  k.layer();
  k.polygon({{-5, -2}, {5, -2}, {4, 6}, {-4, 6}}, cream);
  k.rect(-4.5, -2, 4.5, -1, coffee);
  k.dots(-1, -6, 0, -4, palette::cloud);  // steam
  k.dots(1, -8, 2, -6, palette::cloud);
}

void ice_cream(Sketch& k) {
  k.layer();
  k.polygon({{-5, 0}, {5, 0}, {2, 6}, {-2, 6}}, material::metal);  // the cup
  // The scoops share a layer and are ringed as one heap, in front of the cup's rim.
  k.layer();
  k.ellipse(-2, -2, 3.2, 2.8, cream);
  k.ellipse(2.5, -2.5, 3.2, 2.8, material::green_cloth);
  k.ellipse(0, -5, 2.8, 2.6, material::brown);
  k.layer();
  k.polygon({{3, -9}, {5, -8}, {2, -4}, {1, -5}}, sponge);  // a wafer
}

void juice_glass(Sketch& k) {
  k.layer();
  // The straw is painted before the glass, which then covers its lower part.
  k.capsule({3, -8}, {1, -1}, 0.8, material::red_cloth);  // the straw
  k.layer();
  k.rect(-4, -5, 4, 6, material::glass);
  // The juice stops 2 px below the rim and half a pixel inside the walls, leaving glass visible
  // around it.
  k.rect(-3.5, -3, 3.5, 5.5, juice);
  k.dots(-3, -4, -2, 3, palette::cloud);  // light on the glass
}

}  // namespace

engine::SpriteFrames paint_diner_item(DinerItem item) {
  Sketch k(size, size, origin_x, origin_y);
  switch (item) {
    case DinerItem::cake:
      cake(k);
      break;
    case DinerItem::coffee:
      coffee_cup(k);
      break;
    case DinerItem::ice_cream:
      ice_cream(k);
      break;
    case DinerItem::juice:
      juice_glass(k);
      break;
  }
  engine::SpriteFrames out;
  out.frames.push_back(k.render());
  out.origin_x = origin_x;
  out.origin_y = origin_y;
  return out;
}

}  // namespace coinville::art

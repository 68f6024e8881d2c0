/*
 * Adds boxes, sketches and trees to a background in the order of the calls, later ones covering
 * earlier ones.
 */
#include "core/art/background_paint.h"

namespace coinville::art {

using engine::Image;
using namespace palette;

void flat_box(Image& img, int x, int y, int w, int h, engine::Color c) { img.fill_rect(x, y, w, h, c); }

void shaded_box(Image& img, int x, int y, int w, int h, const Shades& m) {
  flat_box(img, x, y, w, h, m.base);
  flat_box(img, x, y, w, 1, m.light);
  // The shadow is painted after the light row and so takes the top right corner.
  flat_box(img, x + w - 1, y, 1, h, m.shadow);
  flat_box(img, x, y + h - 1, w, 1, m.shadow);
}

void paint_sketch(Image& img, const Sketch& k, int x, int y) {
  const Image picture = k.render();
  img.blit(picture, x, y);
}

void leafy_tree(Image& img, int x, int crown_y, int radius) {
  flat_box(img, x - 4, crown_y, 8, pavement_top - crown_y, wood);
  flat_box(img, x + 2, crown_y, 2, pavement_top - crown_y, wood_dark);
  // The furthest leaves reach 1.45 radii from the middle, well inside the 3 radii allowed here.
  const int size = radius * 3;
  art::Sketch k(size * 2, size * 2, size, size);
  k.layer(art::unringed_layer(2));
  const double r = radius;
  k.ellipse(0, 0, r, r * 0.9, material::leaves);
  k.ellipse(-r * 0.7, r * 0.35, r * 0.7, r * 0.6, material::leaves);
  k.ellipse(r * 0.75, r * 0.3, r * 0.7, r * 0.6, material::leaves);
  k.ellipse(-r * 0.2, -r * 0.7, r * 0.6, r * 0.5, material::leaves);
  // The picture is placed by its corner, so taking off size puts the crown's middle at (x,
  // crown_y).
  paint_sketch(img, k, x - size, crown_y - size);
  for (int i = 0; i < radius / 2; ++i) img.put(x - radius / 2 + i, crown_y - radius / 2 - i / 3, leaf_light);
}

}  // namespace coinville::art

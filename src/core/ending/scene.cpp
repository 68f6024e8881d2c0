/*
 * Builds a picture on one image in call order, so whatever is painted later covers what is already
 * there. Flat colour goes straight into the image as rectangles and single pixels, while shapes
 * and people are first drawn in a temporary Sketch, rendered, and then laid over the image at
 * their place. Backgrounds therefore have to be painted before the props that stand on them.
 */
#include "core/ending/scene.h"

#include <cmath>

namespace coinville::scene {

Scene::Scene(int width, int height) : image_(width, height, palette::sky) {}

void Scene::fill(int x0, int y0, int x1, int y1, Color c) { image_.fill_rect(x0, y0, x1 - x0, y1 - y0, c); }

void Scene::piece(int left, int top, int w, int h, const std::function<void(Sketch&)>& draw) {
  // The negative origin puts scene point (left, top) on the sketch's first pixel: with left 20,
  // scene x 41 lands in column 21, and the blit adds the 20 back.
  Sketch k(w, h, -left, -top);
  draw(k);
  image_.blit(k.render(), left, top);
}

void Scene::figure(const art::FigureLook& look, art::Pose pose, art::Facing facing, int frame,
                   double x, double y, const std::function<void(Sketch&)>& with) {
  Sketch k(art::figure_width, art::figure_height, art::figure_origin_x, art::figure_origin_y);
  art::draw_figure(k, look, pose, facing, frame);
  if (with) {
    k.layer();
    with(k);
  }
  image_.blit(k.render(), int(std::lround(x)) - art::figure_origin_x,
              int(std::lround(y)) - art::figure_origin_y);
}

void Scene::sky(int horizon) {
  band(0, horizon / 2, palette::sky);
  band(horizon / 2, horizon, palette::sky_light);
}

void Scene::water(int y0, int y1, Color base, Color ripple) {
  band(y0, y1, base);
  for (int y = y0 + 5; y < y1; y += 10)
    for (int x = (y * 13) % 40; x < width(); x += 47) fill(x, y, x + 13, y + 1, ripple);
}

void Scene::cloud(double cx, double cy, double size) {
  const int r = int(std::ceil(size)) + 2;
  piece(int(cx) - 2 * r, int(cy) - r, 4 * r, 2 * r, [&](Sketch& k) {
    k.layer({.outline = true, .outline_color = palette::grey1, .shade = true});
    const Shades puff{palette::cloud, palette::cloud, palette::grey1};
    k.ellipse(cx - size * 0.9, cy + size * 0.25, size * 0.75, size * 0.5, puff);
    k.ellipse(cx, cy, size, size * 0.7, puff);
    k.ellipse(cx + size * 0.95, cy + size * 0.3, size * 0.7, size * 0.45, puff);
  });
}

void Scene::sparkle(double cx, double cy) {
  piece(int(cx) - 5, int(cy) - 5, 11, 11, [&](Sketch& k) {
    k.layer(flat);
    k.dots(cx - 4, cy, cx + 5, cy + 1, palette::sun);
    k.dots(cx, cy - 4, cx + 1, cy + 5, palette::sun);
    k.dots(cx - 1, cy - 1, cx + 2, cy + 2, palette::cloud);
  });
}

void Scene::grass(int y0, int y1) {
  band(y0, y1, palette::leaf);
  band(y0, y0 + 2, palette::leaf_light);
  for (int x = 7; x < width(); x += 23) {
    // The max keeps the modulus above zero on bands of 8 rows or fewer. In a band from 80 to 105
    // it is 17, so the tuft at x 7 sits at 80 + 6 + 15 = 101.
    const int y = y0 + 6 + (x * 7) % (std::max(1, y1 - y0 - 8));
    image_.put(x, y, palette::leaf_light);
    image_.put(x + 2, y, palette::leaf_light);
    image_.put(x + 1, y - 1, palette::leaf_light);
  }
}

}  // namespace coinville::scene

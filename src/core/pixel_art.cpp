/*
 * Paints straight into an image, where a pixel with alpha above 0 belongs to the shape. The edge
 * and the outline are collected in full before they are coloured, so a freshly painted pixel never
 * changes which others are picked.
 */
#include "core/pixel_art.h"

#include <vector>

namespace coinville {

namespace {
// Points outside the image count as empty, so a shape cut off by the border still has an edge
// there.
bool filled(const engine::Image& img, int x, int y) { return img.inside(x, y) && img.at(x, y).a > 0; }
}  // namespace

void fill_ellipse(engine::Image& img, double cx, double cy, double rx, double ry, engine::Color c) {
  if (rx <= 0 || ry <= 0) return;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) {
      // The 0.5 tests pixel centres: with cx 2 and rx 2, column 0 gives -0.75 and can be filled,
      // column 4 gives 1.25 and cannot.
      const double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
      if (dx * dx + dy * dy <= 1) img.at(x, y) = c;
    }
}

void shade_edge(engine::Image& img, engine::Color c, int dx, int dy) {
  std::vector<std::pair<int, int>> edge;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if (filled(img, x, y) && !filled(img, x + dx, y + dy)) edge.emplace_back(x, y);
  for (auto [x, y] : edge) img.at(x, y) = c;
}

void outline(engine::Image& img, engine::Color c) {
  std::vector<std::pair<int, int>> ring;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if (!filled(img, x, y) && (filled(img, x - 1, y) || filled(img, x + 1, y) ||
                                 filled(img, x, y - 1) || filled(img, x, y + 1)))
        ring.emplace_back(x, y);
  for (auto [x, y] : ring) img.at(x, y) = c;
}

}  // namespace coinville

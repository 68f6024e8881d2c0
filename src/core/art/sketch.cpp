/*
 * Draws pictures from simple shapes on a stack of layers, then turns the stack into an image.
 * Shapes write material numbers, not colours, into the newest layer, and dots are kept in a
 * separate list of that layer. Rendering goes through the layers in order and works out light,
 * shadow and outline from each layer's finished silhouette. Shapes sharing a layer therefore merge
 * into one outlined form, while a new layer gets its own edges over the earlier ones.
 */
#include "core/art/sketch.h"

#include <algorithm>
#include <cmath>

namespace coinville::art {
namespace {
// Shapes include pixel centres on their very edge, also after rounding in the arithmetic
// that placed them.
constexpr double edge = 1e-6;
}  // namespace

// Corners alternate between the outer and inner radius every 36 degrees. The first, at -90
// degrees, is the top point because y grows downwards.
std::vector<Point> star_corners(Point centre, double outer, double inner) {
  std::vector<Point> corners;
  for (int i = 0; i < 10; ++i) {
    const double a = (-90 + 36 * i) * 3.14159265358979323846 / 180, r = i % 2 ? inner : outer;
    corners.push_back({centre.x + std::cos(a) * r, centre.y + std::sin(a) * r});
  }
  return corners;
}

// Opens a first layer at once, since drawing always goes to the last layer and needs one to exist.
Sketch::Sketch(int width, int height, int origin_x, int origin_y)
    : width_(width), height_(height), origin_x_(origin_x), origin_y_(origin_y) {
  layer();
}

// Every pixel starts at -1, meaning uncovered; zero would already be the first material.
void Sketch::layer(LayerStyle style) {
  Layer l;
  l.style = style;
  l.material.assign(size_t(width_) * size_t(height_), -1);
  layers_.push_back(std::move(l));
}

Sketch::Layer& Sketch::current() { return layers_.back(); }

// Shades with the same three colours share one number, so repeated use of a cloth doesn't lengthen
// the list.
int Sketch::material_index(const Shades& m) {
  for (size_t i = 0; i < materials_.size(); ++i) {
    const Shades& s = materials_[i];
    if (s.light == m.light && s.base == m.base && s.shadow == m.shadow) return int(i);
  }
  materials_.push_back(m);
  return int(materials_.size()) - 1;
}

double Sketch::sx(int px) const {
  const double x = px + 0.5 - origin_x_;
  return mirrored_ ? -x : x;
}

double Sketch::sy(int py) const { return py + 0.5 - origin_y_; }

// Visits the pixels whose centres may lie in the shape-space box and sets those inside.
template <class Inside>
void Sketch::fill(double x0, double y0, double x1, double y1, int material, Inside inside) {
  // Mirroring swaps the ends as well as their signs, so a box from 2 to 5 becomes -5 to -2 and
  // stays in ascending order.
  if (mirrored_) {
    std::swap(x0, x1);
    x0 = -x0;
    x1 = -x1;
  }
  const int px0 = std::max(0, int(std::floor(x0 + origin_x_)) - 1);
  const int px1 = std::min(width_ - 1, int(std::ceil(x1 + origin_x_)) + 1);
  const int py0 = std::max(0, int(std::floor(y0 + origin_y_)) - 1);
  const int py1 = std::min(height_ - 1, int(std::ceil(y1 + origin_y_)) + 1);
  Layer& l = current();
  if (px0 > px1 || py0 > py1) return;
  // The layer's bounds grow by the whole scanned box, even where no pixel is set; rendering relies
  // on them to skip the rest of the canvas.
  l.x0 = std::min(l.x0, px0), l.x1 = std::max(l.x1, px1);
  l.y0 = std::min(l.y0, py0), l.y1 = std::max(l.y1, py1);
  for (int py = py0; py <= py1; ++py)
    for (int px = px0; px <= px1; ++px)
      if (inside(sx(px), sy(py))) l.material[size_t(py) * size_t(width_) + size_t(px)] = int16_t(material);
}

// The right and lower edges are excluded, so rectangles that share an edge neither overlap nor
// leave a gap.
void Sketch::rect(double x0, double y0, double x1, double y1, const Shades& m) {
  fill(x0, y0, x1, y1, material_index(m),
       [&](double x, double y) { return x >= x0 && x < x1 && y >= y0 && y < y1; });
}

// Writing -1 uncovers pixels of the current layer only, and the rendered outline then follows the
// hole.
void Sketch::cut_rect(double x0, double y0, double x1, double y1) {
  fill(x0, y0, x1, y1, -1, [&](double x, double y) { return x >= x0 && x < x1 && y >= y0 && y < y1; });
}

void Sketch::ellipse(double cx, double cy, double rx, double ry, const Shades& m) {
  if (rx <= 0 || ry <= 0) return;
  fill(cx - rx, cy - ry, cx + rx, cy + ry, material_index(m), [&](double x, double y) {
    const double dx = (x - cx) / rx, dy = (y - cy) / ry;
    return dx * dx + dy * dy <= 1.0 + edge;
  });
}

void Sketch::capsule(Point a, Point b, double radius, const Shades& m) {
  const double vx = b.x - a.x, vy = b.y - a.y, len2 = vx * vx + vy * vy;
  fill(std::min(a.x, b.x) - radius, std::min(a.y, b.y) - radius, std::max(a.x, b.x) + radius,
       std::max(a.y, b.y) + radius, material_index(m), [&](double x, double y) {
         // Finds the nearest point of the segment; clamping t rounds both ends. When a and b
         // coincide, t is 0 and the shape is a circle.
         double t = len2 > 0 ? ((x - a.x) * vx + (y - a.y) * vy) / len2 : 0;
         t = std::clamp(t, 0.0, 1.0);
         const double dx = x - (a.x + t * vx), dy = y - (a.y + t * vy);
         return dx * dx + dy * dy <= radius * radius + edge;
       });
}

void Sketch::polygon(const std::vector<Point>& corners, const Shades& m) {
  if (corners.size() < 3) return;
  double x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
  for (const Point& p : corners) {
    x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
  }
  fill(x0, y0, x1, y1, material_index(m), [&](double x, double y) {
    bool inside = false;
    for (size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
      const Point &p = corners[i], &q = corners[j];
      // Each edge crossed to the right of the point flips the answer. The first test also
      // guarantees that p.y and q.y differ, so the division can't be by zero.
      if ((p.y > y) != (q.y > y) && x < (q.x - p.x) * (y - p.y) / (q.y - p.y) + p.x) inside = !inside;
    }
    return inside;
  });
}

void Sketch::dot(double x, double y, engine::Color c) {
  // Mirrors the dot's centre, not its left edge, to hit the right pixel: x 2 with the origin at 10
  // gives 12, or 7 when mirrored, where the plain edge would give 8.
  const double centre = std::floor(x) + 0.5;
  const int px = int(std::floor((mirrored_ ? -centre : centre) + origin_x_));
  current().details.push_back({px, int(std::floor(y + origin_y_)), c});
}

void Sketch::dots(double x0, double y0, double x1, double y1, engine::Color c) {
  for (double y = std::floor(y0); y < y1; ++y)
    for (double x = std::floor(x0); x < x1; ++x) dot(x, y, c);
}

bool Sketch::in(const Layer& l, int x, int y) const {
  return x >= 0 && y >= 0 && x < width_ && y < height_ && l.material[size_t(y) * size_t(width_) + size_t(x)] >= 0;
}

engine::Image Sketch::render() const { return render_shifted(0); }

// The shift applies only as pixels are written, so shading and outlines are worked out on the
// unshifted rows.
engine::Image Sketch::render_shifted(int dy) const {
  engine::Image out(width_, height_);
  auto put = [&](int x, int y, engine::Color c) { out.put(x, y + dy, c); };
  std::vector<uint8_t> covered;
  for (const Layer& l : layers_) {
    // Only around the pixels the layer's shapes touched: its ring lies at most one further.
    const int x0 = std::max(0, l.x0 - 1), x1 = std::min(width_ - 1, l.x1 + 1);
    const int y0 = std::max(0, l.y0 - 1), y1 = std::min(height_ - 1, l.y1 + 1);
    if (x0 <= x1 && y0 <= y1) {
      // Which pixels the layer covers, over the box and as far past it as the ring and the
      // shadow look, worked out once so that the look at each neighbour is one load.
      const int reach = std::max(1, l.style.shadow_width);
      // The table starts one pixel before the box and ends `reach` after it: x0 3, x1 6 and reach
      // 2 give columns 2 to 8, a stride of 7. Cells off the canvas stay 0 and count as uncovered.
      const int cx0 = x0 - 1, cy0 = y0 - 1, stride = x1 + reach - cx0 + 1;
      covered.assign(size_t(stride) * size_t(y1 + reach - cy0 + 1), 0);
      for (int y = std::max(0, cy0); y <= std::min(height_ - 1, y1 + reach); ++y)
        for (int x = std::max(0, cx0); x <= std::min(width_ - 1, x1 + reach); ++x)
          covered[size_t(y - cy0) * size_t(stride) + size_t(x - cx0)] = in(l, x, y);
      auto is_in = [&](int x, int y) { return covered[size_t(y - cy0) * size_t(stride) + size_t(x - cx0)] != 0; };
      for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
          if (is_in(x, y)) {
            const Shades& m = materials_[size_t(l.material[size_t(y) * size_t(width_) + size_t(x)])];
            engine::Color c = m.base;
            if (l.style.shade) {
              bool shadow = false;
              // A pixel is in shadow if an uncovered one lies within shadow_width to its right or
              // below. Shadow is tested before light, so a shape one row high is all shadow.
              for (int d = 1; d <= l.style.shadow_width && !shadow; ++d) shadow = !is_in(x + d, y) || !is_in(x, y + d);
              if (shadow)
                c = m.shadow;
              else if (!is_in(x, y - 1))
                c = m.light;
            }
            if (l.style.dim) c = (c == m.light) ? m.base : m.shadow;
            put(x, y, c);
          } else if (l.style.outline &&
                     (is_in(x - 1, y) || is_in(x + 1, y) || is_in(x, y - 1) || is_in(x, y + 1))) {
            put(x, y, l.style.outline_color);
          }
        }
    }
    // Dots go over their own layer's shading and outline, but later layers can still cover them.
    for (const Layer::Detail& d : l.details) put(d.x, d.y, d.c);
  }
  return out;
}

// Measures the rendered picture, so outlines and dots count too; an empty one gives -1.
int Sketch::lowest_row() const {
  const engine::Image img = render();
  for (int y = img.height() - 1; y >= 0; --y)
    for (int x = 0; x < img.width(); ++x)
      if (img.at(x, y).a > 0) return y;
  return -1;
}

}  // namespace coinville::art

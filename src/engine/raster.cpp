#include "engine/raster.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cmath>
#include <cstring>
#include <numbers>
#include <vector>

#include "engine/blend.h"

namespace engine {
namespace {

// A real pixel bound, cut into [lo, hi]; NaN gives lo, so a broken bound draws nothing.
int bound(double v, int lo, int hi) {
  if (!(v > lo)) return lo;
  return v < hi ? int(v) : hi;
}

// The pixels x0..x1-1 of a row whose centres lie in [lo, hi].
void centres_within(double lo, double hi, int clip0, int clip1, int& x0, int& x1) {
  x0 = bound(std::ceil(lo - 0.5), clip0, clip1);
  x1 = bound(std::floor(hi - 0.5) + 1, clip0, clip1);
}

// Eight pixels' alpha at once: the alpha bytes of two pixels as they lie in one word.
constexpr uint64_t alpha_bits = std::bit_cast<uint64_t>(std::array<Color, 2>{Color{0, 0, 0, 255}, Color{0, 0, 0, 255}});

uint64_t word(const Color* p) {
  uint64_t w;
  std::memcpy(&w, p, sizeof w);
  return w;
}
bool eight_opaque(const Color* p) { return (word(p) & word(p + 2) & word(p + 4) & word(p + 6) & alpha_bits) == alpha_bits; }
bool eight_clear(const Color* p) { return ((word(p) | word(p + 2) | word(p + 4) | word(p + 6)) & alpha_bits) == 0; }

// Lays a row of n source pixels over the target as they are. Pictures are mostly runs of
// opaque and of clear pixels: opaque runs are copied whole, clear runs skipped, eight
// pixels at a time where they can be.
void lay_row(Color* to, const Color* from, int n) {
  for (int i = 0; i < n;) {
    int end = i + 1;
    if (from[i].a == 255) {
      while (end + 8 <= n && eight_opaque(from + end)) end += 8;
      while (end < n && from[end].a == 255) ++end;
      std::memcpy(to + i, from + i, size_t(end - i) * sizeof(Color));
    } else if (from[i].a == 0) {
      while (end + 8 <= n && eight_clear(from + end)) end += 8;
      while (end < n && from[end].a == 0) ++end;
    } else {
      blend_over(to[i], from[i]);
    }
    i = end;
  }
}

// Lays a row tinted: RGB multiplied by `tint`, alpha by `alpha` (0..255).
void lay_row(Color* to, const Color* from, int n, Color tint, int alpha) {
  if (tint == white && alpha == 255) return lay_row(to, from, n);
  for (int i = 0; i < n; ++i) blend_over(to[i], shade(from[i], tint, alpha));
}

// Lays the source columns [u0, u1) of a row by the row's runs: `to` is the target pixel of
// source column `u0`.
void lay_runs(Color* to, const Color* from, std::span<const RowRuns::Run> runs, int u0, int u1, Color tint,
              int alpha) {
  const bool plain = tint == white && alpha == 255;
  for (const RowRuns::Run& run : runs) {
    if (run.start >= u1) break;
    const int s = std::max(run.start, u0), e = std::min(run.end, u1);
    if (s >= e) continue;
    Color* out = to + (s - u0);
    if (plain && run.opaque) {
      std::memcpy(out, from + s, size_t(e - s) * sizeof(Color));
    } else if (plain) {
      for (int u = s; u < e; ++u, ++out) blend_over(*out, from[u]);
    } else {
      for (int u = s; u < e; ++u, ++out) blend_over(*out, shade(from[u], tint, alpha));
    }
  }
}

}  // namespace

Raster::Raster(Image& target, PixelRect clip) : target_(target) {
  clip_.x0 = std::clamp(clip.x0, 0, target.width());
  clip_.y0 = std::clamp(clip.y0, 0, target.height());
  clip_.x1 = std::clamp(clip.x1, clip_.x0, target.width());
  clip_.y1 = std::clamp(clip.y1, clip_.y0, target.height());
}

void Raster::fill(long long x0, long long y0, long long x1, long long y1, Color pen) {
  x0 = std::max<long long>(x0, clip_.x0);
  y0 = std::max<long long>(y0, clip_.y0);
  x1 = std::min<long long>(x1, clip_.x1);
  y1 = std::min<long long>(y1, clip_.y1);
  if (x0 >= x1 || y0 >= y1) return;
  if (pen.a == 255) return target_.fill_rect(int(x0), int(y0), int(x1 - x0), int(y1 - y0), pen);
  for (long long y = y0; y < y1; ++y) {
    Color* row = &target_.at(0, int(y));
    for (long long x = x0; x < x1; ++x) blend_over(row[x], pen);
  }
}

void Raster::line(int x0, int y0, int x1, int y1, Color pen) {
  long long dx = (long long)x1 - x0, dy = (long long)y1 - y0;
  long long steps = std::max(std::llabs(dx), std::llabs(dy));
  for (long long i = 0; i <= steps; ++i) {
    double t = steps > 0 ? double(i) / double(steps) : 0;
    point(x0 + std::llround(t * double(dx)), y0 + std::llround(t * double(dy)), pen);
  }
}

void Raster::thick_line(double x0, double y0, double x1, double y1, double width, Color pen) {
  double half = width / 2, dx = x1 - x0, dy = y1 - y0, length2 = dx * dx + dy * dy;
  int top = bound(std::floor(std::min(y0, y1) - half), clip_.y0, clip_.y1);
  int bottom = bound(std::ceil(std::max(y0, y1) + half), clip_.y0, clip_.y1);
  int left = bound(std::floor(std::min(x0, x1) - half), clip_.x0, clip_.x1);
  int right = bound(std::ceil(std::max(x0, x1) + half), clip_.x0, clip_.x1);
  if (left >= right) return;
  for (int y = top; y < bottom; ++y) {
    Color* row = &target_.at(0, y);
    for (int x = left; x < right; ++x) {
      double px = x + 0.5 - x0, py = y + 0.5 - y0;
      double t = length2 > 0 ? std::clamp((px * dx + py * dy) / length2, 0.0, 1.0) : 0.0;
      double ox = px - t * dx, oy = py - t * dy;
      if (ox * ox + oy * oy <= half * half) blend_over(row[x], pen);
    }
  }
}

void Raster::disc(double cx, double cy, double radius, double hole, Color pen) {
  int top = bound(std::floor(cy - radius), clip_.y0, clip_.y1);
  int bottom = bound(std::ceil(cy + radius) + 1, clip_.y0, clip_.y1);
  for (int y = top; y < bottom; ++y) {
    double dy = y + 0.5 - cy, outer2 = radius * radius - dy * dy;
    if (outer2 < 0) continue;
    double outer = std::sqrt(outer2);
    int x0, x1;
    centres_within(cx - outer, cx + outer, clip_.x0, clip_.x1, x0, x1);
    double hole2 = hole > 0 ? hole * hole - dy * dy : -1;
    if (hole2 <= 0) {
      fill(x0, y, x1, y + 1, pen);
      continue;
    }
    // Leave out the centres strictly inside the hole.
    double inner = std::sqrt(hole2);
    int h0 = bound(std::floor(cx - inner - 0.5) + 1, x0, x1);
    int h1 = bound(std::ceil(cx + inner - 0.5), h0, x1);
    fill(x0, y, h0, y + 1, pen);
    fill(h1, y, x1, y + 1, pen);
  }
}

void Raster::blit(const Image& src, long long x, long long y, Color tint, int alpha, const RowRuns* runs) {
  long long x0 = std::max<long long>(x, clip_.x0), x1 = std::min<long long>(x + src.width(), clip_.x1);
  long long y0 = std::max<long long>(y, clip_.y0), y1 = std::min<long long>(y + src.height(), clip_.y1);
  if (x0 >= x1) return;
  int count = int(x1 - x0);
  const bool by_runs = runs && !runs->empty();
  for (long long row = y0; row < y1; ++row) {
    const Color* from = src.pixels().data() + size_t(row - y) * size_t(src.width());
    Color* to = &target_.at(int(x0), int(row));
    if (by_runs)
      lay_runs(to, from, runs->row(int(row - y)), int(x0 - x), int(x1 - x), tint, alpha);
    else
      lay_row(to, from + size_t(x0 - x), count, tint, alpha);
  }
}

// Target column t shows source column right - 1 - t.
void Raster::blit_mirrored(const Image& src, const RowRuns& runs, long long right, long long top, Color tint,
                           int alpha) {
  long long x0 = std::max<long long>(right - src.width(), clip_.x0), x1 = std::min<long long>(right, clip_.x1);
  long long y0 = std::max<long long>(top, clip_.y0), y1 = std::min<long long>(top + src.height(), clip_.y1);
  if (x0 >= x1) return;
  const int u0 = int(right - x1), u1 = int(right - x0);  // the source columns shown
  const bool plain = tint == white && alpha == 255;
  for (long long row = y0; row < y1; ++row) {
    const Color* from = src.pixels().data() + size_t(row - top) * size_t(src.width());
    Color* last = &target_.at(int(x1 - 1), int(row));  // shows source column u0
    for (const RowRuns::Run& run : runs.row(int(row - top))) {
      if (run.start >= u1) break;
      const int s = std::max(run.start, u0), e = std::min(run.end, u1);
      Color* out = last - (s - u0);
      if (plain && run.opaque) {
        for (int u = s; u < e; ++u, --out) *out = from[u];
      } else {
        for (int u = s; u < e; ++u, --out) blend_over(*out, plain ? from[u] : shade(from[u], tint, alpha));
      }
    }
  }
}

void Raster::blit_stretched(const Image& src, const Placement& at, PixelRect area, Color tint, int alpha) {
  // The source column of each target column; the picture covers one unbroken run of them.
  static thread_local std::vector<int> columns;
  static thread_local std::vector<Color> gathered;  // one source row as the target shows it
  columns.clear();
  int first = area.x0;
  for (int x = area.x0; x < area.x1; ++x) {
    double u = (x + 0.5 - at.x) / at.xscale + at.origin_x;
    if (u >= 0 && u < src.width()) {
      if (columns.empty()) first = x;
      columns.push_back(int(u));
    } else if (!columns.empty()) {
      break;
    }
  }
  if (columns.empty()) return;
  gathered.resize(columns.size());
  for (int y = area.y0; y < area.y1; ++y) {
    double v = (y + 0.5 - at.y) / at.yscale + at.origin_y;
    if (!(v >= 0 && v < src.height())) continue;
    const Color* from = src.pixels().data() + size_t(v) * size_t(src.width());
    for (size_t i = 0; i < columns.size(); ++i) gathered[i] = from[columns[i]];
    lay_row(&target_.at(first, y), gathered.data(), int(columns.size()), tint, alpha);
  }
}

// Walks the target pixels the turned picture may cover and samples, for each pixel centre,
// the nearest source pixel (no filtering, so pixel art stays crisp).
void Raster::blit_transformed(const Image& src, const Placement& at, Color tint, int alpha, const RowRuns* runs) {
  bool unturned = std::fmod(at.angle, 360.0) == 0;
  if (unturned && at.xscale == 1 && at.yscale == 1) {
    return blit(src, std::llround(at.x) - at.origin_x, std::llround(at.y) - at.origin_y, tint, alpha, runs);
  }
  const bool whole_place = at.x == std::floor(at.x) && at.y == std::floor(at.y);
  if (unturned && at.xscale == -1 && at.yscale == 1 && whole_place && runs && !runs->empty()) {
    return blit_mirrored(src, *runs, (long long)at.x + at.origin_x, (long long)at.y - at.origin_y, tint, alpha);
  }
  double turn = at.angle * std::numbers::pi / 180;
  double c = unturned ? 1 : std::cos(turn), s = unturned ? 0 : std::sin(turn);
  // Forward, with y down: target = at + (ox * c + oy * s, -ox * s + oy * c) for the scaled
  // offset (ox, oy) from the origin.
  double left = INFINITY, right = -INFINITY, top = INFINITY, bottom = -INFINITY;
  for (int corner_x : {0, src.width()}) {
    for (int corner_y : {0, src.height()}) {
      double ox = (corner_x - at.origin_x) * at.xscale, oy = (corner_y - at.origin_y) * at.yscale;
      double tx = at.x + ox * c + oy * s, ty = at.y - ox * s + oy * c;
      left = std::min(left, tx);
      right = std::max(right, tx);
      top = std::min(top, ty);
      bottom = std::max(bottom, ty);
    }
  }
  int x0 = bound(std::floor(left), clip_.x0, clip_.x1), x1 = bound(std::ceil(right), clip_.x0, clip_.x1);
  int y0 = bound(std::floor(top), clip_.y0, clip_.y1), y1 = bound(std::ceil(bottom), clip_.y0, clip_.y1);
  if (x0 >= x1) return;
  if (unturned) return blit_stretched(src, at, {x0, y0, x1, y1}, tint, alpha);
  // Backward: the source position of a target pixel centre, stepped along the row.
  double to_u = 1 / at.xscale, to_v = 1 / at.yscale, step_u = c * to_u, step_v = s * to_v;
  double width = src.width(), height = src.height();
  for (int y = y0; y < y1; ++y) {
    double dx = x0 + 0.5 - at.x, dy = y + 0.5 - at.y;
    double u = (dx * c - dy * s) * to_u + at.origin_x, v = (dx * s + dy * c) * to_v + at.origin_y;
    Color* row = &target_.at(0, y);
    for (int x = x0; x < x1; ++x, u += step_u, v += step_v) {
      if (u >= 0 && u < width && v >= 0 && v < height) blend_over(row[x], shade(src.at(int(u), int(v)), tint, alpha));
    }
  }
}

}  // namespace engine

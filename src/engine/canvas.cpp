#include "engine/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/blend.h"
#include "engine/lines.h"
#include "engine/numbers.h"
#include "engine/raster.h"

namespace engine {
namespace {

// Positions farther off than this can never show on the canvas; leaving them out keeps
// all pixel arithmetic well inside the int range. False for NaN and infinities too.
bool within_reach(double v) { return std::fabs(v) <= 1e7; }

// The opacity of a colour drawn at `alpha` (0..1), as 0..255.
int opacity(Color c, double alpha) {
  if (!(alpha > 0)) return 0;
  return mul255(c.a, alpha >= 1 ? 255 : int(alpha * 255 + 0.5));
}

Color pen(Color c, double alpha) { return c.with_alpha(uint8_t(opacity(c, alpha))); }

// How much of a text's size lies before the position it is aligned on.
double share_before(Align a) { return a == Align::left ? 0 : a == Align::center ? 0.5 : 1; }
double share_before(VAlign v) { return v == VAlign::top ? 0 : v == VAlign::middle ? 0.5 : 1; }

}  // namespace

Canvas::Canvas(int width, int height) : image_(width, height, black) { reset_clip(); }

void Canvas::set_clip(int x, int y, int w, int h) {
  auto cut = [](long long v, int size) { return int(std::clamp<long long>(v, 0, size)); };
  clip_x0_ = cut(x, width());
  clip_y0_ = cut(y, height());
  clip_x1_ = std::max(clip_x0_, cut((long long)x + w, width()));
  clip_y1_ = std::max(clip_y0_, cut((long long)y + h, height()));
}

void Canvas::reset_clip() { set_clip(0, 0, width(), height()); }

Raster Canvas::raster() { return Raster(image_, {clip_x0_, clip_y0_, clip_x1_, clip_y1_}); }

void Canvas::record(DrawRecord::Type type, std::string_view name, int frame, std::string_view text, double x,
                    double y, int color, Align align, bool outlined) {
  if (recorded_ == records_.size()) records_.emplace_back();
  DrawRecord& r = records_[recorded_++];
  r.type = type;
  r.name.assign(name);  // into the storage the strings already have
  r.frame = frame;
  r.text.assign(text);
  r.x = x, r.y = y;
  r.color = color;
  r.align = align;
  r.outlined = outlined;
  r.screen_layer = screen_layer_;
}

// The canvas stays opaque, so "over" blending on it is plain mixing.
void Canvas::clear(Color c) {
  if (rasterize_) image_.fill(c.with_alpha(255));
}

void Canvas::sprite(const Sprite& s, double frame, double x, double y, double xscale, double yscale,
                    double angle, Color blend, double alpha) {
  if (draws_nothing()) return;
  int shown = wrapped(whole(frame), s.frame_count());
  if (recording_) record(DrawRecord::Type::sprite, s.name, shown, {}, x, y, blend.to_bgr());
  int a = opacity(blend, alpha);
  double sx = screen_x(x), sy = screen_y(y);
  if (!rasterize_ || s.frames.empty() || a == 0 || !within_reach(sx) || !within_reach(sy)) return;
  Placement at{double(whole(sx)), double(whole(sy)), s.origin_x, s.origin_y, xscale, yscale, angle};
  const RowRuns* runs = s.runs.size() == s.frames.size() ? &s.runs[size_t(shown)] : nullptr;
  raster().blit_transformed(s.frames[size_t(shown)], at, blend, a, runs);
}

void Canvas::image(const Image& img, double x, double y, double alpha, const RowRuns* runs) {
  if (recording_) record(DrawRecord::Type::image, {}, 0, {}, x, y, white.to_bgr());
  int a = opacity(white, alpha);
  double sx = screen_x(x), sy = screen_y(y);
  if (!rasterize_ || a == 0 || !within_reach(sx) || !within_reach(sy)) return;
  raster().blit(img, whole(sx), whole(sy), white, a, runs);
}

void Canvas::backdrop(Color clear_colour, const Image& img, const RowRuns& runs) {
  const double sx = screen_x(0), sy = screen_y(0);
  const bool whole_canvas = clip_x0_ == 0 && clip_y0_ == 0 && clip_x1_ == width() && clip_y1_ == height();
  const bool covers = whole_canvas && runs.opaque() && within_reach(sx) && within_reach(sy) && whole(sx) <= 0 &&
                      whole(sy) <= 0 && whole(sx) + img.width() >= width() && whole(sy) + img.height() >= height();
  if (!covers) clear(clear_colour);
  image(img, 0, 0, 1, &runs);
}

// Corners are both included, and may come in either order.
void Canvas::rect(double x1, double y1, double x2, double y2, Color c, double alpha, bool outline) {
  if (recording_) record(DrawRecord::Type::rect, {}, 0, {}, x1, y1, c.to_bgr());
  double corners[] = {screen_x(x1), screen_y(y1), screen_x(x2), screen_y(y2)};
  if (!rasterize_ || !std::all_of(std::begin(corners), std::end(corners), within_reach)) return;
  long long left = whole(std::min(corners[0], corners[2])), right = whole(std::max(corners[0], corners[2]));
  long long top = whole(std::min(corners[1], corners[3])), bottom = whole(std::max(corners[1], corners[3]));
  Raster r = raster();
  Color p = pen(c, alpha);
  if (!outline) return r.fill(left, top, right + 1, bottom + 1, p);
  // Each edge pixel once, so that a see-through outline has no darker corners.
  r.fill(left, top, right + 1, top + 1, p);
  if (bottom > top) r.fill(left, bottom, right + 1, bottom + 1, p);
  r.fill(left, top + 1, left + 1, bottom, p);
  if (right > left) r.fill(right, top + 1, right + 1, bottom, p);
}

void Canvas::line(double x1, double y1, double x2, double y2, Color c, double width, double alpha) {
  if (recording_) record(DrawRecord::Type::line, {}, 0, {}, x1, y1, c.to_bgr());
  double ends[] = {screen_x(x1), screen_y(y1), screen_x(x2), screen_y(y2)};
  if (!rasterize_ || !std::all_of(std::begin(ends), std::end(ends), within_reach) || !within_reach(width)) return;
  if (width > 1) return raster().thick_line(ends[0], ends[1], ends[2], ends[3], width, pen(c, alpha));
  raster().line(whole(ends[0]), whole(ends[1]), whole(ends[2]), whole(ends[3]), pen(c, alpha));
}

void Canvas::circle(double cx, double cy, double r, Color c, bool outline, double alpha) {
  if (recording_) record(DrawRecord::Type::circle, {}, 0, {}, cx, cy, c.to_bgr());
  double sx = screen_x(cx), sy = screen_y(cy);
  if (!rasterize_ || !within_reach(sx) || !within_reach(sy) || !within_reach(r)) return;
  raster().disc(sx, sy, r, outline ? r - 1 : 0, pen(c, alpha));
}

void Canvas::text(const Font& font, double x, double y, std::string_view s, Color c, Align h, VAlign v,
                  double alpha) {
  put_text(font, x, y, s, c, h, v, alpha, false);
}

void Canvas::outlined_text(const Font& font, double x, double y, std::string_view s, Color c,
                           Align h, VAlign v, double alpha) {
  put_text(font, x, y, s, c, h, v, alpha, true);
}

// Each character's glyph sits at its cell's top left; a blank or a character without a
// glyph takes its cell and draws nothing. Under an outlined text every ring is laid before
// any glyph, so that no ring covers a neighbouring letter.
void Canvas::put_text(const Font& font, double x, double y, std::string_view s, Color c, Align h,
                      VAlign v, double alpha, bool outlined) {
  if (recording_) record(DrawRecord::Type::text, font.name, 0, s, x, y, c.to_bgr(), h, outlined);
  int a = opacity(c, alpha);
  double sx = screen_x(x), sy = screen_y(y);
  if (!rasterize_ || a == 0 || !within_reach(sx) || !within_reach(sy)) return;
  Raster r = raster();
  long long top = whole(sy - font.text_height(s) * share_before(v));
  auto lay = [&](const std::array<Image, 128>& pictures, int shift, Color tint) {
    for_each_line(s, [&](std::string_view line, int index) {
      long long left = whole(sx - double(line.size()) * font.advance * share_before(h)) - shift;
      long long line_top = top + (long long)index * font.line_height - shift;
      for (size_t i = 0; i < line.size(); ++i) {
        auto code = static_cast<unsigned char>(line[i]);
        if (code >= pictures.size()) continue;
        r.blit(pictures[code], left + (long long)i * font.advance, line_top, tint, a);
      }
    });
  };
  if (outlined) lay(font.outlines, 1, white);
  lay(font.glyphs, 0, c);
}

}  // namespace engine

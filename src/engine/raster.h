#pragma once
// Pixel work on an image, limited to a clip rectangle. Every routine blends "over" and
// clips itself, so callers may pass positions far outside the image.
#include "engine/image.h"
#include "engine/row_runs.h"

namespace engine {

struct PixelRect {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // x1, y1 exclusive
};

// How a picture is laid on the target: the top left corner of its origin pixel lands at
// (x, y), a whole pixel position for crisp pictures; then it is scaled (negative mirrors)
// and turned counter-clockwise by `angle` degrees around that point.
struct Placement {
  double x = 0, y = 0;
  int origin_x = 0, origin_y = 0;
  double xscale = 1, yscale = 1, angle = 0;
};

class Raster {
 public:
  Raster(Image& target, PixelRect clip);  // the clip is cut to the target's size

  // Pen colours carry their opacity in alpha.
  void fill(long long x0, long long y0, long long x1, long long y1, Color pen);  // x1, y1 exclusive
  void point(long long x, long long y, Color pen) { fill(x, y, x + 1, y + 1, pen); }
  void line(int x0, int y0, int x1, int y1, Color pen);  // one pixel wide, both ends included
  // Every pixel whose centre lies within width / 2 of the segment (round ends).
  void thick_line(double x0, double y0, double x1, double y1, double width, Color pen);
  // Pixels whose centres lie within `radius` of the centre and not within `hole`.
  void disc(double cx, double cy, double radius, double hole, Color pen);

  // Pictures: RGB multiplied by `tint`, alpha by `alpha` (0..255). `runs`, when given, are
  // the picture's own (see RowRuns); they make drawing faster and never change a pixel.
  void blit(const Image& src, long long x, long long y, Color tint, int alpha,
            const RowRuns* runs = nullptr);  // top left at (x, y)
  // Any placement; an unturned, unscaled one is a plain blit, row by row.
  void blit_transformed(const Image& src, const Placement& at, Color tint, int alpha,
                        const RowRuns* runs = nullptr);

 private:
  // A picture mirrored left to right at a whole pixel position, by its runs.
  void blit_mirrored(const Image& src, const RowRuns& runs, long long right, long long top, Color tint,
                     int alpha);
  // A picture only stretched or mirrored: every target row shows one source row.
  void blit_stretched(const Image& src, const Placement& at, PixelRect area, Color tint, int alpha);

  Image& target_;
  PixelRect clip_;
};

}  // namespace engine

#include "platform/letterbox.h"

#include <algorithm>
#include <cmath>

namespace platform {

Letterbox fit_canvas(int window_width, int window_height, int canvas_width, int canvas_height) {
  Letterbox box;
  if (window_width <= 0 || window_height <= 0 || canvas_width <= 0 || canvas_height <= 0) return box;
  const int whole = std::min(window_width / canvas_width, window_height / canvas_height);
  if (whole >= 1) {
    box.width = canvas_width * whole;
    box.height = canvas_height * whole;
  } else if (long(window_width) * canvas_height <= long(window_height) * canvas_width) {
    box.width = window_width;  // the width is the limit
    box.height = std::max(1, int(long(window_width) * canvas_height / canvas_width));
  } else {
    box.height = window_height;
    box.width = std::max(1, int(long(window_height) * canvas_width / canvas_height));
  }
  box.x = (window_width - box.width) / 2;
  box.y = (window_height - box.height) / 2;
  return box;
}

CanvasPoint to_canvas(const Letterbox& box, double window_x, double window_y, int canvas_width,
                      int canvas_height) {
  CanvasPoint p;
  if (box.width <= 0 || box.height <= 0) return p;
  // The canvas pixel under the point.
  const double x = std::floor((window_x - box.x) * canvas_width / box.width);
  const double y = std::floor((window_y - box.y) * canvas_height / box.height);
  p.inside = x >= 0 && y >= 0 && x < canvas_width && y < canvas_height;
  // A point off the picture is held to its edge, so a held touch never leaves the canvas.
  p.x = std::clamp(x, 0.0, double(canvas_width - 1));
  p.y = std::clamp(y, 0.0, double(canvas_height - 1));
  return p;
}

}  // namespace platform

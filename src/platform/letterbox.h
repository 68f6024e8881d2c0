#pragma once

namespace platform {

// Where the canvas picture lies in the window: the largest whole-number scale that fits,
// centred with black bars; a window smaller than the canvas shrinks it to fit instead.
struct Letterbox {
  int x = 0, y = 0;          // top left of the picture in the window
  int width = 0, height = 0; // size of the picture in the window
};

Letterbox fit_canvas(int window_width, int window_height, int canvas_width, int canvas_height);

// The canvas pixel under a window point, held to the canvas's edges; `inside` tells
// whether the point lay on the picture.
struct CanvasPoint {
  double x = 0, y = 0;
  bool inside = false;
};

CanvasPoint to_canvas(const Letterbox& box, double window_x, double window_y, int canvas_width,
                      int canvas_height);

}  // namespace platform

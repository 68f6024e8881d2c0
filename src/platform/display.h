#pragma once
#include <memory>
#include <string>

#include <SDL.h>

#include "engine/image.h"
#include "platform/letterbox.h"

namespace platform {

// The game's window: presents pictures of the canvas's size scaled up crisply (nearest
// pixel), centred with black bars, in a window or on the whole desktop.
class Display {
 public:
  static constexpr int start_scale = 2;  // the window opens at twice the canvas size

  // Null, with the reason in `error`, when no window can be made (no display).
  static std::unique_ptr<Display> open(int canvas_width, int canvas_height, bool fullscreen,
                                       std::string& error);
  ~Display();
  Display(const Display&) = delete;
  Display& operator=(const Display&) = delete;

  void present(const engine::Image& picture);
  void set_fullscreen(bool on);
  void set_icon(const engine::Image& icon);
  bool fullscreen() const;
  // The canvas pixel under a point of the window (mouse and touch positions).
  CanvasPoint to_canvas(double window_x, double window_y) const;
  SDL_Window* window() const { return window_; }

 private:
  Display(int canvas_width, int canvas_height) : canvas_width_(canvas_width), canvas_height_(canvas_height) {}

  int canvas_width_, canvas_height_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  bool video_ = false;
};

}  // namespace platform

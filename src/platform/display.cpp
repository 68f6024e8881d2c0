#include "platform/display.h"

namespace platform {

namespace {

// Without a display SDL falls back to a screen nobody sees (a game that runs on unseen,
// forever). That counts as no display, unless it was asked for by name, as tests do.
bool unseen_screen() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver || (SDL_strcasecmp(driver, "offscreen") != 0 && SDL_strcasecmp(driver, "dummy") != 0))
    return false;
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  return !asked || SDL_strcasecmp(asked, driver) != 0;
}

}  // namespace

std::unique_ptr<Display> Display::open(int canvas_width, int canvas_height, bool fullscreen,
                                       std::string& error) {
  std::unique_ptr<Display> d(new Display(canvas_width, canvas_height));
  auto fail = [&error](const char* what) {
    error = std::string(what) + " (" + SDL_GetError() + ")";
    return nullptr;
  };
  d->video_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  if (!d->video_) return fail("no display available");
  if (unseen_screen()) {
    SDL_SetError("no screen to show the window on");
    return fail("no display available");
  }
  const Uint32 flags = SDL_WINDOW_RESIZABLE | (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  d->window_ = SDL_CreateWindow("Coinville", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                canvas_width * start_scale, canvas_height * start_scale, flags);
  if (!d->window_) return fail("cannot open the window");
  // Vsync where the display offers it; the steps are paced by the clock all the same.
  d->renderer_ = SDL_CreateRenderer(d->window_, -1, SDL_RENDERER_PRESENTVSYNC);
  if (!d->renderer_) d->renderer_ = SDL_CreateRenderer(d->window_, -1, 0);
  if (!d->renderer_) return fail("cannot draw in the window");
  d->texture_ = SDL_CreateTexture(d->renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING,
                                  canvas_width, canvas_height);
  if (!d->texture_) return fail("cannot make the picture texture");
  SDL_SetTextureScaleMode(d->texture_, SDL_ScaleModeNearest);
  return d;
}

Display::~Display() {
  if (texture_) SDL_DestroyTexture(texture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (video_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Display::present(const engine::Image& picture) {
  static_assert(sizeof(engine::Color) == 4, "pixels are uploaded as packed RGBA bytes");
  if (picture.width() == canvas_width_ && picture.height() == canvas_height_)
    SDL_UpdateTexture(texture_, nullptr, picture.pixels().data(), canvas_width_ * 4);
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  const Letterbox box = fit_canvas(w, h, canvas_width_, canvas_height_);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  const SDL_Rect to{box.x, box.y, box.width, box.height};
  SDL_RenderCopy(renderer_, texture_, nullptr, &to);
  SDL_RenderPresent(renderer_);
}

void Display::set_icon(const engine::Image& icon) {
  if (icon.empty()) return;
  // SDL copies the pixels, so the surface may borrow them for the call.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<engine::Color*>(icon.pixels().data()), icon.width(), icon.height(), 32, icon.width() * 4,
      SDL_PIXELFORMAT_RGBA32);
  if (!surface) return;
  SDL_SetWindowIcon(window_, surface);
  SDL_FreeSurface(surface);
}

void Display::set_fullscreen(bool on) {
  if (on != fullscreen()) SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

bool Display::fullscreen() const {
  return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

CanvasPoint Display::to_canvas(double window_x, double window_y) const {
  // Window points and drawn pixels differ on high-density screens.
  int ww = 0, wh = 0, pw = 0, ph = 0;
  SDL_GetWindowSize(window_, &ww, &wh);
  SDL_GetRendererOutputSize(renderer_, &pw, &ph);
  if (ww <= 0 || wh <= 0) return {};
  const Letterbox box = fit_canvas(pw, ph, canvas_width_, canvas_height_);
  return platform::to_canvas(box, window_x * pw / ww, window_y * ph / wh, canvas_width_, canvas_height_);
}

}  // namespace platform

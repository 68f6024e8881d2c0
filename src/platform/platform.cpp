/*
 * Ties a game world to an SDL window, sound and input devices and runs it in real time. Each pass
 * of run() drains the SDL events through handle(), asks the pacer how many steps the elapsed time
 * is worth, spends them in tick(), then presents the world's canvas or the advert card. While the
 * card shows, the world does not step, and a key press, left click or touch goes to
 * close_advert(). That sets card_closed_, which run() uses up before it steps the world again.
 */
#include "platform/platform.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/keyboard.h"

namespace platform {

namespace {

// The automatic setting leaves the switch and asks SDL for touch devices. The constructor asks
// just once, so a screen plugged in later does not change the answer.
bool touch_pad_visible(Settings::TouchPad setting) {
  switch (setting) {
    case Settings::TouchPad::on: return true;
    case Settings::TouchPad::off: return false;
    case Settings::TouchPad::automatic: break;
  }
  return SDL_GetNumTouchDevices() > 0;
}

// Moves `last` up to the moment it reads, so successive calls measure adjoining stretches and no
// time is lost or counted twice. At 10,000,000 counts a second, a move of 250,000 gives 0.025.
double seconds_since(Uint64& last) {
  const Uint64 now = SDL_GetPerformanceCounter();
  const double elapsed = double(now - last) / double(SDL_GetPerformanceFrequency());
  last = now;
  return elapsed;
}

}  // namespace

std::unique_ptr<Platform> Platform::open(engine::World& world, const Settings& settings,
                                         std::string& error) {
  auto display = Display::open(world.canvas().width(), world.canvas().height(), settings.fullscreen, error);
  if (!display) {
    // No Platform exists yet whose sdl_ member would shut SDL down, so a failed open does it here.
    SDL_Quit();
    return nullptr;
  }
  return std::unique_ptr<Platform>(new Platform(world, settings, std::move(display)));
}

Platform::Platform(engine::World& world, const Settings& settings, std::unique_ptr<Display> display)
    : world_(world),
      display_(std::move(display)),
      audio_(world.mixer()),
      keys_(world.input()),
      controllers_(world.input(), keys_) {
  world_.mixer().set_volume(settings.volume);
  engine::GameDef& def = world_.def();
  if (const engine::SpriteId icon = def.sprites.find(def.icon_sprite); icon != engine::no_sprite)
    display_->set_icon(def.sprites.get(icon).frames.front());
  services_.store = &store_;
  services_.adverts = &adverts_;
  services_.store_url = settings.store_url;
  services_.advert_app_id = settings.advert_app_id;
  services_.advert_unit_id = settings.advert_unit_id;
  services_.touch_pad_visible = touch_pad_visible(settings.show_touch_pad);
  // The world now holds a plain pointer into this object, which in turn points at store_ and
  // adverts_.
  world_.services = &services_;
}

// Takes the services back before the members behind them are destroyed. The world must therefore
// outlive the Platform.
Platform::~Platform() { world_.services = nullptr; }

void Platform::run(std::optional<int64_t> max_ticks) {
  max_ticks_ = max_ticks;
  ticks_ = 0;
  // A limit of 0 or less keeps the loop from starting at all.
  running_ = !max_ticks_ || *max_ticks_ > 0;
  Uint64 clock = SDL_GetPerformanceCounter();
  while (running_) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) handle(event);
    if (!adverts_.showing()) controllers_.update();
    // Comes after the events and the controller update, so the press that closed the card is
    // already in the input, and before the steps, so the game does not see it as a new press.
    if (std::exchange(card_closed_, false)) world_.input().take_presses_as_held();
    // A slow pass can make several steps due at once; when one of them ends the run, the rest are
    // dropped.
    for (int due = pacer_.advance(seconds_since(clock)); due > 0 && running_; --due) tick();
    display_->present(adverts_.showing() ? adverts_.card() : world_.canvas().image());
    // Sleep while ahead, until the next step is due: waking a little late only makes that
    // step a moment late, never lost.
    const double wait = pacer_.until_next();
    // SDL_Delay takes whole milliseconds, so 0.0042 s is rounded up to 5 ms; rounding down would
    // wake the loop before the step is due.
    if (running_ && wait > 0) SDL_Delay(Uint32(std::ceil(wait * 1000)));
  }
}

// One step's time: the advert loads on, and the game steps unless the card covers it.
void Platform::tick() {
  adverts_.tick();
  if (!adverts_.showing()) {
    world_.step();
    if (auto on = world_.take_fullscreen_request()) display_->set_fullscreen(*on);
    if (world_.ended()) running_ = false;
  }
  // Steps spent under the card count too, so a limited run ends even if nobody closes the advert.
  if (max_ticks_ && ++ticks_ >= *max_ticks_) running_ = false;
}

void Platform::handle(const SDL_Event& event) {
  if (controllers_.handle(event)) return;
  switch (event.type) {
    case SDL_QUIT:
      running_ = false;
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      handle_key(event.key);
      break;
    case SDL_MOUSEBUTTONDOWN:
      // SDL can also report a touch as a mouse event marked SDL_TOUCH_MOUSEID. Those are skipped,
      // or one touch would count both as finger 0 and as a real finger.
      if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT)
        touch_down(0, event.button.x, event.button.y);
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.which != SDL_TOUCH_MOUSEID) touch_move(0, event.motion.x, event.motion.y);
      break;
    // The release is not checked against the picture, so a button let go over the black bars still
    // lifts finger 0.
    case SDL_MOUSEBUTTONUP:
      if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT)
        world_.input().touch_up(0);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      handle_finger(event.tfinger);
      break;
    case SDL_CONTROLLERBUTTONDOWN:
      if (adverts_.showing()) close_advert();
      break;
    default:
      break;
  }
}

// Only presses can close the card or switch fullscreen. Releases go on to keys_ even while the
// card shows, so a key let go then does not stay held.
void Platform::handle_key(const SDL_KeyboardEvent& key) {
  if (key.repeat) return;
  const bool down = key.type == SDL_KEYDOWN;
  if (down && adverts_.showing()) {
    close_advert();  // the closing key is held in the game, but its press was the card's
  } else if (down && is_fullscreen_chord(key)) {
    display_->set_fullscreen(!display_->fullscreen());
    return;
  } else if (down && key.keysym.sym == SDLK_F11) {
    display_->set_fullscreen(!display_->fullscreen());
  }
  if (auto k = game_key(key.keysym.sym)) keys_.set(*k, key.keysym.scancode, down);
}

// The left mouse button is finger 0; real fingers are 1 and up.
void Platform::handle_finger(const SDL_TouchFingerEvent& touch) {
  // Finger positions come as fractions of the window.
  int w = 0, h = 0;
  SDL_GetWindowSize(display_->window(), &w, &h);
  const double x = touch.x * w, y = touch.y * h;
  if (touch.type == SDL_FINGERDOWN) {
    // Takes the lowest number not in use: with 1 and 2 down, lifting 1 makes the next touch 1
    // again, not 3.
    int finger = 1;
    while (std::any_of(fingers_.begin(), fingers_.end(), [finger](auto& f) { return f.second == finger; }))
      ++finger;
    // Only a touch that began on the picture is remembered. The motion and release of one that
    // began on the bars or closed the card find no entry below and are dropped.
    if (touch_down(finger, x, y)) fingers_[touch.fingerId] = finger;
    return;
  }
  auto it = fingers_.find(touch.fingerId);
  if (it == fingers_.end()) return;
  if (touch.type == SDL_FINGERMOTION) {
    touch_move(it->second, x, y);
  } else {
    world_.input().touch_up(it->second);
    fingers_.erase(it);
  }
}

// A touch starts only on the picture; while the advert card shows, it closes the card.
bool Platform::touch_down(int finger, double window_x, double window_y) {
  if (adverts_.showing()) {
    close_advert();
    return false;
  }
  const CanvasPoint p = display_->to_canvas(window_x, window_y);
  if (p.inside) world_.input().touch_down(finger, p.x, p.y);
  return p.inside;
}

// A held touch that slides off the picture stays at its edge.
void Platform::touch_move(int finger, double window_x, double window_y) {
  const CanvasPoint p = display_->to_canvas(window_x, window_y);
  world_.input().touch_move(finger, p.x, p.y);  // nothing unless that finger is down
}

void Platform::close_advert() {
  adverts_.close();
  card_closed_ = true;
}

}  // namespace platform

#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <SDL.h>

#include "engine/world.h"
#include "platform/audio_output.h"
#include "platform/controllers.h"
#include "platform/display.h"
#include "platform/frame_pacer.h"
#include "platform/house_advert.h"
#include "platform/key_holders.h"
#include "platform/settings.h"
#include "platform/store_opener.h"

namespace platform {

// The game on the desktop: its window, keyboard, mouse, touch, controllers and sound, the
// store page and the advert stand-in, and the loop that steps the world 60 times a second.
class Platform {
 public:
  // Opens the window, the sound and the controllers and hands the world the platform's
  // services. Null, with the reason in `error`, when there is no display.
  static std::unique_ptr<Platform> open(engine::World& world, const Settings& settings,
                                        std::string& error);
  ~Platform();
  Platform(const Platform&) = delete;
  Platform& operator=(const Platform&) = delete;

  // Runs until the window is closed or the game ends; with `max_ticks`, also stops after
  // that many step times have passed (tests).
  void run(std::optional<int64_t> max_ticks = std::nullopt);

  Display& display() { return *display_; }
  HouseAdvert& adverts() { return adverts_; }
  bool sound_on() const { return audio_.playing(); }

 private:
  Platform(engine::World& world, const Settings& settings, std::unique_ptr<Display> display);

  void handle(const SDL_Event& event);
  void handle_key(const SDL_KeyboardEvent& key);
  void handle_finger(const SDL_TouchFingerEvent& touch);
  bool touch_down(int finger, double window_x, double window_y);
  void touch_move(int finger, double window_x, double window_y);
  void close_advert();
  void tick();

  // SDL closes last, after every part below has closed its own piece.
  struct SdlQuit {
    ~SdlQuit() { SDL_Quit(); }
  } sdl_;
  engine::World& world_;
  std::unique_ptr<Display> display_;
  AudioOutput audio_;
  KeyHolders keys_;
  Controllers controllers_;
  FramePacer pacer_;
  DesktopStoreOpener store_;
  HouseAdvert adverts_;
  engine::Services services_;
  bool running_ = true;
  bool card_closed_ = false;  // since the last step
  std::map<SDL_FingerID, int> fingers_;  // real touches, as the game's fingers 1 and up
  int64_t ticks_ = 0;
  std::optional<int64_t> max_ticks_;
};

}  // namespace platform

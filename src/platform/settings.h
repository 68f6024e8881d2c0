#pragma once
#include <string>

namespace platform {

// The player's settings, read from settings.json; every value has a default.
struct Settings {
  enum class TouchPad { automatic, on, off };

  bool fullscreen = false;
  std::string store_url = "https://coinville.example/store";
  std::string advert_app_id;   // none built in
  std::string advert_unit_id;  // none built in
  TouchPad show_touch_pad = TouchPad::automatic;  // automatic: where a touch screen exists
  double volume = 1.0;                            // 0..1
};

// $XDG_CONFIG_HOME/coinville/settings.json, else ~/.config/coinville/settings.json; empty
// when neither variable is set.
std::string settings_path();

// Reads the settings file. A missing or unreadable file, or one that is not JSON, gives the
// defaults; a value of the wrong type gives that value's default.
Settings load_settings(const std::string& path);

}  // namespace platform

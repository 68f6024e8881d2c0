/*
 * Finds the settings file from the environment and turns its JSON into a Settings value.
 * load_settings() starts from the defaults and overwrites a field only when the file holds a
 * usable value for it, so problems with the file are not reported to the caller.
 */
#include "platform/settings.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <type_traits>

#include <nlohmann/json.hpp>

namespace platform {

namespace {

std::string env(const char* name) {
  const char* v = std::getenv(name);
  return v ? v : "";
}

// The type of `into` picks the JSON type accepted; a missing key or another type leaves `into` as
// it was. Whole numbers pass for a double, so a volume of 1 reads as 1.0.
template <class T>
void read(const nlohmann::json& doc, const char* key, T& into) {
  auto it = doc.find(key);
  if (it == doc.end()) return;
  if constexpr (std::is_same_v<T, bool>) {
    if (it->is_boolean()) into = it->template get<bool>();
  } else if constexpr (std::is_same_v<T, double>) {
    if (it->is_number()) into = it->template get<double>();
  } else {
    if (it->is_string()) into = it->template get<std::string>();
  }
}

Settings::TouchPad read_touch_pad(const nlohmann::json& doc) {
  auto it = doc.find("show_touch_pad");
  if (it != doc.end() && it->is_boolean())
    return it->get<bool>() ? Settings::TouchPad::on : Settings::TouchPad::off;
  return Settings::TouchPad::automatic;
}

// The whole file, or nothing when it is missing, not a plain file or cannot be read.
std::optional<std::string> read_file(const std::string& path) {
  // With an error code to fill, the file check reports failure by returning false instead of
  // throwing.
  std::error_code error;
  if (path.empty() || !std::filesystem::is_regular_file(path, error)) return std::nullopt;
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  // An empty file ends here too, because streaming a buffer that yields no characters sets the
  // fail bit on `text`.
  if (!file || !text) return std::nullopt;
  return text.str();
}

}  // namespace

std::string settings_path() {
  // A variable set to an empty string counts as unset.
  std::string base = env("XDG_CONFIG_HOME");
  if (base.empty()) {
    const std::string home = env("HOME");
    if (home.empty()) return "";
    base = home + "/.config";
  }
  return base + "/coinville/settings.json";
}

Settings load_settings(const std::string& path) {
  Settings s;
  const std::optional<std::string> text = read_file(path);
  if (!text) return s;
  // With exceptions off, bad JSON gives a discarded value, which is not an object, so it takes the
  // same way out as a top-level array.
  const nlohmann::json doc = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
  if (!doc.is_object()) return s;
  read(doc, "fullscreen", s.fullscreen);
  read(doc, "store_url", s.store_url);
  read(doc, "advert_app_id", s.advert_app_id);
  read(doc, "advert_unit_id", s.advert_unit_id);
  read(doc, "volume", s.volume);
  // Tests for finite first because std::clamp would let a NaN through. A volume of 1.5 becomes 1.0
  // and -0.2 becomes 0.
  s.volume = std::isfinite(s.volume) ? std::clamp(s.volume, 0.0, 1.0) : 1.0;
  s.show_touch_pad = read_touch_pad(doc);
  return s;
}

}  // namespace platform

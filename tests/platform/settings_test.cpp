/*
 * Checks how a settings file becomes a Settings value and where that file is looked for. The
 * fixture gives each test its own temporary folder, writes JSON text into it and hands the path to
 * load_settings, whose result is compared field by field. The path test needs no folder, but it
 * changes process-wide environment variables and puts them back at the end.
 */
#include "platform/settings.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

namespace platform {
namespace {

namespace fs = std::filesystem;

class SettingsFile : public testing::Test {
 protected:
  void SetUp() override {
    // Process id plus test name keeps tests that run side by side out of each other's folder.
    dir_ = fs::temp_directory_path() / ("coinville_settings_" + std::to_string(::getpid()) + "_" +
                                        testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  // Each call overwrites the same settings.json; the temporary stream closes at the end of its
  // statement, so the text is on disk before the path is returned.
  std::string write(const std::string& text) {
    const fs::path p = dir_ / "settings.json";
    std::ofstream(p) << text;
    return p.string();
  }
  fs::path dir_;
};

void expect_defaults(const Settings& s) {
  EXPECT_FALSE(s.fullscreen);
  EXPECT_EQ(s.store_url, "https://coinville.example/store");
  EXPECT_EQ(s.advert_app_id, "");
  EXPECT_EQ(s.advert_unit_id, "");
  EXPECT_EQ(s.show_touch_pad, Settings::TouchPad::automatic);
  EXPECT_EQ(s.volume, 1.0);
}

TEST_F(SettingsFile, MissingUnreadableOrMalformedGivesDefaults) {
  expect_defaults(load_settings(""));
  expect_defaults(load_settings((dir_ / "absent.json").string()));
  expect_defaults(load_settings(dir_.string()));  // a folder, not a file
  // One syntax error discards the whole file: the trailing comma case holds a valid volume of 0.5,
  // yet 1.0 is expected. Valid JSON that is not an object gives defaults too.
  for (const char* text : {"", "{", "not json", "[1, 2]", "\"fullscreen\"", "{\"volume\": 0.5,}",
                           "\xff\xfe{}", "null"}) {
    SCOPED_TRACE(text);
    expect_defaults(load_settings(write(text)));
  }
}

TEST_F(SettingsFile, ReadsEveryValue) {
  const Settings s = load_settings(write(R"({
    "fullscreen": true,
    "store_url": "https://example.org/game",
    "advert_app_id": "app~1",
    "advert_unit_id": "unit/2",
    "show_touch_pad": false,
    "volume": 0.25
  })"));
  EXPECT_TRUE(s.fullscreen);
  EXPECT_EQ(s.store_url, "https://example.org/game");
  EXPECT_EQ(s.advert_app_id, "app~1");
  EXPECT_EQ(s.advert_unit_id, "unit/2");
  EXPECT_EQ(s.show_touch_pad, Settings::TouchPad::off);
  EXPECT_EQ(s.volume, 0.25);
  // The touch pad has three states: true is on, false is off, and an absent key leaves automatic.
  EXPECT_EQ(load_settings(write(R"({"show_touch_pad": true})")).show_touch_pad, Settings::TouchPad::on);
}

TEST_F(SettingsFile, WrongTypesAndOutOfRangeValuesFallBackPerValue) {
  const Settings s = load_settings(write(R"({
    "fullscreen": "yes", "store_url": 42, "advert_app_id": null, "advert_unit_id": ["x"],
    "show_touch_pad": "sometimes", "volume": "loud", "unknown": 1
  })"));
  expect_defaults(s);
  EXPECT_EQ(load_settings(write(R"({"volume": 7})")).volume, 1.0);
  // Only this case tells clamping from falling back, since the upper bound 1.0 is also the
  // default.
  EXPECT_EQ(load_settings(write(R"({"volume": -3})")).volume, 0.0);
  EXPECT_EQ(load_settings(write(R"({"volume": 1e999})")).volume, 1.0);
}

TEST(SettingsPath, FollowsTheDesktopConfigFolder) {
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  const char* home = std::getenv("HOME");
  // Copied because setenv may invalidate what getenv returned; afterwards the pointers serve only
  // as null tests.
  const std::string saved_xdg = xdg ? xdg : "", saved_home = home ? home : "";

  ::setenv("XDG_CONFIG_HOME", "/cfg", 1);
  EXPECT_EQ(settings_path(), "/cfg/coinville/settings.json");
  ::setenv("XDG_CONFIG_HOME", "", 1);
  ::setenv("HOME", "/home/player", 1);
  // An empty XDG_CONFIG_HOME counts as unset, so HOME decides.
  EXPECT_EQ(settings_path(), "/home/player/.config/coinville/settings.json");
  ::unsetenv("XDG_CONFIG_HOME");
  ::unsetenv("HOME");
  EXPECT_EQ(settings_path(), "");

  // A variable that was unset at the start needs no action, as both are unset by now.
  if (xdg) ::setenv("XDG_CONFIG_HOME", saved_xdg.c_str(), 1);
  if (home) ::setenv("HOME", saved_home.c_str(), 1);
}

}  // namespace
}  // namespace platform

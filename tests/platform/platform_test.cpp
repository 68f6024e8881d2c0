/*
 * Runs the real platform loop against a one-room world and checks what the game sees from inside
 * its own steps. Each loop test opens a Platform on the fixture's world, hangs a closure on the
 * probe in that room, starts the world and calls run. The closure records what it sees, pushes SDL
 * events for later steps and may end the game; the assertions follow once run returns. The last
 * test runs no loop: it alters the environment and expects opening to fail with a message.
 */
#include "platform/platform.h"

#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace platform {
namespace {

// An instance whose step runs the test's own code.
class probe : public engine::Instance {
  COINVILLE_KIND(probe)
 public:
  // Static because the world creates the probe from the room definition, so a test has no instance
  // to hand its closure to.
  static inline std::function<void(probe&)> on_each_step;
  void on_step() override {
    if (on_each_step) on_each_step(*this);
  }
};

class PlatformLoop : public testing::Test {
 protected:
  // world_ is already built from the still empty def_ when this body runs, so the kind and the
  // room must be in place before a test calls start().
  PlatformLoop() {
    def_.kinds.add<probe>();
    engine::RoomDef lab{.name = "lab"};
    lab.place<probe>(0, 0);
    def_.rooms.add(std::move(lab));
  }
  // The closures capture a test's locals by reference, so none may stay behind for the next test.
  ~PlatformLoop() override { probe::on_each_step = nullptr; }

  // A failure is reported here but does not stop the test, so callers must still assert that the
  // pointer is not null.
  std::unique_ptr<Platform> open(const Settings& settings = {}) {
    std::string error;
    auto p = Platform::open(world_, settings, error);
    EXPECT_TRUE(p) << error;
    return p;
  }

  // Pushing an event leaves SDL's own keyboard state alone, so the modifier has to travel in the
  // event. No test sends a key up, so a pushed key stays down.
  static void push_key(SDL_Keycode key, Uint32 type, Uint16 mod = KMOD_NONE) {
    SDL_Event e{};
    e.type = type;
    e.key.type = type;
    e.key.keysym.sym = key;
    e.key.keysym.scancode = SDL_GetScancodeFromKey(key);
    e.key.keysym.mod = mod;
    SDL_PushEvent(&e);
  }

  // Declared before world_, which is built from it and must be destroyed first.
  engine::GameDef def_;
  engine::World world_{def_};
};

TEST_F(PlatformLoop, RunsTheGivenStepsUnderDummyDriversAndClosesCleanly) {
  auto desktop = open();
  ASSERT_TRUE(desktop);
  EXPECT_EQ(world_.services->adverts, &desktop->adverts());
  EXPECT_NE(world_.services->store, nullptr);
  EXPECT_EQ(world_.services->store_url, "https://coinville.example/store");
  EXPECT_FALSE(world_.services->touch_pad_visible);  // the dummy display has no touch screen
  EXPECT_TRUE(desktop->sound_on());  // the dummy sound card takes the mixer's output
  const engine::SoundId beep = def_.sounds.define("beep", [] {
    engine::SoundSpec spec;
    spec.tones.push_back({.freq = 660, .sustain = 0.5});
    return spec;
  });
  // Steps count from 0, so 120 steps play the beep at 0, 30, 60 and 90.
  probe::on_each_step = [&](probe&) {
    if (world_.steps() % 30 == 0) world_.mixer().play(beep);
  };
  world_.start();
  desktop->run(120);  // two seconds of steps
  EXPECT_EQ(world_.steps(), 120);
  // The world outlives the platform here, so closing must take back the services pointer it had
  // set.
  desktop.reset();
  EXPECT_EQ(world_.services, nullptr);
}

TEST_F(PlatformLoop, StopsWhenTheGameEndsAndSwitchesFullScreen) {
  Settings settings;
  settings.show_touch_pad = Settings::TouchPad::on;
  auto desktop = open(settings);
  ASSERT_TRUE(desktop);
  EXPECT_TRUE(world_.services->touch_pad_visible);
  Display& display = desktop->display();
  std::vector<bool> fullscreen_at;  // at steps 10, 20 and 30 (counted from 0)
  bool enter_or_alt_pressed = false, f11_pressed = false;
  probe::on_each_step = [&](probe&) {
    const engine::Input& in = world_.input();
    enter_or_alt_pressed = enter_or_alt_pressed || in.pressed(engine::Key::enter) || in.pressed(engine::Key::alt);
    f11_pressed = f11_pressed || in.pressed(engine::Key::f11);
    const int64_t step = world_.steps();
    // Sampled five steps after each switch, and before the end at step 30, so the third value is
    // still recorded.
    if (step > 0 && step % 10 == 0) fullscreen_at.push_back(display.fullscreen());
    if (step == 5) world_.request_fullscreen(true);  // the game's own switch
    if (step == 15) push_key(SDLK_RETURN, SDL_KEYDOWN, KMOD_LALT);  // Alt+Enter: the display only
    if (step == 25) push_key(SDLK_F11, SDL_KEYDOWN);                // F11: also a key for the game
    if (step == 30) world_.end_game();
  };
  world_.start();
  desktop->run(600);
  EXPECT_EQ(world_.steps(), 31);  // the step that ended the game was the last
  EXPECT_EQ(fullscreen_at, (std::vector<bool>{true, false, true}));
  EXPECT_FALSE(enter_or_alt_pressed);
  EXPECT_TRUE(f11_pressed);
}

TEST_F(PlatformLoop, KeysAndClicksReachTheGame) {
  auto desktop = open();
  ASSERT_TRUE(desktop);
  std::vector<engine::TouchPoint> presses, releases;
  bool fire_held = false;
  probe::on_each_step = [&](probe&) {
    const engine::Input& in = world_.input();
    for (const engine::TouchPoint& p : in.touch_presses()) presses.push_back(p);
    for (const engine::TouchPoint& p : in.touch_releases()) releases.push_back(p);
    fire_held = fire_held || in.held(engine::Key::fire);
    // Press and release are queued within one step, yet each must reach the game exactly once.
    if (world_.steps() == 2) {
      push_key(SDLK_RCTRL, SDL_KEYDOWN);
      int w = 0, h = 0;
      SDL_GetWindowSize(desktop->display().window(), &w, &h);
      SDL_Event click{};
      click.type = SDL_MOUSEBUTTONDOWN;
      click.button = {SDL_MOUSEBUTTONDOWN, 0, 0, 0, SDL_BUTTON_LEFT, SDL_PRESSED, 1, 0, w / 2, h / 2};
      SDL_PushEvent(&click);  // the window's centre is the canvas's centre
      click.type = click.button.type = SDL_MOUSEBUTTONUP;
      SDL_PushEvent(&click);
    }
    if (world_.steps() == 20) world_.end_game();
  };
  world_.start();
  desktop->run(600);
  EXPECT_TRUE(fire_held);
  ASSERT_EQ(presses.size(), 1u);
  EXPECT_EQ(presses[0].x, 400);
  EXPECT_EQ(presses[0].y, 200);
  EXPECT_EQ(releases.size(), 1u);
}

TEST_F(PlatformLoop, AdvertCardFreezesTheGameUntilAKeyClosesItAndThatKeyHeldActsAtOnce) {
  Settings settings;
  settings.advert_app_id = "app~0123456789";
  settings.advert_unit_id = "unit/0123456789";
  auto desktop = open(settings);
  ASSERT_TRUE(desktop);
  int64_t shown_at = -1, closed_at = -1;
  // Starts true and any later step without the key clears it, so it proves an unbroken hold.
  bool fire_pressed_after = false, fire_held_after = true;
  probe::on_each_step = [&](probe&) {
    engine::AdvertService& ads = *world_.services->adverts;
    if (world_.steps() == 1) {
      ads.initialise(world_.services->advert_app_id, world_.services->advert_unit_id);
      ads.request();
    }
    if (shown_at < 0 && ads.ready()) {
      ads.show();
      shown_at = world_.steps();
      push_key(SDLK_LCTRL, SDL_KEYDOWN);  // the player closes the card
    }
    // Drained before the checks below, so the step that learns of the closing is itself checked.
    // The loaded answer is dropped here.
    while (auto e = ads.poll())
      if (e->type == engine::AdvertEvent::Type::closed) closed_at = world_.steps();
    if (closed_at >= 0 && world_.input().pressed(engine::Key::fire)) fire_pressed_after = true;
    if (closed_at >= 0 && !world_.input().held(engine::Key::fire)) fire_held_after = false;
    if (closed_at >= 0 && world_.steps() == closed_at + 10) world_.end_game();
  };
  world_.start();
  desktop->run(1200);
  ASSERT_GE(shown_at, 0);
  ASSERT_GE(closed_at, 0);
  EXPECT_EQ(closed_at, shown_at + 1);  // the game stood still while the card showed
  EXPECT_FALSE(fire_pressed_after);     // the closing press was the card's alone
  EXPECT_TRUE(fire_held_after);         // but the key still held acts from the first step on
  EXPECT_FALSE(desktop->adverts().showing());
}

// Sets environment variables for one scope and puts them back after.
class ScopedEnv {
 public:
  void set(const char* name, const char* value) {
    // Copied into a string before the change, since setenv may invalidate what getenv returned.
    const char* old = std::getenv(name);
    saved_.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
    if (value)
      ::setenv(name, value, 1);
    else
      ::unsetenv(name);
  }
  ~ScopedEnv() {
    // Newest first, so a name set twice ends at its first value: A changed to B, then C, goes back
    // to B, then A.
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
      if (it->second)
        ::setenv(it->first.c_str(), it->second->c_str(), 1);
      else
        ::unsetenv(it->first.c_str());
    }
  }

 private:
  // An empty optional means the variable was not set, which differs from set to an empty string.
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST(PlatformOpen, NoDisplayIsAPlainErrorNotACrash) {
  engine::GameDef def;
  def.rooms.add({.name = "lab"});
  engine::World world(def);
  const auto expect_no_display = [&world] {
    std::string error;
    EXPECT_EQ(Platform::open(world, {}, error), nullptr);
    EXPECT_NE(error.find("no display"), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos);
    // A failed open must leave the world without services, so it can be tried again on the same
    // world.
    EXPECT_EQ(world.services, nullptr);
  };
  {
    ScopedEnv env;
    env.set("SDL_VIDEODRIVER", "coinville_no_such_display");
    expect_no_display();
  }
  {
    // No display to find: SDL's fallback to an unseen screen is no display either.
    ScopedEnv env;
    // A named driver would be used outright, so it is cleared to make SDL search for one; the two
    // variables below tell X11 and Wayland clients where their display is.
    env.set("SDL_VIDEODRIVER", nullptr);
    env.set("DISPLAY", nullptr);
    env.set("WAYLAND_DISPLAY", nullptr);
    expect_no_display();
  }
}

}  // namespace
}  // namespace platform

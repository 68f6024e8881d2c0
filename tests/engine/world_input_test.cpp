/*
 * Checks how key, touch and controller events turn into what a step sees, first on a bare Input
 * and then through the handlers of instances in a world. Events collect between steps and are
 * taken over together: the first test does this itself with latch, the world tests simply run the
 * game. Input keeps its state from step to step, so the rows of a sequence build on the ones
 * before and cannot be reordered. World tests read the result from the shared probe log.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "engine/test_game.h"

namespace engine_test {
namespace {

using engine::Input;
using engine::Key;
using Log = std::vector<std::string>;

// What a step sees of a key: H held, P pressed, R released.
std::string seen(const Input& in, Key k) {
  // The first piece is made a std::string because two plain C strings cannot be joined with +. A
  // fresh press reads "HP", and a tap that is over before the step reads "PR", without H.
  return std::string(in.held(k) ? "H" : "") + (in.pressed(k) ? "P" : "") + (in.released(k) ? "R" : "");
}

TEST(Input, HeldPressedReleasedPerStep) {
  struct Step {
    std::function<void(Input&)> before;  // events between the previous step and this one
    const char* seen;
  };
  struct Case {
    const char* name;
    Key key;
    std::function<void(Input&)> setup;
    std::vector<Step> steps;
  };
  auto none = [](Input&) {};
  // The key is captured by value, as the returned function is called long after this one has
  // ended.
  auto down = [](Key k) { return [k](Input& in) { in.key_down(k); }; };
  auto up = [](Key k) { return [k](Input& in) { in.key_up(k); }; };
  // Several sources can hold one key. Each new source presses it again, and it is released when
  // the last one lets go: with Space and Z both on fire, lifting Space leaves "H" and lifting Z
  // gives "R". The touch key covers x 0..100 and y 300..400, so sliding to x 150 releases it and
  // coming back to (99, 300) presses it anew, without lifting the finger. A tap made wholly while
  // the game was covered leaves no trace.
  const std::vector<Case> cases = {
      {"a press is seen once, in the step after it happened", Key::right, none,
       {{none, ""}, {down(Key::right), "HP"}, {none, "H"}, {up(Key::right), "R"}, {none, ""}}},
      {"a tap within one step is pressed and released", Key::right, none,
       {{[](Input& in) { in.key_down(Key::right), in.key_up(Key::right); }, "PR"}, {none, ""}}},
      {"Space mapped onto fire acts as fire", Key::fire,
       [](Input& in) { in.map(Key::space, Key::fire); },
       {{down(Key::space), "HP"}, {none, "H"}, {up(Key::space), "R"}}},
      {"a key mapped away is not seen itself", Key::space,
       [](Input& in) { in.map(Key::space, Key::fire); }, {{down(Key::space), ""}, {up(Key::space), ""}}},
      {"two keys mapped onto fire: each presses it, it is held while either is", Key::fire,
       [](Input& in) { in.map(Key::space, Key::fire), in.map(Key::z, Key::fire); },
       {{down(Key::space), "HP"}, {down(Key::z), "HP"}, {up(Key::space), "H"}, {up(Key::z), "R"}}},
      {"a fed press and release", Key::right, none,
       {{[](Input& in) { in.feed_press(Key::right); }, "HP"},
        {none, "H"},
        {[](Input& in) { in.feed_release(Key::right); }, "R"},
        {none, ""}}},
      {"a fed press released before the step is a tap", Key::right, none,
       {{[](Input& in) { in.feed_press(Key::right), in.feed_release(Key::right); }, "PR"}, {none, ""}}},
      {"a fed release leaves a key the player holds held", Key::right, none,
       {{down(Key::right), "HP"},
        {[](Input& in) { in.feed_release(Key::right); }, "H"},
        {none, "H"},
        {up(Key::right), "R"}}},
      {"the controller's stick and button hold Left, Right and fire beside the keys", Key::fire, none,
       {{[](Input& in) { in.pad_down(engine::Pad::button); }, "HP"},
        {down(Key::fire), "HP"},
        {[](Input& in) { in.pad_up(engine::Pad::button); }, "H"},
        {up(Key::fire), "R"}}},
      {"a key that went down while the game was covered is held, not pressed", Key::right, none,
       {{[](Input& in) { in.key_down(Key::right), in.take_presses_as_held(); }, "H"},
        {none, "H"},
        {up(Key::right), "R"},
        {[](Input& in) { in.key_down(Key::right), in.key_up(Key::right), in.take_presses_as_held(); }, ""},
        {down(Key::right), "HP"}}},
      {"a touch key counts as held while a touch lies on it", Key::left,
       [](Input& in) { in.add_touch_key(Key::left, 0, 300, 100, 100); },
       {{[](Input& in) { in.touch_down(0, 50, 350); }, "HP"},
        {none, "H"},
        {[](Input& in) { in.touch_move(0, 150, 350); }, "R"},
        {[](Input& in) { in.touch_move(0, 99, 300); }, "HP"},
        {[](Input& in) { in.touch_up(0); }, "R"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Input in;
    // Mappings and touch keys are in place before the first event arrives.
    c.setup(in);
    for (size_t s = 0; s < c.steps.size(); ++s) {
      c.steps[s].before(in);
      // Closes the span since the previous latch. Presses and releases within it belong to this
      // step alone, while the held state carries over, which is why a step without events still
      // reads "H".
      in.latch();
      EXPECT_EQ(seen(in, c.key), c.steps[s].seen) << "step " << s + 1;
    }
  }
}

// The same events for "a" then "b", key by key.
Log for_a_then_b(const std::vector<std::string>& events) {
  // The event is the outer loop: {"held up", "pressed up"} becomes a:held up, b:held up, a:pressed
  // up, b:pressed up. Both instances thus finish one event before either gets the next.
  Log out;
  for (const std::string& e : events)
    for (const char* who : {"a:", "b:"}) out.push_back(who + e);
  return out;
}

TEST(WorldInput, HeldThenPressedThenReleasedThenNoKeyThenTouchInKeyOrder) {
  struct Step {
    std::function<void(Input&)> before;
    Log expected;
  };
  const std::vector<Step> steps = {
      {[](Input& in) { in.key_down(Key::up); }, for_a_then_b({"held up", "pressed up"})},
      {[](Input& in) {
         // The keys go down in the reverse of the expected order, which shows that handlers follow
         // a fixed key order and not the order of the events.
         for (Key k : {Key::e, Key::fire, Key::right, Key::left}) in.key_down(k);
         in.key_up(Key::up);
       },
       for_a_then_b({"held left", "held right", "held fire", "held e", "pressed left",
                     "pressed right", "pressed fire", "pressed e", "released up"})},
      // Up and Down first held in the same step: Up comes first.
      {[](Input& in) {
         for (Key k : {Key::left, Key::right, Key::fire, Key::e}) in.key_up(k);
         in.key_down(Key::down), in.key_down(Key::up);
       },
       for_a_then_b({"held up", "held down", "pressed up", "pressed down", "released left",
                     "released right", "released fire", "released e"})},
      {[](Input& in) {
         in.key_up(Key::down), in.key_up(Key::up);
         // The touch lies within the 16 pixels of a at 0, while b starts at 100. It does not count
         // as a key, so both instances still get their "no key" entry, and the screen entry
         // follows it.
         in.touch_down(0, 5, 5);  // over a only
       },
       [] {
         Log log = for_a_then_b({"released up", "released down", "no key"});
         log.push_back("a:screen pressed");
         return log;
       }()},
      {[](Input& in) { in.touch_up(0); }, {"a:no key", "b:no key", "a:screen released"}},
  };
  // One game serves all the steps, since each relies on the keys left down by the one before.
  TestGame game;
  game.probe("a", 0, 0);
  game.probe("b", 100, 0);
  for (size_t s = 0; s < steps.size(); ++s) {
    SCOPED_TRACE("step " + std::to_string(s + 1));
    steps[s].before(game.world.input());
    probe_log().clear();
    game.run();
    Log input_events;
    for (const std::string& e : game.events())
      if (e.find(":step") == std::string::npos && e.find(":draw") == std::string::npos)
        input_events.push_back(e);
    EXPECT_EQ(input_events, steps[s].expected);
  }
}

TEST(WorldInput, AControllerReaderGetsTheControllerLastAndTheKeysWithoutIt) {
  TestGame game;
  game.probe("a", 0, 0);
  game.world.create<pad_reader_object>(100, 0)->label = "pad";
  Input& in = game.world.input();
  struct Step {
    std::function<void()> before;
    Log a, pad;
  };
  // For a, the stick and the button act as the keys Left and fire. The reader gets them as
  // controller events instead, after its key events and again in each step while they are held, so
  // in the first step it has "no key" although a holds two. In the second step the keyboard's fire
  // reaches both: the reader sees its first press, and a sees one more press of a key it already
  // held.
  const std::vector<Step> steps = {
      {[&] { in.pad_down(engine::Pad::button), in.pad_down(engine::Pad::left); },
       {"a:held left", "a:held fire", "a:pressed left", "a:pressed fire"},
       {"pad:no key", "pad:controller pad_left", "pad:controller pad_button"}},
      {[&] { in.key_down(Key::fire); },
       {"a:held left", "a:held fire", "a:pressed fire"},  // a second source presses anew
       {"pad:held fire", "pad:pressed fire", "pad:controller pad_left", "pad:controller pad_button"}},
      {[&] { in.pad_up(engine::Pad::button), in.pad_up(engine::Pad::left), in.key_up(Key::fire); },
       {"a:released left", "a:released fire", "a:no key"},
       {"pad:released fire", "pad:no key"}},
  };
  for (size_t s = 0; s < steps.size(); ++s) {
    SCOPED_TRACE("step " + std::to_string(s + 1));
    steps[s].before();
    probe_log().clear();
    game.run();
    auto input_events = [&](const std::string& label) {
      Log out;
      // Events are read per label, so the order between a and the reader is not checked, just the
      // order within each.
      for (const std::string& e : game.events(label))
        if (e.find(":step") == std::string::npos && e.find(":draw") == std::string::npos) out.push_back(e);
      return out;
    };
    EXPECT_EQ(input_events("a"), steps[s].a);
    EXPECT_EQ(input_events("pad"), steps[s].pad);
  }
}

TEST(WorldInput, AScreenPressGoesToTheInstancesUnderItInTheRoom) {
  struct Case {
    double x, y, view_x;
    Log expected;
  };
  // Touches are given in screen coordinates and the view's offset is added: 105 with the view at
  // 200 is 305 in the room, inside b at 300..316 and no longer over a. With the view at 0, a
  // covers 100 up to but not including 116, so 115.5 hits and 116 misses.
  const std::vector<Case> cases = {
      {105, 105, 0, {"a:screen pressed"}},
      {115.5, 115.5, 0, {"a:screen pressed"}},
      {116, 105, 0, {}},  // the right edge is outside
      {105, 105, 200, {"b:screen pressed"}},
      {50, 50, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y) + " view " + std::to_string(c.view_x));
    TestGame game;
    game.probe("a", 100, 100);
    game.probe("b", 300, 100);
    game.world.view_x = c.view_x;
    // The touch is given before the run, so it is a fresh press in the one step examined.
    game.world.input().touch_down(0, c.x, c.y);
    probe_log().clear();
    game.run();
    Log presses;
    for (const std::string& e : game.events())
      if (e.find(":screen") != std::string::npos) presses.push_back(e);
    EXPECT_EQ(presses, c.expected);
  }
}

TEST(WorldInput, HeldStateSurvivesARoomChange) {
  TestGame game;
  // One key is fed and the other pressed as by a player, and neither is released, so both ways of
  // holding must outlast the change.
  game.world.input().feed_press(Key::right);
  game.world.input().key_down(Key::left);
  game.run();
  game.world.goto_room("fresh_room");
  game.run();
  // The step that follows goto_room is left out of the log. In the later one both keys must still
  // be held and neither may count as newly pressed.
  probe_log().clear();
  game.run();
  const Log fresh = game.events("fresh");
  EXPECT_EQ(std::count(fresh.begin(), fresh.end(), "fresh:held right"), 1);
  EXPECT_EQ(std::count(fresh.begin(), fresh.end(), "fresh:held left"), 1);
  EXPECT_EQ(std::count(fresh.begin(), fresh.end(), "fresh:pressed right"), 0);
  EXPECT_EQ(std::count(fresh.begin(), fresh.end(), "fresh:pressed left"), 0);
}

}  // namespace
}  // namespace engine_test

/*
 * Puts simulated touches on the on-screen pad and checks which keys they hold, how the hero
 * answers and which key pictures are drawn. A touch goes into the world's input, a step lets the
 * game act on it, and the tests then read the held keys, the hero or the canvas records of that
 * last step.
 */
#include "core/touch/pad.h"

#include "core/touch/touch_fakes.h"

namespace touch_test {
namespace {

using engine::Key;

TEST_F(Touch, TouchKeysHoldTheirKeysAndAnOverlapHoldsBoth) {
  start("home02");
  struct Case {
    double x, y;
    std::vector<Key> held;
  };
  // The point 70,260 lies on both left and up, so both are held; 400,100 lies on no key, so all
  // five must read as not held.
  const Case cases[] = {
      {40, 285, {Key::left}},           {155, 285, {Key::right}},
      {100, 220, {Key::up}},            {100, 350, {Key::down}},
      {740, 270, {Key::fire}},          {70, 260, {Key::left, Key::up}},
      {130, 310, {Key::right, Key::down}}, {400, 100, {}},
  };
  for (const Case& c : cases) {
    touch(c.x, c.y);
    steps();
    for (Key k : {Key::left, Key::right, Key::up, Key::down, Key::fire}) {
      const bool expected = std::find(c.held.begin(), c.held.end(), k) != c.held.end();
      EXPECT_EQ(world.input().held(k), expected) << c.x << "," << c.y << " " << engine::key_name(k);
    }
    untouch();
    steps();
  }
}

TEST_F(Touch, ATouchKeyPressesAndReleasesLikeTheKeyboard) {
  start("home02");
  touch(155, 285);
  steps();
  EXPECT_EQ(hero()->x, 408);  // the press's extra step, as from the keyboard
  // Two more steps add 8, so after the first step a held key moves the hero 4 a step.
  steps(2);
  EXPECT_EQ(hero()->x, 416);
  untouch();
  steps();
  EXPECT_EQ(hero()->heroright, 0);
  EXPECT_TRUE(hero()->shows("herostandright_sprite"));
}

TEST_F(Touch, OnePadTravelsWithTheGameAndTheKeysOutlastARestart) {
  start("home02");
  // Neither a second hero nor the change of room below may bring a second controllo.
  create("hero_object", 300, 256);
  EXPECT_EQ(count<coinville::controllo>(), 1);
  world.goto_room("home03");
  steps();
  EXPECT_EQ(count<coinville::controllo>(), 1);
  world.restart_game();
  steps();
  // None is left after the restart, yet the touch below still holds fire.
  EXPECT_EQ(count<coinville::controllo>(), 0);
  touch(740, 270);
  steps();
  EXPECT_TRUE(world.input().held(Key::fire));
}

TEST_F(Touch, ThePadIsDrawnOnceWhereItShows) {
  start("home02");
  for (const char* idle : {"L", "R", "SU", "GIU", "ent"}) EXPECT_EQ(drawn_times(idle), 1) << idle;
  down(Key::right);
  steps();
  EXPECT_EQ(drawn_times("R1"), 1);
  EXPECT_EQ(drawn_times("R"), 0);
  up(Key::right);

  hero()->destroy();  // the pad draws itself where no hero walks
  steps();
  EXPECT_EQ(drawn_times("L"), 1);
  touch(70, 260);
  steps();
  EXPECT_EQ(drawn_times("L1"), 1);
  EXPECT_EQ(drawn_times("SU1"), 1);
  untouch();

  services.touch_pad_visible = false;
  create("hero_object", 400, 256);
  steps();
  EXPECT_EQ(drawn_times("L"), 0);
  world.services = nullptr;
  steps();
  EXPECT_EQ(drawn_times("L"), 0);
}

}  // namespace
}  // namespace touch_test

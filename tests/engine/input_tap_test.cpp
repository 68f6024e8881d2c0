/*
 * Checks how key events arriving between two latches are folded into held, pressed and released.
 * Each test feeds key_down and key_up, then latches and compares all three flags at once.
 */
#include <gtest/gtest.h>

#include "engine/input.h"

namespace {

using engine::Input;
using engine::Key;

struct Seen {
  bool held, pressed, released;
  bool operator==(const Seen&) const = default;
};

Seen latch(Input& in, Key k) {
  in.latch();
  return {in.held(k), in.pressed(k), in.released(k)};
}

TEST(InputTap, KeyHeldAcrossALatchIsReleasedWithoutASecondPress) {
  Input in;
  in.key_down(Key::fire);
  EXPECT_EQ(latch(in, Key::fire), (Seen{true, true, false}));
  EXPECT_EQ(latch(in, Key::fire), (Seen{true, false, false}));
  in.key_up(Key::fire);
  EXPECT_EQ(latch(in, Key::fire), (Seen{false, false, true}));
  EXPECT_EQ(latch(in, Key::fire), (Seen{false, false, false}));
}

TEST(InputTap, DownAndUpBetweenTwoLatchesIsOnePressAndRelease) {
  Input in;
  in.key_down(Key::e);
  in.key_up(Key::e);
  EXPECT_EQ(latch(in, Key::e), (Seen{false, true, true}));
  EXPECT_EQ(latch(in, Key::e), (Seen{false, false, false}));
  // Held at a latch, then let go and tapped again before the next one.
  in.key_down(Key::e);
  // This latch takes in the press above, so the next one starts from a held key.
  latch(in, Key::e);
  in.key_up(Key::e);
  in.key_down(Key::e);
  in.key_up(Key::e);
  EXPECT_EQ(latch(in, Key::e), (Seen{false, true, true}));
}

TEST(InputTap, LetGoAndPressedAgainBetweenTwoLatchesIsANewPress) {
  Input in;
  in.key_down(Key::x);
  latch(in, Key::x);
  in.key_up(Key::x);
  in.key_down(Key::x);
  // The key is down at both latches, so the press is reported but the release between them is not.
  EXPECT_EQ(latch(in, Key::x), (Seen{true, true, false}));
}

}  // namespace

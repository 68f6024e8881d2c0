#include "platform/key_holders.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

using engine::Key;

TEST(KeyHolders, KeyStaysDownUntilItsLastHolderLetsGo) {
  engine::Input input;
  KeyHolders keys(input);
  keys.set(Key::fire, 1, true);  // left Ctrl
  keys.set(Key::fire, 2, true);  // right Ctrl
  input.latch();
  EXPECT_TRUE(input.pressed(Key::fire));
  keys.set(Key::fire, 1, false);
  input.latch();
  EXPECT_TRUE(input.held(Key::fire));
  EXPECT_FALSE(input.released(Key::fire));
  keys.set(Key::fire, 2, false);
  input.latch();
  EXPECT_TRUE(input.released(Key::fire));
  EXPECT_FALSE(keys.held(Key::fire));
}

TEST(KeyHolders, ReleasingWhatWasNeverHeldDoesNothing) {
  engine::Input input;
  KeyHolders keys(input);
  keys.set(Key::left, -1, true);
  keys.set(Key::left, 7, false);  // another source lets go of a key it never held
  keys.set(Key::left, -1, true);  // the same source twice is one holder
  input.latch();
  EXPECT_TRUE(input.held(Key::left));
  keys.set(Key::left, -1, false);
  input.latch();
  EXPECT_FALSE(input.held(Key::left));
}

}  // namespace
}  // namespace platform

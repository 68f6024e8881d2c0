// The whole game defines every sprite, sound, font and kind name once.
#include <gtest/gtest.h>

#include "engine/names.h"
#include "game/game.h"

namespace {

TEST(GameDefinition, DefinesEveryNameOnce) {
  engine::GameDef def;
  try {
    coinville::define_game(def);
  } catch (const engine::NameError& e) {
    FAIL() << e.what();
  }
  EXPECT_GT(def.sprites.size(), 0);
}

}  // namespace

/*
 * Checks that starting a world again, by either start call, drops input fed and keys mapped in the
 * game before it.
 */
#include <gtest/gtest.h>

#include "engine/world.h"

namespace {

using engine::Key;

// Feeds a press of Right and maps Z onto fire when it is made.
class feeder_object : public engine::Instance {
  COINVILLE_KIND(feeder_object)

 public:
  void on_create() override {
    input().feed_press(Key::right);
    input().feed_release(Key::right);
    input().map(Key::z, Key::fire);
  }
};

TEST(WorldStart, ANewGameForgetsTheLastGamesFedPressesAndMappings) {
  engine::GameDef def;
  def.kinds.add<feeder_object>();
  def.rooms.add({.name = "first"});
  engine::World world(def);
  for (bool in_room : {false, true}) {
    world.start();
    // No step runs between this and the next start, so the fed press is still unplayed when the
    // new game begins.
    world.create<feeder_object>(0, 0);
    if (in_room)
      world.start_in("first");
    else
      world.start();
    world.input().key_down(Key::z);
    world.step();
    EXPECT_FALSE(world.input().pressed(Key::right)) << in_room;
    EXPECT_FALSE(world.input().pressed(Key::fire)) << in_room;
    EXPECT_TRUE(world.input().pressed(Key::z)) << in_room;
    // Let go so that the second round's key_down is a new press.
    world.input().key_up(Key::z);
  }
}

}  // namespace

// The pier's seagulls: the flocks, their flight, and none while the coin seagull flies.
#include "districts/carnival/pier/pier.h"
#include "support/game_fixture.h"

namespace pier_test {
namespace {

using namespace coinville;

class Pier : public game_test::GameFixture {
 protected:
  void SetUp() override { start_in("carnival03"); }
};

// Every bird of a flock, the third kind too, flies left, climbs, and is gone once out of the
// room, so that the kept pier never fills up with birds.
TEST_F(Pier, FlockBirdsFlyOffAndAreRemoved) {
  first<carnival03control_object>()->timer[1] = 0;  // no flocks of its own meanwhile
  for (int k = 0; k < 30; ++k) {
    world.create<seagull1_object>(900, 100);
    world.create<seagull2_object>(900, 140);
    world.create<seagull3_object>(900, 180);
  }
  for (engine::Instance* bird : world.all(engine::kind_id<flock_seagull>())) {
    EXPECT_TRUE(bird->hspeed <= -3 && bird->hspeed >= -7) << bird->kind_name();
    EXPECT_EQ(bird->gravity_direction, 90);
    EXPECT_GE(bird->gravity, 0.003 - 1e-9);
    EXPECT_LE(bird->gravity, 0.039 + 1e-9);
  }
  steps(1000);
  EXPECT_EQ(count<flock_seagull>(), 0);
}

TEST_F(Pier, NoFlockIsMadeWhileTheCoinSeagullFlies) {
  world.destroy_all(engine::kind_id<flock_seagull>());
  const engine::Instance* controller = first<carnival03control_object>();
  world.create<seagullcoin_object>(900, 150);
  for (int k = 0; k < 20; ++k) {
    const double pick = send_flock(*controller);
    EXPECT_TRUE(pick >= 1 && pick <= 7);
  }
  EXPECT_EQ(count<flock_seagull>(), 0);
  world.destroy_all(engine::kind_id<seagullcoin_object>());
  for (int k = 0; k < 20; ++k) send_flock(*controller);
  EXPECT_GT(count<flock_seagull>(), 0);
}

}  // namespace
}  // namespace pier_test

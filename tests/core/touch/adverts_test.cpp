#include "core/touch/adverts.h"

#include "core/touch/touch_fakes.h"

namespace touch_test {
namespace {

using coinville::mostrapubblicita;
using coinville::pubblicita;

class Adverts : public Touch {
 protected:
  void SetUp() override {
    start("home02");
    world.create<pubblicita>(0, 0);
    hero()->x = 600;  // clear of the room's trigger at x 120
    steps();
  }
  double flag() { return world.globals()[coinville::interstitial_loaded]; }
  // The hero walks into a trigger put in front of him.
  void walk_into_trigger() {
    const engine::InstanceId trigger = world.create<mostrapubblicita>(hero()->x, 256)->id();
    steps();
    EXPECT_EQ(world.find(trigger), nullptr) << "a touched trigger goes";
  }
};

TEST_F(Adverts, SetUpInitialisesTheServiceAndAsksForAnAdvert) {
  EXPECT_EQ(adverts.initialised, 1);
  EXPECT_EQ(adverts.app_id, "app~1");
  EXPECT_EQ(adverts.unit_id, "unit/2");
  EXPECT_EQ(adverts.requests, 1);
  EXPECT_EQ(flag(), 0);
}

TEST_F(Adverts, ATriggerShowsALoadedAdvertOnceAndGoesEvenWhenNoneIsLoaded) {
  walk_into_trigger();
  EXPECT_EQ(adverts.shown, 0);

  adverts.load();
  steps();
  EXPECT_EQ(flag(), 1);
  walk_into_trigger();
  EXPECT_EQ(adverts.shown, 1);
  EXPECT_EQ(flag(), 0);
  walk_into_trigger();  // nothing loaded since
  EXPECT_EQ(adverts.shown, 1);

  adverts.close();
  steps();
  EXPECT_EQ(adverts.requests, 2);  // the next one is asked for as the last one closes
  adverts.load(false);
  steps();
  EXPECT_EQ(flag(), 0);
  adverts.is_ready = true;  // reported ready without a loaded answer
  steps();
  EXPECT_EQ(flag(), 1);
  walk_into_trigger();
  EXPECT_EQ(adverts.shown, 2);
}

TEST_F(Adverts, TheRoomsTriggerActsOnceForTheWholeGame) {
  adverts.load();
  hero()->x = 120;
  steps();
  EXPECT_EQ(adverts.shown, 1);
  world.goto_room("home03");
  steps();
  world.goto_room("home02");
  steps();
  adverts.load();
  steps(2);
  EXPECT_EQ(adverts.shown, 1);
  EXPECT_EQ(count<pubblicita>(), 1);  // the set-up came along
}

TEST_F(Adverts, WithoutAnAdvertServiceTriggersJustGo) {
  world.services = nullptr;
  world.restart_game();
  steps();
  world.start_in("home02");
  world.create<pubblicita>(0, 0);
  steps();
  EXPECT_EQ(flag(), 0);
  walk_into_trigger();
  hero()->x = 120;
  steps();
  EXPECT_EQ(count<mostrapubblicita>(), 0);
}

}  // namespace
}  // namespace touch_test

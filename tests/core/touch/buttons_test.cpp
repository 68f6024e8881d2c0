/*
 * Presses two buttons of the title room with one simulated finger and checks that play answers
 * when the touch ends over it and rate as soon as the touch lands. Each test begins in the title
 * room, one step after the world has started. Input is set first and a step taken before the room,
 * the sounds or the opened addresses are read.
 */
#include "core/touch/buttons.h"

#include "core/touch/touch_fakes.h"

namespace touch_test {
namespace {

constexpr double play_x = 400, play_y = 352, rate_x = 748, rate_y = 352;

class Buttons : public Touch {
 protected:
  void SetUp() override {
    world.start();
    world.canvas().set_rasterize(false);
    steps();
    ASSERT_EQ(room(), "title");
  }
};

TEST_F(Buttons, PlayStartsTheIntroductionWhenATouchEndsOverIt) {
  touch(play_x, play_y);
  steps(3);
  EXPECT_EQ(room(), "title");
  // Drops whatever was played up to here, so the single sound counted below belongs to the
  // release.
  world.mixer().clear_played();
  untouch();
  steps();
  EXPECT_EQ(times_played("select2_sound"), 1);
  EXPECT_EQ(room(), "introduction");
}

TEST_F(Buttons, PlayPressedAndSlidOffDoesNothing) {
  touch(play_x, play_y);
  steps();
  world.input().touch_move(1, play_x, 150);
  steps();
  untouch();
  steps(2);
  EXPECT_EQ(room(), "title");
  touch(play_x - 100, play_y);  // beside it
  steps();
  untouch();
  steps(2);
  EXPECT_EQ(room(), "title");
}

TEST_F(Buttons, RateOpensTheStorePageOnItsPress) {
  touch(rate_x, rate_y);
  steps();
  EXPECT_EQ(store.opened, std::vector<std::string>{services.store_url});
  untouch();
  steps();
  EXPECT_EQ(store.opened.size(), 1u);

  services.store_url.clear();  // no address set: nothing to open
  touch(rate_x, rate_y);
  steps();
  untouch();
  world.services = nullptr;  // no platform at all
  touch(rate_x, rate_y);
  steps();
  EXPECT_EQ(store.opened.size(), 1u);
  EXPECT_EQ(room(), "title");
}

}  // namespace
}  // namespace touch_test

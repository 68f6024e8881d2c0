/*
 * Plays the introduction from the title screen to home01 and checks how its text scrolls and what
 * it leaves behind. SetUp presses fire on the title and stops before the first step. From there
 * the story climbs from y 360 by 0.4 pixels a step, or by 2 while ctrlpress is 1, and the room
 * ends after a little over 610 pixels. The tests count from that point, so an extra step in SetUp
 * would shift their numbers.
 */
#include <string>

#include "core/game_state.h"
#include "core/intro/intro.h"
#include "engine/numbers.h"
#include "support/game_fixture.h"

namespace coinville {
namespace {

using engine::Key;

class Introduction : public game_test::GameFixture {
 protected:
  // From the title screen, as a player comes: the introduction before its first step.
  void SetUp() override {
    start();
    press(Key::fire);
    ASSERT_EQ(room(), "introduction");
  }

  introductiontextcontrol_object* story() { return first<introductiontextcontrol_object>(); }

  // Steps until the game leaves the introduction; how many it took.
  int steps_to_leave(int limit = 3000) {
    // The limit keeps a story that never ends from hanging the test; -1 then fails the comparison
    // with an expected count.
    for (int n = 1; n <= limit; ++n) {
      steps();
      if (room() != "introduction") return n;
    }
    return -1;
  }
};

TEST_F(Introduction, TheStoryHangsFromItsScrollerAtItsOffsets) {
  steps();
  ASSERT_NE(story(), nullptr);
  EXPECT_EQ(story()->x, 400);
  const double y = story()->y;
  EXPECT_TRUE(engine::near(y, 359.6));
  struct Line {
    double offset;
    const char* text;
  };
  for (const Line& line : {Line{0, "Finally a game room in the city"}, Line{30, "I've always wanted this"},
                           Line{60, "And now I can lie with the most beautiful video games,"},
                           Line{90, "I can not wait !"}, Line{120, "But unfortunately I do not have a dollar"},
                           Line{150, "SO  YOU'LL  HAVE  TO  FIND  A  WAY  TO"},
                           Line{180, "EARN  SOME  COINS  FIRST!"}, Line{240, "GOOD  LUCK!"}}) {
    const engine::DrawRecord* d = drawn(line.text);
    ASSERT_NE(d, nullptr) << line.text;
    EXPECT_EQ(d->x, 400);
    EXPECT_TRUE(engine::near(d->y, y + line.offset)) << line.text;
    EXPECT_EQ(d->align, engine::Align::center);
    EXPECT_EQ(d->color, 16777215);
    EXPECT_EQ(d->name, "game_font");
  }
  int texts = 0;
  for (const engine::DrawRecord& d : world.canvas().records()) texts += d.type == engine::DrawRecord::Type::text;
  EXPECT_EQ(texts, 8) << "no line at offset 210";
}

TEST_F(Introduction, SlowAllTheWayThenTheGameStateAndTheFirstTownRoom) {
  EXPECT_EQ(count<control_object>(), 0);
  // 1526 steps of 0.4 are 610.4 pixels; the fast pace needs 306 steps of 2, which are 612.
  EXPECT_EQ(steps_to_leave(), 1526);
  EXPECT_EQ(room(), "home01");
  ASSERT_EQ(count<control_object>(), 1);
  const control_object* state = first<control_object>();
  EXPECT_EQ(state->coins, 0);
  EXPECT_GE(state->code1, 1);
  EXPECT_LE(state->artifact, 4);
}

TEST_F(Introduction, HeldFireScrollsFastEveryFireKeyButAlt) {
  for (Key k : {Key::fire, Key::space, Key::enter, Key::z, Key::x, Key::e}) {
    SetUp();
    down(k);
    EXPECT_EQ(steps_to_leave(), 306) << engine::key_name(k);
    up(k);
  }
  SetUp();
  down(Key::alt);
  steps(10);
  EXPECT_EQ(story()->ctrlpress, 0);
  EXPECT_TRUE(engine::near(story()->y, 356));
}

TEST_F(Introduction, LettingGoOfFireSlowsItAgain) {
  down(Key::space);
  steps(10);
  EXPECT_EQ(story()->ctrlpress, 1);
  EXPECT_TRUE(engine::near(story()->y, 340));
  up(Key::space);
  steps(10);
  EXPECT_EQ(story()->ctrlpress, 0);
  // Were the release handled after the move, one fast step would remain and give 340 - 2 - 9 * 0.4
  // = 334.4 instead of 336.
  EXPECT_TRUE(engine::near(story()->y, 340 - 10 * 0.4)) << "the release is handled before the move";
}

TEST_F(Introduction, OneTouchKeepsItFastUntilFireIsLetGo) {
  steps(5);
  touch(100, 100);
  steps();
  untouch();
  steps(20);
  EXPECT_EQ(story()->ctrlpress, 1);
  press(Key::fire);
  // press lets the key go after its own step, so it takes this further step for the release to be
  // handled.
  steps();
  EXPECT_EQ(story()->ctrlpress, 0);
  // The same with a touch from the first step: the story takes the fast pace.
  SetUp();
  touch(400, 200);
  steps();
  untouch();
  // With the step of the touch itself this makes 306, the same as for a held key.
  EXPECT_EQ(steps_to_leave(), 305);
}

TEST_F(Introduction, AnExistingGameStateIsKeptNotDoubled) {
  control_object* state = world.create<control_object>(0, 0);
  state->coins = 5;
  // The code digit is noted as well as the coins, since a freshly made state would draw its own.
  const double code = state->code1;
  down(Key::fire);
  steps_to_leave();
  EXPECT_EQ(room(), "home01");
  EXPECT_EQ(count<control_object>(), 1);
  EXPECT_EQ(first<control_object>()->coins, 5);
  EXPECT_EQ(first<control_object>()->code1, code);
}

TEST_F(Introduction, EscapeRestartsAtTheTitleWithoutAGameState) {
  steps(50);
  // One press is enough here, whereas in the town rooms the first Escape only warns.
  press(Key::escape);
  EXPECT_EQ(room(), "title");
  EXPECT_EQ(count<control_object>(), 0);
}

}  // namespace
}  // namespace coinville

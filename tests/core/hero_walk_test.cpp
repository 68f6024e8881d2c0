/*
 * Holds and releases keys step by step and checks where the hero stands, which sprite he shows and
 * which room he ends in. Tests begin in home02 with him at x 400. They share one arithmetic: away
 * from walls, a fresh press moves him 8 pixels in its first step and the held key 4 in each later
 * one.
 */
#include "town_fixture.h"

namespace town_test {
namespace {

using engine::Key;

class HeroWalk : public Town {
 protected:
  void SetUp() override { start("home02"); }
};

TEST_F(HeroWalk, FirstStepIsEightPixelsThenFourPerStep) {
  struct Case {
    Key key;
    int held_steps;
    double expected_x;
  };
  // Ten steps make 8 + 9 * 4 = 44 pixels, hence 444 and 356. The step after the release shows that
  // letting go adds no movement.
  for (Case c : {Case{Key::right, 1, 408}, Case{Key::right, 10, 444}, Case{Key::left, 1, 392},
                 Case{Key::left, 10, 356}}) {
    start("home02");
    down(c.key);
    steps(c.held_steps);
    up(c.key);
    steps();
    EXPECT_EQ(hero()->x, c.expected_x) << engine::key_name(c.key) << " " << c.held_steps;
    EXPECT_EQ(hero()->y, 256);
  }
}

TEST_F(HeroWalk, FirstDirectionHeldWinsUntilReleased) {
  down(Key::left);
  steps(2);  // 392, 388
  down(Key::right);
  steps(2);
  EXPECT_EQ(hero()->x, 380);
  EXPECT_EQ(hero()->heromove, 2);
  up(Key::left);
  steps();  // the release frees the right, which moves from the next step on
  EXPECT_EQ(hero()->x, 380);
  // Right was pressed long before, so it gets no 8-pixel first step: 380 + 4 + 4 = 388.
  steps(2);
  EXPECT_EQ(hero()->x, 388);
  EXPECT_EQ(hero()->heromove, 1);
  EXPECT_TRUE(hero()->shows("herowalkright_sprite"));
}

TEST_F(HeroWalk, BothSidesFirstHeldTogetherGoLeft) {
  down(Key::left);
  down(Key::right);
  steps(3);
  // The first 8 is the opening step, the second is two steps of 4.
  EXPECT_EQ(hero()->x, 400 - 8 - 8);
}

TEST_F(HeroWalk, FrozenHeroNeitherWalksNorPulses) {
  hero()->freeze = 1;
  press(Key::right);
  press(Key::fire);
  EXPECT_EQ(hero()->x, 400);
  EXPECT_EQ(hero()->pressfire, 0);
  EXPECT_EQ(hero()->heromove, 0);
}

TEST_F(HeroWalk, PulsesLastOneStep) {
  struct Case {
    Key key;
    double coinville::hero_object::*pulse;
    double heromove;
  };
  for (Case c : {Case{Key::up, &coinville::hero_object::pressup, 4},
                 Case{Key::down, &coinville::hero_object::pressdown, 3},
                 Case{Key::fire, &coinville::hero_object::pressfire, 0}}) {
    start("home02");
    press(c.key);
    EXPECT_EQ(hero()->*c.pulse, 1) << engine::key_name(c.key);
    EXPECT_EQ(hero()->heromove, c.heromove);
    steps();
    EXPECT_EQ(hero()->*c.pulse, 0) << engine::key_name(c.key);
  }
}

TEST_F(HeroWalk, ReleaseOrNoKeyTurnsTheWalkIntoStanding) {
  down(Key::left);
  steps(3);
  EXPECT_TRUE(hero()->shows("herowalkleft_sprite"));
  EXPECT_EQ(hero()->image_speed, 0.25);
  up(Key::left);
  steps();
  EXPECT_TRUE(hero()->shows("herostandleft_sprite"));
  EXPECT_EQ(hero()->frame, 0);
  EXPECT_EQ(hero()->image_speed, 0);

  // The walking sprite is set by hand, so no key release comes to end it; standing must follow
  // from no key being down.
  hero()->set_sprite("herowalkright_sprite");
  hero()->frame = 3;
  steps();  // no key at all is down
  EXPECT_TRUE(hero()->shows("herostandright_sprite"));
  EXPECT_EQ(hero()->frame, 0);
}

TEST_F(HeroWalk, FootstepOnEveryTurnOfTheWalk) {
  down(Key::right);
  steps();
  // Read after the first step, when the walking sprite is on and frame_count is that of the walk.
  // At 0.25 frames a step, a walk of 4 frames would take 16 steps.
  const int turn = int(hero()->frame_count() / 0.25);  // steps per turn of the walk
  world.mixer().clear_played();
  steps(turn);
  EXPECT_EQ(times_played("footstep1_sound"), 1);
  steps(turn);
  EXPECT_EQ(times_played("footstep1_sound"), 2);
}

TEST_F(HeroWalk, WallsHoldTheHero) {
  struct Case {
    const char* room;
    double from;
    Key key;
    double stops_at;
  };
  for (Case c : {Case{"diner", 570, Key::right, 574}, Case{"diner", 240, Key::left, 224},
                 Case{"house", 520, Key::right, 532}, Case{"home11", 300, Key::left, 252},
                 Case{"home07", 280, Key::right, 304}, Case{"arcade", 700, Key::right, 708},
                 Case{"dojo", 130, Key::left, 118}, Case{"park09", 540, Key::left, 532},
                 Case{"city07", 300, Key::right, 340}}) {
    start(c.room);
    hero()->x = c.from;
    down(c.key);
    steps(30);
    up(c.key);
    EXPECT_EQ(hero()->x, c.stops_at) << c.room;
  }
}

TEST_F(HeroWalk, HouseLeftBoundIsShorterForTheFreshPress) {
  struct Case {
    double from;
    double after_first_step;
    double stops_at;
  };
  // From 280 the first step takes its full 8 pixels, from 272 only 4, though the held walk goes on
  // to 212. A step that would pass 212 isn't taken at all: from 270 the hero stops at 214, since
  // 210 lies beyond.
  for (Case c : {Case{280, 272, 212}, Case{272, 268, 212}, Case{270, 266, 214},
                 Case{216, 212, 212}}) {
    start("house");
    hero()->x = c.from;
    down(Key::left);
    steps();
    EXPECT_EQ(hero()->x, c.after_first_step) << c.from;
    steps(30);
    up(Key::left);
    EXPECT_EQ(hero()->x, c.stops_at) << c.from;
  }
}

TEST_F(HeroWalk, WallsNeedExactlyOneController) {
  start("diner");
  create("dinercontrol_object", 0, 0);
  hero()->x = 570;
  down(Key::right);
  steps(3);
  // 570 + 8 + 4 + 4 = 586, past the 574 where a single controller stops him.
  EXPECT_EQ(hero()->x, 586);
}

TEST_F(HeroWalk, EdgesLeadToTheNeighbouringRooms) {
  hero()->x = 798;
  down(Key::right);
  steps();
  EXPECT_EQ(room(), "home12");
  EXPECT_EQ(hero()->x, 0);
  EXPECT_EQ(hero()->y, 256);
  up(Key::right);

  start("home02");
  hero()->x = 2;
  down(Key::left);
  steps();
  EXPECT_EQ(room(), "home01");
  EXPECT_EQ(hero()->x, 800);
  up(Key::left);

  // The edge itself is still inside: he has to go past 0 or 800 to change rooms, as 2 - 8 = -6 and
  // 798 + 8 = 806 do above.
  for (double edge : {0.0, 800.0}) {
    start("home02");
    hero()->x = edge;
    steps(2);
    EXPECT_EQ(room(), "home02") << edge;
  }
}

// The old room's controller makes a fresh hand-over in the step the hero leaves, and
// the new room's makes another in its first step: each feeds a press that the walk the
// player holds takes as a fresh 8-pixel step.
TEST_F(HeroWalk, HeldWalkGoesOnAcrossTheSeam) {
  start("home01");
  hero()->x = 796;
  down(Key::right);
  steps();  // 804: over the edge
  EXPECT_EQ(room(), "home02");
  EXPECT_EQ(hero()->x, 0);
  steps();
  EXPECT_EQ(hero()->x, 8);
  steps();
  EXPECT_EQ(hero()->x, 16);
  // The two fresh presses gave 8 and 16; from here the walk is back to 4 pixels a step, 16 + 5 * 4
  // = 36.
  steps(5);
  EXPECT_EQ(hero()->x, 36);
  EXPECT_EQ(hero()->heroright, 1);
  EXPECT_TRUE(hero()->shows("herowalkright_sprite"));
  EXPECT_EQ(count<coinville::movecontrol_object>(), 1);
}

TEST_F(HeroWalk, WalkLetGoAtTheEdgeTakesOneMoreStep) {
  start("home03");
  hero()->x = 4;
  press(Key::left);  // -4: over the edge into home12, which hands nothing over itself
  EXPECT_EQ(room(), "home12");
  // He enters at 800 and takes a single 4-pixel step to 796; the other two steps leave him
  // standing, as the key is no longer down.
  steps(3);
  EXPECT_EQ(hero()->x, 796);
  EXPECT_EQ(hero()->heroleft, 0);
  EXPECT_TRUE(hero()->shows("herostandleft_sprite"));
}

}  // namespace
}  // namespace town_test

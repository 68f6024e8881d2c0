// The challenge frame put together by a small test challenge: walker, intro, timed control
// with its bar, result, and the ways back.
#include <gtest/gtest.h>

#include <optional>

#include "core/challenge.h"
#include "core/var_names.h"
#include "frame_world.h"

namespace {

using coinville::control_object;
using coinville::heading;
using coinville::hero_object;
using frame_test::FrameWorld;

// Eight-frame walking pictures of the test's own, so that footsteps can be counted.
const coinville::walk_pictures test_pictures{"testleft_sprite", "testright_sprite",
                                             "testup_sprite", "testdown_sprite"};

class testplayer_object : public engine::Instance {
  COINVILLE_KIND(testplayer_object)
};

class testbar_object;

// A timed control: the counter falls by 2 per step.
class testcontrol_object : public engine::Instance {
  COINVILLE_KIND(testcontrol_object)

 public:
  double testtime = coinville::challenge_time;
  void on_create() override;
  void on_step() override { testtime -= 2; }
  void on_draw(engine::Canvas& c) override { coinville::draw_time_label(c, *this); }
  void bind(engine::VarVisitor& v) override { v(NAMED(testtime)); }
};

class testbar_object : public coinville::challenge_timebar {
  COINVILLE_KIND(testbar_object)

 public:
  testbar_object() : challenge_timebar(&testcontrol_object::testtime) {}
};

void testcontrol_object::on_create() { coinville::make_timebar<testbar_object>(*this); }

class testwalker_object;
class testintro_object
    : public coinville::intro_of<testcontrol_object, testwalker_object, testplayer_object> {
  COINVILLE_KIND(testintro_object)
};

// Walks to x 100 and stands there, like the well's walker.
class testwalker_object : public coinville::start_walker {
  COINVILLE_KIND(testwalker_object)

 public:
  testwalker_object() : start_walker({.turn_x = 100, .stand_sprite = "teststand_sprite"}, test_pictures) {}

 protected:
  void arrive() override { create<testintro_object>(0, 0); }
};

// Walks to the middle and down out of the room.
class testleaver_object : public coinville::start_walker {
  COINVILLE_KIND(testleaver_object)

 public:
  testleaver_object() : start_walker({.then = heading::down, .room = "frame_next"}, test_pictures) {}
};

// Brings the hero back from below: up to the ground line, then left to x 328.
class testback_object : public coinville::return_walker {
  COINVILLE_KIND(testback_object)

 public:
  testback_object()
      : return_walker({.stop_x = 328, .hero_sprite = "teststand_sprite"}, test_pictures) {}
};

// The result: a win goes on to the next room, a loss to it as the loss room.
class testend_object : public coinville::challenge_result {
  COINVILLE_KIND(testend_object)

 public:
  testend_object() : challenge_result(&control_object::gamecatch) {}

 protected:
  void finish() override { outcome() == 1 ? back_to("frame_next") : lose_to("frame_next"); }
};

// Settles the outcome in its first step, as the object of a challenge that decides it.
class testsettler_object : public engine::Instance {
  COINVILLE_KIND(testsettler_object)

 public:
  double outcome = 1;
  void on_step() override {
    write(&control_object::gamecatch, outcome);
    create<testend_object>(0, 0);
    destroy();
  }
};

engine::SpriteFrames eight_frames() {
  engine::SpriteFrames s;
  s.frames.assign(8, engine::Image(4, 4, engine::white));
  return s;
}

void define_test_challenge(engine::GameDef& def) {
  def.kinds.add<testplayer_object>();
  def.kinds.add<testcontrol_object>();
  def.kinds.add<testbar_object>();
  def.kinds.add<testintro_object>();
  def.kinds.add<testwalker_object>();
  def.kinds.add<testleaver_object>();
  def.kinds.add<testback_object>();
  def.kinds.add<testend_object>();
  def.kinds.add<testsettler_object>();
  for (const char* name : {"testleft_sprite", "testright_sprite", "testup_sprite", "testdown_sprite",
                           "teststand_sprite"})
    def.sprites.define(name, eight_frames);
}

// The colour of a banner text drawn in the last step: 0 none, 1 red, 2 yellow.
int banner_colour(const FrameWorld& f, const char* text) {
  const engine::DrawRecord* r = f.text(text);
  if (!r) return 0;
  EXPECT_EQ(r->x, 400);
  EXPECT_EQ(r->y, 180);
  EXPECT_EQ(r->align, engine::Align::center);
  EXPECT_TRUE(r->outlined);  // it reads on any backdrop
  return r->color == 255 ? 1 : r->color == 65535 ? 2 : -1;
}

// ---------------------------------------------------------------- time

TEST(TimeBar, FrameForEachHundredTheCounterHasLost) {
  struct Case {
    double counter;
    int frame;
  };
  for (Case c : {Case{6100, 0}, {6000, 0}, {5900, 0}, {5899.9, 1}, {5800, 1}, {5799.999, 2},
                 {100, 58}, {99, 59}, {0, 59}, {-0.1, 60}, {-500, 60}})
    EXPECT_EQ(coinville::timebar_frame(c.counter), c.frame) << "counter " << c.counter;
  // A counter brought down in small real steps lands on the boundaries within the tolerance.
  double t = 6000;
  for (int i = 0; i < 125; ++i) t -= 0.8;
  EXPECT_EQ(coinville::timebar_frame(t), 0);
}

TEST(TimeBar, FollowsItsControlsCounterStepByStep) {
  FrameWorld f(define_test_challenge);
  f.make<testcontrol_object>(0, 0);
  auto* bar = f.one<testbar_object>();
  ASSERT_TRUE(bar);
  EXPECT_EQ(bar->x, 436);
  EXPECT_EQ(bar->y, 380);
  EXPECT_TRUE(bar->shows("bar_sprite"));
  f.step(50);  // counter 5900
  EXPECT_EQ(bar->frame, 0);
  ASSERT_TRUE(f.text("TIME"));
  EXPECT_EQ(f.text("TIME")->x, 2);
  EXPECT_EQ(f.text("TIME")->y, 362);
  f.step();  // 5898
  EXPECT_EQ(bar->frame, 1);
  f.step(2949);  // 0
  EXPECT_EQ(bar->frame, 59);
  f.step();  // -2
  EXPECT_EQ(bar->frame, 60);
  EXPECT_EQ(bar->image_speed, 0);
}

// ---------------------------------------------------------------- intro

TEST(GetReady, BlankForFourStepsThenRedAndYellowUntilTheChallengeStarts) {
  FrameWorld f(define_test_challenge);
  auto* walker = f.make<testwalker_object>(100, 256);  // arrives in its first step
  const engine::InstanceId walker_id = walker->id();
  f.step();
  ASSERT_EQ(f.count<testintro_object>(), 1);
  EXPECT_EQ(f.played("challengestart_sound"), 1);
  EXPECT_TRUE(walker->shows("teststand_sprite"));
  for (int k = 0; k < 150; ++k) {
    const int expected = k < 4 ? 0 : ((k - 4) / 4) % 2 == 0 ? 1 : 2;
    ASSERT_EQ(banner_colour(f, "GET  READY"), expected) << "step " << k << " of the banner";
    EXPECT_EQ(f.one<testintro_object>()->getready, 0);
    EXPECT_EQ(f.count<testcontrol_object>(), 0);
    f.step();
  }
  EXPECT_EQ(f.count<testintro_object>(), 0);
  EXPECT_EQ(banner_colour(f, "GET  READY"), 0);
  EXPECT_EQ(f.count<testcontrol_object>(), 1);
  EXPECT_EQ(f.count<testwalker_object>(), 0);
  auto* player = f.one<testplayer_object>();
  ASSERT_TRUE(player);
  EXPECT_EQ(player->id(), walker_id);
  EXPECT_EQ(player->x, 100);
}

// ---------------------------------------------------------------- result

TEST(ChallengeResult, RedFromItsFirstStepThenYellowAndRedInTurn) {
  FrameWorld f(define_test_challenge);
  f.make<testsettler_object>(0, 0);
  f.step();
  EXPECT_EQ(f.played("challengewin_sound"), 1);
  for (int k = 0; k < 150; ++k) {
    const int expected = (k / 4) % 2 == 0 ? 1 : 2;
    ASSERT_EQ(banner_colour(f, "CHALLENGE  COMPLETED"), expected) << "step " << k;
    ASSERT_EQ(f.w().room().name, "frame_room");
    f.step();
  }
  // 150 steps after it was made, a win goes back to the host without a hero.
  EXPECT_EQ(f.w().room().name, "frame_next");
  EXPECT_EQ(f.count<hero_object>(), 0);
}

TEST(ChallengeResult, ALossLeadsToTheLossRoomWithAFreeHero) {
  FrameWorld f(define_test_challenge);
  f.make<testsettler_object>(0, 0)->outcome = 2;
  f.step();
  EXPECT_EQ(f.played("challengelose_sound"), 1);
  EXPECT_EQ(banner_colour(f, "CHALLENGE  FAILED"), 1);
  f.step(150);
  EXPECT_EQ(f.w().room().name, "frame_next");
  auto* hero = f.one<hero_object>();
  ASSERT_TRUE(hero);
  EXPECT_EQ(hero->x, 400);
  EXPECT_EQ(hero->y, 256);
  EXPECT_EQ(hero->freeze, 0);
}

// ---------------------------------------------------------------- walkers

TEST(StartWalker, CreatedOnTheTurningXItTurnsInItsFirstStep) {
  FrameWorld f(define_test_challenge);
  auto* walker = f.make<testleaver_object>(400, 256);
  f.step();
  EXPECT_EQ(walker->x, 400);
  EXPECT_EQ(walker->y, 260);
  EXPECT_TRUE(walker->shows("testdown_sprite"));
}

TEST(StartWalker, WalksToTheTurnThenDownAndOutOfTheRoom) {
  FrameWorld f(define_test_challenge);
  auto* walker = f.make<testleaver_object>(600, 256);
  EXPECT_TRUE(walker->shows("testleft_sprite"));
  int footsteps = 0;
  for (int i = 0; i < 50; ++i) f.step(), footsteps += f.played("footstep1_sound");
  EXPECT_EQ(walker->x, 400);
  EXPECT_EQ(walker->y, 256);
  EXPECT_EQ(footsteps, 2);  // frame 1 of the sideways picture, once per turn of 32 steps
  f.step();
  EXPECT_EQ(walker->y, 260);
  EXPECT_EQ(walker->x, 400);
  // Down from 260 it is past the room's edge (y > 400) at 404, in its 37th step down.
  f.step(36);
  EXPECT_EQ(f.w().room().name, "frame_room");
  f.step();
  EXPECT_EQ(f.w().room().name, "frame_next");
  EXPECT_EQ(f.count<testleaver_object>(), 0);
}

TEST(StartWalker, StopsExactlyOnItsPointFromEitherSide) {
  for (double from : {102.0, 98.0, 300.0}) {
    FrameWorld f(define_test_challenge);
    auto* walker = f.make<testwalker_object>(from, 256);
    f.step(60);
    EXPECT_EQ(f.count<testintro_object>(), 1) << "from " << from;
    EXPECT_EQ(walker->x, 100) << "from " << from;
    EXPECT_EQ(walker->speed(), 0);
  }
}

TEST(ReturnWalker, BringsTheHeroBackFrozenWhereItStops) {
  FrameWorld f(define_test_challenge);
  auto* host = f.make<testplayer_object>(0, 0);
  coinville::call_back_hero<testback_object>(*host, 0, 400, 400);
  EXPECT_EQ(f.count<testback_object>(), 0);  // no result yet
  coinville::call_back_hero<testback_object>(*host, 1, 400, 400);
  coinville::call_back_hero<testback_object>(*host, 1, 400, 400);
  EXPECT_EQ(f.count<testback_object>(), 1);  // one walker at a time
  auto* walker = f.one<testback_object>();
  EXPECT_TRUE(walker->shows("testup_sprite"));
  f.step(36);
  EXPECT_EQ(walker->y, 256);
  f.step();  // turns toward the host on the ground line
  EXPECT_TRUE(walker->shows("testleft_sprite"));
  EXPECT_EQ(walker->x, 396);
  f.step(17);
  EXPECT_EQ(f.count<hero_object>(), 0);
  f.step();
  EXPECT_EQ(f.count<testback_object>(), 0);
  auto* hero = f.one<hero_object>();
  ASSERT_TRUE(hero);
  EXPECT_EQ(hero->x, 328);
  EXPECT_EQ(hero->y, 256);
  EXPECT_EQ(hero->freeze, 1);
  EXPECT_TRUE(hero->shows("teststand_sprite"));
  // A hero walking in never brings a return walker.
  coinville::call_back_hero<testback_object>(*host, 1, 400, 400);
  EXPECT_EQ(f.count<testback_object>(), 0);
}

}  // namespace

// The talk zone and a dialogue run by a small test host through the shared mechanism.
#include <gtest/gtest.h>

#include "core/challenge.h"
#include "core/coins.h"
#include "core/talk.h"
#include "core/var_names.h"
#include "frame_world.h"

namespace {

using coinville::hero_object;
using engine::Key;
using frame_test::FrameWorld;

// The walker a test host launches its game with: down off the room into frame_next.
class chatterwalk_object : public coinville::start_walker {
  COINVILLE_KIND(chatterwalk_object)

 public:
  chatterwalk_object()
      : start_walker({.then = coinville::heading::down, .room = "frame_next"}) {}
};

// The walker that brings the hero back after the game: 2 steps up, 2 steps right, then the
// hero in its place.
class chatterback_object : public coinville::return_walker {
  COINVILLE_KIND(chatterback_object)

 public:
  chatterback_object() : return_walker({.stop_x = 408}) {}
};

// A person who greets, asks to play, launches a game and thanks the hero after a win.
class chatter_object : public coinville::talk_controller {
  COINVILLE_KIND(chatter_object)

 public:
  double result = 0;  // the test game's outcome: 1 won

  void bind(engine::VarVisitor& v) override {
    talk_controller::bind(v);
    v(NAMED(result));
  }
  void play_game() { launch<chatterwalk_object>(10); }
  void say_goodbye() {
    end_talk(0);
    coinville::make_talk_zone(*this, 400);
  }
  void pay() {
    end_talk(12);
    create<coinville::coin_object>(x, y);
  }
  // The offer again, from the drawing: its pointer comes with the next step's step handlers.
  void ask_again() {
    talk = 2;
    select = answer = 0;
  }

 protected:
  const coinville::talk_lines& lines() const override;
  void on_talk_start(hero_object& hero) override { hero.set_sprite("chatterhero_sprite"); }
};

const coinville::talk_if offer = coinville::var_is(&chatter_object::result, 0);
const coinville::talk_if yes = coinville::answered(1), no = coinville::answered(2);
const coinville::talk_lines chatter_lines = {
    {0, offer, "HELLO  THERE!"},
    {1, offer, "SHALL  WE  PLAY?"},
    {2, offer, coinville::yes_no_prompt},
    {3, offer && yes, "GREAT!"},
    {4, offer && yes, &chatter_object::play_game},
    {3, offer && no, "PITY."},
    {4, offer && no, &chatter_object::say_goodbye},
    {10, coinville::var_is(&chatter_object::result, 1), "WELL  DONE!"},
    {11, coinville::var_is(&chatter_object::result, 1), &chatter_object::pay},
    {20, coinville::var_is(&chatter_object::result, 1), coinville::level2_prompt},
    {21, coinville::answered(3), "AGAIN!"},
    {21, coinville::answered(4), "ENOUGH."},
    {30, &chatter_object::ask_again},
};
const coinville::talk_lines& chatter_object::lines() const { return chatter_lines; }

void define_chatter(engine::GameDef& def) {
  def.kinds.add<chatter_object>();
  def.kinds.add<chatterwalk_object>();
  def.kinds.add<chatterback_object>();
  def.sprites.define("chatterhero_sprite", [] { return engine::SpriteFrames{{engine::Image(4, 4, engine::white)}}; });
}

// ---------------------------------------------------------------- talk zone

TEST(TalkZone, PromptExactlyWithinTwentyPixelsOfTheZone) {
  struct Case {
    double offset;
    double interact;
  };
  for (Case c : {Case{0, 1}, {20, 1}, {-20, 1}, {21, 0}, {-21, 0}, {19.5, 1}}) {
    FrameWorld f;
    f.make<coinville::block2_object>(300, 260);
    f.make<hero_object>(300 + c.offset, 256);
    f.step();
    EXPECT_EQ(f.state().interact, c.interact) << "hero at zone " << c.offset;
    EXPECT_EQ(f.text("PRESS  E  TO  TALK") != nullptr, c.interact == 1) << "hero at zone " << c.offset;
  }
}

TEST(TalkZone, EveryZoneTestsAgainstTheEarliestOne) {
  FrameWorld f;
  f.make<coinville::block2_object>(100, 260);
  f.make<coinville::block2_object>(600, 260);
  hero_object* hero = f.make<hero_object>(600, 256);
  f.step();
  EXPECT_EQ(f.state().interact, 0);
  hero->x = 112;
  f.step();
  EXPECT_EQ(f.state().interact, 1);
}

TEST(TalkZone, AZoneCarriedInByAWalkerShowsThePromptOnceWithinReach) {
  FrameWorld f;
  auto* zone = f.make<coinville::block2_object>(830, 260);
  zone->hspeed = -2;
  f.make<hero_object>(700, 256);
  int steps = 0;
  while (f.state().interact == 0 && steps < 100) f.step(), ++steps;
  EXPECT_EQ(zone->x, 718);  // it stood at 720 when it tested, then moved on
  EXPECT_EQ(f.state().interact, 1);
}

TEST(TalkArrows, GiveWayToAPointerAndTheSeatedFiguresArrowToTheHero) {
  FrameWorld f;
  f.make<coinville::talkarrow2_object>(750, 384);
  auto* choice = f.make<coinville::arrows_object>(400, 380);
  EXPECT_TRUE(choice->shows("arrows_sprite"));
  EXPECT_EQ(choice->image_speed, 0.1);
  f.step(5);
  EXPECT_EQ(f.count<coinville::talkarrow2_object>(), 1);  // no hero and no pointer: stays
  EXPECT_EQ(f.count<coinville::arrows_object>(), 1);
  f.make<coinville::arrow_object>(250, 380);
  f.step();
  EXPECT_EQ(f.count<coinville::talkarrow2_object>(), 0);
  EXPECT_EQ(f.count<coinville::arrows_object>(), 0);

  f.one<coinville::arrow_object>()->destroy();
  f.make<coinville::talkarrow2_object>(750, 384);
  f.make<hero_object>(400, 256);  // the hero back from his seat
  f.step();
  EXPECT_EQ(f.count<coinville::talkarrow2_object>(), 0);
}

// ---------------------------------------------------------------- dialogue

class Dialogue : public ::testing::Test {
 protected:
  Dialogue() : f(define_chatter) {
    host = f.make<chatter_object>(460, 256);
    coinville::make_talk_zone(*host, 400);
    hero = f.make<hero_object>(400, 256);
    f.step();  // the zone tells the game state that the hero is near
  }
  void start_talk() { f.press(Key::fire); }
  void talk_to_question() {
    start_talk();
    f.press(Key::fire);
    f.press(Key::fire);
  }

  FrameWorld f;
  chatter_object* host = nullptr;
  hero_object* hero = nullptr;
};

TEST_F(Dialogue, ThePressThatStartsATalkShowsTheFirstLineWithoutAdvancing) {
  start_talk();
  EXPECT_EQ(hero->freeze, 1);
  EXPECT_EQ(host->talk, 0);
  EXPECT_TRUE(f.text("HELLO  THERE!"));
  EXPECT_EQ(f.played("talk_sound"), 1);
  EXPECT_EQ(f.count<coinville::block2_object>(), 0);
  EXPECT_TRUE(hero->shows("chatterhero_sprite"));
  EXPECT_EQ(f.count<coinville::talkarrow1_object>(), 1);
  EXPECT_EQ(host->talkarrow, 1);

  f.press(Key::fire);
  EXPECT_EQ(host->talk, 1);
  EXPECT_TRUE(f.text("SHALL  WE  PLAY?"));
  EXPECT_FALSE(f.text("HELLO  THERE!"));
  EXPECT_EQ(f.played("talk_sound"), 1);

  const engine::DrawRecord* line = f.text("SHALL  WE  PLAY?");
  ASSERT_TRUE(line);
  EXPECT_EQ(line->x, 400);
  EXPECT_EQ(line->y, 362);
  EXPECT_EQ(line->align, engine::Align::center);
}

TEST_F(Dialogue, FireAwayFromTheZoneStartsNothing) {
  hero->x = 379;
  f.step();
  start_talk();
  EXPECT_EQ(hero->freeze, 0);
  EXPECT_TRUE(f.texts().empty());
}

TEST_F(Dialogue, AQuestionPutsThePointerOnYesAndLeftRightMoveIt) {
  talk_to_question();
  auto* pointer = f.one<coinville::arrow_object>();
  ASSERT_TRUE(pointer);
  EXPECT_EQ(pointer->x, 250);
  EXPECT_EQ(pointer->y, 380);
  EXPECT_EQ(host->select, 1);
  EXPECT_EQ(f.count<coinville::talkarrow1_object>(), 0);
  ASSERT_TRUE(f.text("YES") && f.text("NO"));
  EXPECT_EQ(f.text("YES")->x, 300);
  EXPECT_EQ(f.text("NO")->x, 500);

  f.press(Key::right);
  EXPECT_EQ(pointer->x, 450);
  EXPECT_EQ(f.played("select1_sound"), 1);
  f.press(Key::right);
  EXPECT_EQ(f.played("select1_sound"), 0);
  f.press(Key::left);
  EXPECT_EQ(pointer->x, 250);
  EXPECT_EQ(f.played("select1_sound"), 1);
  EXPECT_EQ(host->talk, 2);  // the pointer keys never move the talk on
}

TEST_F(Dialogue, AQuestionAskedWhileDrawingCountsAPressOnlyOnceItsPointerStands) {
  start_talk();
  host->talk = 30;
  f.step();
  ASSERT_EQ(host->talk, 2);
  EXPECT_EQ(f.count<coinville::arrow_object>(), 0);
  f.press(Key::fire);  // seen before the step handlers put the pointer up
  EXPECT_EQ(host->talk, 2);
  EXPECT_EQ(host->answer, 0);
  EXPECT_EQ(f.played("talk_sound"), 0);
  EXPECT_EQ(f.count<coinville::arrow_object>(), 1);
  EXPECT_TRUE(f.text("YES") && f.text("NO"));
  f.press(Key::fire);
  EXPECT_EQ(host->answer, 1);
  EXPECT_EQ(host->talk, 3);
  EXPECT_TRUE(f.text("GREAT!"));
}

TEST_F(Dialogue, NoTakesTheAnswerAndShowsItsFirstLineInTheSamePress) {
  talk_to_question();
  f.press(Key::right);
  f.press(Key::fire);
  EXPECT_EQ(host->answer, 2);
  EXPECT_EQ(host->talk, 3);
  EXPECT_TRUE(f.text("PITY."));
  EXPECT_EQ(f.count<coinville::arrow_object>(), 0);
  EXPECT_EQ(f.count<coinville::talkarrow1_object>(), 1);  // back in the same step

  // The branch end frees the hero in the step of the last press and shows no line; the
  // prompt comes back with the re-created zone.
  f.press(Key::fire);
  EXPECT_EQ(hero->freeze, 0);
  EXPECT_EQ(host->talk, 0);
  EXPECT_EQ(host->talkarrow, 0);
  EXPECT_FALSE(f.text("PITY."));
  EXPECT_EQ(f.count<coinville::block2_object>(), 1);
  f.step();
  EXPECT_EQ(f.count<coinville::talkarrow1_object>(), 0);
  EXPECT_EQ(f.state().interact, 1);
}

TEST_F(Dialogue, YesLaunchesTheChallengeAndTheResultTalkRunsOnTheHerosReturn) {
  talk_to_question();
  f.press(Key::fire);
  EXPECT_EQ(host->answer, 1);
  EXPECT_TRUE(f.text("GREAT!"));

  f.press(Key::fire);  // the launch
  EXPECT_EQ(f.count<hero_object>(), 0);
  auto* walker = f.one<chatterwalk_object>();
  ASSERT_TRUE(walker);
  EXPECT_EQ(walker->x, 400);
  EXPECT_EQ(host->talk, 10);
  EXPECT_EQ(host->select, 0);
  EXPECT_EQ(host->talkarrow, 0);
  EXPECT_EQ(f.count<coinville::talkarrow1_object>(), 1);  // no hero to be free: it stays

  // Away: the host draws nothing and fire does not move its talk on.
  walker->destroy();
  f.press(Key::fire);
  EXPECT_EQ(host->talk, 10);
  EXPECT_TRUE(f.texts().empty());

  // Back with a win: the return walker makes the hero frozen, and the result line shows in
  // that same step's drawing.
  host->result = 1;
  f.make<chatterback_object>(400, 264);
  f.step(4);
  EXPECT_EQ(f.count<hero_object>(), 0);
  f.step();
  hero = f.one<hero_object>();
  ASSERT_TRUE(hero);
  EXPECT_EQ(hero->freeze, 1);
  EXPECT_EQ(hero->x, 408);
  EXPECT_TRUE(f.text("WELL  DONE!"));
  f.step();  // the host's next step puts up the talk arrow
  EXPECT_EQ(f.count<coinville::talkarrow1_object>(), 1);

  f.press(Key::fire);  // the paid end
  EXPECT_EQ(hero->freeze, 0);
  EXPECT_EQ(host->talk, 12);
  auto* coin = f.one<coinville::coin_object>();
  ASSERT_TRUE(coin);
  EXPECT_EQ(coin->x, 460);
}

// The host's room is kept while the game is played in frame_next, the offer's arrow with it;
// the result talk shows that arrow or its replacement, never both.
TEST_F(Dialogue, AResultTalkAfterAGameElsewhereShowsOneTalkArrow) {
  talk_to_question();
  f.press(Key::fire);
  f.press(Key::fire);  // the launch
  for (int i = 0; i < 100 && f.w().room().name == "frame_room"; ++i) f.step();
  ASSERT_EQ(f.w().room().name, "frame_next");
  f.w().goto_room("frame_room");
  f.step();
  host = f.one<chatter_object>();
  host->result = 1;
  f.make<chatterback_object>(400, 264);
  for (int i = 0; i < 10 && !f.one<hero_object>(); ++i) f.step();
  ASSERT_TRUE(f.one<hero_object>());
  for (int i = 0; i < 30; ++i) {
    EXPECT_TRUE(f.text("WELL  DONE!"));
    EXPECT_EQ(f.count<coinville::talkarrow1_object>(), 1) << "step " << i;
    f.step();
  }
  f.press(Key::fire);  // the paid end
  f.step();
  EXPECT_EQ(f.count<coinville::talkarrow1_object>(), 0);
}

TEST_F(Dialogue, TheSecondQuestionFollowsOnlyAFirstAndAnswersThreeOrFour) {
  host->result = 1;
  host->talk = 20;
  hero->freeze = 1;
  f.step();
  EXPECT_EQ(f.count<coinville::arrow_object>(), 0);  // no first question was put
  host->select = 1;
  f.step();
  EXPECT_EQ(f.count<coinville::arrow_object>(), 1);
  EXPECT_EQ(host->select, 2);
  f.press(Key::fire);
  EXPECT_EQ(host->answer, 3);
  EXPECT_TRUE(f.text("AGAIN!"));
}

TEST(DialogueTable, ConditionsCombine) {
  FrameWorld f(define_chatter);
  auto* host = f.make<chatter_object>(0, 0);
  const coinville::talk_if answered_no = coinville::answered(2);
  EXPECT_FALSE(answered_no(*host));
  EXPECT_TRUE((!answered_no)(*host));
  host->answer = 2;
  EXPECT_TRUE((answered_no && offer)(*host));
  host->result = 1;
  EXPECT_FALSE((answered_no && offer)(*host));
  EXPECT_TRUE(coinville::talk_if{}(*host));
}

}  // namespace

/*
 * Plays the title room step by step and checks what it shows against a fixed timetable: nine
 * scenes, each with its own actor, with the blinking title picture between them. The long tests
 * squeeze the show into runs of equal looks and compare whole lists. The others jump straight to a
 * moment by a step count taken from that same timetable, so a change in one scene's length shifts
 * the later moments too. The remaining tests cover the keys and the version text.
 */
#include <string>
#include <utility>
#include <vector>

#include "core/title/title.h"
#include "support/game_fixture.h"

namespace coinville {
namespace {

using engine::Key;

class Title : public game_test::GameFixture {
 protected:
  void SetUp() override { start(); }

  // The scene now on the stage (its actor), or null while the title picture shows.
  engine::Instance* actor() const {
    // Every scene's actor derives from title_actor, so the cast finds it without naming the nine
    // kinds.
    for (const auto& i : world.instances())
      if (dynamic_cast<const title_actor*>(i.get())) return i.get();
    return nullptr;
  }
  int props() const {
    return count<titlearcadesmall_object>() + count<titlearcadesmallflash_object>() +
           count<titledinerorder_object>() + count<vine_object>() + count<titlebench_object>();
  }
};

// What the stage shows, step after step, as runs: the actor's kind, or the title picture.
std::vector<std::pair<std::string, int>> add_run(std::vector<std::pair<std::string, int>> runs, const std::string& what) {
  // Only the last run is compared, so a look that returns after another one opens a new run
  // instead of adding to its old one.
  if (runs.empty() || runs.back().first != what)
    runs.push_back({what, 1});
  else
    runs.back().second += 1;
  return runs;
}

TEST_F(Title, FirstSceneBeginsAtOnceAndTheCycleRunsThroughAllNineForEver) {
  EXPECT_EQ(room(), "title");
  ASSERT_NE(first<titleherowin_object>(), nullptr);
  EXPECT_EQ(first<titleherowin_object>()->x, 250);
  EXPECT_EQ(first<titleherowin_object>()->y, 196);

  std::vector<std::pair<std::string, int>> runs;
  // The loop ends as soon as the 20th run opens, which is why the last expected entry is a picture
  // of just 1 step. The first 18 runs are one full round of 4150 steps; the 19th shows the first
  // scene coming back.
  while (runs.size() < 20) {
    steps();
    engine::Instance* a = actor();
    ASSERT_TRUE(a || count<titletext_object>() == 1);
    if (!a) {
      EXPECT_EQ(props(), 0) << "a scene's props go with it";
    }
    runs = add_run(std::move(runs), a ? a->kind_name() : "picture");
  }
  const std::vector<std::pair<std::string, int>> expected = {
      {"titleherowin_object", 300},     {"picture", 145}, {"titleheroskate_object", 76},
      {"picture", 145},                 {"titleheroarcade_object", 450}, {"picture", 145},
      {"titleherodiner_object", 465},   {"picture", 145}, {"titleheroballoon_object", 201},
      {"picture", 145},                 {"titleherofight_object", 466},  {"picture", 145},
      {"titleheroclimb_object", 271},   {"picture", 145}, {"titleherorun_object", 76},
      {"picture", 145},                 {"titleherobench_object", 540},  {"picture", 145},
      {"titleherowin_object", 300},     {"picture", 1}};
  EXPECT_EQ(runs, expected);
}

TEST_F(Title, TitlePictureBlinksEveryFifteenSteps) {
  // The first scene lasts 300 steps, so step 301 is the first with the title picture.
  steps(301);
  titletext_object* picture = first<titletext_object>();
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->x, 400);
  EXPECT_EQ(picture->y, 200);
  EXPECT_TRUE(picture->shows("titletext_sprite"));
  EXPECT_EQ(first<titlecontrol_object>()->heroselect, 1);
  std::string frames;
  // The frame is read before stepping, so the first character belongs to step 301 itself.
  for (int i = 0; i < 60; ++i) {
    frames += char('0' + int(picture->frame));
    steps();
  }
  EXPECT_EQ(frames, std::string(15, '0') + std::string(15, '1') + std::string(15, '0') + std::string(15, '1'));
}

// Each scene's actor, step by step: its picture, its height, and whether it is animated.
std::string look_of(const engine::Instance& a) {
  // The height is cut to whole pixels, so a move within the same pixel does not start a new run.
  return a.sprite_name() + "@" + std::to_string(int(a.y)) + (a.image_speed > 0 ? "~" : "");
}

TEST_F(Title, EveryScenePlaysItsPicturesForTheirSteps) {
  using Runs = std::vector<std::pair<std::string, int>>;
  std::vector<Runs> scenes(1);
  std::string last_kind = "titleherowin_object";
  // The eleventh entry only marks that the tenth scene is complete; it is never compared.
  while (scenes.size() < 11) {  // until the second round's second scene begins
    steps();
    engine::Instance* a = actor();
    if (!a) continue;
    // Steps with the title picture are skipped above, so a new scene is known only by a new kind.
    // This works because no scene is followed by itself.
    if (a->kind_name() != last_kind) scenes.emplace_back(), last_kind = a->kind_name();
    scenes.back() = add_run(std::move(scenes.back()), look_of(*a));
  }
  // Each of the three kicks is done three times, 12 steps moving and 12 still, 216 steps in all.
  // With 75 + 50 before and 50 + 75 after, that makes the fight's 466 steps in the cycle test.
  Runs kicks;
  for (const char* k : {"herodojokick_sprite", "herodojokicklow_sprite", "herodojokickhigh_sprite"})
    for (int i = 0; i < 3; ++i) kicks.push_back({std::string(k) + "@200~", 12}), kicks.push_back({std::string(k) + "@200", 12});
  Runs fight = {{"herowalkright_sprite@196~", 75}, {"herodojo_object@200", 50}};
  fight.insert(fight.end(), kicks.begin(), kicks.end());
  fight.insert(fight.end(), {{"herodojo_object@200", 50}, {"herowalkright_sprite@196~", 75}});
  const std::vector<Runs> expected = {
      {{"herowalkright_sprite@196~", 76}, {"herowin_sprite@196", 150}, {"herowalkright_sprite@196~", 74}},
      {{"heroskateleft_sprite@200", 76}},
      {{"herowalkright_sprite@196~", 71}, {"heroarcade3_sprite@196", 300}, {"herowalkright_sprite@196~", 79}},
      {{"dinerheroleft_sprite@196~", 75}, {"dinerherodown_sprite@196", 315}, {"dinerheroleft_sprite@196~", 75}},
      {{"balloon_sprite@398", 1}},  // the balloon rises: its height changes every step
      fight,
      {{"heroclimbleft_sprite@61~", 1}},
      {{"herorunright_sprite@196~", 38}, {"heroslideright_sprite@196", 38}},
      {{"herowalkleft_sprite@196~", 76}, {"herosit1_sprite@194~", 45}, {"herosit2_sprite@194", 300},
       {"herosit2_sprite@194~", 45}, {"herowalkleft_sprite@196~", 74}},
      {{"herowalkright_sprite@196~", 76}, {"herowin_sprite@196", 150}, {"herowalkright_sprite@196~", 74}},
  };
  for (size_t i = 0; i < expected.size(); ++i) {
    // The balloon and the climber change height at every step, so each step is a run of its own.
    // The first look and the number of runs, equal to the scene's steps, stand in for a list of
    // hundreds of entries.
    if (i == 4 || i == 6) {
      EXPECT_EQ(scenes[i].front(), expected[i].front()) << "scene " << i;
      EXPECT_EQ(int(scenes[i].size()), i == 4 ? 201 : 271) << "scene " << i;
      continue;
    }
    EXPECT_EQ(scenes[i], expected[i]) << "scene " << i;
  }
}

TEST_F(Title, TheCheerAlternatesItsFramesEveryFifteenSteps) {
  // The hero walks in for 76 steps at 2 pixels each, from x 250 to 402, and step 77 is the first
  // of the cheer.
  steps(77);
  titleherowin_object* hero = first<titleherowin_object>();
  ASSERT_TRUE(hero->shows("herowin_sprite"));
  EXPECT_EQ(hero->x, 402);
  EXPECT_EQ(hero->heromove, 1);
  std::string frames;
  for (int i = 0; i < 45; ++i) {
    frames += char('0' + int(hero->frame));
    steps();
  }
  EXPECT_EQ(frames, std::string(15, '0') + std::string(15, '1') + std::string(15, '0'));
}

TEST_F(Title, TheWaitersOrderRunsThroughTheItemsAndWalksAlong) {
  // The scenes and pictures before this one take 300 + 145 + 76 + 145 + 450 + 145 = 1261 steps, so
  // the waiter first shows at step 1262 and walks for 75 steps.
  steps(1262 + 75);  // the waiter has just stopped at x 400
  titleherodiner_object* waiter = first<titleherodiner_object>();
  ASSERT_NE(waiter, nullptr);
  EXPECT_EQ(waiter->x, 400);
  EXPECT_EQ(waiter->frame, 3);
  titledinerorder_object* order = first<titledinerorder_object>();
  ASSERT_NE(order, nullptr);
  EXPECT_EQ(order->x, 380);
  EXPECT_EQ(order->y, 170);
  std::vector<std::string> items;
  // Nine items of 35 steps fill the 315 steps that the waiter stands still.
  for (int i = 0; i < 9; ++i) {
    items.push_back(order->sprite_name());
    steps(35);
  }
  EXPECT_EQ(items, (std::vector<std::string>{"dinercake_sprite", "dinercoffee_sprite", "dinericecream_sprite",
                                              "dinerjuice_sprite", "dinercake_sprite", "dinercoffee_sprite",
                                              "dinericecream_sprite", "dinerjuice_sprite", "dinercake_sprite"}));
  // 35 steps after the last item both walk left together.
  EXPECT_EQ(order->hspeed, -2);
  EXPECT_EQ(waiter->hspeed, -2);
  steps(20);
  // They stood 20 apart, at 400 and 380, and the same speed must keep that gap.
  EXPECT_EQ(waiter->x - order->x, 20);
  EXPECT_TRUE(order->shows("dinercake_sprite"));
}

TEST_F(Title, FireStartsTheIntroductionAtAnyMoment) {
  for (Key k : {Key::fire, Key::space, Key::enter, Key::z, Key::x, Key::e})
    for (int moment : {0, 100, 350, 700}) {
      start();
      steps(moment);
      // Comparing with the count just before the press leaves out plays from earlier rounds of the
      // loop.
      const int before = times_played("select2_sound");
      press(k);
      EXPECT_EQ(room(), "introduction") << engine::key_name(k) << " at step " << moment;
      EXPECT_EQ(times_played("select2_sound"), before + 1);
      EXPECT_EQ(count<titletext_object>() + count<titlecontrol_object>(), 0) << "nothing of the title stays";
    }
}

TEST_F(Title, AltAndOtherKeysDoNothing) {
  for (Key k : {Key::alt, Key::c, Key::r, Key::left, Key::up}) {
    start();
    press(k);
    // The extra steps would also catch a room change that comes some steps after the press.
    steps(10);
    EXPECT_EQ(room(), "title") << engine::key_name(k);
    EXPECT_FALSE(world.ended());
  }
}

TEST_F(Title, EscapeEndsTheProgram) {
  steps(350);  // also while the title picture shows
  press(Key::escape);
  EXPECT_TRUE(world.ended());
  EXPECT_EQ(room(), "title");
}

TEST_F(Title, VersionIsDrawnEveryStepInTheSmallFont) {
  for (int i = 0; i < 3; ++i) {
    // This looks at steps 1, 151 and 301: twice during the first scene and once on the title
    // picture.
    steps(i == 0 ? 1 : 150);
    const engine::DrawRecord* version = drawn("Vers. 1.6");
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version->name, "font5");
    EXPECT_EQ(version->x, 10);
    EXPECT_EQ(version->y, 10);
    EXPECT_EQ(version->color, 16777215);
  }
}

}  // namespace
}  // namespace coinville

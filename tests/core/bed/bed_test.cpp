#include "core/bed/bed.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/named.h"
#include "core/town_fixture.h"

namespace town_test {
namespace {

namespace fs = std::filesystem;
using coinville::arrowsmagicbox_object;
using coinville::bed_object;
using coinville::saveloadcontrol_object;
using engine::Key;

// The game in the house, its save slot in a folder of the test's own.
class Bed : public Town {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "coinville-bed-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    saves = pattern;
    world.set_save_dir(saves.string());
    start("house");
  }
  void TearDown() override { fs::remove_all(saves); }

  fs::path saves;
  fs::path slot() const { return saves / "savegame"; }

  bed_object& bed() { return *first<bed_object>(); }
  saveloadcontrol_object* menu() { return first<saveloadcontrol_object>(); }

  // The hero walks up to the bed and presses fire: he lies down and the menu opens.
  void go_to_bed() {
    ASSERT_NE(hero(), nullptr);
    hero()->x = 530;
    press(Key::fire);
    ASSERT_EQ(count<coinville::hero_object>(), 0);
    ASSERT_NE(menu(), nullptr);
  }
  // From the menu just opened (on EXIT): Right to the choice, then fire.
  void choose(double choice) {
    for (double c = saveloadcontrol_object::exit_choice; c < choice; ++c) press(Key::right);
    press(Key::fire);
  }
  void expect_hero_up_beside_the_bed() {
    ASSERT_EQ(count<coinville::hero_object>(), 1);
    EXPECT_EQ(hero()->x, 500);
    EXPECT_EQ(hero()->y, 256);
    EXPECT_TRUE(hero()->shows("herostandleft_sprite"));
    EXPECT_EQ(room(), "house");
    EXPECT_EQ(count<saveloadcontrol_object>(), 0);
    EXPECT_EQ(count<arrowsmagicbox_object>(), 0);
    EXPECT_TRUE(bed().shows("bed1_sprite"));
    EXPECT_EQ(bed().frame, 0);
  }
  void write_slot(const std::string& text) { std::ofstream(slot()) << text; }
};

TEST_F(Bed, PromptShowsAtTheBedAndNotWhileTheMenuIsOpen) {
  steps();
  EXPECT_EQ(state().interactitem, 0);
  hero()->x = 530;
  steps();
  EXPECT_EQ(state().interactitem, 1);
  EXPECT_TRUE(drew("PRESS  E  TO  INTERACT"));
  press(Key::fire);
  steps();
  EXPECT_EQ(state().interactitem, 0);
  EXPECT_FALSE(drew("PRESS  E  TO  INTERACT"));
}

TEST_F(Bed, MenuOpensOnExitAndWrapsRoundBothWays) {
  go_to_bed();
  EXPECT_TRUE(drew("EXIT"));
  const auto* arrows = first<arrowsmagicbox_object>();
  ASSERT_NE(arrows, nullptr);
  EXPECT_EQ(arrows->x, 400);
  EXPECT_EQ(arrows->y, 380);
  EXPECT_TRUE(arrows->shows("arrowsmagicbox_sprite"));
  struct Case {
    Key key;
    const char* word;
  };
  const Case cases[] = {{Key::left, "LOAD"},  {Key::left, "SAVE"},  {Key::left, "EXIT"},
                        {Key::right, "SAVE"}, {Key::right, "LOAD"}, {Key::right, "EXIT"}};
  for (const Case& c : cases) {
    world.mixer().clear_played();
    press(c.key);
    EXPECT_TRUE(drew(c.word)) << c.word;
    EXPECT_EQ(times_played("select1_sound"), 1) << c.word;
  }
  // A YES/NO pointer takes the place of the choice arrows.
  create("arrow_object", 250, 380);
  steps();
  EXPECT_EQ(count<arrowsmagicbox_object>(), 0);
}

TEST_F(Bed, SleepsInTurnsOfHundredStepsFromFrameZeroEachTime) {
  go_to_bed();
  auto expect_frame = [&](double frame) {
    EXPECT_TRUE(bed().shows("bed2_sprite"));
    EXPECT_EQ(bed().frame, frame);
  };
  steps(100);
  expect_frame(0);
  steps();
  expect_frame(1);
  steps(99);
  expect_frame(1);
  steps();
  expect_frame(0);
  steps(120);  // in frame 1 again: getting up and lying down starts from frame 0
  expect_frame(1);
  press(Key::fire);
  steps();
  EXPECT_EQ(bed().bedmove, 0);
  go_to_bed();
  steps(100);
  expect_frame(0);
}

TEST_F(Bed, TheTelevisionKeepsThePromptAndItsWatcherIsNotShownAsleep) {
  hero()->x = 360;  // at the television beside the door
  steps(2);
  EXPECT_EQ(state().interactitem, 1);
  hero()->x = 450;
  steps();
  EXPECT_EQ(state().interactitem, 0);

  hero()->x = 360;
  press(Key::fire);  // he sits down before the set
  ASSERT_EQ(count<coinville::hero_object>(), 0);
  ASSERT_EQ(world.count(world.def().kinds.find("herotelevision_object")), 1);
  steps(150);
  EXPECT_EQ(count<coinville::hero_object>(), 0);  // still watching
  EXPECT_TRUE(bed().shows("bed1_sprite"));
  EXPECT_EQ(bed().bedmove, 0);
}

TEST_F(Bed, ExitGetsTheHeroUpAndTheClosingPressDoesNotSendHimBack) {
  bed().x = 540;  // so that the hero who gets up at x 500 stands at the bed
  go_to_bed();
  down(Key::fire);
  steps();
  expect_hero_up_beside_the_bed();
  EXPECT_EQ(hero()->pressfire, 0);
  steps(10);  // fire still held
  up(Key::fire);
  steps();
  EXPECT_EQ(count<coinville::hero_object>(), 1);
  EXPECT_EQ(state().interactitem, 1);
  EXPECT_FALSE(fs::exists(slot()));
  press(Key::fire);  // a new press does
  EXPECT_NE(menu(), nullptr);
}

TEST_F(Bed, LoadGivesBackTheGameAsSavedIncludingAKeptRoomOfAnotherDistrict) {
  const engine::KindId seller = world.def().kinds.find("city03control_object");
  auto seller_talk = [&] { return coinville::var_named(*world.first(seller), "talk"); };
  world.start_in("city03");
  steps();
  coinville::set_var_named(*world.first(seller), "talk", 5);
  world.goto_room("house");
  steps();
  ASSERT_EQ(room(), "house");
  state().coins = 7;
  state().catchplay = state().gamecatch = 1;
  state().vgracewin = 2;

  go_to_bed();
  press(Key::right);
  const double minutes = state().clockminutes, hours = state().clockhours;
  press(Key::fire);
  expect_hero_up_beside_the_bed();
  ASSERT_TRUE(fs::exists(slot()));

  // The game goes on and changes.
  state().coins = 0;
  state().catchplay = state().gamecatch = state().vgracewin = 0;
  world.goto_room("city03");
  steps();
  coinville::set_var_named(*world.first(seller), "talk", 9);
  world.goto_room("house");
  steps(300);

  go_to_bed();
  choose(saveloadcontrol_object::load_choice);
  expect_hero_up_beside_the_bed();
  EXPECT_EQ(state().coins, 7);
  EXPECT_EQ(state().catchplay, 1);
  EXPECT_EQ(state().gamecatch, 1);
  EXPECT_EQ(state().vgracewin, 2);
  EXPECT_EQ(state().clockminutes, minutes);
  EXPECT_EQ(state().clockhours, hours);
  world.goto_room("city03");
  steps();
  EXPECT_EQ(seller_talk(), 5);
}

TEST_F(Bed, LoadWithoutAGoodSlotLeavesTheGameAsItIs) {
  steps();
  std::string other_version = world.save_state();
  const std::string version = "\"version\":1";
  ASSERT_NE(other_version.find(version), std::string::npos);
  other_version.replace(other_version.find(version), version.size(), "\"version\":2");
  struct Case {
    const char* what;
    const char* text;  // null: no slot at all
  } const cases[] = {
      {"no slot", nullptr}, {"not a saved game", "{ this is not"}, {"another version", other_version.c_str()}};
  for (const Case& c : cases) {
    fs::remove(slot());
    if (c.text) write_slot(c.text);
    state().coins = 3;
    go_to_bed();
    choose(saveloadcontrol_object::load_choice);
    expect_hero_up_beside_the_bed();
    EXPECT_EQ(state().coins, 3) << c.what;
    down(Key::left);
    steps(5);
    up(Key::left);
    EXPECT_LT(hero()->x, 500) << c.what;  // and he walks on
  }
}

TEST_F(Bed, SaveThatCannotBeWrittenLosesNothing) {
  std::ofstream(saves / "file") << "in the way";
  world.set_save_dir((saves / "file" / "saves").string());
  state().coins = 4;
  go_to_bed();
  choose(saveloadcontrol_object::save_choice);
  expect_hero_up_beside_the_bed();
  steps(10);
  EXPECT_EQ(state().coins, 4);
  EXPECT_EQ(room(), "house");
}

}  // namespace
}  // namespace town_test

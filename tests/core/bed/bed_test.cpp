#include "core/bed/bed.h"

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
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
  void hold_key(Key k, int n) {
    down(k);
    steps(n);
    up(k);
  }
  void write_slot(const std::string& text) { std::ofstream(slot()) << text; }
  std::string slot_bytes() const {
    std::ifstream in(slot(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  // Chooses SAVE or LOAD at the bed and returns what went to the standard error meanwhile.
  std::string choose_at_bed(double choice) {
    go_to_bed();
    testing::internal::CaptureStderr();
    choose(choice);
    return testing::internal::GetCapturedStderr();
  }
  // The notice `text` stands in white game_font, centred on (400, 362).
  void expect_notice(std::string_view text) {
    const engine::DrawRecord* line = drawn(text);
    ASSERT_NE(line, nullptr) << text;
    EXPECT_EQ(line->name, "game_font");
    EXPECT_EQ(line->color, 16777215);
    EXPECT_EQ(line->align, engine::Align::center);
    EXPECT_EQ(std::pair(line->x, line->y), std::pair(400.0, 362.0));
  }
  // One line on the standard error that names the slot's path.
  void expect_one_reason(const std::string& said, const std::string& path) {
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find(path), std::string::npos) << said;
  }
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

// Every fire key goes on working in the game that a load brings back: the run's key
// mappings are not the saved game's. The bench man's offer moves on one line per key.
TEST_F(Bed, EveryFireKeyMovesATalkOnAfterALoad) {
  go_to_bed();
  choose(saveloadcontrol_object::save_choice);
  go_to_bed();
  choose(saveloadcontrol_object::load_choice);
  steps();
  expect_hero_up_beside_the_bed();
  world.goto_room("park02");
  steps();
  ASSERT_EQ(room(), "park02");
  const engine::Instance* zone = world.first(world.def().kinds.find("block2_object"));
  ASSERT_NE(zone, nullptr);
  hero()->x = zone->x;
  steps();
  press(Key::fire);
  ASSERT_TRUE(drew("ZZZZZZZZ...HUH?"));
  struct Case {
    Key key;
    const char* line;
  } const cases[] = {
      {Key::space, "OH,  HELLO  THERE!"},
      {Key::enter, "SORRY,  I  MUST  HAVE  DOZED  OFF  FOR  A  MOMENT."},
      {Key::alt, "I  COULD  SIT  ON  THIS  BENCH  ALL  DAY  LONG."},
      {Key::x, "IT'S  SO  MUCH  FUN  TO  ENJOY  THE  VIEW  AND"},
      {Key::z, "TO  COUNT  ALL  THE  ANIMALS  THAT  PASS  BY!"},
      {Key::e, "WOULD  YOU  LIKE  TO  GIVE  IT  A  TRY?"},
  };
  for (const Case& c : cases) {
    press(c.key);
    EXPECT_TRUE(drew(c.line)) << engine::key_name(c.key);
  }
}

TEST_F(Bed, LoadWithoutAGoodSlotSaysSoAndLeavesGameAndSlotAsTheyAre) {
  steps();
  std::string other_version = world.save_state();
  const std::string version = "\"version\":1";
  ASSERT_NE(other_version.find(version), std::string::npos);
  other_version.replace(other_version.find(version), version.size(), "\"version\":2");
  enum class Slot { none, text, folder };
  struct Case {
    const char* what;
    Slot slot;
    std::string text;
    std::string_view notice;
  } const cases[] = {
      {"no slot", Slot::none, "", "NO  SAVED  GAME"},
      {"not a saved game", Slot::text, "{ this is not", "SAVED  GAME  CANNOT  BE  READ"},
      {"another version", Slot::text, other_version, "SAVED  GAME  CANNOT  BE  READ"},
      {"a folder in its place", Slot::folder, "", "SAVED  GAME  CANNOT  BE  READ"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(slot());
    if (c.slot == Slot::text) write_slot(c.text);
    if (c.slot == Slot::folder) fs::create_directory(slot());
    state().coins = 3;
    const std::string said = choose_at_bed(saveloadcontrol_object::load_choice);
    expect_hero_up_beside_the_bed();
    expect_notice(c.notice);
    expect_one_reason(said, slot().string());
    EXPECT_EQ(state().coins, 3);
    if (c.slot == Slot::text) {
      EXPECT_EQ(slot_bytes(), c.text) << "the damaged slot stays";
    }
    if (c.slot == Slot::folder) {
      EXPECT_TRUE(fs::is_directory(slot()));
    }
    down(Key::left);
    steps(5);
    up(Key::left);
    EXPECT_LT(hero()->x, 500);  // and he walks on
  }
}

TEST_F(Bed, SaveSaysWhetherItWasMadeAndOneThatFailsKeepsTheOldSlot) {
  state().coins = 4;
  std::string said = choose_at_bed(saveloadcontrol_object::save_choice);
  expect_notice("GAME  SAVED");
  EXPECT_EQ(said, "");
  const std::string saved = slot_bytes();
  ASSERT_FALSE(saved.empty());

  // A folder where the save writes its new file first: the old slot stays byte for byte.
  fs::create_directory(saves / "savegame.tmp");
  state().coins = 9;
  said = choose_at_bed(saveloadcontrol_object::save_choice);
  expect_hero_up_beside_the_bed();
  expect_notice("GAME  NOT  SAVED");
  expect_one_reason(said, slot().string() + ".tmp");
  EXPECT_EQ(slot_bytes(), saved);

  // A file where the save folder should be.
  std::ofstream(saves / "file") << "in the way";
  world.set_save_dir((saves / "file" / "saves").string());
  said = choose_at_bed(saveloadcontrol_object::save_choice);
  expect_notice("GAME  NOT  SAVED");
  expect_one_reason(said, (saves / "file").string());
  steps(10);
  EXPECT_EQ(state().coins, 9);
  EXPECT_EQ(room(), "house");
}

// The word of a save stands for 180 steps while the hero stays by the bed; it goes at
// once when he walks away from it or lies down again.
TEST_F(Bed, ASaveNoticeStaysUntilItsTimeIsUpOrTheHeroWalksAway) {
  choose_at_bed(saveloadcontrol_object::save_choice);
  EXPECT_TRUE(drew("GAME  SAVED"));
  hold_key(Key::right, 3);  // towards the bed is not away
  steps(176);
  EXPECT_TRUE(drew("GAME  SAVED")) << "its 180th step";
  steps();
  EXPECT_FALSE(drew("GAME  SAVED"));

  choose_at_bed(saveloadcontrol_object::save_choice);
  steps(20);
  EXPECT_TRUE(drew("GAME  SAVED"));
  down(Key::left);
  steps();
  up(Key::left);
  EXPECT_FALSE(drew("GAME  SAVED"));

  choose_at_bed(saveloadcontrol_object::save_choice);
  go_to_bed();
  EXPECT_FALSE(drew("GAME  SAVED"));
  EXPECT_TRUE(drew("EXIT"));
}

}  // namespace
}  // namespace town_test

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "game/game.h"
#include "script/script_files.h"

// --save-dir keeps the real game's save slot between runs, so that a test can damage it in
// between and see what the next run makes of it.
namespace {

namespace fs = std::filesystem;

// Sits down on the bed in the house and picks a menu word: right of EXIT is SAVE, left LOAD.
std::string at_the_bed(int coins, const char* turn) {
  return "room house\nstep 1\nset control_object.coins " + std::to_string(coins) +
         "\nset hero_object.x 530\npress fire\npress " + turn + "\npress fire\n";
}

class ScriptSaveDir : public testing::Test {
 protected:
  void SetUp() override {
    // The temporary folder is shared by every run on the machine: each run keeps to its own.
    dir_ = fs::path(testing::TempDir()) / ("script_save_dir_test." + std::to_string(getpid())) /
           testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_.parent_path()); }

  int run(const std::string& text, const std::vector<std::string>& options) {
    const fs::path script = dir_ / "run.script";
    std::ofstream(script) << text;
    std::vector<std::string> args = options;
    args.push_back(script.string());
    out_.str("");
    std::ostringstream err;
    return script::run_script_files(coinville::game(), args, out_, err);
  }

  static std::string contents(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  fs::path dir_;
  std::ostringstream out_;
};

TEST_F(ScriptSaveDir, TheSlotOutlivesTheRunAndADamagedOneIsRefused) {
  const fs::path saves = dir_ / "made" / "here";  // made when missing
  const fs::path slot = saves / "savegame";
  ASSERT_EQ(run(at_the_bed(6, "right"), {"--save-dir", saves.string()}), 0) << out_.str();
  ASSERT_TRUE(fs::is_regular_file(slot));
  const std::string saved = contents(slot);

  // Cut in half, the slot is refused: the running game goes on as it was.
  std::ofstream(slot, std::ios::binary | std::ios::trunc) << saved.substr(0, saved.size() / 2);
  const std::string load_keeps_two = at_the_bed(2, "left") + "expect control_object.coins == 2\nexpect hero_object.x == 500\n";
  EXPECT_EQ(run(load_keeps_two, {"--save-dir", saves.string()}), 0) << out_.str();
  EXPECT_EQ(contents(slot), saved.substr(0, saved.size() / 2));  // the failed load left it alone

  // Mended, it loads: the six saved coins come back.
  std::ofstream(slot, std::ios::binary | std::ios::trunc) << saved;
  EXPECT_EQ(run(at_the_bed(2, "left") + "expect control_object.coins == 6\n", {"--save-dir", saves.string()}), 0)
      << out_.str();

  // Without the option a run saves into a scratch folder of its own: nothing reaches ours.
  fs::remove(slot);
  EXPECT_EQ(run(at_the_bed(6, "right"), {}), 0) << out_.str();
  EXPECT_FALSE(fs::exists(slot));
}

// `expect slot` compares the running game with the slot: the same right after a load, a
// failure naming the first line that differs once the game has moved on.
TEST_F(ScriptSaveDir, ExpectSlotComparesTheRunningGameWithTheSlot) {
  const std::string saves = (dir_ / "slots").string();
  EXPECT_EQ(run("room house\nstep 1\nexpect slot savegame\n", {"--save-dir", saves}), 1);
  EXPECT_NE(out_.str().find(":3: expected the game saved in slot savegame, got no slot savegame\n"),
            std::string::npos)
      << out_.str();

  ASSERT_EQ(run(at_the_bed(6, "right"), {"--save-dir", saves}), 0) << out_.str();
  const std::string loaded = at_the_bed(2, "left") + "expect slot savegame\n";
  EXPECT_EQ(run(loaded, {"--save-dir", saves}), 0) << out_.str();
  EXPECT_EQ(run(loaded + "step 1\nexpect slot savegame\n", {"--save-dir", saves}), 1);
  EXPECT_NE(out_.str().find("expected the game saved in slot savegame, got a game that differs at its line"),
            std::string::npos)
      << out_.str();
}

TEST_F(ScriptSaveDir, OptionsAreCheckedBeforeAnythingRuns) {
  const fs::path file = dir_ / "a_file";
  std::ofstream(file) << "not a folder";
  const std::vector<std::vector<std::string>> refused = {
      {"--save-dir"}, {"--save-dir", ""}, {"--save-dir", file.string()}, {"--frobnicate"}};
  for (const auto& options : refused) {
    SCOPED_TRACE(options.back());
    EXPECT_EQ(run("room house\nexpect room house\n", options), 2);
    EXPECT_EQ(out_.str(), "");
  }
}

}  // namespace

/*
 * Runs whole script files through run_script_files and checks the three things a caller sees: exit
 * status, standard output and error output. The fixture writes the scripts into a folder of its
 * own, and its run method keeps the output of the latest call only. Status 0 means that all went
 * well, 1 that an expectation failed or a script had an error, and 2 that the command line was
 * unusable.
 */
#include "script/script_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tools/script_test_game.h"

namespace {

namespace fs = std::filesystem;

class ScriptFiles : public testing::Test {
 protected:
  void SetUp() override {
    // One folder per test: ctest runs the tests side by side.
    dir_ = fs::path(testing::TempDir()) / "script_files_test" /
           testing::UnitTest::GetInstance()->current_test_info()->name();
    // Nothing is removed after a test, so leftovers of an earlier run are cleared here.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }

  // A name may contain a subfolder, but the test must create that folder first.
  std::string file(const std::string& name, const std::string& text) {
    const fs::path p = dir_ / name;
    std::ofstream(p) << text;
    return p.string();
  }

  int run(const std::vector<std::string>& paths) {
    // Both streams are emptied so that each check sees one run; text needed later must be copied
    // before the next call.
    out_.str("");
    err_.str("");
    return script::run_script_files(script_test::game(), paths, out_, err_);
  }

  fs::path dir_;
  std::ostringstream out_, err_;
};

TEST_F(ScriptFiles, SummaryAndExitStatus) {
  const std::string pass = file("pass.script", "room hall\nexpect room hall\nexpect count keys_object == 1\n");
  const std::string fail = file("fail.script", "room hall\nexpect room yard\n");
  const std::string broken = file("broken.script", "room hall\nexpect room hall\njump\nexpect room hall\n");

  EXPECT_EQ(run({pass}), 0);
  // Only expect lines are counted: the script has three lines, but room hall is a command.
  EXPECT_EQ(out_.str(), "2 passed, 0 failed\n");

  EXPECT_EQ(run({pass, fail}), 1);
  EXPECT_EQ(out_.str(), fail + ":2: expected room yard, got hall\n2 passed, 1 failed\n");

  // Each file runs on a fresh world; an error stops only its own file.
  EXPECT_EQ(run({broken, pass}), 1);
  // One expectation passes before jump and two in the second file, which makes 3. The error is not
  // counted as a failure, yet the status is still 1.
  EXPECT_EQ(out_.str(), broken + ":3: error: unknown command \"jump\"\n3 passed, 0 failed\n");
  EXPECT_EQ(err_.str(), "");
}

// An included file runs in place, read from the including file's folder; a failure in it
// names its own line and the line that included it.
TEST_F(ScriptFiles, IncludeRunsAnotherFileInPlace) {
  fs::create_directories(dir_ / "parts");
  file("parts/to_yard.part", "press enter\nexpect room hall\n");
  file("parts/outer.part", "include to_yard.part\n");
  const std::string main = file("main.script", "room hall\ninclude parts/outer.part\nexpect room yard\n");
  EXPECT_EQ(run({main}), 1);
  const std::string inner = (dir_ / "parts" / "to_yard.part").string();
  const std::string outer = (dir_ / "parts" / "outer.part").string();
  EXPECT_EQ(out_.str(), inner + ":2: expected room hall, got yard (included from " + outer +
                            ":1) (included from " + main + ":2)\n1 passed, 1 failed\n");

  // A missing file, or one that includes itself, is an error that ends the script.
  const std::string missing = file("missing.script", "room hall\ninclude nowhere.part\nexpect room hall\n");
  EXPECT_EQ(run({missing}), 1);
  // The expectation after the failed include never runs, hence 0 passed.
  EXPECT_EQ(out_.str(), missing + ":2: error: cannot read \"" + (dir_ / "nowhere.part").string() +
                            "\"\n0 passed, 0 failed\n");
  const std::string loop = file("loop.script", "include loop.script\n");
  EXPECT_EQ(run({loop}), 1);
  // The endless include is stopped by a depth limit.
  EXPECT_NE(out_.str().find("error: includes nest too deep"), std::string::npos) << out_.str();
}

// --keys-only refuses every command that reaches into the game instead of playing it.
TEST_F(ScriptFiles, KeysOnlyRefusesWhatAPlayerCannotDo) {
  const std::string played = file("played.script", "start\npress enter\nexpect room yard\n");
  // The start command stays allowed, as does anything done with keys.
  EXPECT_EQ(run({"--keys-only", played}), 0) << out_.str();
  for (const char* line : {"room hall", "create ball_object 0 0", "remove ball_object", "set keys_object.x 3",
                           "debugkeys on"}) {
    SCOPED_TRACE(line);
    const std::string reaching = file("reaching.script", std::string("start\n") + line + "\n");
    EXPECT_EQ(run({"--keys-only", reaching}), 1);
    EXPECT_NE(out_.str().find(reaching + ":2: error: `"), std::string::npos) << out_.str();
    EXPECT_NE(out_.str().find("` is not allowed with --keys-only"), std::string::npos) << out_.str();
  }
}

TEST_F(ScriptFiles, UsageErrorsRunNothing) {
  EXPECT_EQ(run({}), 2);
  EXPECT_NE(err_.str().find("usage: coinville-script"), std::string::npos);

  const std::string pass = file("pass.script", "room hall\nexpect room hall\n");
  for (const std::string& unreadable : {(dir_ / "missing.script").string(), dir_.string()}) {
    SCOPED_TRACE(unreadable);
    // The readable script comes first, yet nothing of it is printed: one unreadable path stops the
    // run before any script is played.
    EXPECT_EQ(run({pass, unreadable}), 2);
    EXPECT_EQ(err_.str(), "coinville-script: cannot read " + unreadable + "\n");
    EXPECT_EQ(out_.str(), "");
  }
}

TEST_F(ScriptFiles, HelpListsTheOptionsAndEveryCommand) {
  EXPECT_EQ(run({"--help"}), 0);
  for (const char* line : {"--help", "--save-dir DIR", "--keys-only", "seed N", "start", "room NAME", "create KIND X Y",
                           "remove KIND", "set KIND.VAR VALUE", "down KEY", "up KEY", "press KEY",
                           "hold KEY N", "touch X Y", "untouch", "step N", "debugkeys on|off",
                           "screenshot FILE.png", "expect KIND.VAR OP VALUE", "expect room NAME",
                           "expect count KIND OP N", "expect text", "expect no text",
                           "expect sound NAME", "expect ended", "include FILE", "expect slot NAME"})
    EXPECT_NE(out_.str().find(std::string("\n  ") + line), std::string::npos) << line;

  // An unknown option is an error that shows the same list.
  const std::string help = out_.str();
  EXPECT_EQ(run({"--frobnicate", "x.script"}), 2);
  // The same list moves to the error output here, and standard output stays empty.
  EXPECT_EQ(err_.str(), "coinville-script: unknown option --frobnicate\n" + help);
  EXPECT_EQ(out_.str(), "");
}

}  // namespace
